/*
 * Runs a page's visibility, clicks, unlocks and timed work. Show records the request, builds a
 * sequence through PlayTween, and leaves the final alpha, input state and shown or hidden events
 * to HandleCanvasGroup when that sequence completes. Button presses pass one shared gate,
 * canInvokeButton_, which a page-owned timer reopens. Callbacks into the page hold an engine::Ref
 * and test it before use, while Teardown ends the timers, unlock watches and both subscription
 * groups. Initialize has to run before the buttons respond, since it adds their click handlers.
 */
#include "ui/ViewPanel.h"

#include "ui/UIGraphicUtils.h"

#include "data/config/GameConfigManager.h"
#include "economy/UnlockConditionManager.h"
#include "engine/core/Log.h"
#include "engine/rx/Factories.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "foundation/ActionExtensions.h"
#include "services/SorrelUtils.h"
#include "ui/GraphicSwitch.h"
#include "ui/PanelTweens.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace plyfold {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Bounds-checked slot lookup: with three slots, -1 and 3 both give nullptr, and so does an empty
// slot. The sign is tested before the cast, as a negative int would turn into a huge size_t.
template <class T>
T* At(const std::vector<engine::Ref<T>>& slots, int index) {
    if (index < 0 || static_cast<size_t>(index) >= slots.size()) return nullptr;
    return slots[static_cast<size_t>(index)].get();
}

// A slot without a value is switched off, so an empty text or icon leaves no gap or blank frame.
void ApplyText(engine::Text* text, const std::string& value) {
    if (!text) return;
    text->set_enabled(!value.empty());
    text->set_text(value);
}

void ApplyIcon(engine::Image* image, const std::shared_ptr<engine::Sprite>& icon) {
    if (!image) return;
    image->set_enabled(icon != nullptr);
    image->set_spriteAsset(icon);
}

void ApplySwitch(GraphicSwitch* graphicSwitch, int value) {
    if (graphicSwitch) graphicSwitch->Switch(value);
}

}  // namespace

// ---- parts ----

engine::CanvasGroup* ViewPanel::CanvasGroup() {
    // Looked up on first use and then kept. While the object has no such component the field stays
    // empty, so the lookup is repeated on each call.
    if (!canvasGroup_) canvasGroup_ = GetComponent<engine::CanvasGroup>();
    return canvasGroup_.get();
}

void ViewPanel::SetCanvasGroup(engine::CanvasGroup* group) { canvasGroup_ = group; }

engine::RectTransform* ViewPanel::PanelTransform() {
    if (!thePanel_) thePanel_ = GetComponent<engine::RectTransform>();
    return thePanel_.get();
}

engine::Canvas* ViewPanel::Canvas() {
    if (!canvas_) canvas_ = GetComponent<engine::Canvas>();
    return canvas_.get();
}

// Replaces the canvas found by lookup. Passing nullptr empties the field, so the next Canvas()
// call searches the page's own object again.
void ViewPanel::SetCanvas(engine::Canvas* canvas) { canvas_ = canvas; }

engine::UiRaycaster* ViewPanel::GraphicRaycaster() {
    if (!raycaster_) raycaster_ = GetComponent<engine::UiRaycaster>();
    return raycaster_.get();
}

bool ViewPanel::CanvasInteractable() {
    auto* group = CanvasGroup();
    // Without a canvas group the page reads as interactable, blocking raycasts and fully opaque,
    // and the matching setters do nothing. Such a page therefore reads the same after a hide.
    return group ? group->interactable() : true;
}
void ViewPanel::SetCanvasInteractable(bool value) {
    if (auto* group = CanvasGroup()) group->set_interactable(value);
}
bool ViewPanel::CanvasBlocksRaycasts() {
    auto* group = CanvasGroup();
    return group ? group->blocksRaycasts() : true;
}
void ViewPanel::SetCanvasBlocksRaycasts(bool value) {
    if (auto* group = CanvasGroup()) group->set_blocksRaycasts(value);
}
float ViewPanel::CanvasAlpha() {
    auto* group = CanvasGroup();
    return group ? group->alpha() : 1.0f;
}
void ViewPanel::SetCanvasAlpha(float value) {
    if (auto* group = CanvasGroup()) group->set_alpha(value);
}

