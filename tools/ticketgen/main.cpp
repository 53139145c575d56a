// Writes the scratch-ticket pictures under the content folder:
//
//   plyfold_ticketgen [--out <content folder>] [--check]
//
// --out defaults to the source tree's content folder; --check writes nothing and fails when a
// committed picture differs from what the generator makes now.
#include "ticketgen/TicketArt.h"

#include "common/GeneratedFiles.h"

int main(int argc, char** argv) {
    return plyfold::tools::RunGenerator(argc, argv, "plyfold_ticketgen", PLYFOLD_CONTENT_DIR, plyfold::ticketgen::TicketArt::Catalogue());
}
