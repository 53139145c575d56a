#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace plyfold {

// One page of a view: shown and hidden by its view controller, filled through indexed text
// slots, and telling its listeners when it has been shown or hidden and which button was pressed.
// The full version adds the canvas group, the show and hide tweens, the close button, switch and
// image slots, the click debounce and the per-showing subscription group.
class ViewPanel : public engine::Component {
public:
    // The view controller initialises the page when it initialises its view.
    bool autoInit = true;
    // Carried by the page's switch events; authored.
    int pageId = 0;
    // The text slots; the index is the slot number.
    std::vector<engine::Ref<engine::Text>> panelTexts;

    // Raised when a show or a hide has completed.
    engine::Event<> ViewPanelShown;
    engine::Event<> ViewPanelHidden;
    // A press of a panel button, by the button's index.
    engine::Event<int> onClickButton;

    bool Initialized() const { return initialized_; }
    // The visibility last asked for.
    bool visible() const { return visible_; }
    bool IsShowing() const { return isShowing_; }

    virtual void Initialize();
    // Shows or hides the page; there is no animation, so the change completes at once.
    virtual void Show(bool isShow, bool callEvent);

    // nullptr for a slot the page does not have.
    engine::Text* GetText(int index) const;
    void SetText(const std::string& text, int index);
    // What a press of the button at `index` does: tells onClickButton.
    void InvokeButtonClickEvent(int index);

    template <class V>
    void Fields(V& v) {
        v.Field("autoInit", autoInit);
        v.Field("pageId", pageId);
        v.Field("panelTexts", panelTexts);
    }

private:
    bool initialized_ = false;
    bool visible_ = false;
    bool isShowing_ = false;
};

}  // namespace plyfold
