/*
 * Drives a small state machine over a list of page keys. Setup resets it, the end of the show
 * tween starts the first page, and each tap either finishes the typing page or starts the next
 * one. typingStarted_ tells the two kinds of tap apart, and currentIdx_ counts the pages already
 * whole.
 */
#include "tutorial/DialogPopupPanel.h"

#include "data/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/View.h"

namespace plyfold {

void DialogPopupPanel::Setup(const std::vector<std::string>& msgs) {
    // Typing left from an earlier dialog ends before the keys and the index are replaced, so it
    // cannot advance the new dialog.
    typing_.Stop();
    typingStarted_ = false;
    messageKeys_ = msgs;
    currentIdx_ = 0;
    following_ = false;
    if (engine::Text* text = GetText(0)) text->set_text("");
    // A dialog set up while the page already stands (one dialog after another) types at once:
    // no show tween is coming to start it.
    if (IsShowing() && IsTweenComplete()) StartTextTween();
}

void DialogPopupPanel::Setup(const std::string& msg) {
    if (engine::Text* text = GetText(0)) text->set_text(msg);
}

void DialogPopupPanel::Setup(const std::string& msg, engine::GameObject* target) {
    target_ = target;
    following_ = true;
    Setup(msg);
    UpdatePosition();
}

void DialogPopupPanel::UpdatePosition() {
    if (!IsShowing() || !following_) return;
    if (!target_) {
        if (View* view = gameObject()->GetComponentInParent<View>(true)) {
            // ShowPanel takes an index, so the panel looks itself up in its parent view to be
            // hidden.
            for (int i = 0; i < static_cast<int>(view->ViewPanels.size()); ++i)
                if (view->GetPanel(i) == this) view->ShowPanel(i, false, false);
        }
        return;
    }
    UpdatePosition(target_->transform().position());
}

void DialogPopupPanel::UpdatePosition(glm::vec3 position) {
    if (auto* anchor = anchorTransform.get()) anchor->gameObject()->transform().set_position(position);
}

void DialogPopupPanel::OnTweenShowComplete() {
    ViewPanel::OnTweenShowComplete();
    StartTextTween();
}

void DialogPopupPanel::StartTextTween() {
    // No page is left: this is the tap after the last one, or a dialog set up with no keys, which
    // ends as soon as it has shown.
    if (currentIdx_ >= static_cast<int>(messageKeys_.size())) {
        OnDialogFinished.OnNext(engine::rx::Unit{});
        return;
    }
    // Set before typing begins, because PageComplete ignores a call while it is false.
    typingStarted_ = true;
    SetSwitch(false, 0);
    engine::Text* text = GetText(0);
    const std::string page = LocalizationManager::Localize(messageKeys_[static_cast<size_t>(currentIdx_)]);
    if (!text) {
        // With no text to type into, the page counts as whole at once, so taps still lead to the
        // end.
        PageComplete();
        return;
    }
    // The effect reveals whole characters only: a page's own colour or size markup is never cut.
    typing_.Start(text, page, [this] { PageComplete(); });
}

void DialogPopupPanel::SkipTextTween() { typing_.Finish(); }

void DialogPopupPanel::PageComplete() {
    if (!typingStarted_) return;
    typingStarted_ = false;
    // With two keys the index becomes 1, then 2, which turns the end mark on; the next tap finds
    // no page and announces the end.
    ++currentIdx_;
    if (currentIdx_ >= static_cast<int>(messageKeys_.size())) SetSwitch(true, 0);
}

bool DialogPopupPanel::OnPanelButtonClick(int btnIdx) {
    if (!ViewPanel::OnPanelButtonClick(btnIdx)) return false;
    if (typingStarted_) {
        SkipTextTween();
    } else {
        StartTextTween();
    }
    return true;
}

void DialogPopupPanel::Teardown() {
    typing_.Stop();
    ViewPanel::Teardown();
}

}  // namespace plyfold