engine::rx::CompositeDisposable& ViewPanel::Disposable() {
    if (!disposable_) disposable_ = std::make_unique<engine::rx::CompositeDisposable>();
    return *disposable_;
}

engine::rx::CompositeDisposable& ViewPanel::VisibilityDisposable() {
    if (!visibilityDisposable_) visibilityDisposable_ = std::make_unique<engine::rx::CompositeDisposable>();
    return *visibilityDisposable_;
}

// ---- timers ----

void ViewPanel::StartOwnedTimer(double seconds, std::function<void()> action) {
    // Finished timers are swept out here, when the next one starts, rather than from inside their
    // own callback. Until then they stay in the list with done set, which is why pendingTimers
    // counts flags and not entries.
    std::erase_if(timers_, [](const OwnedTimer& t) { return *t.done; });
    auto done = std::make_shared<bool>(false);
    // The page keeps the subscription and disposes it when it goes, so a timer never calls into
    // a destroyed page or into what it collected.
    engine::rx::Disposable subscription = engine::rx::Timer(seconds, engine::rx::FrameTime::Unscaled)
                                              .Subscribe([done, action = std::move(action)](std::int64_t) {
                                                  *done = true;
                                                  action();
                                              });
    timers_.push_back({done, std::move(subscription)});
}

size_t ViewPanel::pendingTimers() const {
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const OwnedTimer& t) { return !*t.done; }));
}

// Opening the gate by hand leaves pending timers running; when they fire they merely set it to
// true again.
void ViewPanel::SetCanInvokeButton(bool value) {
    canInvokeButton_ = value;
    if (value) return;
    engine::Ref<ViewPanel> self(this);
    // Dividing by 1000.0 keeps the fraction: 200 ms becomes 0.2 s, where integer division would
    // give 0.
    StartOwnedTimer(buttonEventInvokeInterval / 1000.0, [self] {
        if (self) self->canInvokeButton_ = true;
    });
}

// ---- showing and hiding ----

engine::Sequence ViewPanel::Show(bool isShow, bool callEvent) {
    visible_ = isShow;
    if (isShow) {
        // Content is refreshed before the canvas is enabled, so the page does not appear with what
        // it held last time. A hide never disables the canvas; it relies on alpha and the raycast
        // flag instead.
        Refresh();
        if (auto* canvas = Canvas()) canvas->set_enabled(true);
        SetCanvasAlpha(1);
        SetCanvasBlocksRaycasts(true);
    } else {
        if (visibilityDisposable_) {
            // The group is moved out first, so a cleanup that calls VisibilityDisposable() gets a
            // new group instead of the one being disposed.
            auto group = std::move(visibilityDisposable_);
            group->Dispose();
        }
        // Input is cut as soon as the hide is asked for. Raycasts stay blocked until
        // HandleCanvasGroup, so clicks do not fall through to what lies below during the fade.
        SetCanvasInteractable(false);
    }
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        // Anchors at opposite corners with zero offsets make the page fill its parent exactly,
        // whatever position it was authored at.
        rect->set_anchorMin({0, 0});
        rect->set_anchorMax({1, 1});
        rect->set_offsetMin({0, 0});
        rect->set_offsetMax({0, 0});
    }
    // PlayTween must run before lastTweenInstant_ is read below, because it sets that flag. An
    // override that neither sets it nor calls one of the two sequence builders here leaves the
    // value of the previous change in force.
    engine::Sequence tween = PlayTween(isShow);
    engine::Ref<ViewPanel> self(this);
    // Attached before the possible Complete() call, so that an instant change also ends in
    // HandleCanvasGroup.
    tween.OnComplete([self, isShow, callEvent] {
        if (self) self->HandleCanvasGroup(isShow, callEvent);
    });
    // Nothing to animate: the change is over before the caller goes on.
    if (lastTweenInstant_) tween.Complete();
    return tween;
}

