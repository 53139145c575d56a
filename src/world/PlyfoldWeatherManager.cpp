/*
 * Runs the weather cycle as a chain of one-shot timers: each weather that starts arms the timer
 * that later draws its successor. Start waits for the tutorial checkpoint, then subscribes to the
 * weather switch and the quality level; both handlers lead to ToggleWeatherEffect, which starts
 * the cycle or takes it down. The idle animals read the running weather through a static hook set
 * in OnCreated and cleared in Teardown. Callbacks hold a Ref to the manager and test it before
 * use.
 */
#include "world/PlyfoldWeatherManager.h"

#include "animals/behaviour/PlyfoldIdleAction.h"
#include "app/GameQuantityLevelAttribute.h"
#include "data/GameSaveManager.h"
#include "engine/core/Log.h"
#include "engine/rx/FrameStreams.h"
#include "foundation/RandomUtil.h"
#include "tutorial/TutorialManager.h"
#include "world/WeatherEffect.h"

namespace plyfold {

namespace {
constexpr const char* kTutorialCheckpoint = "EvolveHabitat01";
// The manager whose hook the idle animals hold; a duplicate or an older manager torn down after
// a newer one was created leaves the newer one's hook alone.
const PlyfoldWeatherManager* hookOwner = nullptr;
}  // namespace

void PlyfoldWeatherManager::OnCreated() {
    Singleton::OnCreated();
    // A manager that is not the registered instance must not take over the hook.
    if (!Exists() || Instance() != this) return;
    hookOwner = this;
    engine::Ref<PlyfoldWeatherManager> self(this);
    PlyfoldIdleAction::borednessRateMultiplier = [self] {
        // With no manager or no weather the factor is 1, which leaves boredom unchanged.
        const WeatherSettings* weather = self ? self->currentWeather().get() : nullptr;
        return weather ? weather->borednessRateMultiplier : 1.0f;
    };
}

// Needs a loaded save, since gameSave is dereferenced unchecked; a missing quality attribute
// counts as not allowed.
bool PlyfoldWeatherManager::ShouldEnableWeatherEffect() const {
    GameSaveManager& saves = GameSaveManager::Instance();
    if (!saves.gameSave->commonSettingData.weatherOn.Value()) return false;
    const GameQuantityLevelAttribute* quality = saves.GetCurrentGameQuantityLevelAttribute();
    return quality && quality->enablePostProcess;
}

void PlyfoldWeatherManager::OnWeatherToggled(bool) { ToggleWeatherEffect(); }

void PlyfoldWeatherManager::OnQualityLevelChanged(int32_t) { ToggleWeatherEffect(); }

void PlyfoldWeatherManager::ToggleWeatherEffect() {
    if (ShouldEnableWeatherEffect()) {
        StartWeather();
    } else {
        RemoveCurrentWeatherEffect();
        // Cleared so that the next StartWeather does not return early; the cycle then begins again
        // with the default weather.
        started = false;
    }
}

void PlyfoldWeatherManager::StartWeather() {
    // A settings change that still allows weather must not restart the running one.
    if (started) return;
    started = true;
    for (const auto& weather : weatherSettings)
        if (weather && weather->isDefault) {
            ExecuteWeatherEffect(weather);
            return;
        }
}

void PlyfoldWeatherManager::ExecuteWeatherEffect(const std::shared_ptr<WeatherSettings>& weather) {
    // Comes first because it also cancels the previous weather's timer; otherwise two timers would
    // each drive the cycle.
    RemoveCurrentWeatherEffect();
    currentWeather_ = weather;
    if (!weather) return;
    const float duration = RandomUtil::GetRandomFloat(weather->durationMin, weather->durationMax);
    // A weather without a template still runs its drawn duration, only with nothing to show.
    if (weather->effectTemplate) weatherGO_ = engine::Ref<engine::GameObject>(engine::Instantiate(*weather->effectTemplate.asset));
    engine::Ref<PlyfoldWeatherManager> self(this);
    disposable = engine::rx::Timer(duration).Subscribe([self](std::int64_t) {
        if (!self) return;
        std::shared_ptr<WeatherSettings> next = self->PickNextWeatherEffect();
        if (!next) {
            // Nothing can be drawn: the weather that runs stays until the settings change.
            engine::Log::Warning("[Weather] No weather has a positive weight; the cycle stops.");
            return;
        }
        self->ExecuteWeatherEffect(next);
    });
}

void PlyfoldWeatherManager::RemoveCurrentWeatherEffect() {
    disposable.Dispose();
    if (engine::GameObject* effect = weatherGO_.get()) {
        // The effect fades back and destroys its object itself.
        if (auto* component = effect->GetComponent<WeatherEffect>())
            component->set_enabled(false);
        else
            engine::Destroy(effect);
    }
    // Forgotten at once, even while the object still fades, so weatherGO() reports none and a
    // second call does not touch it.
    weatherGO_ = engine::Ref<engine::GameObject>();
}

std::shared_ptr<WeatherSettings> PlyfoldWeatherManager::PickNextWeatherEffect() const {
    // Null entries weigh 0, so the draw passes over them.
    auto picked = RandomUtil::GetRandomElementWeighted(
        weatherSettings, [](const std::shared_ptr<WeatherSettings>& w) { return w ? w->weight : 0.0f; });
    return picked;
}

void PlyfoldWeatherManager::Start() {
    if (TutorialManager::Instance()->IsTutorialCompletedOrPassed(kTutorialCheckpoint)) {
        SubscribeSettings();
        return;
    }
    // The handler must end its own subscription, which exists only after Subscribe returns; the
    // shared holder bridges that gap.
    auto waiting = std::make_shared<engine::rx::Disposable>();
    engine::Ref<PlyfoldWeatherManager> self(this);
    *waiting = TutorialManager::Instance()->OnAddTutorialFinishedDataAsObservable().Subscribe(
        [self, waiting](const std::string& name) {
            if (name != kTutorialCheckpoint || !self) return;
            // Ended before the settings are followed, so a repeated checkpoint event cannot
            // subscribe to them twice.
            waiting->Dispose();
            self->SubscribeSettings();
        });
    // Ends the wait at teardown if the checkpoint was never reached.
    subscriptions_.Add(engine::rx::Disposable([waiting] { waiting->Dispose(); }));
}

void PlyfoldWeatherManager::SubscribeSettings() {
    auto& settings = GameSaveManager::Instance().gameSave->commonSettingData;
    engine::Ref<PlyfoldWeatherManager> self(this);
    subscriptions_.Add(settings.gameQualityLevel.Subscribe([self](int32_t level) {
        if (self) self->OnQualityLevelChanged(level);
    }));
    subscriptions_.Add(settings.weatherOn.Subscribe([self](bool on) {
        if (self) self->OnWeatherToggled(on);
    }));
}

void PlyfoldWeatherManager::Teardown() {
    if (hookOwner == this) {
        PlyfoldIdleAction::borednessRateMultiplier = nullptr;
        hookOwner = nullptr;
    }
    subscriptions_.Dispose();
    disposable.Dispose();
    Singleton::Teardown();
}

}  // namespace plyfold
