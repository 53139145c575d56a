#pragma once

// A player coming back to the real main scene after some time away: the save, the stand-in
// advert network and the taps the returning-player tests share, over the headless start-up or
// the one drawn on GL.
#include "StartupTestSupport.h"

#include "data/GameSave.h"
#include "economy/CurrencyManager.h"
#include "economy/DailyRewardData.h"
#include "economy/DailyRewardManager.h"
#include "economy/DeviceTimeManager.h"
#include "economy/GameTimeManager.h"
#include "engine/scene/World.h"
#include "foundation/DateTimeExtensions.h"
#include "screens/DailyRewardPopupPanel.h"
#include "screens/InGameItemCollectPanel.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/OfflineRewardPopupPanel.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/PowerupRewardCollectorCell.h"
#include "screens/PowerupRewardCollectorCellContainer.h"
#include "services/RewardedAdPlatform.h"
#include "services/desktop/DesktopAdvertSettings.h"
#include "ui/ViewManager.h"
#include "world/PowerupRewardVisualData.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace startup_tests {

template <class Base>
class ReturningPlayerTest : public Base {
protected:
    using PopupView = plyfold::PopupView;
    using Prompt = plyfold::PopupViewController::Prompt;
    void SetUp() override {
        Base::SetUp();
        // The reward page waits for the test's own press, as it waits for the player's.
        plyfold::PopupViewController::SetPromptAnswerer([](const Prompt& p) {
            return p.pageId == PopupView::REWRAD_ITEM ? -1 : plyfold::PopupViewController::PolicyAnswer(p);
        });
    }
    void TearDown() override {
        Base::TearDown();
        plyfold::PopupViewController::SetPromptAnswerer({});
        plyfold::RewardedAdPlatform::SetFactory({});
    }

    // A played game last seen `awaySeconds` ago by the device clock, today's daily reward taken
    // unless `newDay`, changed further by `edit`; started up to playable with the stand-in advert
    // network loading at once.
    void StartAfter(double awaySeconds, bool newDay = false, const std::function<void(plyfold::GameSave&)>& edit = {}) {
        Base::WritePlayedSave(1);
        Base::WriteSave([&](plyfold::GameSave& save) {
            const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
            save.gameTimeData.deviceTime = now;
            save.gameTimeData.timeSinceBoot = plyfold::DeviceTimeManager::GetTimeSinceBootInSeconds();
            save.gameTimeData.lastOnlineDateTime =
                plyfold::GameTimeManager::ToPackedUtc(plyfold::DateTimeExtensions::ToDateTime(now - awaySeconds));
            save.playerData.rated = true;  // the rating request keeps out of the way
            if (newDay) save.dailyRewardData.dailyRewardData.Set(plyfold::DailyRewardManager::DEFAULT_DAILY,
                                                                 std::make_shared<plyfold::DailyRewardData>());
            if (edit) edit(save);
        });
        std::ofstream(this->dataFolder() / plyfold::DesktopAdvertSettings::FileName)
            << R"({"loadSeconds": 0.5, "watchSeconds": 2, "closeAfterRewardSeconds": 0.5})";
        plyfold::RewardedAdPlatform::SetFactory({});
        this->StartGame();
        ASSERT_TRUE(this->RunUntil(Base::Playable));
        popups = plyfold::ViewManager::Instance()->GetPopupViewController();
        hud = plyfold::ViewManager::Instance()->GetMainViewController();
        ASSERT_TRUE(popups && hud);
    }

    // Taps the world HUD's marker of the offline pickup; false while there is none.
    static bool TapOfflineMarker() {
        auto* items = engine::World::Current().FindObjectOfType<plyfold::InGameItemCollectPanel>();
        plyfold::PowerupRewardCollectorCellContainer* markers = items ? items->powerupCollectorList.get() : nullptr;
        if (!markers) return false;
        for (size_t i = 0; i < markers->cells.size(); ++i) {
            auto* cell = markers->GetCell<plyfold::PowerupRewardCollectorCell>(static_cast<int>(i));
            auto record = cell ? std::dynamic_pointer_cast<plyfold::PowerupRewardVisualData>(cell->itemVisualData) : nullptr;
            if (record && record->rewardId == "offline") {
                items->onClickCollectPowerup.OnNext({static_cast<int>(i), cell->gameObject()});
                return true;
            }
        }
        return false;
    }
    plyfold::OfflineRewardPopupPanel* OfflinePage() const {
        return dynamic_cast<plyfold::OfflineRewardPopupPanel*>(popups->genericView()->GetPanel(PopupView::OFFLINE_REWARD));
    }
    plyfold::DailyRewardPopupPanel* DailyPage() const {
        return dynamic_cast<plyfold::DailyRewardPopupPanel*>(popups->genericView()->GetPanel(PopupView::DAILY_REWARD));
    }
    static std::map<std::string, engine::BigInteger> Balances() {
        auto* wallet = plyfold::CurrencyManager::Instance();
        return {{"COIN", wallet->coin()->Value()}, {"HEART", wallet->GetCurrency("HEART")->Value()}};
    }
    static std::string Shown(plyfold::ViewPanel& page, int slot) {
        engine::Text* text = page.GetText(slot);
        return text ? text->text() : "<no text>";
    }
    void PressDailyButton() {
        hud->OnClickMainPanelButton(static_cast<int>(plyfold::MainPagePanel::ButtonIndex::DailyReward));
        this->Frames(2);
    }

    plyfold::PopupViewController* popups = nullptr;
    plyfold::MainViewController* hud = nullptr;
};

}  // namespace startup_tests
