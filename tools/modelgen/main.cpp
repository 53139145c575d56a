// Writes the paper models of the catalogue under the content folder:
//
//   plyfold_modelgen [--out <content folder>] [--check]
//
// --out defaults to the source tree's content folder; --check writes nothing and fails when a
// committed model differs from what the generator makes now.
#include "modelgen/PaperModels.h"

#include "common/GeneratedFiles.h"

int main(int argc, char** argv) {
    return plyfold::tools::RunGenerator(argc, argv, "plyfold_modelgen", PLYFOLD_CONTENT_DIR, plyfold::modelgen::PaperModels::Catalogue());
}
