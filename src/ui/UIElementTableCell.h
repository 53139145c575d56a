/*
 * Declares a cell whose content sits in three slot arrays, listed by name in Fields after the base
 * class's own. Callers reach the slots through the IUIElement overrides. The size is an observable
 * property shared with the table controller: the controller writes the row's size into it, and a
 * different value written later comes back to the controller as that row's new size.
 */
#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "ui/IUIElement.h"
#include "ui/SelectableTableCell.h"
#include "ui/UIGraphicUtils.h"

#include <glm/vec2.hpp>

namespace plyfold {

// The table cell of the feature pages: indexed icon, text and switch slots, a selected look on
// SelectSwitch, and Size, the size the cell wants; a page grows a row by setting it.
class UIElementTableCell : public SelectableTableCell, public IUIElement {
public:
    UIGraphicUtils::Images iconImages;
    UIGraphicUtils::Texts valueTexts;
    UIGraphicUtils::Switches graphicSwitchs;
    bool SelectableCell = false;
    engine::Ref<GraphicSwitch> SelectSwitch;

    // Returns the live property, not a copy, so setting a value here reaches the controller's
    // subscription.
    engine::rx::ReactiveProperty<glm::vec2>& Size() { return size_; }

    void Initialize() override;
    void OnCellSelected() override;
    void OnCellDeselected() override;

    GraphicSwitch* GetSwitch(int idx) override;
    engine::Text* GetText(int idx) override;
    engine::Image* GetImage(int idx) override;
    // A literal nullptr is ambiguous between this overload and the int one, so pass a typed
    // pointer to say that there are no values.
    void SetSwitchs(const std::vector<bool>* values) override;
    void SetSwitch(bool value, int idx) override;
    void SetSwitchs(const std::vector<int>* values) override;
    void SetSwitch(int value, int idx) override;
    void SetTexts(const std::vector<std::string>* texts) override;
    void SetText(const std::string& text, int idx) override;
    void SetIcons(const UIGraphicUtils::Sprites* sprites) override;
    void SetIcon(const std::shared_ptr<engine::Sprite>& sprite, int idx) override;
    virtual void Set(const std::shared_ptr<engine::Sprite>& icon, const std::string& text);
    virtual void Set(const UIGraphicUtils::Sprites* icons, const std::vector<std::string>* texts, const std::vector<int>* switchValues);
    std::string elementName() const override;
    void set_elementName(const std::string& name) override;

    template <class V>
    void Fields(V& v) {
        SelectableTableCell::Fields(v);
        v.Field("iconImages", iconImages);
        v.Field("valueTexts", valueTexts);
        v.Field("graphicSwitchs", graphicSwitchs);
        v.Field("SelectableCell", SelectableCell);
        v.Field("SelectSwitch", SelectSwitch);
    }

private:
    // Stays at zero until Initialize reads the rectangle.
    engine::rx::ReactiveProperty<glm::vec2> size_{glm::vec2(0.0f)};
};

}  // namespace plyfold
