#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Color.h"
#include "ui/ColorWheel.h"
#include "ui/UIElementCellContainer.h"

#include <vector>

namespace plyfold {

// A row of colour swatches beside the colour wheel: the preset colours, then the ones the player
// added, and while there is room a last cell that adds the wheel's colour. The added colours are
// kept for this run of the game only.
class ColorPickerSwatches : public engine::Component {
public:
    // Cell looks, switch 0 of a cell.
    static constexpr int kColorState = 0;
    static constexpr int kAddState = 1;

    engine::Ref<ColorWheel> colorPicker;
    engine::Ref<UIElementCellContainer> swatchesContainer;
    std::vector<engine::Color> presetColors;
    // Most cells shown; colours beyond it stay in the list without a cell.
    int limit = 4;
    std::vector<engine::Color> colorsInList;

    // Refills the grid: a cell per colour up to `limit`, plus the add cell while there is room.
    void ReloadSwatches();
    // A colour cell puts its colour on the wheel; the add cell adds the wheel's colour.
    void SelectColor(int index);
    // Cells the grid gets for the present list.
    int CellCount() const;

    template <class V>
    void Fields(V& v) {
        v.Field("colorPicker", colorPicker);
        v.Field("swatchesContainer", swatchesContainer);
        v.Field("presetColors", presetColors);
        v.Field("limit", limit);
    }

protected:
    void Start() override;
    void Teardown() override;

private:
    engine::rx::CompositeDisposable disposables_;
};

}  // namespace plyfold