// Builds the sequence as start callback, animation, complete callback. The instant form has the
// two callbacks with nothing between them, so the tween hooks and ViewTweenSubject serve both
// forms.
engine::Sequence ViewPanel::PlayTween(bool show) {
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.SetTarget(this);
    engine::Ref<ViewPanel> self(this);
    auto start = [self, show] {
        if (!self) return;
        show ? self->OnTweenShowStart() : self->OnTweenHideStart();
    };
    auto complete = [self, show] {
        if (!self) return;
        show ? self->OnTweenShowComplete() : self->OnTweenHideComplete();
    };
    // A page without a canvas group has nothing to fade or to shield while it scales in: it
    // changes in one step, as one authored without tweening.
    const bool animated = playPanelTweening && CanvasGroup() != nullptr;
    lastTweenInstant_ = !animated;
    if (animated) {
        // The page counts as showing from the start of its show, so a second show during or after
        // the animation gets an empty sequence and does not scale in again.
        if (show && IsShowing()) return sequence;
        SetIsShowing(show);
        sequence.AppendCallback(start);
        show ? AddShowTween(sequence) : AddHideTween(sequence);
        sequence.AppendCallback(complete);
    } else {
        SetIsShowing(show);
        sequence.AppendCallback(start);
        sequence.AppendCallback(complete);
    }
    return sequence;
}

// Differs from PlayTween when tweening is off: state is set directly and the sequence stays empty,
// so the tween hooks do not run and ViewTweenSubject sends nothing. A missing canvas group does
// not make the change instant here.
engine::Sequence ViewPanel::PlayCanvasGroupTween(bool show) {
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.SetTarget(this);
    if (!playPanelTweening) {
        // Authored without tweening: the page changes in one step and its tween counts as done.
        SetCanvasAlpha(show ? 1.0f : 0.0f);
        SetIsShowing(show);
        SetIsTweenComplete(true);
        lastTweenInstant_ = true;
        return sequence;
    }
    lastTweenInstant_ = false;
    if (show && IsShowing()) {
        SetCanvasAlpha(1.0f);
        return sequence;
    }
    SetIsShowing(show);
    engine::Ref<ViewPanel> self(this);
    sequence.AppendCallback([self, show] {
        if (self) show ? self->OnTweenShowStart() : self->OnTweenHideStart();
    });
    show ? AddShowTween(sequence) : AddHideTween(sequence);
    sequence.AppendCallback([self, show] {
        if (self) show ? self->OnTweenShowComplete() : self->OnTweenHideComplete();
    });
    return sequence;
}

void ViewPanel::AddShowTween(engine::Sequence& sequence) {
    // Scroll views would take the scaling content for a drag; they wait until the page stands.
    std::vector<engine::Ref<engine::ScrollView>> paused;
    if (gameObject())
        for (engine::ScrollView* scroll : gameObject()->GetComponentsInChildren<engine::ScrollView>(true))
            if (scroll->enabled()) {
                // Only scroll views that were enabled are remembered, so one that was switched off
                // on purpose is not switched on by the timer.
                scroll->set_enabled(false);
                paused.emplace_back(scroll);
            }
    // The wait covers the longer of the joined tweens, delay included. For example, a scale of 0.3
    // s after a 0.1 s delay beside a fade of 0.25 s gives 0.4 s.
    double longest = 0;
    if (auto* rect = PanelTransform()) {
        engine::Tween scale = PanelTweens::ScaleIn(*rect);
        sequence.Join(scale);
        longest = std::max(longest, scale.Duration() + scale.Delay());
    }
    if (auto* group = CanvasGroup()) {
        engine::Tween fade = PanelTweens::FadeIn(*group);
        sequence.Join(fade);
        longest = std::max(longest, fade.Duration() + fade.Delay());
    }
    // The page's timer restores the scroll views, not a callback in the sequence, so they come
    // back even if the sequence is dropped before its end. A scroll view destroyed meanwhile is
    // skipped.
    StartOwnedTimer(longest, [paused = std::move(paused)] {
        for (const auto& scroll : paused)
            if (scroll) scroll->set_enabled(true);
    });
}

// A hide only fades; without a canvas group nothing is added to the sequence.
void ViewPanel::AddHideTween(engine::Sequence& sequence) {
    if (auto* group = CanvasGroup()) sequence.Join(PanelTweens::FadeTo(*group, 0.0f, PanelTweens::kFadeDuration));
}

