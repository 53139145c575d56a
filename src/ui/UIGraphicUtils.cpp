/*
 * Writes values into slot arrays for cells and panels. The array setters walk the slots and pass
 * each value to the matching single-slot setter, which checks the index and the reference. They
 * differ when values run out: leftover switches keep their state, while leftover texts and icons
 * are disabled.
 */
#include "ui/UIGraphicUtils.h"

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GraphicSwitch.h"

namespace plyfold {

namespace {

template <class Slots>
bool InRange(const Slots& slots, int idx) {
    return idx >= 0 && static_cast<size_t>(idx) < slots.size();
}

}  // namespace

void UIGraphicUtils::SetSwitchValues(const Switches& switches, const std::vector<bool>* values) {
    if (!values) return;
    // With three switches and two values, the third switch is not touched. The conversion to bool
    // makes sure the bool overload is chosen, which maps the value to state 1 or 0.
    for (size_t i = 0; i < switches.size() && i < values->size(); ++i) SetSwitchValue(switches, bool((*values)[i]), int(i));
}

void UIGraphicUtils::SetSwitchValues(const Switches& switches, const std::vector<int>* values) {
    if (!values) return;
    for (size_t i = 0; i < switches.size() && i < values->size(); ++i) SetSwitchValue(switches, (*values)[i], int(i));
}

void UIGraphicUtils::SetSwitchValue(const Switches& switches, bool value, int idx) {
    // On is state 1 and off state 0 of the switch.
    SetSwitchValue(switches, value ? 1 : 0, idx);
}

void UIGraphicUtils::SetSwitchValue(const Switches& switches, int value, int idx) {
    if (!InRange(switches, idx)) return;
    // The value is passed on without a check against the number of states the switch has.
    if (GraphicSwitch* s = switches[size_t(idx)].get()) s->Switch(value);
}

void UIGraphicUtils::SetTexts(const Texts& labels, const std::vector<std::string>* strings) {
    // Runs over the labels, not the strings: with three labels and one string, labels 1 and 2 are
    // disabled, and surplus strings are dropped. Null strings disable every label.
    for (size_t i = 0; i < labels.size(); ++i) {
        if (strings && i < strings->size()) {
            SetText(labels, (*strings)[i], int(i));
        } else if (engine::Text* label = labels[i].get()) {
            label->set_enabled(false);
        }
    }
}

void UIGraphicUtils::SetText(const Texts& labels, const std::string& value, int idx) {
    if (!InRange(labels, idx)) return;
    engine::Text* label = labels[size_t(idx)].get();
    if (!label) return;
    label->set_text(value);
    // Also turns a label back on that an earlier empty or missing value had disabled.
    label->set_enabled(!value.empty());
}

void UIGraphicUtils::SetSprites(const Images& images, const Sprites* sprites) {
    for (size_t i = 0; i < images.size(); ++i) {
        if (sprites && i < sprites->size()) {
            SetSprite(images, (*sprites)[i], int(i));
        } else if (engine::Image* image = images[i].get()) {
            image->set_enabled(false);
        }
    }
}

void UIGraphicUtils::SetSprite(const Images& images, const std::shared_ptr<engine::Sprite>& sprite, int idx) {
    if (!InRange(images, idx)) return;
    engine::Image* image = images[size_t(idx)].get();
    if (!image) return;
    image->set_spriteAsset(sprite);
    // A null entry inside the array therefore hides just its own image.
    image->set_enabled(sprite != nullptr);
}

}  // namespace plyfold
