/*
 * Drives the main HUD page: currency counters, the upgrade cell with its hold-to-repeat button,
 * buff countdowns, notification badges, button pulses and the menu that opens with tutorial
 * progress. Input leaves as events: a held upgrade button publishes through upgradeButtonEvent_,
 * and a listener carries out the upgrade. Button indexes are the shared key, since the same number
 * selects the button, its switch, its log name and its unlock condition. Timers, tweens and buff
 * subscriptions belong to the panel and are stopped in Teardown.
 */
#include "screens/MainPagePanel.h"

#include "screens/ButtonPulse.h"

#include "app/GameAssetSet.h"
#include "app/UIResourceManager.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizeText.h"
#include "data/localization/LocalizedTextExtensions.h"
#include "economy/PlyfoldBuff.h"
#include "economy/UnlockConditionManager.h"
#include "economy/config/AttributeEffectConfig.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "foundation/NumberUtil.h"
#include "foundation/StringFormat.h"
#include "screens/GameUIUtils.h"
#include "tutorial/TutorialCheckpoint.h"
#include "tutorial/TutorialManager.h"
#include "ui/CurrencyTextBigInteger.h"
#include "ui/UITweenUtils.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/config/HabitatConfig.h"

#include <algorithm>
#include <cctype>

namespace plyfold {
namespace {

// The position is the button index, and the names serve both as log names and as the tail of
// unlock condition ids. Reordering or renaming an entry therefore changes which condition record a
// button looks up.
constexpr const char* kButtonNames[] = {"upgrade", "habitat", "plyfoldanimal", "quest", "deco",
                                        "exploration", "shop", "camera", "achievement", "mailbox",
                                        "scratchticket", "dailyreward", "event1", "collections", "setting"};

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower has undefined behaviour for negative char
    // values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Without a tutorial manager every checkpoint counts as not passed, so whatever depends on one
// stays closed.
bool Passed(TutorialCheckpoint checkpoint) {
    auto* tutorials = TutorialManager::Instance();
    return tutorials && tutorials->IsTutorialCompletedOrPassed(engine::Enum::GetName(checkpoint));
}

}  // namespace

std::string MainPagePanel::ButtonName(int index) {
    // An index outside the table becomes its own number: 6 gives "shop", 15 gives "15".
    if (index < 0 || index >= static_cast<int>(std::size(kButtonNames))) return std::to_string(index);
    return kButtonNames[index];
}

CurrencyTextBigInteger* MainPagePanel::CounterOf(engine::Text* text) const {
    return text ? text->gameObject()->GetComponent<CurrencyTextBigInteger>() : nullptr;
}

TutorialManager* MainPagePanel::tutorialController() const { return TutorialManager::Instance(); }

void MainPagePanel::DropMissingSprites() {
    // The HUD is rebuilt on every counter change; an image whose sprite is not in the content
    // would look for it on disk at each rebuild. Content is complete once the main scene starts,
    // so a sprite missing now stays missing: it is reported once and drawn as a plain image.
    std::vector<engine::Image*> images;
    // Images without a sprite name, or with their sprite already resolved, are skipped below. A
    // name containing a slash gets one try at the bundles; if that fails it is treated like any
    // other missing name.
    gameObject()->GetComponentsInChildren(images, true);
    std::string missing;
    for (engine::Image* image : images) {
        if (image->sprite().empty() || image->spriteAsset()) continue;
        // Names with a bundle path ("ui/hud/shop") come from the content bundles.
        if (image->sprite().find('/') != std::string::npos)
            if (auto* resources = UIResourceManager::Instance())
                if (auto sprite = resources->LoadSprite(image->sprite())) {
                    image->set_spriteAsset(std::move(sprite));
                    continue;
                }
        missing += (missing.empty() ? "" : ", ") + image->sprite();
        // Clearing the name is what stops later lookups; a second pass would skip this image as
        // unnamed.
        image->set_sprite("");
    }
    if (!missing.empty()) engine::Log::Warning("[MainPagePanel] Sprites not in the content, drawn plain: " + missing);
}

void MainPagePanel::Initialize() {
    DropMissingSprites();
    ViewPanel::Initialize();
    engine::Button* upgrade = panelButtons.empty() ? nullptr : panelButtons[0].get();
    // The rest of the method only wires press-and-hold, so a panel without an upgrade button is
    // complete here.
    if (!upgrade) return;
    auto* trigger = upgrade->gameObject()->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = upgrade->gameObject()->AddComponent<engine::EventTrigger>();
    if (!trigger) return;
    engine::Ref<MainPagePanel> self(this);
    engine::Ref<engine::EventTrigger> held(trigger);
    using Type = engine::EventTrigger::Type;
    // Pressing starts the repeat and releasing cancels it. The handlers test their reference to
    // the panel, as the trigger sits on another object and could call after the panel is gone.
    auto down = trigger->On(Type::PointerDown).Add([self](engine::PointerEventData&) {
        if (self) self->RepeateTriggerUpgrade();
    });
    auto up = trigger->On(Type::PointerUp).Add([self](engine::PointerEventData&) {
        if (self) self->CancelRepeateTriggerUpgrade();
    });
    // The tokens are kept so that disposing the panel's group takes exactly these two handlers off
    // the trigger, leaving others on it alone.
    Disposable().Add(engine::rx::Disposable([held, down, up] {
        if (!held) return;
        held->On(Type::PointerDown).Remove(down);
        held->On(Type::PointerUp).Remove(up);
    }));
}

// Keys are compared exactly, including case. An unknown key or an absent icon gives null, which
// callers must handle.
engine::Transform* MainPagePanel::GetCurrencyTransform(const std::string& currencyKey) {
    engine::Image* icon = nullptr;
    if (currencyKey == "COIN") icon = CoinValueIcon();
    else if (currencyKey == "HEART") icon = HeartValueIcon();
    else if (currencyKey == "RESEARCHPOINT") icon = ResearchPointValueIcon();
    else if (currencyKey == "GEM") icon = GemValueIcon();
    return icon ? &icon->transform() : nullptr;
}

void MainPagePanel::SetNotification(int idx, int value) {
    if (idx < 0 || idx >= static_cast<int>(notificationSwitches.size())) return;
    if (NotificationSwitch* badge = notificationSwitches[static_cast<size_t>(idx)].get()) badge->Switch(value);
}

int MainPagePanel::NotificationValue(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(notificationSwitches.size())) return 0;
    NotificationSwitch* badge = notificationSwitches[static_cast<size_t>(idx)].get();
    // An index below zero is reported as 0, so callers can treat the result as a count.
    return badge ? std::max(0, badge->CurrentIndex()) : 0;
}

