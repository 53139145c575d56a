#pragma once

#include "engine/core/EnumInfo.h"
#include "ui/ViewPanel.h"

namespace plyfold {

// The page of decoration mode while an animal is selected: paint it, put it away, or cancel.
class AnimalSelectedPanel : public ViewPanel {
public:
    enum class ButtonIndex : int { Cancel = 0, Edit = 1, Retain = 2 };

    bool OnPanelButtonClick(int btnIdx) override;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::AnimalSelectedPanel::ButtonIndex, Cancel, Edit, Retain)
