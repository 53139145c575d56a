#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/Singleton.h"
#include "world/WeatherSettings.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plyfold {

// The weather cycle: the default weather first, then, each time a weather's drawn duration ends,
// a weather drawn by weight from the whole list (the same one may come again). Weather runs only
// while the player's weather setting is on and the quality level allows post-processing, and only
// once the first evolution's tutorial is done. Main thread only.
class PlyfoldWeatherManager : public Singleton<PlyfoldWeatherManager> {
public:
    std::vector<std::shared_ptr<WeatherSettings>> weatherSettings;
    // True while the cycle runs.
    bool started = false;

    // The weather most recently started; kept when its effect is removed, so that its boredom
    // factor stays in force.
    const std::shared_ptr<WeatherSettings>& currentWeather() const { return currentWeather_; }
    // The live effect object, or none.
    engine::GameObject* weatherGO() const { return weatherGO_.get(); }

    bool ShouldEnableWeatherEffect() const;
    void OnWeatherToggled(bool on);
    void OnQualityLevelChanged(int32_t level);
    void ToggleWeatherEffect();
    void StartWeather();
    void ExecuteWeatherEffect(const std::shared_ptr<WeatherSettings>& weather);
    void RemoveCurrentWeatherEffect();
    // None when every weight is 0 or less.
    std::shared_ptr<WeatherSettings> PickNextWeatherEffect() const;

    template <class V>
    void Fields(V& v) {
        v.Field("weatherSettings", weatherSettings);
    }

protected:
    // The idle animals read the boredom factor through a hook that lives exactly as long as
    // this manager, so a reloaded scene never reaches the weather of the one it replaced.
    void OnCreated() override;
    void Start() override;
    void Teardown() override;

private:
    // Follows the two settings once the tutorial allows weather.
    void SubscribeSettings();

    std::shared_ptr<WeatherSettings> currentWeather_;
    engine::Ref<engine::GameObject> weatherGO_;
    engine::rx::Disposable disposable;
    engine::rx::CompositeDisposable subscriptions_;
};

}  // namespace plyfold
