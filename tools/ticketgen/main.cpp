// Writes the scratch-ticket pictures under the content folder:
//
//   plyfold_ticketgen [--out <content folder>] [--check]
//
// --out defaults to the source tree's content folder; --check writes nothing and fails when a
// committed picture differs from what the generator makes now.
#include "ticketgen/TicketArt.h"

#include "common/GeneratedFiles.h"

#include <filesystem>
#include <iostream>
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
            std::cerr << "usage: plyfold_ticketgen [--out <content folder>] [--check]\n";
            return 2;
        }
    }
    return plyfold::tools::WriteOrCheckGenerated(out, check, plyfold::ticketgen::TicketArt::Catalogue());
}
