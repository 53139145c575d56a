/*
 * Shows the popup layer's dialogs and reward pages and turns their presses into callbacks, flags
 * or finished tasks. The usual path is to fill the page, tie its handlers together in a
 * ButtonSubscription, call GoTo and, for prompts, PromptShown, which presses a button itself under
 * a test answerer or without a window. Several dialogs share the one message page, so each sets
 * the layout before it shows. The awaitable forms prepare WaitForHidden before showing and read
 * the answer after the hide. Habitat, shop and scratch ticket calls are handed to their own
 * binding classes.
 */
#include "screens/PopupViewController.h"

#include "app/AppController.h"
#include "app/UIResourceManager.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "economy/Currency.h"
#include "economy/DeviceTimeManager.h"
#include "economy/PowerupRewardManager.h"
#include "economy/QuestManager.h"
#include "economy/config/PowerupRewardConfig.h"
#include "services/RewardedAdManager.h"
#include "world/PowerupRewardVisualData.h"
#include "economy/UnlockConditionManager.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/ShopPackageConfig.h"
#include "economy/config/ShopPackageVisualSetupConfig.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEventSystem.h"
#include "animals/PlyfoldAnimalController.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "economy/IAPManager.h"
#include "economy/OfflineRewardDataCollection.h"
#include "screens/AdRewardPopupPanel.h"
#include "screens/AnimalSpawnedPopupPanel.h"
#include "screens/FeaturePageBindings.h"
#include "screens/OfflineRewardPopupPanel.h"
#include "screens/ShopPackagePopupPanel.h"
#include "screens/CollectionPageBindings.h"
#include "screens/ShopPageBindings.h"
#include "world/PlyfoldHabitatController.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "screens/RewardPopupPanel.h"
#include "screens/ScratchTicketPages.h"
#include "screens/ToastViewController.h"
#include "screens/VisualEffectViewController.h"
#include "services/RemoteConfigManager.h"
#include "services/SorrelUtils.h"
#include "ui/UIElementCell.h"
#include "ui/ViewManager.h"

#include <cctype>
#include <memory>

