#include "screens/PopupViewController.h"

#include "app/AppController.h"
#include "data/GameSaveManager.h"
#include "data/localization/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/tasks/TaskScheduler.h"
#include "services/RemoteConfigManager.h"
#include "services/SorrelUtils.h"

#include <memory>

namespace plyfold {
namespace {

PopupViewController::PromptAnswerer& Answerer() {
    static PopupViewController::PromptAnswerer answerer;
    return answerer;
}

// A dialog's subscription to its page's buttons, removed by the dialog's own handlers.
struct ButtonSubscription {
    engine::Ref<ViewPanel> page;
    engine::Event<int>::Token token = 0;
    void Dispose() {
        if (token && page) page->onClickButton.Remove(token);
        token = 0;
    }
};

engine::Task<void> PressLater(engine::Ref<ViewPanel> page, int button) {
    co_await engine::NextFrame();
    // The page may have been answered or closed meanwhile.
    if (page && page->IsShowing()) page->onClickButton.Raise(button);
}

std::string PageName(int pageId) {
    return pageId == PopupView::TOS_POPUP ? "the terms page" : "the message page";
}

}  // namespace

void PopupViewController::SetPromptAnswerer(PromptAnswerer answerer) {
    Answerer() = std::move(answerer);
}

int PopupViewController::PolicyAnswer(const Prompt& prompt) {
    if (prompt.pageId == PopupView::TOS_POPUP) return 3;  // accept
    if (prompt.pageId == PopupView::MSG_POPUP && prompt.type == MsgPopupType::Caution) return 0;
    return -1;
}

void PopupViewController::StartView() {
    Show(true, false);
}

void PopupViewController::PromptShown(Prompt prompt) {
    lastPrompt_ = prompt;
    ViewPanel* page = genericView() ? genericView()->GetPanel(prompt.pageId) : nullptr;
    if (!page) return;
    const bool byTest = static_cast<bool>(Answerer());
    int button = byTest ? Answerer()(prompt) : PolicyAnswer(prompt);
    std::string what =
        PageName(prompt.pageId) + (prompt.message.empty() ? "" : " \"" + prompt.message + "\"");
    if (button < 0) {
        if (!byTest)
            engine::Log::Info("[PopupViewController] Nobody at the screen: " + what + " stays open.");
        return;
    }
    engine::Log::Info("[PopupViewController] Nobody at the screen: pressing button " +
                      std::to_string(button) + " of " + what + (byTest ? " (test answer)." : "."));
    PressLater(page, button).Forget();
}

void PopupViewController::ClickButton(int pageId, int buttonIndex) {
    // A scripted press reaches the page's listeners at once; the 200 ms debounce is for fingers.
    if (ViewPanel* page = genericView() ? genericView()->GetPanel(pageId) : nullptr)
        page->onClickButton.Raise(buttonIndex);
}

void PopupViewController::ShowMsgPopup(MsgPopupType type, const std::string& messageKey,
                                       std::function<void(bool)> onConfirm, bool hideLast) {
    ShowMsgPopup(type, messageKey, std::move(onConfirm), hideLast, nullptr);
}

void PopupViewController::ShowMsgPopup(MsgPopupType type, const std::string& messageKey,
                                       std::function<void(bool)> onConfirm, bool hideLast,
                                       std::shared_ptr<bool> firstButton) {
    View* view = genericView();
    ViewPanel* page = view ? view->GetPanel(PopupView::MSG_POPUP) : nullptr;
    if (!page) {
        engine::Log::Error("[PopupViewController] The popup layer has no message page: " + messageKey);
        return;
    }
    if (page->IsShowing()) return;
    std::string text = LocalizationManager::Localize(messageKey);
    page->SetText(text, 0);
    auto subscription = std::make_shared<ButtonSubscription>();
    subscription->page = page;
    engine::Ref<PopupViewController> self(this);
    subscription->token = page->onClickButton.Add([self, subscription, onConfirm, firstButton](int index) {
        subscription->Dispose();
        // Known before the page closes: whoever waits for the hide reads it.
        if (firstButton) *firstButton = index == 0;
        if (self) self->GoBack();
        if (onConfirm) onConfirm(index == 0);
    });
    GoTo(PopupView::MSG_POPUP, hideLast);
    PromptShown({PopupView::MSG_POPUP, type, text});
}

engine::Task<bool> PopupViewController::ShowMsgPopupAsync(MsgPopupType type, std::string messageKey,
                                                          bool hideLast) {
    View* view = genericView();
    ViewPanel* page = view ? view->GetPanel(PopupView::MSG_POPUP) : nullptr;
    if (!page) co_return false;
    auto confirmed = std::make_shared<bool>(false);
    engine::Task<void> hidden = WaitForHidden(page);
    ShowMsgPopup(type, messageKey, nullptr, hideLast, confirmed);
    co_await hidden;
    co_return *confirmed;
}

void PopupViewController::ShowConfirmationPopup(const std::string& messageKey, const std::string& positiveKey,
                                                const std::string& negativeKey, bool canCancel,
                                                std::function<void(bool)> onConfirm, bool hideLast) {
    (void)canCancel;  // the close button of the full page
    View* view = genericView();
    ViewPanel* page = view ? view->GetPanel(PopupView::MSG_POPUP) : nullptr;
    if (!page) {
        engine::Log::Error("[PopupViewController] The popup layer has no message page: " + messageKey);
        return;
    }
    std::string text = LocalizationManager::Localize(messageKey);
    page->SetText(text, 0);
    page->SetText(LocalizationManager::Localize(negativeKey), 1);
    page->SetText(LocalizationManager::Localize(positiveKey), 2);
    auto subscription = std::make_shared<ButtonSubscription>();
    subscription->page = page;
    engine::Ref<PopupViewController> self(this);
    subscription->token = page->onClickButton.Add([self, subscription, onConfirm](int index) {
        subscription->Dispose();
        if (self) self->GoBack();
        if (onConfirm) onConfirm(index == 0);
    });
    GoTo(PopupView::MSG_POPUP, hideLast);
    PromptShown({PopupView::MSG_POPUP, MsgPopupType::Confirmation, text});
}

void PopupViewController::AcceptTos() {
    std::string remote = RemoteConfigManager::GetRemoteString("tosVersion");
    auto& saves = GameSaveManager::Instance();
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
                SorrelUtils::LogEvent("tos_decline_1");
                self->ShowConfirmationPopup(
                    "msg_decline_tos_confirmation", "btn_decline_yes", "btn_decline_no", true,
                    [self](bool decline) {
                        if (decline) {
                            SorrelUtils::LogEvent("tos_decline_2");
                            engine::Application::Quit();
                            return;
                        }
                        SorrelUtils::LogEvent("tos_accept_2");
                        AcceptTos();
                        if (self) self->GoBack();
                    },
                    false);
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
    co_await hidden;
}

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
        ref->RemoveListener(destroyedToken);
        ref->ViewPanelHidden.Remove(*hiddenToken);
    }
}

}  // namespace plyfold