void MainPagePanel::ShowButtonTween(int index) { SetSwitch(true, index); }

void MainPagePanel::SetUpgradeable(bool up) {
    SetSwitch(up, 0);
    // The repeat timer runs independently of the switch; without this a held button would go on
    // publishing upgrades after they became unavailable.
    if (!up) CancelRepeateTriggerUpgrade();
}

void MainPagePanel::ShowUpgradeCell(bool shown) {
    if (!shown) CancelRepeateTriggerUpgrade();
    if (UIElementCell* cell = upgradeHabitatElementCell.get()) cell->gameObject()->SetActive(shown);
}

void MainPagePanel::UpdateNextIncomeUpgrade(UIElementCell* cell, const HabitatCurrencyGeneratorData& habitat,
                                            const Currency& cost) {
    if (!cell) return;
    const HabitatConfig* config = habitat.config();
    // Without a config the icon, name and description keep their former content, while the level
    // and cost below are still refreshed. Text slots are 0 name, 1 description, 2 level and 3
    // cost.
    if (config) {
        if (auto* resources = UIResourceManager::Instance())
            if (auto set = resources->LoadHabitatAssetSet(config->assetId()))
                if (auto icon = set->Get<engine::Sprite>("upgradeIcon")) cell->SetIcon(icon, 0);
        // The habitat's name is a key like its description, not the text to show.
        LocalizedTextExtensions::SetKeyText(cell->GetText(0), config->displayName(), {});
        LocalizedTextExtensions::SetKeyText(cell->GetText(1), config->upgradeDesc(),
                   {NumberUtil::ToFriendlyString(GameUIUtils::Habitat::CalculateUpgradeEffectValue(habitat, 1))});
    }
    // The level line keeps its authored key and takes the level as its one parameter.
    const std::string level = std::to_string(habitat.incomeLevel.Value());
    if (auto* levelText = dynamic_cast<LocalizeText*>(cell->GetText(2)))
        levelText->SetParameters(std::vector<engine::FormatArg>{level});
    else
        cell->SetText(level, 2);
    cell->SetText(NumberUtil::ToFriendlyString(cost.value), 3);
}

