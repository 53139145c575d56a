#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "app/audio/AudioClipPtr.h"

#include <memory>
#include <string>
#include <vector>

namespace plyfold {

// One named sound of a sound component, with its clips and play rules (authored content).
struct PlaySFXSetup {
    // Played by this name; when empty it takes the name of its first clip at the component's creation.
    std::string name;
    // The play key shared by setups that limit each other; empty: the name is the play key.
    std::string constraintId;
    std::vector<AudioClipPtr> clips;
    bool is3D = true;
    // With is3D: play on the component's own source, which moves with its object.
    bool followObject = true;
    bool loop = false;
    // Stop the component's last play first.
    bool replaceLast = false;
    // Above 0: no play of the same key until that many seconds after a play.
    float cooldown = 0;
    // Above 0: no play while that many plays of the key run.
    int maxPlay = 1;
    // Above 0: stop the play after that many seconds.
    float duration = -1;
    // None: the manager's default group.
    std::shared_ptr<engine::AudioMixerGroup> mixerGroup;
    // How content names the output group: a group of the sound manager's mixer ("OverridedBGM"),
    // found when the component is created.
    std::string mixerGroupName;

    // The play key.
    const std::string& ConstraintId() const { return constraintId.empty() ? name : constraintId; }
    // The only clip, a uniformly chosen one of several (the engine's random), none without clips.
    AudioClipPtr RandomClip() const;

    template <class V>
    void Fields(V& v) {
        v.Field("name", name);
        v.Field("constraintId", constraintId);
        v.Field("clips", clips);
        v.Field("is3D", is3D);
        v.Field("followObject", followObject);
        v.Field("loop", loop);
        v.Field("replaceLast", replaceLast);
        v.Field("cooldown", cooldown);
        v.Field("maxPlay", maxPlay);
        v.Field("duration", duration);
        v.Field("mixerGroup", mixerGroupName);
    }
};

}  // namespace plyfold
