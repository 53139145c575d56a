/*
 * Fills a cell's icon, text and switch slots and mirrors its selection in a switch. The setters
 * hand the slot lists to UIGraphicUtils, while the slot getters go through SlotAt, which checks
 * the index itself. Initialize and the selection handlers run the base class's part first and then
 * add their own.
 */
#include "ui/UIElementCell.h"

#include "engine/core/Exception.h"
#include "engine/scene/GameObject.h"
#include "ui/GraphicSwitch.h"

#include <string>

namespace plyfold {

namespace {

// An index outside the list throws; a slot inside it that holds no object yields nullptr, so
// callers still have to test the result. With two slots, 0 and 1 are accepted, while -1 and 2
// throw.
template <class Slots>
auto SlotAt(const Slots& slots, int idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= slots.size())
        throw engine::ArgumentOutOfRangeException("slot index " + std::to_string(idx));
    return slots[static_cast<size_t>(idx)].get();
}

}  // namespace

void UIElementCell::Initialize(UICellContainer* container, int index) {
    // The plyfold:: prefix is needed because a bool member named SelectableCell hides the class
    // name here.
    plyfold::SelectableCell::Initialize(container, index);
    gameObject()->SetActive(true);
    initialized_ = true;
}

void UIElementCell::OnCellSelected() {
    plyfold::SelectableCell::OnCellSelected();
    // This is the bool member, not the base class: when it is off, selection still reaches the
    // base but the switch is left alone.
    if (SelectableCell)
        if (GraphicSwitch* s = SelectSwitch.get()) s->Switch(1);
}

void UIElementCell::OnCellDeselected() {
    plyfold::SelectableCell::OnCellDeselected();
    if (SelectableCell)
        if (GraphicSwitch* s = SelectSwitch.get()) s->Switch(0);
}

void UIElementCell::Set(const std::shared_ptr<engine::Sprite>& icon, const std::string& text) {
    SetIcon(icon, 0);
    SetText(text, 0);
}

void UIElementCell::Set(const UIGraphicUtils::Sprites* icons, const std::vector<std::string>* texts,
                        const std::vector<int>* switchValues) {
    SetIcons(icons);
    SetTexts(texts);
    SetSwitchs(switchValues);
}

GraphicSwitch* UIElementCell::GetSwitch(int idx) { return SlotAt(graphicSwitchs, idx); }
engine::Text* UIElementCell::GetText(int idx) { return SlotAt(valueTexts, idx); }
engine::Image* UIElementCell::GetImage(int idx) { return SlotAt(iconImages, idx); }

void UIElementCell::SetSwitchs(const std::vector<bool>* values) { UIGraphicUtils::SetSwitchValues(graphicSwitchs, values); }
void UIElementCell::SetSwitch(bool value, int idx) { UIGraphicUtils::SetSwitchValue(graphicSwitchs, value, idx); }
void UIElementCell::SetSwitchs(const std::vector<int>* values) { UIGraphicUtils::SetSwitchValues(graphicSwitchs, values); }
void UIElementCell::SetSwitch(int value, int idx) { UIGraphicUtils::SetSwitchValue(graphicSwitchs, value, idx); }
void UIElementCell::SetTexts(const std::vector<std::string>* texts) { UIGraphicUtils::SetTexts(valueTexts, texts); }
void UIElementCell::SetText(const std::string& text, int idx) { UIGraphicUtils::SetText(valueTexts, text, idx); }
void UIElementCell::SetIcons(const UIGraphicUtils::Sprites* sprites) { UIGraphicUtils::SetSprites(iconImages, sprites); }
void UIElementCell::SetIcon(const std::shared_ptr<engine::Sprite>& sprite, int idx) {
    UIGraphicUtils::SetSprite(iconImages, sprite, idx);
}

std::string UIElementCell::elementName() const { return gameObject()->name(); }
// UICellContainer::InitializeCell renames template-made cells, so a name set here lasts only until
// that runs again.
void UIElementCell::set_elementName(const std::string& name) { gameObject()->set_name(name); }

}  // namespace plyfold