// Each value is the wait, in seconds, before the next possible repeat, so a listener can fit its
// feedback into that time.
engine::rx::Observable<float> MainPagePanel::TriggerUpgradeAsObservable() { return upgradeButtonEvent_.AsObservable(); }

// Publishes one upgrade at once, then sets a one-shot timer that calls this method again. Even a
// short tap therefore upgrades once. Any earlier timer is disposed first, so only one chain runs
// at a time.
void MainPagePanel::RepeateTriggerUpgrade() {
    LogUIButtonEvent("quick_upgrade");
    upgradeButtonEvent_.OnNext(triggerUpgradeInterval_);
    triggerUpgradeDisposable_.Dispose();
    engine::Ref<MainPagePanel> self(this);
    triggerUpgradeDisposable_ =
        engine::rx::Timer(triggerUpgradeInterval_, engine::rx::FrameTime::Unscaled).Subscribe([self](std::int64_t) {
            if (!self) return;
            self->triggerUpgradeDisposable_.Dispose();
            // Each round is 0.1 s shorter down to the floor: a wait of 0.5 is followed by 0.4,
            // then 0.3, unless kShortestRepeatInterval is reached first.
            self->triggerUpgradeInterval_ = std::max(kShortestRepeatInterval, self->triggerUpgradeInterval_ - 0.1f);
            auto* tutorials = TutorialManager::Instance();
            // The chain ends by itself when the panel stops taking input or a tutorial is running;
            // nothing restarts it until the next press.
            if (self->CanvasInteractable() && !(tutorials && tutorials->IsRunning())) self->RepeateTriggerUpgrade();
        });
}

void MainPagePanel::CancelRepeateTriggerUpgrade() {
    triggerUpgradeDisposable_.Dispose();
    // The next press starts slowly again instead of continuing at the shortened pace.
    triggerUpgradeInterval_ = kFirstRepeatInterval;
}

void MainPagePanel::UpdateBuff(const std::vector<std::shared_ptr<PlyfoldBuff>>& buffs) {
    // Dropping the old subscriptions first keeps earlier countdowns from writing into cells that
    // may now show another buff.
    buffSubscriptions_.Clear();
    if (!buffCellContainer) return;
    std::vector<std::pair<std::shared_ptr<PlyfoldBuff>, const AttributeEffectConfig*>> shown;
    auto& effects = GameConfigManager::Instance().attributeEffectConfig;
    for (const auto& buff : buffs) {
        // Expired buffs and those whose effect is not tagged "shop" get no cell. With three buffs,
        // one expired and one tagged otherwise, shown holds one entry and it uses cell 0.
        if (!buff || !buff->timer || buff->timer->TimeRemaining() == 0) continue;
        const AttributeEffectConfig* effect = effects[buff->attributeEffectId];
        if (effect && effect->tag == "shop") shown.emplace_back(buff, effect);
    }
    buffCellContainer->numberOfCell = static_cast<int>(shown.size());
    buffCellContainer->ReloadCell();
    for (size_t i = 0; i < shown.size(); ++i) {
        auto* cell = buffCellContainer->GetCell<UIElementCell>(static_cast<int>(i));
        if (!cell) continue;
        // An earlier buff's end may have hidden this cell, so it is switched on again before
        // reuse.
        cell->gameObject()->SetActive(true);
        cell->SetSwitch(static_cast<int>(shown[i].second->targetingType), 0);
        // Held weakly so that the countdown does not keep a finished buff's timer alive; once the
        // timer is gone the text is left as it is.
        std::weak_ptr<Timer> timer = shown[i].first->timer;
        engine::Ref<UIElementCell> held(cell);
        auto countdown = [held, timer] {
            auto live = timer.lock();
            if (held && live) held->SetText(StringFormat::TimeFormatMinSec(static_cast<float>(live->TimeRemaining())), 0);
        };
        // Runs once right away so the cell does not show stale text until the first frame update.
        countdown();
        buffSubscriptions_.Add(engine::rx::EveryUpdate().Subscribe([countdown](std::int64_t) { countdown(); }));
        auto token = shown[i].first->timer->TimerAction.Add([held](Timer&) {
            if (held) held->gameObject()->SetActive(false);
        });
        // The timer can outlive this list. Without removal, every UpdateBuff call would leave one
        // more handler on it, and an old one could hide a cell that has since been given to
        // another buff.
        buffSubscriptions_.Add(engine::rx::Disposable([timer, token] {
            if (auto live = timer.lock()) live->TimerAction.Remove(token);
        }));
    }
}

