/*
 * Turns a count into a badge, passing the index to the base switch before showing or hiding the
 * parts.
 */
#include "ui/NotificationSwitch.h"

#include <string>

namespace plyfold {

void NotificationSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    bool show = idx > 0;
    if (targetImage) targetImage->set_enabled(show);
    if (imageOnly || !targetText) return;
    targetText->set_enabled(show);
    // With maxStep 99, a count of 99 reads "99" and 100 reads "99+".
    if (!showNumber)
        targetText->set_text("!");
    else if (idx > maxStep)
        targetText->set_text(std::to_string(maxStep) + "+");
    else
        targetText->set_text(std::to_string(idx));
}

}  // namespace plyfold
