/*
 * Joins the selection behaviour of a container cell with the slot interface of IUIElement. The
 * container binds the cell through Initialize, and selection changes arrive through OnCellSelected
 * and OnCellDeselected. Pages write slots one at a time by index or as whole lists.
 */
#pragma once

#include "ui/IUIElement.h"
#include "ui/SelectableCell.h"
#include "ui/UIGraphicUtils.h"

namespace plyfold {

// A selectable cell with indexed icon, text and switch slots that pages fill by index; with
// SelectableCell set its SelectSwitch shows the selection.
class UIElementCell : public SelectableCell, public IUIElement {
public:
    UIGraphicUtils::Images iconImages;
    UIGraphicUtils::Texts valueTexts;
    UIGraphicUtils::Switches graphicSwitchs;
    // Inside this class the name means this flag, so the base class has to be written
    // plyfold::SelectableCell.
    bool SelectableCell = false;
    engine::Ref<GraphicSwitch> SelectSwitch;

    bool initialized() const { return initialized_; }

    void Initialize(UICellContainer* container, int index) override;
    void OnCellSelected() override;
    void OnCellDeselected() override;

    virtual void Set(const std::shared_ptr<engine::Sprite>& icon, const std::string& text);
    virtual void Set(const UIGraphicUtils::Sprites* icons, const std::vector<std::string>* texts, const std::vector<int>* switchValues);
    GraphicSwitch* GetSwitch(int idx) override;
    template <class T>
    T* GetSwitch(int idx) {
        // Gives nullptr when the slot is empty or its switch is not a T; a bad index throws as in
        // GetSwitch(int).
        return dynamic_cast<T*>(GetSwitch(idx));
    }
    engine::Text* GetText(int idx) override;
    engine::Image* GetImage(int idx) override;
    // The bool and int list overloads make a bare nullptr ambiguous; pass a typed pointer.
    void SetSwitchs(const std::vector<bool>* values) override;
    void SetSwitch(bool value, int idx) override;
    void SetSwitchs(const std::vector<int>* values) override;
    void SetSwitch(int value, int idx) override;
    void SetTexts(const std::vector<std::string>* texts) override;
    void SetText(const std::string& text, int idx) override;
    void SetIcons(const UIGraphicUtils::Sprites* sprites) override;
    virtual void SetIcon(const std::shared_ptr<engine::Sprite>& sprite) { SetIcon(sprite, 0); }
    void SetIcon(const std::shared_ptr<engine::Sprite>& sprite, int idx) override;
    std::string elementName() const override;
    void set_elementName(const std::string& name) override;

    template <class V>
    void Fields(V& v) {
        plyfold::SelectableCell::Fields(v);
        v.Field("iconImages", iconImages);
        v.Field("valueTexts", valueTexts);
        v.Field("graphicSwitchs", graphicSwitchs);
        v.Field("SelectableCell", SelectableCell);
        v.Field("SelectSwitch", SelectSwitch);
    }

private:
    // Becomes true at the end of the first Initialize and is not cleared by this class afterwards.
    bool initialized_ = false;
};

}  // namespace plyfold
