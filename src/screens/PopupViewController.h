#pragma once

#include "economy/PurchaseResultMsg.h"
#include "economy/ShopManager.h"
#include "economy/VirtualItem.h"
#include "engine/core/EnumInfo.h"
#include "engine/tasks/Task.h"
#include "engine/rx/CompositeDisposable.h"
#include "screens/HabitatDetailPopupPanel.h"
#include "screens/HabitatPanel.h"
#include "screens/PopupView.h"
#include "ui/TypedViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plyfold {

class AdRewardPopupPanel;
class FeaturePageBindings;
class ShopPageBindings;
class UIElementCell;
class UIElementTableCell;
struct HabitatConfig;
struct OfflineRewardDataCollection;
struct PlyfoldAnimalConfig;
class PlyfoldPowerupRewardVisualController;
class RewardPopupPanel;
struct ButtonSubscription;
struct PowerupRewardVisualData;
struct ScratchTicketConfig;
struct Currency;
struct VirtualItemConfig;

// The popup layer's controller: short messages (toasts), the message, confirmation, quit and
// rating dialogs, the terms-of-service page, and the reward and purchase-result pages.
//
// With a window the player answers the pages by pointer. A headless run has nobody at the screen,
// so a page that waits for an answer (a prompt) is answered in the next frame by a fixed policy,
// which logs what it answered: the terms are accepted and a caution message is confirmed; other
// messages stay open. Tests replace the policy through SetPromptAnswerer.
class PopupViewController : public TypedViewController<PopupView> {
public:
    // Short messages become toasts instead of caution dialogs.
    static inline bool ToastMessageMode = true;
    // The rate-the-app dialog is open.
    bool ratingpopupshowing = false;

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
    // An answer that presses the page's close button.
    static constexpr int kCloseButton = -2;
    // The button to press, kCloseButton, or -1 to leave the page waiting.
    using PromptAnswerer = std::function<int(const Prompt&)>;
    // Tests; an empty answerer brings the fixed policy back.
    static void SetPromptAnswerer(PromptAnswerer answerer);
    static int PolicyAnswer(const Prompt& prompt);

    // The popup layer may close its last page.
    bool CanGoBack() const override { return !history().empty(); }
    // The back key serves the popup layer before the other screens.
    int Priority() const override { return 1; }
    // Places the template pages, then sets the pages up.
    void Initialize() override;
    using TypedViewController<PopupView>::Initialize;
    // Shows the layer without opening a page; makes sure pointers reach the pages.
    void StartView() override;

    // A message dialog; the callback tells whether button 0 was pressed. Nothing happens, and the
    // callback is never called, while the message page is showing.
    void ShowMsgPopup(MsgPopupType type, const std::string& messageKey, std::function<void(bool)> onConfirm,
                      bool hideLast);
    // The same as a task: true when button 0 closed the page. It completes when the message page
    // hides (also one that was showing before and kept this request out).
    engine::Task<bool> ShowMsgPopupAsync(MsgPopupType type, std::string messageKey, bool hideLast = true);
    // The same with the labels of the first (positive) and second (negative) button.
    void ShowMsgPopup(MsgPopupType type, const std::string& messageKey, const std::string& positiveKey,
                      const std::string& negativeKey, std::function<void(bool)> onConfirm, bool hideLast);
    // A short message, a key or a localised text: a toast while ToastMessageMode is on (the
    // callback, when given, hears false at once), else a caution dialog.
    void ShowMessage(const std::string& message, std::function<void(bool)> onConfirm = {});
    // A confirmation dialog: button 0 the positive answer, button 1 the negative one. It always
    // shows: one already on top has its content replaced.
    void ShowConfirmationPopup(const std::string& messageKey, const std::string& positiveKey,
                               const std::string& negativeKey, bool canCancel,
                               std::function<void(bool)> onConfirm, bool hideLast);
    engine::Task<bool> ShowConfirmationPopupAsync(std::string messageKey, std::string positiveKey,
                                                  std::string negativeKey, bool canCancel, bool hideLast = true);
    void ShowNotEnoughCurrencyMsgPopup(const std::string& currencyKey, const std::string& extraMsg,
                                       std::function<void(bool)> onConfirm = {});
    void ShowNotEnoughPlyfoldPointMsgPopup(const std::string& animalId);
    // The toast of a payment or purchase result that is not a success.
    void ShowPurchaseResultMessage(PurchaseResultMsg result);
    // Asks whether to quit; the first button quits.
    void ShowConfirmationQuitAppPopup();
    // Opens the rate-the-app dialog when its rule allows; tells whether it opened.
    bool ShowRatingPopup();

