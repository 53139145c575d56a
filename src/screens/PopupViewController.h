#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/tasks/Task.h"
#include "screens/PopupView.h"
#include "ui/TypedViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plyfold {

// The popup layer's controller: the message and confirmation dialogs and the terms-of-service
// page. The full version adds the feature-page bindings, toasts, the quit and rating dialogs and
// the pages opened on world events.
//
// Nothing draws the popup layer yet, so no player can press its buttons, in a headless run or in a
// window. A page that waits for an answer (a prompt) is therefore answered in the next frame by a
// fixed policy, which logs what it answered: the terms are accepted and a caution message is
// confirmed; other messages stay open. Tests replace the policy through SetPromptAnswerer.
class PopupViewController : public TypedViewController<PopupView> {
public:
    // The layouts of the message page.
    enum class MsgPopupType : int {
        Info = 0,
        Message = 1,
        Caution = 2,
        Confirmation = 3,
        BigIconConfirm = 4
    };

    // A page waiting for the player's answer.
    struct Prompt {
        int pageId = -1;                         // MSG_POPUP or TOS_POPUP
        MsgPopupType type = MsgPopupType::Info;  // the message page's layout
        std::string message;                     // the text shown (localised)
    };
    // The button to press, or -1 to leave the page waiting.
    using PromptAnswerer = std::function<int(const Prompt&)>;
    // Tests; an empty answerer brings the fixed policy back.
    static void SetPromptAnswerer(PromptAnswerer answerer);
    static int PolicyAnswer(const Prompt& prompt);

    // The popup layer may close its last page.
    bool CanGoBack() const override { return !history().empty(); }
    // Shows the layer without opening a page.
    void StartView() override;

    // A message dialog; the callback tells whether button 0 was pressed. Nothing happens, and the
    // callback is never called, while the message page is showing.
    void ShowMsgPopup(MsgPopupType type, const std::string& messageKey, std::function<void(bool)> onConfirm,
                      bool hideLast);
    // The same as a task: true when button 0 closed the page. It completes when the message page
    // hides (also one that was showing before and kept this request out).
    engine::Task<bool> ShowMsgPopupAsync(MsgPopupType type, std::string messageKey, bool hideLast = true);
    // A confirmation dialog: button 0 the positive answer, button 1 the negative one.
    void ShowConfirmationPopup(const std::string& messageKey, const std::string& positiveKey,
                               const std::string& negativeKey, bool canCancel,
                               std::function<void(bool)> onConfirm, bool hideLast);
    // The terms-of-service page; completes when the page hides. Accepting stores the remote
    // "tosVersion" ("0" when empty) in the save and saves; declining twice quits the application.
    engine::Task<void> ShowTOSPopup();

    // What a tap on a page's button does.
    void ClickButton(int pageId, int buttonIndex);
    // The last prompt shown; none before the first.
    const std::optional<Prompt>& lastPrompt() const { return lastPrompt_; }

private:
    // `firstButton`, when given, is set before the page closes.
    void ShowMsgPopup(MsgPopupType type, const std::string& messageKey, std::function<void(bool)> onConfirm,
                      bool hideLast, std::shared_ptr<bool> firstButton);
    void PromptShown(Prompt prompt);
    static void AcceptTos();
    // Completes at the page's next hide (or its destruction).
    static engine::Task<void> WaitForHidden(ViewPanel* page);

    std::optional<Prompt> lastPrompt_;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::PopupViewController::MsgPopupType, Info, Message, Caution, Confirmation,
                     BigIconConfirm)
