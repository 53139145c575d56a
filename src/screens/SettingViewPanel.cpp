/*
 * Runs the settings page: it shows the saved settings, writes the player's changes back, copies
 * the save to and from the cloud, and pays the rewards of the social links. Initialize subscribes
 * the handlers first, then applies the saved state, and turns logEvent on last, so state applied
 * while opening is neither logged nor saved through SaveSetting. The handlers work on the one
 * GameSave held by GameSaveManager, which also stores the two social flag sets. Cloud transfers
 * and rewards continue in popup callbacks that may run after the page has gone, so these hold an
 * engine::Ref and test it before touching the page. A fetched save replaces the local one only
 * after two confirmations and a closing message.
 */
#include "screens/SettingViewPanel.h"

#include "app/AppConfig.h"
#include "app/UIResourceManager.h"
#include "app/audio/AudioManager.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "economy/config/VirtualItemConfig.h"
#include "economy/VirtualItemManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/rx/FrameStreams.h"
#include "engine/text/Format.h"
#include "screens/RewardPopupPanel.h"
#include "foundation/ClassExtensions.h"
#include "foundation/NumberUtil.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "ui/UIElementCell.h"
#include "ui/ViewManager.h"

#include <vector>

namespace plyfold {
namespace {

using CloudSaveErrors = CloudSaveManager::CloudSaveErrors;
// Shared by upload and download, so both directions are tried equally hard.
constexpr int kCloudRetries = 3;

// The text becomes part of analytics event names such as ChangeBGM_True, so altering it renames
// those events.
const char* BoolText(bool value) { return value ? "True" : "False"; }

// Null while there is no ViewManager, so callers test the result. It is looked up again at each
// use, also inside delayed callbacks, instead of being kept.
PopupViewController* Popups() {
    ViewManager* views = ViewManager::Instance();
    return views ? views->GetPopupViewController() : nullptr;
}

// Settings and Player both dereference gameSave without a test, so a save has to be loaded before
// the page is used. The references point into the current save: code that runs later, such as the
// reward callback, calls Player again instead of holding on to one.
CommonSettingDataCollection& Settings() { return GameSaveManager::Instance().gameSave->commonSettingData; }
PlayerDataCollection& Player() { return GameSaveManager::Instance().gameSave->playerData; }

// The address of a network's page in the application configuration; empty when there is none.
std::string SocialMediaUrl(int index) {
    const AppConfig* config = GameConfigManager::Instance().appConfig();
    if (!config) return {};
    // The cast accepts any integer. An index that matches no enumerator, such as 7, passes the
    // switch and yields the empty string, which OpenLink answers with a warning.
    switch (static_cast<SettingViewPanel::SocialMediaButtonIndex>(index)) {
        case SettingViewPanel::SocialMediaButtonIndex::Facebook: return config->facebook_url;
        case SettingViewPanel::SocialMediaButtonIndex::Twitter: return config->twitter_url;
        case SettingViewPanel::SocialMediaButtonIndex::Instagram: return config->instagram_url;
        case SettingViewPanel::SocialMediaButtonIndex::Discord: return config->discord_url;
        case SettingViewPanel::SocialMediaButtonIndex::StorePlatform: return config->taptap_url;
    }
    return {};
}

std::string Localized(const std::string& key) { return LocalizationManager::Instance().Get(key); }

}  // namespace

// Three lookups are built from this text. Index 2 gives the icon instagram, the text key
// social_instagram and the reward record instagram_reward, so a changed name has to be changed in
// all three sets of data.
std::string SettingViewPanel::SocialMediaName(int index) {
    switch (static_cast<SocialMediaButtonIndex>(index)) {
        case SocialMediaButtonIndex::Facebook: return "facebook";
        case SocialMediaButtonIndex::Twitter: return "twitter";
        case SocialMediaButtonIndex::Instagram: return "instagram";
        case SocialMediaButtonIndex::Discord: return "discord";
        case SocialMediaButtonIndex::StorePlatform: return "storeplatform";
    }
    return {};
}

// The order matters: subscribe, apply the saved state, then switch logEvent on. Subscriptions are
// gathered in the page's Disposable and call straight into this object. A widget that the scene
// leaves unset is skipped, and the rest of the page still works.
void SettingViewPanel::Initialize() {
    ViewPanel::Initialize();
    engine::rx::CompositeDisposable& life = Disposable();
    if (UIElementCellContainer* t = tabs.get())
        life.Add(t->onCellSelected.Subscribe([this](int i) { OnChangeTab(i); }));
    if (UIElementCellContainer* q = qualityOptions.get())
        life.Add(q->onCellSelected.Subscribe([this](int i) { OnChangeQuality(i); }));
    // Ties one toggle to one member function. The handler pointer is captured by value because the
    // subscription outlives this call.
    auto bind = [&life, this](const engine::Ref<UIElementCellToggle>& toggle, void (SettingViewPanel::*handler)(bool)) {
        if (UIElementCellToggle* t = toggle.get())
            life.Add(t->onValueChange().Subscribe([this, handler](bool on) { (this->*handler)(on); }));
    };
    bind(bgmToggle, &SettingViewPanel::OnChangeBGM);
    bind(sfxToggle, &SettingViewPanel::OnChangeSFX);
    bind(notificationToggle, &SettingViewPanel::OnChangeNotification);
    bind(weatherToggle, &SettingViewPanel::OnChangeWeather);
    bind(spawnAnimationToggle, &SettingViewPanel::OnChangeSpawnAnimation);

    LocalizationManager& localization = LocalizationManager::Instance();
    if (UIElementCellContainer* languages = languagesOptions.get()) {
        // With no language list the vector is empty, and the container is asked for zero cells.
        const std::vector<std::string> codes = localization.languages().value_or(std::vector<std::string>{});
        // The count is set before ReloadCell so that there is one cell per code. From then on a
        // cell's index is also the index into codes and the one given to SetLanguage.
        languages->numberOfCell = static_cast<int>(codes.size());
        languages->ReloadCell();
        languages->ForeachCell([&codes, &localization](int i, UIElementCell* cell) {
            // The container may hand over a missing cell or more cells than there are codes;
            // without this test the access to codes below could run past its end.
            if (!cell || i >= static_cast<int>(codes.size())) return;
            engine::Text* text = cell->GetText(0);
            if (!text) return;
            // Each language's name in its own font, so that every name can be read whatever the
            // current language is.
            const std::string font = localization.GetLocalFont(i, text->fontStyle());
            if (!font.empty()) text->set_font(font);
            text->set_text(localization.Get("lang_" + codes[static_cast<size_t>(i)]));
        });
        life.Add(languages->onCellSelected.Subscribe([this](int i) { OnChangeLanguages(i); }));
        // If Select raises onCellSelected, OnChangeLanguages just applies the current language
        // again; with logEvent still off, nothing is logged or saved.
        languages->Select(localization.currentLanguageIndex());
    }

    // The selected index equals the saved level, so OnChangeQuality would return at its comparison
    // and opening the page brings up no black screen.
    if (UIElementCellContainer* quality = qualityOptions.get()) {
        quality->ReloadCell();
        quality->Select(Settings().gameQualityLevel.Value());
    }

    // The running audio manager is asked first and the saved volumes are used only without one. A
    // toggle knows just on and off: any volume other than 0, for example 0.3, shows as on.
    AudioManager* audio = AudioManager::Instance();
    const CommonSettingDataCollection& saved = Settings();
    auto set = [](const engine::Ref<UIElementCellToggle>& toggle, bool on) {
        if (UIElementCellToggle* t = toggle.get()) t->SetValue(on);
    };
    set(bgmToggle, audio ? audio->BGMVolume() != 0 : saved.bgmVolume != 0);
    set(sfxToggle, audio ? audio->SFXVolume() != 0 : saved.sfxVolume != 0);
    set(notificationToggle, saved.notificationOn);
    set(weatherToggle, Settings().weatherOn.Value());
    set(spawnAnimationToggle, saved.playAddAnimalAnimation);

    if (ButtonUICellContainer* social = socialMediaButtons.get())
        life.Add(social->CellButtonClicked.Subscribe(
            [this](const ButtonUICellContainer::ButtonEventArgs& args) { OnClickSocialMediaButton(args.cellIndex); }));
    ReloadSocialMediaButtons();
    // Must stay last: from here on a change counts as the player's own and is logged and saved.
    logEvent = true;
}

void SettingViewPanel::LogSetting(const std::string& value) {
    if (logEvent) LogUIButtonEvent(value);
}

// A choice the player made is kept at once; the state applied while the page initialises is the
// saved one already.
void SettingViewPanel::SaveSetting() {
    if (logEvent) GameSaveManager::Instance().Save();
}

// The tab's index is used directly as the state of the page switch, so the order of the tabs has
// to match the order of that switch's states.
void SettingViewPanel::OnChangeTab(int index) { SetSwitch(index, kTabSwitch); }

void SettingViewPanel::OnChangeBGM(bool on) {
    LogSetting(std::string("ChangeBGM_") + BoolText(on));
    SetVolume(&AudioManager::SetBGMVolume, Settings().bgmVolume, on);
}

void SettingViewPanel::OnChangeSFX(bool on) {
    LogSetting(std::string("ChangeSFX_") + BoolText(on));
    SetVolume(&AudioManager::SetSFXVolume, Settings().sfxVolume, on);
}

// Full or silent; the audio manager keeps the volume in the saved settings itself, and without
// it (a headless run) the saved value is written directly.
void SettingViewPanel::SetVolume(void (AudioManager::*setter)(float), float& saved, bool on) {
    // There is no level in between: switching off and on again ends at 1.0, whatever the volume
    // was before.
    const float volume = on ? 1.0f : 0.0f;
    if (AudioManager* audio = AudioManager::Instance())
        (audio->*setter)(volume);
    else
        saved = volume;
    SaveSetting();
}

void SettingViewPanel::OnChangeNotification(bool on) {
    LogSetting(std::string("ChangeNotification_") + BoolText(on));
    Settings().notificationOn = on;
    SaveSetting();
}

void SettingViewPanel::OnChangeWeather(bool on) {
    LogSetting(std::string("ChangeWeather_") + BoolText(on));
    // Weather and quality are written through SetValue, while notificationOn and
    // playAddAnimalAnimation are plain fields that are simply assigned.
    Settings().weatherOn.SetValue(on);
    SaveSetting();
}

void SettingViewPanel::OnChangeSpawnAnimation(bool on) {
    LogSetting(std::string("ChangeSpawn_") + BoolText(on));
    Settings().playAddAnimalAnimation = on;
    SaveSetting();
}

void SettingViewPanel::OnChangeQuality(int index) {
    LogSetting("ChangeQuality" + std::to_string(index));
    // Choosing the current level again is logged but causes no black screen and no save.
    if (index == Settings().gameQualityLevel.Value()) return;
    ViewManager* views = ViewManager::Instance();
    PopupViewController* popups = Popups();
    // The screen is black while the engine rebuilds its targets for the new level, so the player
    // never sees the frames in between.
    if (views) views->HideMainUI(true);
    if (popups) popups->GoTo(PopupView::BLACKSCREEN, true);
    // Set only after the black page has been requested, so that the change happens behind it.
    Settings().gameQualityLevel.SetValue(index);
    // Saves directly and not through SaveSetting, so a real change of level is kept whatever
    // logEvent says.
    GameSaveManager::Instance().Save();
    engine::Ref<SettingViewPanel> self(this);
    // Counts unscaled time, so a paused or slowed game does not lengthen the blackout. The main UI
    // is brought back through a fresh lookup even if the page itself has gone.
    blackoutTimer_ = engine::rx::Timer(qualityChangeBlackout, engine::rx::FrameTime::Unscaled).Subscribe([self](std::int64_t) {
        if (ViewManager* v = ViewManager::Instance()) v->ShowMainUI(true);
        // Goes back only while the black page is still the current one; otherwise this would close
        // whatever page opened in the meantime.
        if (PopupViewController* p = Popups(); p && p->CurrentPage() == PopupView::BLACKSCREEN) p->GoBack();
        if (self) self->blackoutTimer_ = {};
    });
}

void SettingViewPanel::OnChangeLanguages(int index) {
    LocalizationManager& localization = LocalizationManager::Instance();
    const std::vector<std::string> codes = localization.languages().value_or(std::vector<std::string>{});
    // With four languages, 0 to 3 pass; anything else leaves the language and the save untouched.
    if (index < 0 || index >= static_cast<int>(codes.size())) return;
    const std::string& code = codes[static_cast<size_t>(index)];
    // The save keeps the code and not the index, so a reordered language list does not change what
    // the saved value means. SetLanguage below takes the index.
    Settings().language = code;
    LogSetting("ChangeLanguages" + code);
    localization.SetLanguage(index);
    SaveSetting();
}

// Handles the page's own buttons and then passes every index on to ViewPanel, whose answer is
// returned. An index outside ButtonIndex goes straight to the base class.
bool SettingViewPanel::OnPanelButtonClick(int index) {
    switch (static_cast<ButtonIndex>(index)) {
        case ButtonIndex::UploadSave: OnCloudSaveUploadButtonClicked(); break;
        case ButtonIndex::DownloadSave: OnCloudSaveDownloadButtonClicked(); break;
        case ButtonIndex::StorePlatformLogout: OnStorePlatformLogoutButtonClicked(); break;
        case ButtonIndex::TOS:
            // Without a configuration the click opens nothing and logs nothing; the warning in
            // OpenLink is for a configuration whose address is empty.
            if (const AppConfig* config = GameConfigManager::Instance().appConfig()) OpenLink(config->tos_url);
            break;
        case ButtonIndex::Privacy:
            if (const AppConfig* config = GameConfigManager::Instance().appConfig()) OpenLink(config->privacy_url);
            break;
    }
    return ViewPanel::OnPanelButtonClick(index);
}

// Addresses only ever come from the shipped configuration; the platform's opener takes them as
// one argument and refuses anything but web and store addresses.
void SettingViewPanel::OpenLink(const std::string& url) {
    if (url.empty()) {
        engine::Log::Warning("[SettingViewPanel] No address configured for this link.");
        return;
    }
    engine::Application::OpenURL(url);
}

// Nothing is sent until the player confirms. Once started, the transfer does not depend on the
// page: if the page is gone when the result arrives, only the result popup is dropped.
void SettingViewPanel::OnCloudSaveUploadButtonClicked() {
    PopupViewController* popups = Popups();
    if (!popups) return;
    engine::Ref<SettingViewPanel> self(this);
    popups->ShowConfirmationPopup("msg_cloudsave_upload_confirmation", "btn_confirm", "btn_cancel", true,
                                  [self](bool confirmed) {
                                      if (!confirmed) return;
                                      GameSaveManager::Instance().TransferCloudSave(
                                          CloudSyncDirection::FORCE_PUSH, true,
                                          [self](const CloudSaveResultArgs& result) {
                                              if (self) self->ShowCloudSaveResultPopup(true, result);
                                          },
                                          kCloudRetries);
                                  },
                                  true);
}

// The steps are confirm, fetch, show what was fetched, confirm again, show the result, apply. The
// fetch alone leaves the decision open. A transfer that reports success but leaves no fetched save
// is shown as a failure with NO_CLOUD_SAVE.
void SettingViewPanel::OnCloudSaveDownloadButtonClicked() {
    PopupViewController* popups = Popups();
    if (!popups) return;
    engine::Ref<SettingViewPanel> self(this);
    popups->ShowConfirmationPopup(
        "msg_cloudsave_download_confirmation", "btn_confirm", "btn_cancel", true,
        [self](bool confirmed) {
            if (!confirmed) return;
            // A download never writes the cloud: the copy there is the one the player asked for.
            GameSaveManager::Instance().TransferCloudSave(
                CloudSyncDirection::FORCE_PULL, false,
                [self](const CloudSaveResultArgs& result) {
                    if (!self) return;
                    // Whatever the fetched record says about its link, the player sees what it
                    // holds and confirms before it replaces the local save.
                    if (result.result && GameSaveManager::Instance().fetchedGameSave())
                        self->ShowCloudSaveDataPopup();
                    else
                        self->ShowCloudSaveResultPopup(false, result.result ? CloudSaveResultArgs{CloudSaveErrors::NO_CLOUD_SAVE, false} : result);
                },
                kCloudRetries);
        },
        true);
}

void SettingViewPanel::ShowCloudSaveDataPopup() {
    PopupViewController* popups = Popups();
    const std::shared_ptr<GameSave>& fetched = GameSaveManager::Instance().fetchedGameSave();
    // Without a popup layer or a fetched record there is nothing to show, and the local save stays
    // as it is.
    if (!popups || !fetched) return;
    // The save time is held as seconds since the Unix epoch and is turned into the player's local
    // time for display.
    const engine::DateTime saved =
        engine::DateTime::FromUnixTimeSeconds(static_cast<int64_t>(fetched->cloudSaveData.cloudSaveTime)).ToLocalTime();
    // Stays 0 when the fetched save has no COIN entry or the entry is null, so the message can
    // still be built.
    engine::BigInteger coins(0);
    if (const auto* balance = fetched->currency.find("COIN"); balance && *balance) coins = (*balance)->Value();
    std::string message;
    // A localized text whose placeholders do not fit can make Format throw. The popup then shows
    // the raw text, so the player can still confirm or decline.
    try {
        // The time is the first argument and the coins the second; translations of this message
        // have to number their placeholders accordingly.
        message = engine::Format(Localized("msg_cloudsave_data"), saved.ToString(), NumberUtil::ToFriendlyString(coins));
    } catch (const std::exception&) {
        message = Localized("msg_cloudsave_data");
    }
    engine::Ref<SettingViewPanel> self(this);
    popups->ShowMsgPopup(PopupViewController::MsgPopupType::Confirmation, message, "btn_confirm", "btn_cancel",
                         [self](bool confirmed) {
                             // Declined: the fetched record is never used and the local save stays.
                             if (confirmed && self) self->ShowCloudSaveResultPopup(false, {CloudSaveErrors::NONE, true});
                         },
                         true);
}

// Serves both directions. For a download it is also the last step before the local save is
// replaced, so calling it with upload false and a successful result leads to ApplyFetchedGameSave.
void SettingViewPanel::ShowCloudSaveResultPopup(bool upload, const CloudSaveResultArgs& result) {
    PopupViewController* popups = Popups();
    if (!popups) return;
    const std::string outcome = Localized(result.result ? "msg_cloudsave_result_success" : "msg_cloudsave_result_fail");
    std::string text;
    try {
        text = engine::Format(Localized(upload ? "msg_cloudsave_upload_result" : "msg_cloudsave_download_result"), outcome);
    } catch (const std::exception&) {
        // If the surrounding sentence cannot be formatted, the bare success or failure text is
        // shown instead.
        text = outcome;
    }
    // The enumerator's name doubles as the localization key: NO_CLOUD_SAVE looks up the text
    // stored under that very name. Renaming an error value therefore needs the same change in the
    // language data.
    if (!result.result) text += "\n" + Localized(engine::Enum::GetName(result.msg));
    // True only for a successful download. An upload has nothing to apply, and a failed download
    // must leave the local save alone.
    const bool applyAfter = !upload && result.result;
    popups->ShowMsgPopup(result.result ? PopupViewController::MsgPopupType::Message : PopupViewController::MsgPopupType::Caution,
                         text, "btn_ok", "",
                         [applyAfter](bool) {
                             // Runs when the popup answers, so the player has read the result
                             // before the save changes. The button value is ignored, and the page
                             // is not needed because the manager does the work.
                             if (applyAfter) GameSaveManager::Instance().ApplyFetchedGameSave();
                         },
                         true);
}

// Called at the end of Initialize and again after each grant, so that a paid network loses its
// reward mark at once.
void SettingViewPanel::ReloadSocialMediaButtons() {
    if (UIElementCellContainer* cells = socialMediaButtons.get()) {
        cells->numberOfCell = kSocialMediaCount;
        cells->ReloadCell();
        // One bit per network: the value 5 has bits 0 and 2 set, which means Facebook and
        // Instagram have been paid.
        const int32_t rewarded = Player().socialMediaRewardedFlags;
        UIResourceManager* resources = UIResourceManager::Instance();
        cells->ForeachCell([rewarded, resources](int i, UIElementCell* cell) {
            if (!cell) return;
            // The page's look may go without icons: the network's name says which it is.
            if (resources && !cell->iconImages.empty()) cell->SetIcon(resources->LoadIcon(SocialMediaName(i)), 0);
            cell->SetText("social_" + SocialMediaName(i), 0);
            // On while the reward is still to be had, off once its bit is set; with the value 5,
            // cells 0 and 2 are off and the others on.
            cell->SetSwitch(!ClassExtensions::GetBool(rewarded, i), 0);
            // The store platform's sign-in has no function in this game.
            if (i == static_cast<int>(SocialMediaButtonIndex::StorePlatform)) cell->gameObject()->SetActive(false);
        });
    }
    SetSwitch(false, kStorePlatformSwitch);
}

void SettingViewPanel::OnClickSocialMediaButton(int index) {
    if (index < 0 || index >= kSocialMediaCount) return;
    socialMediaButtonClicked = index;
    PlayerDataCollection& player = Player();
    // Only a network neither paid nor already waiting gets a waiting bit. With both sets at 0,
    // index 3 makes the waiting set 8; a second click changes nothing and just opens the link
    // again.
    if (!ClassExtensions::GetBool(player.socialMediaRewardedFlags, index) &&
        !ClassExtensions::GetBool(player.waitingForSocialMediaReward, index)) {
        player.waitingForSocialMediaReward = ClassExtensions::SetTrue(player.waitingForSocialMediaReward, index);
        // Saved before the link opens, because the player leaves the game at that point and it may
        // not be running when they return.
        GameSaveManager::Instance().Save();
    }
    OpenLink(SocialMediaUrl(index));
}

// Returns null when the table or the row is missing, which the caller takes as nothing to pay. The
// record stays owned by the configuration table, so the pointer must not be deleted.
const VirtualItemConfig* SettingViewPanel::GetSocialMediaRewardConfig(int index) {
    const std::string id = SocialMediaName(index) + "_reward";
    const auto* table = GameConfigManager::Instance().virtualItemConfig.GetDict();
    const std::shared_ptr<VirtualItemConfig>* found = table ? table->find(id) : nullptr;
    return found ? found->get() : nullptr;
}

void SettingViewPanel::OnApplicationFocus(bool focused) {
    // Losing focus is of no interest, and before Initialize has run there is no page to refresh.
    if (!focused || !Initialized()) return;
    if (socialRewardPending_) {
        // A reward popup closed without its button (another page took its place) paid nothing
        // and still waits: it is offered again.
        PopupViewController* popups = Popups();
        RewardPopupPanel* page = popups ? popups->GetRewardPopup() : nullptr;
        // While the reward popup is still open, coming back again must not open a second one over
        // it.
        if (page && page->IsShowing()) return;
        socialRewardPending_ = false;
    }
    if (Player().waitingForSocialMediaReward == 0) return;
    RewardNextSocialMedia();
}

// One network at a time: its waiting bit stays set until its grant is saved, so a player who
// quits with the popup open is offered the reward again at the next return.
void SettingViewPanel::RewardNextSocialMedia() {
    // Goes from the lowest bit up and stops at the first network it can offer. With waiting 5 and
    // rewarded 1, bit 0 is already paid and is cleared, bit 1 is skipped, and bit 2 is offered.
    PlayerDataCollection& player = Player();
    bool cleared = false;
    for (int i = 0; i < kSocialMediaCount; ++i) {
        if (!ClassExtensions::GetBool(player.waitingForSocialMediaReward, i)) continue;
        const VirtualItemConfig* config =
            ClassExtensions::GetBool(player.socialMediaRewardedFlags, i) ? nullptr : GetSocialMediaRewardConfig(i);
        PopupViewController* popups = Popups();
        if (!config || !popups) {
            // Already rewarded, or nothing to pay: the wait is over.
            player.waitingForSocialMediaReward = ClassExtensions::SetFalse(player.waitingForSocialMediaReward, i);
            cleared = true;
            if (!config) continue;
            break;
        }
        // Set before the popup opens, so that a focus event arriving meanwhile finds it and does
        // not offer the same reward twice.
        socialRewardPending_ = true;
        engine::Ref<SettingViewPanel> self(this);
        // Copied because the callback runs much later and should not rely on the configuration
        // pointer still being valid.
        const std::string configId = config->id;
        popups->ShowVirtualItemPopup(*config, "social_media_reward", "social_media_reward_msg", "OK", true,
                                     [self, i, configId] {
                                         PlayerDataCollection& p = Player();
                                         // Tested again at the moment of payment: if the callback
                                         // runs twice, or the same network was paid through an
                                         // earlier popup, the items are not given a second time.
                                         if (!ClassExtensions::GetBool(p.socialMediaRewardedFlags, i)) {
                                             if (VirtualItemManager* items = VirtualItemManager::Instance())
                                                 items->UseVirtualItems(items->GetVirtualItems(configId));
                                             p.socialMediaRewardedFlags = ClassExtensions::SetTrue(p.socialMediaRewardedFlags, i);
                                         }
                                         p.waitingForSocialMediaReward = ClassExtensions::SetFalse(p.waitingForSocialMediaReward, i);
                                         // One save covers the items, the rewarded bit and the
                                         // cleared waiting bit, so they reach the disk together.
                                         GameSaveManager::Instance().Save();
                                         // The grant above is complete without the page; only the
                                         // refresh and the next offer need it.
                                         if (!self) return;
                                         self->socialRewardPending_ = false;
                                         self->ReloadSocialMediaButtons();
                                         // The next network once this popup has closed: the
                                         // reward page shows one reward at a time.
                                         self->nextRewardTimer_ = engine::rx::Timer(0.5, engine::rx::FrameTime::Unscaled)
                                                                      .Subscribe([self](std::int64_t) {
                                                                          if (self) self->RewardNextSocialMedia();
                                                                      });
                                     });
        // The remaining waiting bits are left for the timer or the next return to the game. Bits
        // cleared earlier in this loop are written by the callback's save.
        return;
    }
    // Reached when no popup was opened; the save is skipped unless a waiting bit was actually
    // cleared.
    if (cleared) GameSaveManager::Instance().Save();
}

}  // namespace plyfold