void ViewPanel::OnTweenShowStart() {
    // The page takes no input while it moves. The flags are set before the subject fires, so a
    // subscriber that reads IsTweenComplete() sees the new state.
    SetCanvasInteractable(false);
    SetIsTweenComplete(false);
    ViewTweenSubject.OnNext(ViewTweenEventEnum::OnTweenShowStart);
}

void ViewPanel::OnTweenShowComplete() {
    SetCanvasInteractable(true);
    SetIsTweenComplete(true);
    ViewTweenSubject.OnNext(ViewTweenEventEnum::OnTweenShowComplete);
}

void ViewPanel::OnTweenHideStart() {
    SetCanvasInteractable(false);
    SetIsTweenComplete(false);
    ViewTweenSubject.OnNext(ViewTweenEventEnum::OnTweenHideStart);
}

void ViewPanel::OnTweenHideComplete() {
    SetIsTweenComplete(true);
    ViewTweenSubject.OnNext(ViewTweenEventEnum::OnTweenHideComplete);
}

// Settles the end state whatever the tween left behind. Layout is rebuilt before the events go
// out, so listeners measure final positions. callEvent governs only switchOn and switchOff;
// ViewPanelShown and ViewPanelHidden are raised either way.
void ViewPanel::HandleCanvasGroup(bool isShow, bool callEvent) {
    SetCanvasAlpha(isShow ? 1.0f : 0.0f);
    SetCanvasInteractable(isShow);
    SetCanvasBlocksRaycasts(isShow);
    if (isShow) RefreshLayout();
    if (callEvent) (isShow ? switchOn : switchOff).Raise(this, SwitchOffEventArgs{pageId});
    // A failing listener must not leave the page half shown for the others.
    ActionExtensions::SafeInvoke(isShow ? ViewPanelShown : ViewPanelHidden);
}

