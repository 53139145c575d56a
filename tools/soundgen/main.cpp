// Writes the synthesised sounds of the catalogue under the content folder:
//
//   plyfold_soundgen [--out <content folder>] [--check]
//
// --out defaults to the source tree's content folder; --check writes nothing and fails when a
// committed sound differs from what the generator makes now.
#include "soundgen/SoundSynth.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    fs::path out = PLYFOLD_CONTENT_DIR;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--check") {
            check = true;
        } else {
            std::cerr << "usage: plyfold_soundgen [--out <content folder>] [--check]\n";
            return 2;
        }
    }
    int stale = 0;
    for (const auto& entry : plyfold::soundgen::SoundSynth::Catalogue()) {
        const std::vector<uint8_t> bytes = entry.build();
        const fs::path file = out / entry.path;
        if (check) {
            std::ifstream in(file, std::ios::binary);
            std::vector<uint8_t> committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (committed != bytes) {
                std::cerr << file.string() << " differs from what the generator makes\n";
                ++stale;
            }
            continue;
        }
        fs::create_directories(file.parent_path());
        std::ofstream o(file, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!o) {
            std::cerr << "cannot write " << file.string() << "\n";
            return 1;
        }
        std::cout << file.string() << " (" << bytes.size() << " bytes)\n";
    }
    return stale ? 1 : 0;
}
