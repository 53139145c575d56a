// Writes the synthesised sounds of the catalogue under the content folder:
//
//   plyfold_soundgen [--out <content folder>] [--check]
//
// --out defaults to the source tree's content folder; --check writes nothing and fails when a
// committed sound differs from what the generator makes now.
#include "soundgen/SoundSynth.h"

#include "common/GeneratedFiles.h"

int main(int argc, char** argv) {
    return plyfold::tools::RunGenerator(argc, argv, "plyfold_soundgen", PLYFOLD_CONTENT_DIR, plyfold::soundgen::SoundSynth::Catalogue());
}
