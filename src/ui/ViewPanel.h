#pragma once

#include "engine/core/Event.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "data/config/IInitializable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GraphicSwitch.h"
#include "ui/IUIElement.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
class UiRaycaster;
}  // namespace engine

namespace plyfold {

// One page of a view: its canvas and canvas group, an animated show and hide, a close button and
// indexed buttons behind one click debounce, indexed switch, text and icon slots, buttons hidden
// until their unlock condition holds, and two subscription groups (the page's life, one showing).
class ViewPanel : public engine::Component, public IInitializable, public IUIElement {
public:
    enum class ViewTweenEventEnum { OnTweenShowStart = 0, OnTweenShowComplete = 1, OnTweenHideStart = 2, OnTweenHideComplete = 3 };
    struct SwitchOffEventArgs {
        int pageId = 0;
    };

    // ---- authored ----
    // The view controller initialises the page when it initialises its view.
    bool autoInit = true;
    bool isPanelRefreshLayout = false;
    // Carried by the page's switch events.
    int pageId = 0;
    std::vector<engine::Ref<engine::Text>> panelTexts;
    std::vector<engine::Ref<engine::Image>> panelImages;
    engine::Ref<engine::Button> closeButton;
    // The position in the list is the button index.
    std::vector<engine::Ref<engine::Button>> panelButtons;
    std::vector<engine::Ref<GraphicSwitch>> panelSwitches;
    bool autoHideOnClickClose = true;
    // The view controller goes back one page on a close click.
    bool autoBackOnClickClose = false;
    // While the top page, the view's dim panel darkens and blocks what lies below.
    bool shouldDimBG = false;
    bool shouldBlockUI = true;
    bool playPanelTweening = true;
    bool shouldCheckButtonUnlock = false;
    int buttonEventInvokeInterval = 200;  // milliseconds the click gate stays closed

    // ---- events ----
    engine::Event<int> onClickButton;
    engine::Event<> onClickCloseButton;
    // A show or a hide has completed.
    engine::Event<> ViewPanelShown;
    engine::Event<> ViewPanelHidden;
    engine::rx::Subject<ViewTweenEventEnum> ViewTweenSubject;
    // Completed shows and hides that ask for events.
    engine::EventHandler<ViewPanel, SwitchOffEventArgs> switchOn;
    engine::EventHandler<ViewPanel, SwitchOffEventArgs> switchOff;

    // ---- state ----
    bool Initialized() const { return initialized_; }
    // The visibility last asked for.
    bool visible() const { return visible_; }
    virtual bool IsShowing() const { return isShowing_; }
    virtual bool IsTweenComplete() const { return isTweenComplete_; }
    bool CanInvokeButton() const { return canInvokeButton_; }
    // Closing the gate reopens it after buttonEventInvokeInterval; each closing has its own timer.
    void SetCanInvokeButton(bool value);

    // ---- parts, found on the page's own object when not authored ----
    engine::CanvasGroup* CanvasGroup();
    engine::RectTransform* PanelTransform();
    engine::Canvas* Canvas();
    void SetCanvas(engine::Canvas* canvas);
    engine::UiRaycaster* GraphicRaycaster();

    virtual bool CanvasInteractable();
    virtual void SetCanvasInteractable(bool value);
    virtual bool CanvasBlocksRaycasts();
    virtual void SetCanvasBlocksRaycasts(bool value);
    virtual float CanvasAlpha();
    virtual void SetCanvasAlpha(float value);

    // The subscription group of the page's life, made on first read.
    engine::rx::CompositeDisposable& Disposable();
    // The group of one showing, made on first read; a hide disposes and drops it.
    engine::rx::CompositeDisposable& VisibilityDisposable();

    // ---- hooks ----
    virtual void Reset() {}
    virtual void OnBeCovered() {}
    virtual void OnTopped() {}
    virtual void Refresh() {}
    // The application went to the background or came back while the page shows. Frame time stops
    // meanwhile and device time does not, so a page with countdowns sets them again on resume.
    virtual void OnApplicationPausedWhileShowing() {}
    virtual void OnApplicationResumedWhileShowing() {}

    void Initialize() override;
    // Starts the change and answers the tween that performs it.
    virtual engine::Sequence Show(bool isShow, bool callEvent);
    virtual engine::Sequence PlayTween(bool show);
    // The tween of pages that only fade their canvas group (dimmed pages, toasts), for their
    // PlayTween: a page already showing stands at full alpha, one without tweening changes at once.
    engine::Sequence PlayCanvasGroupTween(bool show);

