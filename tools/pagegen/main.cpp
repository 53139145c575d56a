// Writes the generated page templates under the content folder:
//
//   plyfold_pagegen [--out <content folder>] [--check]
//
// --out defaults to the source tree's content folder; --check writes nothing and fails when a
// committed page differs from what its builder makes now.
#include "pagegen/PageCatalogue.h"

#include "common/GeneratedFiles.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>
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
            std::cerr << "usage: plyfold_pagegen [--out <content folder>] [--check]\n";
            return 2;
        }
    }
    try {
        return plyfold::tools::WriteOrCheckGenerated(out, check, plyfold::pagegen::PageCatalogue::Catalogue());
    } catch (const std::runtime_error& error) {
        std::cerr << "plyfold_pagegen: " << error.what() << "\n";
        return 1;
    }
}