namespace plyfold {

// A dialog's subscription group on its page: the button and close-button handlers, removed
// together by the dialog's own exits, so a dialog's callback runs at most once.
struct ButtonSubscription : std::enable_shared_from_this<ButtonSubscription> {
    engine::Ref<ViewPanel> page;
    // A token of 0 stands for no handler, so a dialog may leave either one out and Dispose may run
    // more than once.
    engine::Event<int>::Token token = 0;
    engine::Event<>::Token closeToken = 0;
    engine::rx::Disposable hideStart;
    bool disposed = false;
    void Dispose() {
        // Stays true for good. Advert results can arrive long after the handlers were removed, and
        // they read this flag to see whether the dialog still counts.
        disposed = true;
        if (page) {
            if (token) page->onClickButton.Remove(token);
            if (closeToken) page->onClickCloseButton.Remove(closeToken);
        }
        token = 0;
        closeToken = 0;
        hideStart.Dispose();
    }
    // Ends the group when the page next starts to hide.
    void DisposeAtHideStart() {
        if (!page) return;
        // The handler holds the group weakly, so this subscription does not keep the group alive
        // by itself. The group must have been created through make_shared: otherwise
        // weak_from_this gives an empty pointer and the hide would not end it.
        std::weak_ptr<ButtonSubscription> weak = weak_from_this();
        hideStart = page->ViewTweenSubject.Subscribe([weak](ViewPanel::ViewTweenEventEnum event) {
            if (event != ViewPanel::ViewTweenEventEnum::OnTweenHideStart) return;
            if (auto self = weak.lock()) self->Dispose();
        });
    }
};

namespace {

PopupViewController::PromptAnswerer& Answerer() {
    // One answerer for the whole process, shared by all controllers. It starts empty, and
    // PromptShown takes an empty one to mean that no test is answering.
    static PopupViewController::PromptAnswerer answerer;
    return answerer;
}

// The page reference and button are taken by value because the coroutine runs on after its caller
// has returned. The one-frame wait lets the method that showed the page finish first, so a press
// does not arrive in the middle of its work.
engine::Task<void> PressLater(engine::Ref<ViewPanel> page, int button) {
    co_await engine::NextFrame();
    // The page may have been answered or closed meanwhile.
    if (!page || !page->IsShowing()) co_return;
    if (button == PopupViewController::kCloseButton)
        page->onClickCloseButton.Raise();
    else
        page->onClickButton.Raise(button);
}

std::string PageName(int pageId) {
    switch (pageId) {
        case PopupView::TOS_POPUP: return "the terms page";
        case PopupView::REWRAD_ITEM: return "the reward page";
        default: return "the message page";
    }
}

std::string ButtonName(int button) {
    return button == PopupViewController::kCloseButton ? "the close button" : "button " + std::to_string(button);
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The message page's switches: its layout, its close button, and the look of its two answers,
// where the first answer is drawn plain and the second inviting when the first gives something up.
constexpr int kLayoutSwitch = 0;
constexpr int kCloseSwitch = 1;
constexpr int kFirstAnswerGivesUpSwitch = 2;

void SetDialogLayout(ViewPanel& page, PopupViewController::MsgPopupType type, bool closeShown) {
    page.SetSwitch(static_cast<int>(type), kLayoutSwitch);
    page.SetSwitch(closeShown, kCloseSwitch);
    // Cleared for each dialog because the page is shared: the look the terms page gives its
    // decline dialog would otherwise stay on the next one. A caller that wants the switch on must
    // therefore set it after this call.
    page.SetSwitch(false, kFirstAnswerGivesUpSwitch);
}

}  // namespace

void PopupViewController::SetPromptAnswerer(PromptAnswerer answerer) {
    Answerer() = std::move(answerer);
}

// Stands in for the player when nobody is at the screen. Terms are accepted, a caution gets button
// 0 and a reward is closed. Other prompts, such as a confirmation, give -1 for no choice, so a
// question with consequences is not answered on its own.
int PopupViewController::PolicyAnswer(const Prompt& prompt) {
    if (prompt.pageId == PopupView::TOS_POPUP) return 3;  // accept
    if (prompt.pageId == PopupView::MSG_POPUP && prompt.type == MsgPopupType::Caution) return 0;
    // A reward is taken as shown, so a flow waiting for the page to hide goes on.
    if (prompt.pageId == PopupView::REWRAD_ITEM) return kCloseButton;
    return -1;
}

void PopupViewController::Initialize() {
    // The pages are ensured before the base class initializes, so its work on the view can already
    // find them.
    if (PopupView* view = GetView()) view->EnsurePages();
    TypedViewController<PopupView>::Initialize();
}

void PopupViewController::StartView() {
    // The pages are answered by pointer: without an event system no press would reach them.
    if (!engine::UiEventSystem::current()) {
        auto* events = engine::GameObject::Create("UiEventSystem");
        if (gameObject()) events->transform().SetParent(&gameObject()->transform(), false);
        events->AddComponent<engine::UiEventSystem>();
    }
    Show(true, false);
}

ViewPanel* PopupViewController::Page(int pageId) const {
    // Null without a view, so callers test the result before they use the page.
    return genericView() ? genericView()->GetPanel(pageId) : nullptr;
}

void PopupViewController::PromptShown(Prompt prompt) {
    // Recorded before the checks below, so the last prompt is known even when nothing presses a
    // button.
    lastPrompt_ = prompt;
    ViewPanel* page = Page(prompt.pageId);
    if (!page) return;
    // A test answerer goes first and works with a window too; the built-in policy is used only
    // when there is no window and no answerer.
    const bool byTest = static_cast<bool>(Answerer());
    // With a window somebody is at the screen: the page waits for their pointer.
    if (!byTest && !engine::Platform::IsHeadless()) return;
    int button = byTest ? Answerer()(prompt) : PolicyAnswer(prompt);
    std::string what =
        PageName(prompt.pageId) + (prompt.message.empty() ? "" : " \"" + prompt.message + "\"");
    // The close button has its own code, so it is let through before a negative value is read as
    // no answer.
    if (button < 0 && button != kCloseButton) {
        if (!byTest)
            engine::Log::Info("[PopupViewController] Nobody at the screen: " + what + " stays open.");
        return;
    }
    engine::Log::Info("[PopupViewController] Nobody at the screen: pressing " + ButtonName(button) + " of " + what +
                      (byTest ? " (test answer)." : "."));
    PressLater(page, button).Forget();
}

void PopupViewController::ClickButton(int pageId, int buttonIndex) {
    // A scripted press reaches the page's listeners at once; the 200 ms debounce is for fingers.
    if (ViewPanel* page = Page(pageId)) page->onClickButton.Raise(buttonIndex);
}

void PopupViewController::ClickCloseButton(int pageId) {
    if (ViewPanel* page = Page(pageId)) page->onClickCloseButton.Raise();
}

RewardPopupPanel* PopupViewController::GetRewardPopup() const {
    return dynamic_cast<RewardPopupPanel*>(Page(PopupView::REWRAD_ITEM));
}

AdRewardPopupPanel* PopupViewController::GetAdRewardPopup() const {
    return dynamic_cast<AdRewardPopupPanel*>(Page(PopupView::AD_REWARD));
}

void PopupViewController::ShowMsgPopup(MsgPopupType type, const std::string& messageKey,
                                       std::function<void(bool)> onConfirm, bool hideLast) {
    ShowMsgPopup(type, messageKey, std::move(onConfirm), hideLast, nullptr);
}

void PopupViewController::ShowMsgPopup(MsgPopupType type, const std::string& messageKey, const std::string& positiveKey,
                                       const std::string& negativeKey, std::function<void(bool)> onConfirm,
                                       bool hideLast) {
    if (ViewPanel* page = Page(PopupView::MSG_POPUP)) {
        // Text slots and button numbers do not match here: the positive label goes into slot 2 and
        // the negative one into slot 1, while a press of button 0 is what reports true. Exchanging
        // the slots would put the labels on the wrong answers.
        page->SetText(LocalizationManager::Localize(negativeKey), 1);
        page->SetText(LocalizationManager::Localize(positiveKey), 2);
    }
    ShowMsgPopup(type, messageKey, std::move(onConfirm), hideLast, nullptr);
}

void PopupViewController::ShowMessage(const std::string& message, std::function<void(bool)> onConfirm) {
    if (ToastMessageMode) {
        ViewManager* views = ViewManager::Instance();
        ToastViewController* toasts = views ? views->GetToastViewController() : nullptr;
        if (toasts)
            toasts->ShowMessage(message);
        else
            engine::Log::Error("[PopupViewController] No toast layer for the message: " + message);
        // Toast mode waits for no answer, so the callback gets false at once, also when there is
        // no toast layer. A caller that continues from its callback is not left hanging.
        if (onConfirm) onConfirm(false);
        return;
    }
    ShowMsgPopup(MsgPopupType::Caution, message, std::move(onConfirm), false);
}

void PopupViewController::ShowPurchaseResultMessage(PurchaseResultMsg result) {
    // Success is passed over in silence. Any other result becomes a text key made from the
    // enumerator's own name, so one called Failed would need the key purchaseresultmsg_failed, and
    // renaming an enumerator changes the key it needs.
    if (result == PurchaseResultMsg::Succeeded) return;
    ShowMessage("purchaseresultmsg_" + Lower(engine::Enum::GetName(result)));
}

namespace {

// Closes the page after its close button was clicked, unless the page's own close handling (the
// controller going back on a close click) has done so already.
void CloseAfterCloseClick(PopupViewController& controller, ViewPanel* page, int pageId) {
    if (!page || (page->autoBackOnClickClose && page->closeButton)) return;
    // The page is compared first because a callback may already have opened another one, and going
    // back would then close that one instead.
    if (controller.CurrentPage() == pageId) controller.GoBack();
}

}  // namespace

void PopupViewController::ShowMsgPopup(MsgPopupType type, const std::string& messageKey,
                                       std::function<void(bool)> onConfirm, bool hideLast,
                                       std::shared_ptr<bool> firstButton) {
    ViewPanel* page = Page(PopupView::MSG_POPUP);
    if (!page) {
        engine::Log::Error("[PopupViewController] The popup layer has no message page: " + messageKey);
        return;
    }
    // A message page that is already up keeps its question: the new one is dropped and its
    // onConfirm does not run. ShowConfirmationPopup differs here and takes over the page.
    if (page->IsShowing()) return;
    SetDialogLayout(*page, type, false);
    std::string text = LocalizationManager::Localize(messageKey);
    page->SetText(text, 0);
    auto subscription = std::make_shared<ButtonSubscription>();
    subscription->page = page;
    engine::Ref<PopupViewController> self(this);
    // The group ends first, so a second press finds no handler. The callback comes last, after
    // GoBack, so a page it opens is not the one GoBack closes. Button 0 reports true and any other
    // button false.
    subscription->token = page->onClickButton.Add([self, subscription, onConfirm, firstButton](int index) {
        subscription->Dispose();
        // Known before the page closes: whoever waits for the hide reads it.
        if (firstButton) *firstButton = index == 0;
        if (self) self->GoBack();
        if (onConfirm) onConfirm(index == 0);
    });
    // A close click is no answer: onConfirm is not called, and firstButton keeps the value its
    // owner gave it, which is false for the awaitable form.
    subscription->closeToken = page->onClickCloseButton.Add([self, subscription] {
        subscription->Dispose();
        if (self) CloseAfterCloseClick(*self, subscription->page.get(), PopupView::MSG_POPUP);
    });
    // The page goes up before the prompt is announced, because PressLater drops its press when the
    // page is not showing.
    GoTo(PopupView::MSG_POPUP, hideLast);
    PromptShown({PopupView::MSG_POPUP, type, text});
}

engine::Task<bool> PopupViewController::ShowMsgPopupAsync(MsgPopupType type, std::string messageKey,
                                                          bool hideLast) {
    ViewPanel* page = Page(PopupView::MSG_POPUP);
    if (!page) co_return false;
    // Shared with the button handler, which writes it before the page starts to close; by the time
    // the hide ends the wait, the value is final. It stays false after a close click.
    auto confirmed = std::make_shared<bool>(false);
    // The wait is prepared before the dialog goes up, since a hide that came before it would go
    // unnoticed. If another message already shows, the wait ends with that one's hide and the
    // result is false.
    engine::Task<void> hidden = WaitForHidden(page);
    ShowMsgPopup(type, messageKey, nullptr, hideLast, confirmed);
    co_await hidden;
    co_return *confirmed;
}

void PopupViewController::ShowConfirmationPopup(const std::string& messageKey, const std::string& positiveKey,
                                                const std::string& negativeKey, bool canCancel,
                                                std::function<void(bool)> onConfirm, bool hideLast) {
    ShowConfirmationPopup(messageKey, positiveKey, negativeKey, canCancel, std::move(onConfirm), hideLast, nullptr);
}

void PopupViewController::ShowConfirmationPopup(const std::string& messageKey, const std::string& positiveKey,
                                                const std::string& negativeKey, bool canCancel,
                                                std::function<void(bool)> onConfirm, bool hideLast,
                                                std::shared_ptr<bool> firstButton) {
    ViewPanel* page = Page(PopupView::MSG_POPUP);
    if (!page) {
        engine::Log::Error("[PopupViewController] The popup layer has no message page: " + messageKey);
        return;
    }
    // canCancel decides two things that must agree: whether the close button is drawn, here, and
    // whether a handler listens to it, further down.
    SetDialogLayout(*page, MsgPopupType::Confirmation, canCancel);
    std::string text = LocalizationManager::Localize(messageKey);
    page->SetText(text, 0);
    page->SetText(LocalizationManager::Localize(negativeKey), 1);
    page->SetText(LocalizationManager::Localize(positiveKey), 2);
    // A dialog whose content is replaced while it shows would otherwise answer the new question
    // with the old callback and close more than its own page.
    if (replaceableDialog_) replaceableDialog_->Dispose();
    auto subscription = std::make_shared<ButtonSubscription>();
    // Kept so that the next confirmation can end this group. Only this method fills the field; the
    // message, rating and quit dialogs hold their groups elsewhere.
    replaceableDialog_ = subscription;
    subscription->page = page;
    engine::Ref<PopupViewController> self(this);
    subscription->token = page->onClickButton.Add([self, subscription, onConfirm, firstButton](int index) {
        subscription->Dispose();
        if (firstButton) *firstButton = index == 0;
        if (self) self->GoBack();
        if (onConfirm) onConfirm(index == 0);
    });
    if (canCancel)
        subscription->closeToken = page->onClickCloseButton.Add([self, subscription] {
            subscription->Dispose();
            if (self) CloseAfterCloseClick(*self, subscription->page.get(), PopupView::MSG_POPUP);
        });
    GoTo(PopupView::MSG_POPUP, hideLast);
    PromptShown({PopupView::MSG_POPUP, MsgPopupType::Confirmation, text});
}

engine::Task<bool> PopupViewController::ShowConfirmationPopupAsync(std::string messageKey, std::string positiveKey,
                                                                   std::string negativeKey, bool canCancel,
                                                                   bool hideLast) {
    ViewPanel* page = Page(PopupView::MSG_POPUP);
    if (!page) co_return false;
    auto confirmed = std::make_shared<bool>(false);
    // Prepared before showing, as in ShowMsgPopupAsync. A confirmation that replaces this one on
    // the shared page removes its handler, so the answer then stays false.
    engine::Task<void> hidden = WaitForHidden(page);
    ShowConfirmationPopup(messageKey, positiveKey, negativeKey, canCancel, nullptr, hideLast, confirmed);
    co_await hidden;
    co_return *confirmed;
}

void PopupViewController::ShowNotEnoughCurrencyMsgPopup(const std::string& currencyKey, const std::string& extraMsg,
                                                        std::function<void(bool)> onConfirm) {
    // The finished text goes through ShowMessage, so it may appear as a toast, and onConfirm then
    // gets false at once. An extra message is localized separately and put on a line of its own.
    std::string text = LocalizationManager::Localize("not_enough_currency_msg", {currencyKey});
    if (!extraMsg.empty()) text += "\n" + LocalizationManager::Localize(extraMsg);
    ShowMessage(text, std::move(onConfirm));
}

void PopupViewController::ShowNotEnoughPlyfoldPointMsgPopup(const std::string& animalId) {
    ShowMessage(LocalizationManager::Localize("not_enough_plyfold_gacha_msg", {animalId}));
}

void PopupViewController::ShowConfirmationQuitAppPopup() {
    ViewPanel* page = Page(PopupView::MSG_POPUP);
    if (!page) return;
    SetDialogLayout(*page, MsgPopupType::Confirmation, true);
    const std::string text = LocalizationManager::Localize("msg_confirm_quit_app");
    page->SetText(text, 0);
    page->SetText(LocalizationManager::Localize("btn_cancel"), 1);
    page->SetText(LocalizationManager::Localize("btn_confirm"), 2);
    auto subscription = std::make_shared<ButtonSubscription>();
    subscription->page = page;
    engine::Ref<PopupViewController> self(this);
    // Both answers close the dialog; only button 0, whose label is the confirm text in slot 2,
    // asks the application to quit first.
    subscription->token = page->onClickButton.Add([self, subscription](int index) {
        subscription->Dispose();
        if (index == 0) engine::Application::Quit();
        if (self) self->GoBack();
    });
    // This dialog adds no handler for the close button, so the group is also tied to the page's
    // hide, which ends it however the page is closed.
    subscription->DisposeAtHideStart();
    // Kept by the controller until the page starts to hide.
    quitDialog_ = subscription;
    GoTo(PopupView::MSG_POPUP, true);
    PromptShown({PopupView::MSG_POPUP, MsgPopupType::Confirmation, text});
}

// Returns true only when the dialog was put up. It refuses a player who has rated, a rating dialog
// already open, an unmet unlock condition and a call before the interval has passed; nothing is
// saved until these checks are through.
bool PopupViewController::ShowRatingPopup() {
    ViewPanel* page = Page(PopupView::MSG_POPUP);
    if (!page) return false;
    auto& saves = GameSaveManager::Instance();
    PlayerDataCollection& player = saves.gameSave->playerData;
    if (player.rated || ratingpopupshowing) return false;
    UnlockConditionManager* conditions = UnlockConditionManager::Instance();
    if (!conditions || !conditions->CheckUnlockCondition("show_rating", "", true)) return false;
    DeviceTimeManager* clock = DeviceTimeManager::Instance();
    const double now = clock ? clock->QueryDeviceTimeInSecond() : 0.0;
    const GameFormulaConfig* formula = GameConfigManager::Instance().gameFormulaConfig();
    const double interval = formula ? formula->ratingPopupInterval : 0;
    // With the last showing at 1000 and an interval of 600, a call at 1599 is refused and one at
    // 1600 goes on. Without a clock the time is 0, which is refused as long as that sum is above
    // 0.
    if (now < player.lastRatingPopupTime + interval) return false;
    // The time is saved before the dialog appears, so an app closed while it is open still waits
    // out the full interval.
    player.lastRatingPopupTime = now;
    saves.Save();

    SetDialogLayout(*page, MsgPopupType::BigIconConfirm, true);
    if (UIResourceManager* resources = UIResourceManager::Instance())
        page->SetIcon(resources->LoadSpriteInSpriteAtlas("ui_main2/rating_pic"), 1);
    const std::string text = LocalizationManager::Localize("rating_msg");
    page->SetText(text, 0);
    page->SetText(LocalizationManager::Localize("one_to_four_star"), 1);
    page->SetText(LocalizationManager::Localize("five_star"), 2);
    page->SetText(LocalizationManager::Localize("rating_title"), 3);
    auto subscription = std::make_shared<ButtonSubscription>();
    subscription->page = page;
    engine::Ref<PopupViewController> self(this);
    subscription->token = page->onClickButton.Add([self, subscription](int index) {
        if (!self) return;
        self->ratingpopupshowing = false;
        subscription->Dispose();
        self->GoBack();
        auto& saveManager = GameSaveManager::Instance();
        // Either star button counts as rated and ends the asking for good. The close button leaves
        // this unset, so the dialog can return after the interval.
        saveManager.gameSave->playerData.rated = true;
        saveManager.Save();
        std::string thanks = "msg_thankyou_for_rating_non_five_star";
        // Button 0 carries the five-star label from slot 2; it alone opens the store page and
        // picks the five-star thanks.
        if (index == 0) {
            if (AppController* app = AppController::Instance()) app->ShowAppReviewPage();
            thanks = "msg_thankyou_for_rating_five_star";
        }
        // ShowMsgPopup returns without effect while the message page still shows, so the thanks
        // have to wait for the hide.
        ViewPanel* msg = self->Page(PopupView::MSG_POPUP);
        if (!msg) return;
        // The thanks follow once the rating dialog has gone, on the same page.
        auto hiddenToken = std::make_shared<engine::Event<>::Token>(0);
        // The handler has to remove itself, but its token is known only once Add has returned, so
        // the token sits in shared storage that the handler reads later. Without the removal the
        // thanks would come back at each later hide of this page.
        engine::Ref<ViewPanel> msgRef(msg);
        *hiddenToken = msg->ViewPanelHidden.Add([self, msgRef, hiddenToken, thanks] {
            if (msgRef) msgRef->ViewPanelHidden.Remove(*hiddenToken);
            if (!self || !msgRef) return;
            msgRef->SetText(LocalizationManager::Localize("btn_ok"), 1);
            self->ShowMsgPopup(MsgPopupType::Message, thanks, nullptr, true);
        });
    });
    subscription->closeToken = page->onClickCloseButton.Add([self, subscription] {
        subscription->Dispose();
        if (!self) return;
        // Cleared on a close click as well as on a star button; left set, it would make later
        // calls of ShowRatingPopup return false.
        self->ratingpopupshowing = false;
        CloseAfterCloseClick(*self, subscription->page.get(), PopupView::MSG_POPUP);
    });
    ratingpopupshowing = true;
    GoTo(PopupView::MSG_POPUP, true);
    PromptShown({PopupView::MSG_POPUP, MsgPopupType::BigIconConfirm, text});
    return true;
}

// ---- rewards ----

RewardPopupPanel* PopupViewController::ShowVirtualItemPopup(std::vector<VirtualItem> rewards, const std::string& titleKey,
                                                            const std::string& messageKey, const std::string& btnKey,
                                                            bool canClose, std::function<void()> callback,
                                                            bool hideLastPopup, bool purchase) {
    RewardPopupPanel* page = GetRewardPopup();
    if (!page) {
        engine::Log::Error("[PopupViewController] The popup layer has no reward page.");
        // The callback runs even without a page, so a flow that goes on from it is not stopped.
        if (callback) callback();
        return nullptr;
    }
    page->Setup(titleKey, messageKey, nullptr, std::move(rewards));
    page->SetText(btnKey, RewardPopupPanel::kTextButtonText);
    page->SetSwitch(canClose, RewardPopupPanel::kCanCloseSwitch);
    // The switch means "not a purchase", so the argument is inverted.
    page->SetSwitch(!purchase, RewardPopupPanel::kNotPurchaseSwitch);
    auto subscription = std::make_shared<ButtonSubscription>();
    subscription->page = page;
    engine::Ref<PopupViewController> self(this);
    subscription->closeToken = page->onClickCloseButton.Add([self, subscription, callback] {
        // Once: the group goes with the first close click.
        const bool first = !subscription->disposed;
        subscription->Dispose();
        if (!first) return;
        // The callback runs before the page is closed, because the effect versions start their
        // icons from the page's cells.
        if (callback) callback();
        if (self) CloseAfterCloseClick(*self, subscription->page.get(), PopupView::REWRAD_ITEM);
    });
    // A page that leaves without a close click loses its group here, and the callback is then not
    // run.
    subscription->DisposeAtHideStart();
    rewardDialog_ = subscription;
    GoTo(PopupView::REWRAD_ITEM, hideLastPopup);
    PromptShown({PopupView::REWRAD_ITEM, MsgPopupType::Info, LocalizationManager::Localize(titleKey)});
    return page;
}

RewardPopupPanel* PopupViewController::ShowVirtualItemPopup(const VirtualItemConfig& itemConfig, const std::string& titleKey,
                                                            const std::string& messageKey, const std::string& btnKey,
                                                            bool canClose, std::function<void()> callback) {
    std::vector<VirtualItem> rewards;
    // Without the item manager the list stays empty and the page still opens, with no rewards on
    // it.
    if (VirtualItemManager* items = VirtualItemManager::Instance()) rewards = items->GetVirtualItems(&itemConfig);
    return ShowVirtualItemPopup(std::move(rewards), titleKey, messageKey, btnKey, canClose, std::move(callback), true, false);
}

RewardPopupPanel* PopupViewController::ShowVirtualItemPopupWithCurrencyEffect(
    std::vector<VirtualItem> rewards, const std::string& titleKey, const std::string& messageKey,
    const std::string& btnKey, bool canClose, std::function<void()> callback, bool hideLastPopup) {
    engine::Ref<PopupViewController> self(this);
    // This runs on the close click, long after the call has returned, so it keeps its own copies
    // of the rewards and the callback. Reward i starts from cell i, then from the page if that
    // cell is absent. The caller's callback follows the flights and also runs when there is no
    // effects layer.
    auto fly = [self, rewards, callback] {
        // The icons start from the cells of the reward page the player is looking at.
        RewardPopupPanel* page = self ? self->GetRewardPopup() : nullptr;
        VisualEffectViewController* effects = VisualEffectViewController::Instance();
        for (size_t i = 0; i < rewards.size() && effects; ++i) {
            UIElementCell* cell = page ? page->GetRewardCell(static_cast<int>(i)) : nullptr;
            if (cell)
                effects->PlayGotVirtualItemAnimation(&cell->transform(), rewards[i]);
            else
                effects->PlayGotVirtualItemAnimation(page ? &page->transform() : nullptr, rewards[i]);
        }
        if (callback) callback();
    };
    return ShowVirtualItemPopup(rewards, titleKey, messageKey, btnKey, canClose, fly, hideLastPopup, false);
}

RewardPopupPanel* PopupViewController::ShowCurrencyRewardPopup(const Currency& currency, const std::string& titleKey,
                                                               const std::string& messageKey, const std::string& btnKey,
                                                               std::function<void()> callback) {
    return ShowVirtualItemPopup({VirtualItem(currency)}, titleKey, messageKey, btnKey, true, std::move(callback), true,
                                false);
}

engine::Task<void> PopupViewController::ShowPurchaseResultPopup(ShopManager::PurchaseResultData purchaseResultData) {
    const ShopPackageConfig* package = GameConfigManager::Instance().shopPackageConfig[purchaseResultData.purchaseId];
    if (!package) {
        engine::Log::Error("[PopupViewController] No shop package " + purchaseResultData.purchaseId);
        co_return;
    }
    std::vector<VirtualItem> items = purchaseResultData.items;
    // The merged list is used both for the page and for the flights below, so item i and cell i
    // stay the same reward.
    if (VirtualItemManager* manager = VirtualItemManager::Instance()) items = manager->MergeVirtualItems(items);
    const ShopPackageVisualSetupConfig* look = package->visualconfig();
    // A package without a visual set-up, or with its result switched off, ends the task at once
    // without a page.
    if (!look || !look->showResult) co_return;
    RewardPopupPanel* page = GetRewardPopup();
    if (!page) co_return;
    engine::Task<void> hidden = WaitForHidden(page);
    engine::Ref<PopupViewController> self(this);
    auto fly = [self, items] {
        RewardPopupPanel* shown = self ? self->GetRewardPopup() : nullptr;
        VisualEffectViewController* effects = VisualEffectViewController::Instance();
        for (size_t i = 0; i < items.size() && effects; ++i) {
            UIElementCell* cell = shown ? shown->GetRewardCell(static_cast<int>(i)) : nullptr;
            effects->PlayGotVirtualItemAnimation(cell ? &cell->transform() : nullptr, items[i]);
        }
    };
    // Shown with closing switched off, with the page below left in place and with the purchase
    // look. The message is localized here because it needs the package name as a parameter.
    ShowVirtualItemPopup(items, "purchase_success_title",
                         LocalizationManager::Localize("purchase_success_msg", {package->displayName()}), "btn_ok", false,
                         fly, false, true);
    co_await hidden;
}

void PopupViewController::AcceptTos() {
    std::string remote = RemoteConfigManager::GetRemoteString("tosVersion");
    auto& saves = GameSaveManager::Instance();
    // The accepted terms are stored by their remote version. When none is configured "0" is
    // stored, so the record of an acceptance is not left empty.
    saves.gameSave->playerData.tosVersion = remote.empty() ? "0" : remote;
    saves.Save();
}

engine::Task<void> PopupViewController::ShowTOSPopup() {
    View* view = genericView();
    ViewPanel* page = view ? view->GetPanel(PopupView::TOS_POPUP) : nullptr;
    if (!page) {
        engine::Log::Error("[PopupViewController] The popup layer has no terms page.");
        co_return;
    }
    engine::Ref<PopupViewController> self(this);
    auto subscription = std::make_shared<ButtonSubscription>();
    subscription->page = page;
    // A press does not end the group here: buttons 0 and 1 open a document and leave the terms up,
    // so further presses must still be heard. The group ends when the page has hidden.
    subscription->token = page->onClickButton.Add([self](int index) {
        if (!self) return;
        switch (index) {
            case 0:
                if (auto* app = AppController::Instance()) app->ShowTOSPage();
                break;
            case 1:
                if (auto* app = AppController::Instance()) app->ShowPrivacyPolicyPage();
                break;
            case 2:
                // The dialog opens over the terms and leaves them in place. Its give-up look is
                // switched on after the call, because showing the dialog runs SetDialogLayout,
                // which clears that switch.
                SorrelUtils::LogEvent("tos_decline_1");
                // The first answer declines for good and quits; the second accepts the terms and
                // reads so; the close button goes back to the terms without an answer.
                self->ShowConfirmationPopup(
                    "msg_decline_tos_confirmation", "btn_decline_yes", "btn_decline_no", true,
                    [self](bool decline) {
                        if (decline) {
                            SorrelUtils::LogEvent("tos_decline_2");
                            engine::Application::Quit();
                            return;
                        }
                        SorrelUtils::LogEvent("tos_accept_2");
                        // The confirmation has already gone back from its own page before it calls
                        // this, so the GoBack that follows closes the terms page.
                        AcceptTos();
                        if (self) self->GoBack();
                    },
                    false);
                // Declining is not the answer to invite: it is drawn plain, accepting inviting.
                if (ViewPanel* dialog = self->Page(PopupView::MSG_POPUP))
                    dialog->SetSwitch(true, kFirstAnswerGivesUpSwitch);
                break;
            case 3:
                SorrelUtils::LogEvent("tos_accept_1");
                AcceptTos();
                self->GoBack();
                break;
            default:
                break;
        }
    });
    // The buttons are released as soon as the page starts to hide.
    auto hiddenToken = std::make_shared<engine::Event<>::Token>(0);
    *hiddenToken = page->ViewPanelHidden.Add([subscription, hiddenToken] {
        subscription->Dispose();
        if (subscription->page) subscription->page->ViewPanelHidden.Remove(*hiddenToken);
    });
    engine::Task<void> hidden = WaitForHidden(page);
    GoTo(PopupView::TOS_POPUP, true);
    PromptShown({PopupView::TOS_POPUP, MsgPopupType::Info, ""});
    // The task ends once the page has hidden or has been destroyed with its scene; whether the
    // terms were accepted has to be read from the save.
    co_await hidden;
}

// Finishes at the first of two events, the page's hide or its destruction; TrySetResult lets the
// later one pass without effect. The page must not be null, which the callers check. It is held by
// reference across the wait, because it may be gone when the task resumes.
engine::Task<void> PopupViewController::WaitForHidden(ViewPanel* page) {
    engine::TaskCompletionSource<void> done;
    auto hiddenToken = std::make_shared<engine::Event<>::Token>(0);
    engine::Ref<ViewPanel> ref(page);
    *hiddenToken = page->ViewPanelHidden.Add([done, ref, hiddenToken]() mutable {
        done.TrySetResult();
        if (ref) ref->ViewPanelHidden.Remove(*hiddenToken);
    });
    // A page that goes away with its scene never hides: its waiters are let go all the same.
    int destroyedToken = page->AddDestroyedListener([done]() mutable { done.TrySetResult(); });
    co_await done.GetTask();
    if (ref) {
        // Whichever event came first, the other listener is still attached to a living page and
        // would pile up with each wait, so both are removed here.
        ref->RemoveListener(destroyedToken);
        ref->ViewPanelHidden.Remove(*hiddenToken);
    }
}

AdRewardPopupPanel* PopupViewController::ShowAdRewardPopup(PlyfoldPowerupRewardVisualController* rewardVisualController,
                                                           const PowerupRewardVisualData& powerupRewardVisualData,
                                                           std::function<void()> callback, const std::string& placementId) {
    (void)rewardVisualController;  // the world's visual; the page needs only its data
    AdRewardPopupPanel* page = GetAdRewardPopup();
    const PowerupRewardConfig* config = GameConfigManager::Instance().powerupRewardConfig[powerupRewardVisualData.rewardId];
    if (!page || !config) {
        engine::Log::Error("[PopupViewController] No advert reward page for " + powerupRewardVisualData.rewardId);
        return nullptr;
    }
    if (RewardedAdManager* ads = RewardedAdManager::Instance()) ads->PreloadAd(placementId);
    page->Setup(*config, placementId);
    // The id and cost type are copied out, so the handlers do not depend on the config object
    // later.
    const std::string rewardId = config->id;
    const VirtualItemCostType costType = config->costType;
    // Showing the page again while an old group is attached would let one press be handled twice,
    // so the old group ends first.
    if (adRewardDialog_) adRewardDialog_->Dispose();
    auto subscription = std::make_shared<ButtonSubscription>();
    adRewardDialog_ = subscription;
    subscription->page = page;
    engine::Ref<PopupViewController> self(this);
    engine::Ref<AdRewardPopupPanel> pageRef(page);
    // Flies each currency of the power-up from its reward cell, then closes the page.
    auto payOut = [self, pageRef, subscription, callback, rewardId] {
        // Ended before the callback grants anything, so neither another press nor a late advert
        // result can pay a second time.
        subscription->Dispose();
        VisualEffectViewController* effects = VisualEffectViewController::Instance();
        if (effects) effects->PreAddCurrencyAnimation();
        if (callback) callback();
        std::vector<Currency> currencies;
        if (PowerupRewardManager* powerups = PowerupRewardManager::Instance())
            currencies = powerups->GetPowerupRewardCurrencys(rewardId, false, 1.0f);
        for (size_t i = 0; i < currencies.size() && effects; ++i) {
            UIElementCell* cell = pageRef ? pageRef->GetRewardCell(static_cast<int>(i)) : nullptr;
            effects->PlayAddCurrencyAnimation(cell ? &cell->transform() : nullptr, currencies[i].type, 5);
        }
        if (effects) effects->CleanupAddCurrencyAnimation(true);
        // The callback may have moved on to another page, so the controller goes back only when
        // this one is still current.
        if (self && self->CurrentPage() == PopupView::AD_REWARD) self->GoBack();
    };
    subscription->token = page->onClickButton.Add([self, pageRef, subscription, payOut, costType, placementId](int index) {
        if (!self || subscription->disposed) return;
        // Button 0 starts the payment and leaves the group alive, so the player can try again when
        // the video does not pay.
        if (index == 0) {
            VirtualItemCost cost;
            cost.virtualItemCostType = costType;
            cost.metadataId = placementId;
            auto paid = std::make_shared<bool>(false);
            // Only a video that has paid grants; any other result leaves the page open.
            auto result = [paid, payOut, subscription](PurchaseResultMsg message) {
                // A result counts once, and only while the dialog is alive: a repeated success, or
                // one that arrives after the page has begun to hide, grants nothing.
                if (message != PurchaseResultMsg::Succeeded || *paid || subscription->disposed) return;
                *paid = true;
                payOut();
            };
            if (VirtualItemManager* items = VirtualItemManager::Instance()) items->SubtractCost(cost, result).Forget();
            return;
        }
        // The quest row's claim button.
        VisualEffectViewController* effects = VisualEffectViewController::Instance();
        if (effects) effects->PreAddCurrencyAnimation();
        std::vector<VirtualItem> rewards;
        QuestManager* quests = QuestManager::Instance();
        // Each index other than 0 ends up here. A completed quest flies its rewards from the
        // pressed button and refreshes the quest row; an unfinished one only shows a message. The
        // page stays open in both cases.
        if (quests && quests->CompleteQuest("ad", rewards, false)) {
            engine::Transform* from = nullptr;
            if (pageRef && index >= 0 && static_cast<size_t>(index) < pageRef->panelButtons.size())
                if (engine::Button* button = pageRef->panelButtons[static_cast<size_t>(index)].get()) from = &button->transform();
            for (const VirtualItem& item : rewards)
                if (effects) effects->PlayGotVirtualItemAnimation(from, item);
            if (pageRef) pageRef->UpdateQuest();
        } else {
            self->ShowMessage("quest_not_complete_msg");
        }
        // Runs for the finished and the unfinished quest alike, to match the
        // PreAddCurrencyAnimation call made before the check.
        if (effects) effects->CleanupAddCurrencyAnimation(true);
    });
    subscription->DisposeAtHideStart();
    GoTo(PopupView::AD_REWARD, true);
    return page;
}

void PopupViewController::ShowScratchTicketTable() { ScratchTicketPages::ShowScratchTicketTable(this); }

void PopupViewController::ShowScratchTicketPanel(const ScratchTicketConfig& config) {
    ScratchTicketPages::ShowScratchTicketPanel(config, this);
}

// ---- feature pages ----

PopupViewController::PopupViewController()
    : featurePages_(std::make_unique<FeaturePageBindings>(*this)), shopPages_(std::make_unique<ShopPageBindings>(*this)) {}

// Defined here, where both binding classes are complete types, as unique_ptr needs in order to
// delete them.
PopupViewController::~PopupViewController() = default;

FeaturePageBindings& PopupViewController::featurePages() { return *featurePages_; }
ShopPageBindings& PopupViewController::shopPages() { return *shopPages_; }

void PopupViewController::SubscribePanels(engine::rx::CompositeDisposable& disposables) {
    // World events are kept in lifetime_ and not in `disposables`, so they last until Teardown,
    // while the page subscriptions end with the group the caller passes in.
    SubscribeWorldEvents();
    featurePages_->Subscribe(disposables);
    CollectionPageBindings::Subscribe(*this, disposables);
    // In this method the flag holds back the shop pages alone; the feature and collection pages
    // are subscribed whatever it says.
    if (PopupView* view = GetView(); view && view->needDubscribePanels) shopPages_->Subscribe(disposables);
}

void PopupViewController::Teardown() {
    // The world subscriptions go first, so no habitat or animal event can open a page while the
    // shop offer and the base class are being wound up.
    lifetime_.Dispose();
    shopPages_->EndOffer();
    TypedViewController<PopupView>::Teardown();
}

void PopupViewController::SubscribeWorldEvents() {
    engine::Ref<PopupViewController> self(this);
    // The world's controllers may start after the layer (the start-up scene's layer has none):
    // each is followed from the first showing that finds it.
    if (!followsHabitats_ && PlyfoldHabitatController::Exists()) {
        // The method runs again with each SubscribePanels, so this flag keeps a followed
        // controller from being subscribed twice, which would handle one evolution twice.
        followsHabitats_ = true;
        auto& evolved = PlyfoldHabitatController::Instance()->onEvolveHabitatComplete;
        lifetime_.Add(evolved.Subscribe([self](const std::shared_ptr<HabitatCurrencyGeneratorData>& record) {
            const HabitatConfig* config = record ? record->config() : nullptr;
            if (self && config) self->ShowHabitatDetailPopup(*config, HabitatDetailPopupPanel::PopupType::EvolveComplete);
        }));
    }
    if (!followsAnimals_ && PlyfoldAnimalController::Exists()) {
        followsAnimals_ = true;
        PlyfoldAnimalController* animals = PlyfoldAnimalController::Instance();
        // The add-animal presentation plays in the world, so the shop makes way for it.
        lifetime_.Add(animals->willAddPlyfoldAnimal.Subscribe([self](const PlyfoldAnimalConfig*) {
            if (self && self->CurrentPage() == PopupView::SHOP_POPUP) self->GoBack();
        }));
        lifetime_.Add(animals->onAddPlyfoldAnimal.Subscribe([self](const PlyfoldAnimalConfig* config) {
            if (!self || !config) return;
            // Read before the spawned page is shown, because showing a page may change the resume
            // index. The close handler keeps this copy to decide whether the player returns to the
            // shop.
            const bool shopClosed = self->resumePopupIndex == PopupView::SHOP_POPUP;
            self->ShowAnimalSpawnedPopup(*config);
            ViewPanel* page = self->Page(PopupView::ANIMAL_SPAWNED_PAGE);
            if (!page) return;
            auto subscription = std::make_shared<ButtonSubscription>();
            subscription->page = page;
            subscription->closeToken = page->onClickCloseButton.Add([self, subscription, shopClosed] {
                subscription->Dispose();
                // The main UI comes back first and the shop, if it had made way, opens after it.
                if (ViewManager::Exists()) ViewManager::Instance()->ShowMainUI(false);
                if (self && shopClosed) self->GoTo(PopupView::SHOP_POPUP, true);
            });
        }));
    }
}

void PopupViewController::ShowAnimalSpawnedPopup(const PlyfoldAnimalConfig& animalConfig) {
    auto* page = dynamic_cast<AnimalSpawnedPopupPanel*>(Page(PopupView::ANIMAL_SPAWNED_PAGE));
    if (!page) {
        engine::Log::Error("[PopupViewController] The popup layer has no after-creation page.");
        return;
    }
    page->Setup(animalConfig, "creation_complete");
    GoTo(PopupView::ANIMAL_SPAWNED_PAGE, true);
}

void PopupViewController::PurchaseAnimal(const PlyfoldAnimalConfig& config) { featurePages_->PurchaseAnimal(config); }

void PopupViewController::OnClickHabitatTableCellButton(const std::string& configId,
                                                        HabitatPanel::HabitatButtonAction action, UIElementTableCell* cell) {
    featurePages_->OnClickHabitatTableCellButton(configId, action, cell);
}

void PopupViewController::ShowHabitatDetailPopup(const HabitatConfig& config, HabitatDetailPopupPanel::PopupType type) {
    featurePages_->ShowHabitatDetailPopup(config, type);
}

void PopupViewController::ShowGachaPackagePopup() { shopPages_->ShowGachaPackagePopup(); }

void PopupViewController::ShowGachaPackagePopup(const ShopPackageConfig& config, bool showAdBtn) {
    // This form fills in the default advert package; the overload below lets the caller name
    // another.
    shopPages_->ShowGachaPackagePopup(config, showAdBtn, ShopManager::AD_GACHA_PACKAGE_ID);
}

void PopupViewController::ShowGachaPackagePopup(const ShopPackageConfig& config, bool showAdBtn,
                                                const std::string& adPackageId) {
    shopPages_->ShowGachaPackagePopup(config, showAdBtn, adPackageId);
}

void PopupViewController::ShowOfflineRewards(const OfflineRewardDataCollection& dataCollection,
                                             std::function<void(bool)> callback) {
    auto* page = dynamic_cast<OfflineRewardPopupPanel*>(Page(PopupView::OFFLINE_REWARD));
    if (!page) {
        engine::Log::Error("[PopupViewController] The popup layer has no offline earnings page.");
        return;
    }
    static const std::string kPlacement = "offline";
    // The advert is requested before the page appears, so loading can begin while the player is
    // still reading.
    if (RewardedAdManager* ads = RewardedAdManager::Instance()) ads->PreloadAd(kPlacement);
    page->Setup(dataCollection, kPlacement);
    // Ends the group of an earlier showing; two live groups would grant the same earnings twice on
    // one press.
    if (offlineDialog_) offlineDialog_->Dispose();
    auto subscription = std::make_shared<ButtonSubscription>();
    offlineDialog_ = subscription;
    subscription->page = page;
    engine::Ref<PopupViewController> self(this);
    engine::Ref<OfflineRewardPopupPanel> pageRef(page);
    // The amounts are taken before the grant, so the icons fly what this claim paid.
    auto claim = [self, pageRef, callback](bool adBoosted) {
        VisualEffectViewController* effects = VisualEffectViewController::Instance();
        if (effects) effects->PreAddCurrencyAnimation();
        std::vector<Currency> currencies;
        if (PowerupRewardManager* powerups = PowerupRewardManager::Instance())
            currencies = powerups->GetPowerupRewardCurrencys("offline", adBoosted, 1.0f);
        // The grant sits between reading the amounts and starting the flights. Reading them after
        // it could give the amounts left over once the earnings are collected.
        if (callback) callback(adBoosted);
        for (size_t i = 0; i < currencies.size() && effects; ++i) {
            UIElementCell* cell = pageRef ? pageRef->GetRewardCell(static_cast<int>(i)) : nullptr;
            effects->PlayAddCurrencyAnimation(cell ? &cell->transform() : nullptr, currencies[i].type, 5);
        }
        if (effects) effects->CleanupAddCurrencyAnimation(true);
        if (self && self->CurrentPage() == PopupView::OFFLINE_REWARD) self->GoBack();
    };
    subscription->token = page->onClickButton.Add([subscription, claim](int index) {
        if (subscription->disposed) return;
        if (index == static_cast<int>(OfflineRewardPopupPanel::ButtonIndex::Claim)) {
            // The plain claim ends the group before it grants, so a quick second press finds it
            // disposed and adds nothing.
            subscription->Dispose();
            claim(false);
            return;
        }
        // Only the advert button goes on from here; other indexes are ignored and leave the dialog
        // as it is.
        if (index != static_cast<int>(OfflineRewardPopupPanel::ButtonIndex::Ad)) return;
        VirtualItemCost cost;
        cost.virtualItemCostType = VirtualItemCostType::Video;
        cost.metadataId = kPlacement;
        // Only a video that has paid claims; any other result leaves the page open.
        auto result = [subscription, claim](PurchaseResultMsg message) {
            if (message != PurchaseResultMsg::Succeeded || subscription->disposed) return;
            // Ended before the boosted claim, so a second success stops at the check above. While
            // the video runs the group is still alive, and the plain claim stays possible;
            // whichever finishes first shuts out the other.
            subscription->Dispose();
            claim(true);
        };
        if (VirtualItemManager* items = VirtualItemManager::Instance()) items->SubtractCost(cost, result).Forget();
    });
    subscription->DisposeAtHideStart();
    GoTo(PopupView::OFFLINE_REWARD, true);
}

void PopupViewController::ShowPackageDetialPopup(const ShopPackageConfig& config, std::function<void()> callback) {
    auto* page = dynamic_cast<ShopPackagePopupPanel*>(Page(PopupView::PACKAGE_POPUP));
    if (!page) {
        engine::Log::Error("[PopupViewController] The popup layer has no package detail page.");
        return;
    }
    page->Setup(config);
    if (packageDialog_) packageDialog_->Dispose();
    auto subscription = std::make_shared<ButtonSubscription>();
    packageDialog_ = subscription;
    subscription->page = page;
    engine::Ref<PopupViewController> self(this);
    subscription->token = page->onClickButton.Add([self, subscription, callback](int index) {
        if (!self || subscription->disposed) return;
        // Any button ends the dialog and closes its page first, so the buy callback and the
        // loading page both start from the page that was below.
        subscription->Dispose();
        self->GoBack();
        if (index == ShopPackagePopupPanel::kBuyButton) {
            if (callback) callback();
            return;
        }
        if (index != ShopPackagePopupPanel::kRestoreButton) return;
        // The loading page covers the wait for the restore result, which comes back through the
        // callback below.
        self->GoTo(PopupView::LOADING, true);
        IAPManager* iap = IAPManager::Instance();
        if (!iap) return;
        iap->RestorePurchase([self](bool restored) {
            if (!self) return;
            // The player may have left the loading page by then, so going back happens only while
            // it is current.
            if (self->CurrentPage() == PopupView::LOADING) self->GoBack();
            // "btn_ok" is passed as the negative key, which fills text slot 1, the same slot the
            // rating thanks write their button text to. A press of a button then claims pending
            // packages whether or not the restore succeeded.
            self->ShowMsgPopup(MsgPopupType::Message, restored ? "restore_purchase_success" : "restore_purchase_fail", "",
                               "btn_ok", [](bool) {
                                   if (ShopManager* shop = ShopManager::Instance()) shop->ClaimPendingPackage();
                               },
                               true);
        });
    });
    // The buttons are released once the page has hidden.
    auto hiddenToken = std::make_shared<engine::Event<>::Token>(0);
    *hiddenToken = page->ViewPanelHidden.Add([subscription, hiddenToken] {
        // Covers a page closed without a button press; after a press the group has already ended,
        // and a second Dispose changes nothing.
        subscription->Dispose();
        if (subscription->page) subscription->page->ViewPanelHidden.Remove(*hiddenToken);
    });
    GoTo(PopupView::PACKAGE_POPUP, false);
}

}  // namespace plyfold
