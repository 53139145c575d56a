#pragma once

#include "engine/scene/Component.h"
#include "ui/IEnhancedUIElementCellSource.h"

namespace plyfold {

// The base of the pages' cell sources: Reset does nothing, and every other operation must be
// supplied by the page's source (the base throws, so a forgotten one fails at the first reload).
class EnhancedUIElementCellSource : public engine::Component, public IEnhancedUIElementCellSource {
public:
    void AfterSetupCells() override;
    void BeforeSetupCell() override;
    engine::Transform* GetCellContainer(int cellIndex) override;
    UICell* GetCellTemplate(int cellIndex) override;
    int GetNumberOfCell() override;
    std::string GetReuseableId(int cellIndex) override;
    void ReloadData() override;
    void Reset() override {}
    void SetupCell(int cellIndex, UIElementCell* cell) override;
};

}  // namespace plyfold
