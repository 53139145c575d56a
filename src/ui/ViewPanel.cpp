#include "ui/ViewPanel.h"

#include "foundation/ActionExtensions.h"

namespace plyfold {

void ViewPanel::Initialize() {
    initialized_ = true;
}

void ViewPanel::Show(bool isShow, bool callEvent) {
    (void)callEvent;  // the switch events of the full page
    visible_ = isShow;
    isShowing_ = isShow;
    // A failing listener must not leave the page half shown for the others.
    ActionExtensions::SafeInvoke(isShow ? ViewPanelShown : ViewPanelHidden);
}

engine::Text* ViewPanel::GetText(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= panelTexts.size()) return nullptr;
    return panelTexts[static_cast<size_t>(index)].get();
}

void ViewPanel::SetText(const std::string& text, int index) {
    if (auto* t = GetText(index)) t->set_text(text);
}

void ViewPanel::InvokeButtonClickEvent(int index) {
    ActionExtensions::SafeInvoke(onClickButton, index);
}

}  // namespace plyfold
