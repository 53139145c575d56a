#pragma once

#include "app/audio/AudioObject.h"
#include "app/audio/PlaySFXSetup.h"
#include "engine/scene/Component.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Routine.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plyfold {

// A scene object's effects player: named sound setups (authored content) that other code plays by
// name or index, through the sound manager. Play keys, caps and cooldowns come from the setups.
// The last recorded play can be stopped; a 3D play that follows the object is not recorded and
// ends with its clip.
class PlaySFX : public engine::Component {
public:
    ~PlaySFX() override;

    std::vector<PlaySFXSetup> sfxSetups;
    bool playOnAwake = false;
    bool playOnEnable = false;
    bool stopOnDisable = false;
    int testPlayIndex = 0;

    // The id of the last recorded play; -1 for none.
    int playId = -1;
    AudioClipPtr lastClip;
    // The play key of the last recorded play (for music, the clip's name).
    std::string LastPlayedName;
    // Destroy the scene object once the last play is stopped.
    bool destroyOnStop = false;
    // The setup names in setup order.
    std::vector<std::string> sfxNameToIndexList;

    int PlayId() const { return playId; }
    const AudioClipPtr& LastPlayedClip() const { return lastClip; }
    const std::vector<PlaySFXSetup>& SfxSetups() const { return sfxSetups; }
    // Replaces the setups and rebuilds the name list.
    void SetSfxSetups(std::vector<PlaySFXSetup> setups);
    // The component's per-object source; made on first access.
    std::shared_ptr<AudioObject> GetAudioObject();

    // The first setup of that name; a missing name is logged unless ignored.
    void Play(const std::string& name, bool ignoreSFXMissing = true);
    // At the component's position.
    virtual void Play(int index);
    virtual void Play(int index, glm::vec3 position);
    virtual float GetVolume(const PlaySFXSetup& setup);
    virtual void StopLast();
    // Stops an effects play by its id.
    void Stop(int id);
    // After `delay` seconds of game time: stop the last play and destroy the object.
    void StopAndDestroyDelayed(float delay);

    int SFXNameToIndex(const std::string& name) const;
    const PlaySFXSetup* GetSetup(int index) const;
    const PlaySFXSetup* GetSetup(const std::string& name) const;
    bool CheckCanPlay(int index) const;
    void TestPlay() { Play(testPlayIndex); }

    template <class V>
    void Fields(V& v) {
        v.Field("sfxSetups", sfxSetups);
        v.Field("playOnAwake", playOnAwake);
        v.Field("playOnEnable", playOnEnable);
        v.Field("stopOnDisable", stopOnDisable);
        v.Field("testPlayIndex", testPlayIndex);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Teardown() override;

    // Names the setups after their first clip when unnamed and finds their named mixer groups.
    void UpdateSfxSetups();
    // Calls StopLast after `seconds` of game time, replacing a call still pending.
    void StopLastDelayed(float seconds);

private:
    void ResolveMixerGroup(PlaySFXSetup& setup) const;
    engine::Routine StopAndDestroyDelayedRoutine(float delay);

    std::shared_ptr<AudioObject> audioObject_;
    std::optional<engine::CancellationTokenSource> delayedStop_;
};

}  // namespace plyfold
