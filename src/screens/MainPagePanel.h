#pragma once

#include "economy/Currency.h"
#include "engine/core/EnumInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/tween/Tween.h"
#include "ui/NotificationSwitch.h"
#include "ui/TweenAnimation.h"
#include "ui/TweenOnOffSwitchCombo.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "ui/ViewPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}  // namespace engine

namespace plyfold {

class CurrencyTextBigInteger;
class TutorialManager;
struct HabitatCurrencyGeneratorData;
struct PlyfoldBuff;

// The HUD page: the currency counters, the coins-per-second line, the menu buttons revealed as
// they unlock, one badge per feature, the quest bar, the quick income-upgrade cell with its
// press-and-hold repetition and the running shop buffs. It holds no game state; the HUD
// controller writes it.
class MainPagePanel : public ViewPanel {
public:
    enum class NotiSwitchIndex : int {
        Shop = 0, Camera = 1, Achievement = 2, MailBox = 3, DailyReward = 4, Event1 = 5, Collections = 6,
        Deco = 7, Animalgacha = 8, Animal = 9, Research = 10, Upgrade = 11, Evolve = 12, Quest = 13,
        Exploration = 14, AnimalSpecial = 15, ScratchTicket = 16
    };
    enum class ButtonIndex : int {
        Upgrade = 0, Habitat = 1, PlyfoldAnimal = 2, Quest = 3, Deco = 4, Exploration = 5, Shop = 6, Camera = 7,
        Achievement = 8, MailBox = 9, ScratchTicket = 10, DailyReward = 11, Event1 = 12, Collections = 13,
        Setting = 14
    };
    static constexpr int kAnimalColorSwitch = 15;
    static constexpr int kQuestColorSwitch = 16;
    // The repeat interval of a fresh hold, and its floor.
    static constexpr float kFirstRepeatInterval = 0.5f;
    static constexpr float kShortestRepeatInterval = 0.1f;

    // ---- authored ----
    engine::Ref<engine::Canvas> currencyCanvas;
    engine::Ref<TweenAnimation> statTween;
    engine::Ref<TweenAnimation> menuTween;
    engine::Ref<UIElementCell> upgradeHabitatElementCell;
    engine::Ref<TweenOnOffSwitchCombo> UpgradeTweenSwitch;
    std::vector<engine::Ref<NotificationSwitch>> notificationSwitches;
    engine::Ref<engine::Image> questProgress;
    engine::Ref<UIElementCellContainer> buffCellContainer;

    // The lower-case name of a button, as its analytics event and unlock id spell it.
    static std::string ButtonName(int index);

    // ---- slots ----
    engine::Text* CoinValueText() { return GetText(0); }
    engine::Text* CoinPerSecText() { return GetText(1); }
    engine::Text* HeartValueText() { return GetText(2); }
    engine::Text* ResearchPointValueText() { return GetText(3); }
    engine::Text* GemValueText() { return GetText(4); }
    engine::Text* CreatureCountText() { return GetText(5); }
    engine::Image* CoinValueIcon() { return GetImage(0); }
    engine::Image* HeartValueIcon() { return GetImage(2); }
    engine::Image* ResearchPointValueIcon() { return GetImage(3); }
    engine::Image* GemValueIcon() { return GetImage(4); }
    // The counting label on a counter text's object; nullptr when the text has none.
    CurrencyTextBigInteger* CounterOf(engine::Text* text) const;
    TutorialManager* tutorialController() const;

