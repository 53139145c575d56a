// Writes the generated page templates under the content folder:
//
//   plyfold_pagegen [--out <content folder>] [--check]
//
// --out defaults to the source tree's content folder; --check writes nothing and fails when a
// committed page differs from what its builder makes now.
#include "pagegen/PageCatalogue.h"

#include "common/GeneratedFiles.h"

int main(int argc, char** argv) {
    return plyfold::tools::RunGenerator(argc, argv, "plyfold_pagegen", PLYFOLD_CONTENT_DIR, plyfold::pagegen::PageCatalogue::Catalogue());
}
