/*
 * Fills a table cell's icon, text and switch slots, shows whether the cell is selected and holds
 * the size it wants. The setters pass the slot arrays on to UIGraphicUtils, which skips a bad
 * index, while the getters throw on one. The selection handlers run the base handling first and
 * then drive SelectSwitch. Initialize takes the starting size from the cell's own rectangle.
 */
#include "ui/UIElementTableCell.h"

#include "engine/core/Exception.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/GraphicSwitch.h"

#include <string>

namespace plyfold {

namespace {

// With three slots, indexes 0 to 2 pass and 3 or -1 throws. A valid index can still return null
// when the slot's reference is empty, so callers have to check the result.
template <class Slots>
auto SlotAt(const Slots& slots, int idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= slots.size())
        throw engine::ArgumentOutOfRangeException("slot index " + std::to_string(idx));
    return slots[static_cast<size_t>(idx)].get();
}

}  // namespace

void UIElementTableCell::Initialize() {
    SelectableTableCell::Initialize();
    auto* rt = GetComponent<engine::RectTransform>();
    // A cell without a RectTransform starts at zero size. The table controller subscribes to Size
    // after this and skips the latest value, so this first write does not count as a row size.
    size_.SetValue(rt ? rt->sizeDelta() : glm::vec2(0.0f));
}

void UIElementTableCell::OnCellSelected() {
    SelectableTableCell::OnCellSelected();
    // With SelectableCell off, the base still handles the selection, but the switch keeps its
    // state.
    if (SelectableCell)
        if (GraphicSwitch* s = SelectSwitch.get()) s->Switch(1);
}

void UIElementTableCell::OnCellDeselected() {
    SelectableTableCell::OnCellDeselected();
    if (SelectableCell)
        if (GraphicSwitch* s = SelectSwitch.get()) s->Switch(0);
}

GraphicSwitch* UIElementTableCell::GetSwitch(int idx) { return SlotAt(graphicSwitchs, idx); }
engine::Text* UIElementTableCell::GetText(int idx) { return SlotAt(valueTexts, idx); }
engine::Image* UIElementTableCell::GetImage(int idx) { return SlotAt(iconImages, idx); }
void UIElementTableCell::SetSwitchs(const std::vector<bool>* values) { UIGraphicUtils::SetSwitchValues(graphicSwitchs, values); }
void UIElementTableCell::SetSwitch(bool value, int idx) { UIGraphicUtils::SetSwitchValue(graphicSwitchs, value, idx); }
void UIElementTableCell::SetSwitchs(const std::vector<int>* values) { UIGraphicUtils::SetSwitchValues(graphicSwitchs, values); }
void UIElementTableCell::SetSwitch(int value, int idx) { UIGraphicUtils::SetSwitchValue(graphicSwitchs, value, idx); }
void UIElementTableCell::SetTexts(const std::vector<std::string>* texts) { UIGraphicUtils::SetTexts(valueTexts, texts); }
void UIElementTableCell::SetText(const std::string& text, int idx) { UIGraphicUtils::SetText(valueTexts, text, idx); }
void UIElementTableCell::SetIcons(const UIGraphicUtils::Sprites* sprites) { UIGraphicUtils::SetSprites(iconImages, sprites); }
void UIElementTableCell::SetIcon(const std::shared_ptr<engine::Sprite>& sprite, int idx) {
    UIGraphicUtils::SetSprite(iconImages, sprite, idx);
}

void UIElementTableCell::Set(const std::shared_ptr<engine::Sprite>& icon, const std::string& text) {
    SetIcon(icon, 0);
    SetText(text, 0);
}

// Null means something different for each array: null icons or texts disable all of those slots,
// while null switchValues leaves the switches as they are.
void UIElementTableCell::Set(const UIGraphicUtils::Sprites* icons, const std::vector<std::string>* texts,
                             const std::vector<int>* switchValues) {
    SetIcons(icons);
    SetTexts(texts);
    SetSwitchs(switchValues);
}

std::string UIElementTableCell::elementName() const { return gameObject()->name(); }
void UIElementTableCell::set_elementName(const std::string& name) { gameObject()->set_name(name); }

}  // namespace plyfold
