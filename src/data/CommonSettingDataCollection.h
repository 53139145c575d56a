#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "foundation/ReactiveJsonTraits.h"
#include "foundation/PlyfoldReactiveProperty.h"

#include <cstdint>
#include <string>

namespace plyfold {

// The player's settings in the save record.
struct CommonSettingDataCollection {
    // The language code chosen on the settings page; empty (or a code not offered) lets the
    // localisation choose the default or the device language.
    std::string language;
    float bgmVolume = 1;
    float sfxVolume = 1;
    // Start-up has chosen the default quality level once for this record.
    bool defaultGameQualityPicked = false;
    // The chosen graphics quality level. A plain reactive value (not the game's own kind), so it is
    // stored as an object {"Value": level}, not as text.
    engine::rx::ReactiveProperty<int32_t> gameQualityLevel{0};
    bool notificationOn = true;
    PlyfoldReactiveProperty<bool> weatherOn{true};
    bool playAddAnimalAnimation = true;
    bool playEvolveHabitatAnimation = true;

    template <class V>
    void Fields(V& v) {
        v.Field("language", language);
        v.Field("bgmVolume", bgmVolume);
        v.Field("sfxVolume", sfxVolume);
        v.Field("defaultGameQualityPicked", defaultGameQualityPicked);
        v.Field("gameQualityLevel", gameQualityLevel);
        v.Field("notificationOn", notificationOn);
        v.Field("weatherOn", weatherOn);
        v.Field("playAddAnimalAnimation", playAddAnimalAnimation);
        v.Field("playEvolveHabitatAnimation", playEvolveHabitatAnimation);
    }
};

}  // namespace plyfold