// An index past the button list hands ButtonPulse a null button. Only the upper bound is checked,
// so callers must pass a non-negative index.
void MainPagePanel::StartPulse(engine::Tween& tween, int buttonIndex, const char* gate) {
    ButtonPulse::Start(tween, buttonIndex < static_cast<int>(panelButtons.size()) ? panelButtons[static_cast<size_t>(buttonIndex)].get() : nullptr, gate);
}

void MainPagePanel::StopPulse(engine::Tween& tween, int buttonIndex, const char* gate) {
    ButtonPulse::Stop(tween, buttonIndex < static_cast<int>(panelButtons.size()) ? panelButtons[static_cast<size_t>(buttonIndex)].get() : nullptr, gate);
}

// Starting and stopping must name the same tween, button index and gate; 2 is the animal button
// and 3 the quest button.
void MainPagePanel::PlayAnimalButtonTween() { StartPulse(animalBtnTween_, 2, "SpawnAnimal01"); }
void MainPagePanel::StopAnimalButtonTween() { StopPulse(animalBtnTween_, 2, "SpawnAnimal01"); }
void MainPagePanel::PlayQuestButtonTween() { StartPulse(questBtnTween_, 3, "SpawnAnimal02"); }
void MainPagePanel::StopQuestButtonTween() { StopPulse(questBtnTween_, 3, "SpawnAnimal02"); }

void MainPagePanel::PlayCoinChangeTween(float newValue) {
    engine::Ref<MainPagePanel> self(this);
    // Only one count may run at a time, or two tweens would write the same text in turn.
    coinChangeTween_.Kill();
    coinChangeTween_ = engine::Tweens::To<float>(
        [self] { return self ? self->coinValueDisplaying_ : 0.0f; },
        [self](float value) {
            if (!self) return;
            self->coinValueDisplaying_ = value;
            if (engine::Text* text = self->CoinValueText()) text->set_text(engine::Format("<color=green>{0:0}</color>", value));
        },
        newValue, 1.0);
    if (engine::Image* icon = CoinValueIcon()) UITweenUtils::PlayPunchIconTween(0.2f, icon->transform(), 0.2f);
    coinValueDisplaying_ = newValue;
}

void MainPagePanel::ShowCurrencyOnTop(bool top) {
    if (currencyCanvas) currencyCanvas->set_overrideSorting(top);
}

// The order in which the search returns the badges becomes their index for SetNotification and
// NotificationValue, so moving a badge in the hierarchy can change which number reaches it.
void MainPagePanel::FindNotiSwitch() {
    notificationSwitches.clear();
    std::vector<NotificationSwitch*> found;
    gameObject()->GetComponentsInChildren(found, true);
    for (NotificationSwitch* badge : found) notificationSwitches.emplace_back(badge);
}

// Replays the effect of every checkpoint already passed, so a panel created late in the game opens
// the same buttons as one that saw each tutorial finish.
void MainPagePanel::CheckTutorial() {
    for (TutorialCheckpoint checkpoint : engine::Enum::Values<TutorialCheckpoint>())
        if (Passed(checkpoint)) OnTutFinished(static_cast<int>(checkpoint));
}

void MainPagePanel::OnTutFinished(int checkpoint) {
    using B = ButtonIndex;
    switch (static_cast<TutorialCheckpoint>(checkpoint)) {
        case TutorialCheckpoint::UnlockHabitat01:
            // While the panel is hidden nothing is played here; AddShowTween checks the same
            // checkpoint and brings the menu in at the next show.
            if (IsShowing() && menuTween) menuTween->DOPlayForward();
            break;
        case TutorialCheckpoint::SpawnAnimal01:
            ShowButtonTween(static_cast<int>(B::PlyfoldAnimal));
            break;
        case TutorialCheckpoint::EvolveHabitat01:
            for (B b : {B::Habitat, B::Quest, B::Upgrade, B::Exploration, B::Shop, B::Achievement, B::Collections,
                        B::DailyReward})
                ShowButtonTween(static_cast<int>(b));
            break;
        case TutorialCheckpoint::Decoration:
            ShowButtonTween(static_cast<int>(B::Deco));
            break;
        default:
            break;
    }
}

