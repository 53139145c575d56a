/*
 * Gives the source's operations default bodies that throw through one helper, with the operation's
 * name in the message to show which override is needed.
 */
#include "ui/EnhancedUIElementCellSource.h"

#include "engine/core/Exception.h"

namespace plyfold {

namespace {
// Marked noreturn because the callers below with a return type end in this call and have no return
// statement.
[[noreturn]] void NotImplemented(const char* operation) {
    throw engine::InvalidOperationException(std::string("The cell source does not implement ") + operation);
}
}  // namespace

void EnhancedUIElementCellSource::AfterSetupCells() { NotImplemented("AfterSetupCells"); }
void EnhancedUIElementCellSource::BeforeSetupCell() { NotImplemented("BeforeSetupCell"); }
engine::Transform* EnhancedUIElementCellSource::GetCellContainer(int) { NotImplemented("GetCellContainer"); }
UICell* EnhancedUIElementCellSource::GetCellTemplate(int) { NotImplemented("GetCellTemplate"); }
// The container's own GetNumberOfCell calls this too, so it can throw outside a reload.
int EnhancedUIElementCellSource::GetNumberOfCell() { NotImplemented("GetNumberOfCell"); }
std::string EnhancedUIElementCellSource::GetReuseableId(int) { NotImplemented("GetReuseableId"); }
void EnhancedUIElementCellSource::ReloadData() { NotImplemented("ReloadData"); }
void EnhancedUIElementCellSource::SetupCell(int, UIElementCell*) { NotImplemented("SetupCell"); }

}  // namespace plyfold
