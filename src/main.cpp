#include <cstdio>

int main() {
    std::puts("plyfold");
    return 0;
}
