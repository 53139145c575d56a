#pragma once

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace plyfold::tools {

// Writes every generated file of a catalogue under `out`, or with `check` writes nothing and
// reports each committed file that differs from what its generator makes now. Entries give
// `path` (relative to `out`) and `build()` (the file's bytes). Returns the tool's exit code.
template <typename Catalogue>
int WriteOrCheckGenerated(const std::filesystem::path& out, bool check, const Catalogue& catalogue) {
    namespace fs = std::filesystem;
    int stale = 0;
    for (const auto& entry : catalogue) {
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

}  // namespace plyfold::tools
