/*
 * Ends the row's countdown before the base class initialises, resets or tears down, so no old tick
 * reaches a row in reuse.
 */
#include "screens/ExplorationAreaTableCell.h"

namespace plyfold {

void ExplorationAreaTableCell::StopTimer() {
    timerDisposable.Dispose();
    timerDisposable = {};
}

void ExplorationAreaTableCell::Initialize() {
    StopTimer();
    UIElementTableCell::Initialize();
}

void ExplorationAreaTableCell::Reset() {
    StopTimer();
    UIElementTableCell::Reset();
}

void ExplorationAreaTableCell::Teardown() {
    StopTimer();
    UIElementTableCell::Teardown();
}

}  // namespace plyfold
