#pragma once

#include "modes/AnimalCustomizationPanel.h"
#include "modes/AnimalSelectedPanel.h"
#include "modes/CleaningPanel.h"
#include "modes/DecoControlPanel.h"
#include "modes/SelectDecoPanel.h"
#include "screens/TemplatedView.h"

namespace plyfold {

// The layer of decoration mode: the selection sheet, the placement control, the selected-animal
// page, the customisation panel and the cleaning panel, by page id.
class DecorationView : public TemplatedView {
public:
    static constexpr int SELECT_DECO = 0;
    static constexpr int DECO_CONTROL = 1;
    static constexpr int ANIMAL_SELECTED = 2;
    static constexpr int ANIMAL_CUSTOM = 3;
    static constexpr int CLEANING = 4;

    // None when the page is of another class.
    SelectDecoPanel* GetSelectDecoPanel() const { return dynamic_cast<SelectDecoPanel*>(GetPanel(SELECT_DECO)); }
    DecoControlPanel* GetDecoControlPanel() const { return dynamic_cast<DecoControlPanel*>(GetPanel(DECO_CONTROL)); }
    AnimalSelectedPanel* GetAnimalSelectedPanel() const {
        return dynamic_cast<AnimalSelectedPanel*>(GetPanel(ANIMAL_SELECTED));
    }
    AnimalCustomizationPanel* GetAnimalCustomizationPanel() const {
        return dynamic_cast<AnimalCustomizationPanel*>(GetPanel(ANIMAL_CUSTOM));
    }
    CleaningPanel* GetCleaningPanel() const { return dynamic_cast<CleaningPanel*>(GetPanel(CLEANING)); }
};

}  // namespace plyfold
