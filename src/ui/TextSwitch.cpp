/*
 * Writes the current state's string into the label, after the base switch has handled the index.
 */
#include "ui/TextSwitch.h"

namespace plyfold {

void TextSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    if (currentIdx_ < 0 || currentIdx_ >= NumOfOptions() || !targetText) return;
    targetText->set_text(textValues[static_cast<size_t>(currentIdx_)]);
}

}  // namespace plyfold