void ViewPanel::RefreshLayout() {
    // Tests the cached field and not PanelTransform(), so this rebuild needs an earlier call that
    // resolved the panel, such as the one in AddShowTween.
    if (thePanel_ && isPanelRefreshLayout) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(thePanel_.get());
    if (auto* own = GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(own);
}

// ---- set-up and buttons ----

void ViewPanel::Initialize() {
    // Meant to run once per page, as each call adds another set of click handlers.
    initialized_ = true;
    engine::Ref<ViewPanel> self(this);
    if (engine::Button* close = closeButton.get()) {
        engine::Ref<engine::Button> button(close);
        auto token = close->onClick.Add([self] {
            if (self) self->OnCloseButtonClick();
        });
        // Removal is tied to the page's life group. The button is held by its own Ref because it
        // may be destroyed before that group is disposed.
        Disposable().Add(engine::rx::Disposable([button, token] {
            if (button) button->onClick.Remove(token);
        }));
    }
    SubscribePanelButtons();
    if (shouldCheckButtonUnlock) CheckButtonUnlock();
}

void ViewPanel::SubscribePanelButtons() {
    engine::Ref<ViewPanel> self(this);
    for (size_t i = 0; i < panelButtons.size(); ++i) {
        engine::Button* b = panelButtons[i].get();
        // An empty slot is skipped but keeps its number: in a list of A, empty, B, a click on B
        // reports index 2.
        if (!b) continue;
        engine::Ref<engine::Button> button(b);
        const int index = static_cast<int>(i);
        auto token = b->onClick.Add([self, index] {
            if (self) self->OnPanelButtonClick(index);
        });
        Disposable().Add(engine::rx::Disposable([button, token] {
            if (button) button->onClick.Remove(token);
        }));
    }
}

void ViewPanel::OnCloseButtonClick() {
    if (autoHideOnClickClose) Show(false, true);
    InvokeCloseButtonClickEvent();
}

void ViewPanel::InvokeCloseButtonClickEvent() {
    if (!canInvokeButton_) return;
    // The gate closes before listeners run, so a press raised from inside a listener is dropped.
    // The close button and the panel buttons share it: with 200 ms, a press at 0 closes the gate
    // and one of either kind at 150 ms is ignored.
    SetCanInvokeButton(false);
    ActionExtensions::SafeInvoke(onClickCloseButton);
}

bool ViewPanel::OnPanelButtonClick(int btnIdx) { return InvokeButtonClickEvent(btnIdx); }

bool ViewPanel::InvokeButtonClickEvent(int btnIdx) {
    if (!canInvokeButton_) return false;
    SetCanInvokeButton(false);
    ActionExtensions::SafeInvoke(onClickButton, btnIdx);
    return true;
}

// A handler is added per subscription, not per call of this method, and removed when that
// subscription is disposed. Subscribing after the page is gone yields nothing. Presses dropped by
// the gate do not raise onClickButton and so are not seen here.
engine::rx::Observable<int> ViewPanel::OnClickButtonAsObservable() {
    engine::Ref<ViewPanel> page(this);
    return engine::rx::Create<int>([page](engine::rx::ObserverPtr<int> observer) {
        ViewPanel* live = page.get();
        if (!live) return engine::rx::Disposable();
        auto token = live->onClickButton.Add([observer](int index) { observer->OnNext(index); });
        return engine::rx::Disposable([page, token] {
            if (page) page->onClickButton.Remove(token);
        });
    });
}

engine::rx::Observable<engine::rx::Unit> ViewPanel::OnClickCloseButtonAsObservable() {
    engine::Ref<ViewPanel> page(this);
    return engine::rx::Create<engine::rx::Unit>([page](engine::rx::ObserverPtr<engine::rx::Unit> observer) {
        ViewPanel* live = page.get();
        if (!live) return engine::rx::Disposable();
        auto token = live->onClickCloseButton.Add([observer] { observer->OnNext(engine::rx::Unit{}); });
        return engine::rx::Disposable([page, token] {
            if (page) page->onClickCloseButton.Remove(token);
        });
    });
}

// ---- unlockable buttons ----

std::string ViewPanel::GetButtonUnlockConditionId(int btnIdx) {
    char digits[16];
    // Pads to at least two digits: a page named ShopPanel gives "shoppanel_button_03" for index 3
    // and "shoppanel_button_12" for index 12. Renaming the page object therefore changes the ids
    // looked up in the unlock table.
    std::snprintf(digits, sizeof digits, "%02d", btnIdx);
    return Lower(name()) + "_button_" + digits;
}

bool ViewPanel::IsButtonUnlocked(int idx) {
    const std::string id = GetButtonUnlockConditionId(idx);
    // The id built above is never empty, but an override of GetButtonUnlockConditionId may return
    // an empty one. That, like an id absent from the table, counts as locked.
    if (id.empty()) return false;
    auto* table = GameConfigManager::Instance().unlockConditionConfig.GetDict();
    if (!table || !table->find(id)) return false;
    return UnlockConditionManager::Instance()->CheckUnlockCondition(id, "", false);
}

void ViewPanel::ToggleShowPanelButton(int idx, bool show) {
    engine::Log::Info(name() + " ToggleShowPanelButton " + GetButtonUnlockConditionId(idx) + " - " +
                      (show ? "True" : "False"));
    if (engine::Button* button = At(panelButtons, idx)) button->gameObject()->SetActive(show);
}

void ViewPanel::CheckButtonUnlock() {
    engine::Ref<ViewPanel> self(this);
    for (size_t i = 0; i < panelButtons.size(); ++i) {
        const int index = static_cast<int>(i);
        // A second check replaces the first watch instead of adding another.
        if (auto it = unlockWatches_.find(index); it != unlockWatches_.end()) {
            it->second.Dispose();
            unlockWatches_.erase(it);
        }
        // The button is hidden or shown first, and only a locked one goes on to get a watch.
        // Without a table entry it stays hidden and unwatched.
        const bool show = IsButtonUnlocked(index);
        ToggleShowPanelButton(index, show);
        if (show) continue;
        const std::string id = GetButtonUnlockConditionId(index);
        auto* table = GameConfigManager::Instance().unlockConditionConfig.GetDict();
        if (!table || !table->find(id)) {
            engine::Log::Warning("CheckUnlockCondition config not found - " + id);
            continue;
        }
        // Held by the page: it ends when the button unlocks or the page goes, whichever is first.
        unlockWatches_[index] = UnlockConditionManager::Instance()->ConditionUnlockAsObservable(id, false).Subscribe(
            [self, index](const std::string& unlocked) {
                if (!self) return;
                engine::Log::Info("CheckButtonUnlock ConditionUnlockAsObservable - " + unlocked);
                // The condition is checked again rather than taken from the notification; if it
                // does not hold yet, the watch stays in place for the next one.
                if (!self->IsButtonUnlocked(index)) return;
                self->ToggleShowPanelButton(index, true);
                if (auto it = self->unlockWatches_.find(index); it != self->unlockWatches_.end()) {
                    // The watch leaves the map before it is disposed, and disposal comes last
                    // because it may release this lambda along with its captures.
                    engine::rx::Disposable watch = std::move(it->second);
                    self->unlockWatches_.erase(it);
                    watch.Dispose();
                }
            });
    }
}

// ---- analytics ----

void ViewPanel::LogUIButtonEvent(const std::string& buttonName) {
    AnalyticsParameters parameters;
    parameters.Set("button", buttonName);
    SorrelUtils::LogEvent(Lower(name()) + "_button_click", parameters);
}

// ---- slots ----

GraphicSwitch* ViewPanel::GetSwitch(int index) { return At(panelSwitches, index); }
engine::Text* ViewPanel::GetText(int index) { return At(panelTexts, index); }
engine::Image* ViewPanel::GetImage(int index) { return At(panelImages, index); }

// The list setters are the shared ones of cells and pages: a slot without a value is switched off.
void ViewPanel::SetSwitchs(const std::vector<bool>* values) { UIGraphicUtils::SetSwitchValues(panelSwitches, values); }
void ViewPanel::SetSwitch(bool value, int index) { ApplySwitch(GetSwitch(index), value ? 1 : 0); }
void ViewPanel::SetSwitchs(const std::vector<int>* values) { UIGraphicUtils::SetSwitchValues(panelSwitches, values); }
void ViewPanel::SetSwitch(int value, int index) { ApplySwitch(GetSwitch(index), value); }
void ViewPanel::SetTexts(const std::vector<std::string>* texts) { UIGraphicUtils::SetTexts(panelTexts, texts); }
// The single-slot setters ignore an index the page does not have, since the getter returns nullptr
// and the helper then does nothing.
void ViewPanel::SetText(const std::string& text, int index) { ApplyText(GetText(index), text); }
void ViewPanel::SetIcons(const std::vector<std::shared_ptr<engine::Sprite>>* icons) {
    UIGraphicUtils::SetSprites(panelImages, icons);
}
void ViewPanel::SetIcon(const std::shared_ptr<engine::Sprite>& icon, int index) { ApplyIcon(GetImage(index), icon); }

std::string ViewPanel::elementName() const { return gameObject() ? gameObject()->name() : std::string(); }
void ViewPanel::set_elementName(const std::string& value) {
    if (gameObject()) gameObject()->set_name(value);
}

// ---- application pause ----

void ViewPanel::OnApplicationPause(bool paused) {
    // IsShowing() turns true when a show begins and false when a hide begins, so a page still
    // animating in gets these hooks and one fading out does not.
    if (!IsShowing()) return;
    paused ? OnApplicationPausedWhileShowing() : OnApplicationResumedWhileShowing();
}

// ---- destruction ----

void ViewPanel::Teardown() {
    // The page's tweens have it as their target, so they are dropped with it, uncompleted.
    for (auto& timer : timers_) timer.subscription.Dispose();
    timers_.clear();
    for (auto& [index, watch] : unlockWatches_) watch.Dispose();
    unlockWatches_.clear();
    // Groups that were never requested do not exist and are not created just to be disposed.
    if (disposable_) {
        auto group = std::move(disposable_);
        group->Dispose();
    }
    if (visibilityDisposable_) {
        auto group = std::move(visibilityDisposable_);
        group->Dispose();
    }
}

}  // namespace plyfold