    // ---- rewards ----
    // The reward page; the callback runs at the page's first close click.
    RewardPopupPanel* ShowVirtualItemPopup(std::vector<VirtualItem> rewards, const std::string& titleKey,
                                           const std::string& messageKey, const std::string& btnKey, bool canClose,
                                           std::function<void()> callback, bool hideLastPopup, bool purchase);
    RewardPopupPanel* ShowVirtualItemPopup(const VirtualItemConfig& itemConfig, const std::string& titleKey,
                                           const std::string& messageKey, const std::string& btnKey, bool canClose,
                                           std::function<void()> callback);
    // The reward page whose closing flies every reward from its cell to the HUD, then runs the
    // callback. The caller opens and closes the presentation around the grant.
    RewardPopupPanel* ShowVirtualItemPopupWithCurrencyEffect(std::vector<VirtualItem> rewards, const std::string& titleKey,
                                                             const std::string& messageKey, const std::string& btnKey,
                                                             bool canClose, std::function<void()> callback,
                                                             bool hideLastPopup);
    RewardPopupPanel* ShowCurrencyRewardPopup(const Currency& currency, const std::string& titleKey,
                                              const std::string& messageKey, const std::string& btnKey,
                                              std::function<void()> callback);
    // The result page of a delivered shop package (when its look shows results); completes when
    // the page has hidden.
    engine::Task<void> ShowPurchaseResultPopup(ShopManager::PurchaseResultData purchaseResultData);
    // A power-up reward paid by a rewarded video, with the advert quest's row. The callback grants
    // the power-up once the video has paid; the currencies then fly from the page's cells.
    AdRewardPopupPanel* ShowAdRewardPopup(PlyfoldPowerupRewardVisualController* rewardVisualController,
                                          const PowerupRewardVisualData& powerupRewardVisualData,
                                          std::function<void()> callback, const std::string& placementId);
    // The reward page, typed; none when the layer has none.
    RewardPopupPanel* GetRewardPopup() const;
    AdRewardPopupPanel* GetAdRewardPopup() const;
    // Buys a gacha package and reveals its pull on the gacha stage (runs on its own); the
    // replacement is offered next once the main package can no longer be bought.
    void PurchaseGachaPackage(const ShopPackageConfig& mainPackage, const ShopPackageConfig& replacePackage,
                              bool showGachaAgain);
    // The offline earnings page; the callback (the grant) hears whether the advert bonus was earned.
    void ShowOfflineRewards(const OfflineRewardDataCollection& dataCollection, std::function<void(bool)> callback);
    // The detail page of a shop package; its buy button closes it and runs the callback.
    void ShowPackageDetialPopup(const ShopPackageConfig& config, std::function<void()> callback);
    // The gacha offer page; the short forms offer the advert chest "goldChestAd".
    void ShowGachaPackagePopup();
    void ShowGachaPackagePopup(const ShopPackageConfig& config, bool showAdBtn);
    void ShowGachaPackagePopup(const ShopPackageConfig& config, bool showAdBtn, const std::string& adPackageId);

    // ---- feature pages ----
    // Buys one more of an animal from the catalogue or the after-creation page.
    void PurchaseAnimal(const PlyfoldAnimalConfig& config);
    void OnClickHabitatTableCellButton(const std::string& configId, HabitatPanel::HabitatButtonAction action,
                                       UIElementTableCell* cell);
    void ShowHabitatDetailPopup(const HabitatConfig& config, HabitatDetailPopupPanel::PopupType type);
    // The page after an animal was made.
    void ShowAnimalSpawnedPopup(const PlyfoldAnimalConfig& animalConfig);
    FeaturePageBindings& featurePages();
    ShopPageBindings& shopPages();

    PopupViewController();
    ~PopupViewController() override;

    // The terms-of-service page; completes when the page hides. Accepting stores the remote
    // "tosVersion" ("0" when empty) in the save and saves; declining twice quits the application.
    engine::Task<void> ShowTOSPopup();

    // ---- scratch tickets ----
    // The ticket table, where a click plays a ticket, buys one with a video or says why not.
    void ShowScratchTicketTable();
    // Starts a play of the ticket and drives the play page until the table opens again.
    void ShowScratchTicketPanel(const ScratchTicketConfig& config);

    // What a tap on a page's button does.
    void ClickButton(int pageId, int buttonIndex);
    // What a tap on a page's close button does.
    void ClickCloseButton(int pageId);
    // The last prompt shown; none before the first.
    const std::optional<Prompt>& lastPrompt() const { return lastPrompt_; }

protected:
    void SubscribePanels(engine::rx::CompositeDisposable& disposables) override;
    void Teardown() override;

private:
    // The world's events that open pages, for the controller's whole life; the Show that runs
    // SubscribePanels runs it.
    void SubscribeWorldEvents();
    // `firstButton`, when given, is set before the page closes.
    void ShowMsgPopup(MsgPopupType type, const std::string& messageKey, std::function<void(bool)> onConfirm,
                      bool hideLast, std::shared_ptr<bool> firstButton);
    void ShowConfirmationPopup(const std::string& messageKey, const std::string& positiveKey,
                               const std::string& negativeKey, bool canCancel, std::function<void(bool)> onConfirm,
                               bool hideLast, std::shared_ptr<bool> firstButton);
    void PromptShown(Prompt prompt);
    ViewPanel* Page(int pageId) const;
    static void AcceptTos();
    // Completes at the page's next hide (or its destruction).
    static engine::Task<void> WaitForHidden(ViewPanel* page);

    std::optional<Prompt> lastPrompt_;
    // The groups that outlive their call: the confirmation whose content a later one may replace,
    // and those that end when their page starts to hide.
    std::shared_ptr<ButtonSubscription> replaceableDialog_;
    std::shared_ptr<ButtonSubscription> quitDialog_;
    std::shared_ptr<ButtonSubscription> rewardDialog_;
    std::shared_ptr<ButtonSubscription> adRewardDialog_;
    std::shared_ptr<ButtonSubscription> offlineDialog_;
    std::shared_ptr<ButtonSubscription> packageDialog_;
    std::unique_ptr<FeaturePageBindings> featurePages_;
    std::unique_ptr<ShopPageBindings> shopPages_;
    engine::rx::CompositeDisposable lifetime_;
    bool followsHabitats_ = false;
    bool followsAnimals_ = false;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::PopupViewController::MsgPopupType, Info, Message, Caution, Confirmation,
                     BigIconConfirm)
