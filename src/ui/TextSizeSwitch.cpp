/*
 * Sets the label's font size from the index the base switch leaves in currentIdx_; a disabled
 * switch changes nothing.
 */
#include "ui/TextSizeSwitch.h"

namespace plyfold {

void TextSizeSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    if (currentIdx_ < 0 || currentIdx_ >= NumOfOptions() || !targetText) return;
    int size = sizes[static_cast<size_t>(currentIdx_)];
    targetText->set_fontSize(size);
    if (targetText->resizeTextForBestFit()) targetText->set_resizeTextMaxSize(size);
}

}  // namespace plyfold
