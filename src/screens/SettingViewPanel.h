#pragma once

#include "data/cloud/CloudSaveResultArgs.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Ref.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementCellToggle.h"
#include "ui/ViewPanel.h"

#include <string>

namespace plyfold {

class AudioManager;
struct VirtualItemConfig;

// The settings page: language, graphics quality, five on/off settings, copying the save to and
// from the cloud, the terms and privacy pages, and the game's social pages, each of which pays a
// one-time reward when the player comes back to the game. The page writes the saved settings
// itself; the dialogs it needs go through the popup layer.
class SettingViewPanel : public ViewPanel {
public:
    enum class ButtonIndex : int { UploadSave = 0, DownloadSave = 1, StorePlatformLogout = 2, TOS = 3, Privacy = 4 };
    // Also the bit of each network in the player's two saved social flag sets.
    enum class SocialMediaButtonIndex : int { Facebook = 0, Twitter = 1, Instagram = 2, Discord = 3, StorePlatform = 4 };
    static constexpr int kSocialMediaCount = 5;

    // Page switch slots.
    static constexpr int kTabSwitch = 0;
    static constexpr int kCloudSaveSwitch = 1;
    static constexpr int kStorePlatformSwitch = 2;

    engine::Ref<UIElementCellContainer> tabs;
    engine::Ref<UIElementCellContainer> qualityOptions;  // cell index = quality level
    engine::Ref<UIElementCellToggle> bgmToggle;
    engine::Ref<UIElementCellToggle> sfxToggle;
    engine::Ref<UIElementCellToggle> notificationToggle;
    engine::Ref<UIElementCellToggle> weatherToggle;
    engine::Ref<UIElementCellToggle> spawnAnimationToggle;
    engine::Ref<UIElementCellContainer> languagesOptions;
    engine::Ref<UIElementCellContainer> socialMediaButtons;
    // Off while Initialize applies the saved state, so that it sends no analytics.
    bool logEvent = false;
    int socialMediaButtonClicked = -1;
    // How long the black page of a quality change stays, in seconds.
    double qualityChangeBlackout = 1.0;

    void Initialize() override;
    bool OnPanelButtonClick(int index) override;

    void ReloadSocialMediaButtons();
    void OnClickSocialMediaButton(int index);
    static const VirtualItemConfig* GetSocialMediaRewardConfig(int index);
    // The lower-case member name: the network's icon and, with "_reward", its reward record.
    static std::string SocialMediaName(int index);

    void OnChangeTab(int index);
    void OnChangeQuality(int index);
    void OnChangeLanguages(int index);
    void OnChangeBGM(bool on);
    void OnChangeSFX(bool on);
    void OnChangeNotification(bool on);
    void OnChangeWeather(bool on);
    void OnChangeSpawnAnimation(bool on);

    void OnCloudSaveUploadButtonClicked();
    void OnCloudSaveDownloadButtonClicked();
    void ShowCloudSaveDataPopup();
    void ShowCloudSaveResultPopup(bool upload, const CloudSaveResultArgs& result);
    void OnStorePlatformLogoutButtonClicked() {}

    // The player came back to the game: the networks they left for are rewarded, one at a time.
    void OnApplicationFocus(bool focused) override;
    // A social reward popup is open and its grant not yet saved.
    bool socialRewardPending() const { return socialRewardPending_; }

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("tabs", tabs);
        v.Field("qualityOptions", qualityOptions);
        v.Field("bgmToggle", bgmToggle);
        v.Field("sfxToggle", sfxToggle);
        v.Field("notificationToggle", notificationToggle);
        v.Field("weatherToggle", weatherToggle);
        v.Field("spawnAnimationToggle", spawnAnimationToggle);
        v.Field("languagesOptions", languagesOptions);
        v.Field("socialMediaButtons", socialMediaButtons);
        v.Field("qualityChangeBlackout", qualityChangeBlackout);
    }

private:
    void LogSetting(const std::string& value);
    void SaveSetting();
    void SetVolume(void (AudioManager::*setter)(float), float& saved, bool on);
    void OpenLink(const std::string& url);
    // Offers the next waiting network's reward; clears the waiting bits that can pay nothing.
    void RewardNextSocialMedia();

    bool socialRewardPending_ = false;
    engine::rx::Disposable blackoutTimer_;
    engine::rx::Disposable nextRewardTimer_;
};

}  // namespace plyfold
