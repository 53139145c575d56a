#pragma once

namespace plyfold {

// One item of an object pool and whether it is handed out.
template <class T>
class ObjectPoolContainer {
public:
    T item{};

    bool Used() const { return used_; }
    void Consume() { used_ = true; }
    void Release() { used_ = false; }

private:
    bool used_ = false;
};

}  // namespace plyfold