void MainPagePanel::SetQuestProgress(float fill) {
    // Values outside 0 to 1 are clamped: a quest at 1.3 fills the bar just to its end.
    if (questProgress) questProgress->set_fillAmount(std::clamp(fill, 0.0f, 1.0f));
}

// The tweens are started from a callback and are not part of the sequence, so the sequence has to
// wait for the longer one. With 0.3 + 0.1 for the stats and 0.5 for the menu it waits 0.5; an
// absent tween counts as 0.
void MainPagePanel::AppendWaitForTweens(engine::Sequence& sequence) const {
    float stat = statTween ? statTween->duration() + statTween->delay() : 0.0f;
    float menu = menuTween ? menuTween->duration() + menuTween->delay() : 0.0f;
    sequence.AppendInterval(std::max(stat, menu));
}

void MainPagePanel::AddShowTween(engine::Sequence& sequence) {
    engine::Ref<MainPagePanel> self(this);
    // The checkpoint is read when the callback runs, not when the sequence is built, so a tutorial
    // finished in between still counts.
    sequence.AppendCallback([self] {
        if (!self) return;
        if (self->statTween) self->statTween->DOPlayForward();
        // The menu slides in only once the first habitat has been unlocked.
        if (self->menuTween && Passed(TutorialCheckpoint::UnlockHabitat01)) self->menuTween->DOPlayForward();
    });
    AppendWaitForTweens(sequence);
}

void MainPagePanel::AddHideTween(engine::Sequence& sequence) {
    engine::Ref<MainPagePanel> self(this);
    sequence.AppendCallback([self] {
        if (!self) return;
        if (self->statTween) self->statTween->DOPlayBackwards();
        if (self->menuTween) self->menuTween->DOPlayBackwards();
    });
    AppendWaitForTweens(sequence);
}

bool MainPagePanel::OnPanelButtonClick(int index) {
    // A click the base panel refuses is not logged.
    if (!ViewPanel::OnPanelButtonClick(index)) return false;
    LogUIButtonEvent(ButtonName(index));
    return true;
}

std::string MainPagePanel::GetButtonUnlockConditionId(int btnIdx) {
    // For an object named "MainPage", button 6 gives "mainpage_button_shop". The object's name is
    // part of the key, so renaming the object breaks the lookup.
    return Lower(name()) + "_button_" + ButtonName(btnIdx);
}

bool MainPagePanel::IsButtonUnlocked(int idx) {
    // A claimed achievement opens its button; so does its condition record, or a new player
    // could never reach the page where the first achievement is claimed.
    if (idx == static_cast<int>(ButtonIndex::Achievement) &&
        GameSaveManager::Instance().gameSave->achievementData.level.Count() > 0)
        return true;
    const std::string id = GetButtonUnlockConditionId(idx);
    auto* table = GameConfigManager::Instance().unlockConditionConfig.GetDict();
    // A missing table or record leaves the button locked and logs the id that was looked for.
    if (!table || !table->find(id)) {
        engine::Log::Warning("CheckUnlockCondition config not found - " + id);
        return false;
    }
    return UnlockConditionManager::Instance()->CheckUnlockCondition(id, "", false);
}

void MainPagePanel::ToggleShowPanelButton(int idx, bool show) {
    // The upgrade index moves the whole menu, forwards to show and backwards to hide.
    if (idx == static_cast<int>(ButtonIndex::Upgrade)) {
        if (menuTween) show ? menuTween->DOPlayForward() : menuTween->DOPlayBackwards();
    } else {
        ShowButtonTween(idx);
    }
    ViewPanel::ToggleShowPanelButton(idx, show);
}

void MainPagePanel::Teardown() {
    // The panel's own timers and tweens stop before the base class tears down, so none of them
    // fires into a half-dismantled panel.
    triggerUpgradeDisposable_.Dispose();
    buffSubscriptions_.Dispose();
    animalBtnTween_.Kill();
    questBtnTween_.Kill();
    coinChangeTween_.Kill();
    ViewPanel::Teardown();
}

}  // namespace plyfold
