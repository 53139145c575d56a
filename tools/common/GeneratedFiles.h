#pragma once

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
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

// The generators' command line: `<tool> [--out <content folder>] [--check]`, `--out` defaulting
// to `defaultOut`. Writes or checks the catalogue; a generator's error is reported in one line.
// Returns the tool's exit code (2 for a bad command line).
template <typename Catalogue>
int RunGenerator(int argc, char** argv, const char* tool, std::filesystem::path defaultOut, const Catalogue& catalogue) {
    std::filesystem::path out = std::move(defaultOut);
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--check") {
            check = true;
        } else {
            std::cerr << "usage: " << tool << " [--out <content folder>] [--check]\n";
            return 2;
        }
    }
    try {
        return WriteOrCheckGenerated(out, check, catalogue);
    } catch (const std::runtime_error& error) {
        std::cerr << tool << ": " << error.what() << "\n";
        return 1;
    }
}

}  // namespace plyfold::tools