    // The icon of a counter currency, where reward flights land; nullptr for any other key.
    engine::Transform* GetCurrencyTransform(const std::string& currencyKey);
    void SetNotification(int idx, int value);
    // The shown count of a badge (0 when hidden or missing), for the HUD's readers.
    int NotificationValue(int idx) const;
    void ShowButtonTween(int index);
    void SetUpgradeable(bool up);
    void UpdateNextIncomeUpgrade(UIElementCell* cell, const HabitatCurrencyGeneratorData& habitat, const Currency& cost);
    // The upgrade cell stands on the HUD only while it has a habitat to offer: empty, it would be
    // a grey bar that does nothing.
    void ShowUpgradeCell(bool shown);
    // One value per quick-upgrade trigger: the repeat interval in force when it fired.
    engine::rx::Observable<float> TriggerUpgradeAsObservable();
    void RepeateTriggerUpgrade();
    void CancelRepeateTriggerUpgrade();
    float triggerUpgradeInterval() const { return triggerUpgradeInterval_; }
    bool repeating() const { return !triggerUpgradeDisposable_.IsEmpty(); }
    void UpdateBuff(const std::vector<std::shared_ptr<PlyfoldBuff>>& buffs);
    void PlayAnimalButtonTween();
    void StopAnimalButtonTween();
    void PlayQuestButtonTween();
    void StopQuestButtonTween();
    bool animalButtonPulsing() const { return animalBtnTween_.IsPlaying(); }
    bool questButtonPulsing() const { return questBtnTween_.IsPlaying(); }
    void PlayCoinChangeTween(float newValue);
    void SetAnimalButtonColor(bool active) { SetSwitch(active, kAnimalColorSwitch); }
    void SetQuestButtonColor(bool active) { SetSwitch(active, kQuestColorSwitch); }
    void ShowCurrencyOnTop(bool top);
    void FindNotiSwitch();
    void CheckTutorial();
    void OnTutFinished(int checkpoint);
    // The quest bar's fill, 0..1.
    void SetQuestProgress(float fill);

    void Initialize() override;
    bool OnPanelButtonClick(int index) override;

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("currencyCanvas", currencyCanvas);
        v.Field("statTween", statTween);
        v.Field("menuTween", menuTween);
        v.Field("upgradeHabitatElementCell", upgradeHabitatElementCell);
        v.Field("UpgradeTweenSwitch", UpgradeTweenSwitch);
        v.Field("notificationSwitches", notificationSwitches);
        v.Field("questProgress", questProgress);
        v.Field("buffCellContainer", buffCellContainer);
    }

protected:
    void AddShowTween(engine::Sequence& sequence) override;
    void AddHideTween(engine::Sequence& sequence) override;
    bool IsButtonUnlocked(int idx) override;
    std::string GetButtonUnlockConditionId(int btnIdx) override;
    void ToggleShowPanelButton(int idx, bool show) override;
    void Teardown() override;

private:
    void DropMissingSprites();
    void AppendWaitForTweens(engine::Sequence& sequence) const;
    void StartPulse(engine::Tween& tween, int buttonIndex, const char* gate);
    void StopPulse(engine::Tween& tween, int buttonIndex, const char* gate);

    engine::rx::Subject<float> upgradeButtonEvent_;
    engine::rx::Disposable triggerUpgradeDisposable_;
    float triggerUpgradeInterval_ = kFirstRepeatInterval;
    float coinValueDisplaying_ = 0;
    engine::Tween animalBtnTween_;
    engine::Tween questBtnTween_;
    engine::Tween coinChangeTween_;
    // The buff cells' countdowns; remade at each UpdateBuff.
    engine::rx::CompositeDisposable buffSubscriptions_;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::MainPagePanel::ButtonIndex, Upgrade, Habitat, PlyfoldAnimal, Quest, Deco, Exploration, Shop,
                     Camera, Achievement, MailBox, ScratchTicket, DailyReward, Event1, Collections, Setting)
ENGINE_DESCRIBE_ENUM(plyfold::MainPagePanel::NotiSwitchIndex, Shop, Camera, Achievement, MailBox, DailyReward, Event1,
                     Collections, Deco, Animalgacha, Animal, Research, Upgrade, Evolve, Quest, Exploration, AnimalSpecial,
                     ScratchTicket)