    engine::rx::Observable<int> OnClickButtonAsObservable();
    engine::rx::Observable<engine::rx::Unit> OnClickCloseButtonAsObservable();
    // A press of the button at `btnIdx` as its click handler runs it; false when the gate dropped it.
    virtual bool OnPanelButtonClick(int btnIdx);
    virtual void OnCloseButtonClick();
    void InvokeCloseButtonClickEvent();

    // Sends "<page name>_button_click" with "button" = buttonName.
    void LogUIButtonEvent(const std::string& buttonName);
    virtual void CheckButtonUnlock();

    // ---- slots ----
    GraphicSwitch* GetSwitch(int index) override;
    // nullptr for a slot the page does not have.
    engine::Text* GetText(int index) override;
    engine::Image* GetImage(int index) override;
    void SetSwitchs(const std::vector<bool>* values) override;
    void SetSwitch(bool value, int index) override;
    void SetSwitchs(const std::vector<int>* values) override;
    void SetSwitch(int value, int index) override;
    void SetTexts(const std::vector<std::string>* texts) override;
    void SetText(const std::string& text, int index) override;
    void SetIcons(const std::vector<std::shared_ptr<engine::Sprite>>* icons) override;
    void SetIcon(const std::shared_ptr<engine::Sprite>& icon, int index) override;
    std::string elementName() const override;
    void set_elementName(const std::string& name) override;

    // Pending one-shot timers of the page (debounce and scroll views); tests read it.
    size_t pendingTimers() const;

    template <class V>
    void Fields(V& v) {
        v.Field("autoInit", autoInit);
        v.Field("isPanelRefreshLayout", isPanelRefreshLayout);
        v.Field("pageId", pageId);
        v.Field("panelTexts", panelTexts);
        v.Field("panelImages", panelImages);
        v.Field("closeButton", closeButton);
        v.Field("panelButtons", panelButtons);
        v.Field("panelSwitches", panelSwitches);
        v.Field("autoHideOnClickClose", autoHideOnClickClose);
        v.Field("autoBackOnClickClose", autoBackOnClickClose);
        v.Field("shouldDimBG", shouldDimBG);
        v.Field("shouldBlockUI", shouldBlockUI);
        v.Field("playPanelTweening", playPanelTweening);
        v.Field("shouldCheckButtonUnlock", shouldCheckButtonUnlock);
        v.Field("buttonEventInvokeInterval", buttonEventInvokeInterval);
    }

protected:
    void SetVisible(bool value) { visible_ = value; }
    virtual void SetIsShowing(bool value) { isShowing_ = value; }
    virtual void SetIsTweenComplete(bool value) { isTweenComplete_ = value; }
    void SetCanvasGroup(engine::CanvasGroup* group);

    virtual void SubscribePanelButtons();
    virtual bool InvokeButtonClickEvent(int btnIdx);
    virtual void HandleCanvasGroup(bool isShow, bool callEvent);
    virtual void AddShowTween(engine::Sequence& sequence);
    virtual void AddHideTween(engine::Sequence& sequence);
    virtual void OnTweenShowStart();
    virtual void OnTweenShowComplete();
    virtual void OnTweenHideStart();
    virtual void OnTweenHideComplete();
    virtual void RefreshLayout();
    virtual void ToggleShowPanelButton(int idx, bool show);
    virtual bool IsButtonUnlocked(int idx);
    virtual std::string GetButtonUnlockConditionId(int btnIdx);

    // A sequence built without animation (no tweening, or nothing to fade): Show completes it at once.
    bool lastTweenInstant_ = false;
    // Runs `action` once after `seconds` of real time unless the page goes first.
    void StartOwnedTimer(double seconds, std::function<void()> action);
    void Teardown() override;
    void OnApplicationPause(bool paused) override;

private:
    struct OwnedTimer {
        std::shared_ptr<bool> done;
        engine::rx::Disposable subscription;
    };

    bool initialized_ = false;
    bool visible_ = false;
    bool isShowing_ = false;
    bool isTweenComplete_ = true;
    bool canInvokeButton_ = true;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    engine::Ref<engine::RectTransform> thePanel_;
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::UiRaycaster> raycaster_;
    std::unique_ptr<engine::rx::CompositeDisposable> disposable_;
    std::unique_ptr<engine::rx::CompositeDisposable> visibilityDisposable_;
    std::vector<OwnedTimer> timers_;
    // One watch per locked button, until it unlocks or the page goes.
    std::map<int, engine::rx::Disposable> unlockWatches_;
};

}  // namespace plyfold
