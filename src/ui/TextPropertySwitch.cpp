/*
 * Applies the current state's font size, alignment and colour to a label, and can capture the
 * label's present look as a new state.
 */
#include "ui/TextPropertySwitch.h"

#include "engine/scene/GameObject.h"

namespace plyfold {

void TextPropertySwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    if (currentIdx_ < 0 || currentIdx_ >= NumOfOptions() || !targetText) return;
    const TextPropertyData& d = textPropertyDataList[static_cast<size_t>(currentIdx_)];
    targetText->set_fontSize(d.fontSize);
    // A value outside 0 to 8 leaves the label's alignment as it was, while size and colour still
    // apply.
    if (d.alignment >= 0 && d.alignment <= 8) targetText->set_alignment(static_cast<engine::TextAnchor>(d.alignment));
    targetText->set_color(d.color);
    if (targetText->resizeTextForBestFit()) targetText->set_resizeTextMaxSize(d.fontSize);
}

void TextPropertySwitch::AddDataToList() {
    if (!targetText) targetText = GetComponent<engine::Text>();
    if (!targetText) return;
    textPropertyDataList.push_back(
        {targetText->fontSize(), static_cast<int>(targetText->alignment()), targetText->color()});
}

}  // namespace plyfold
