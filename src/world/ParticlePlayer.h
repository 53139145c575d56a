#pragma once

#include "engine/core/Event.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"

#include <vector>

namespace plyfold {

// Plays and stops every particle system of an effect object together and tells when the group
// (its first system, the root) has stopped: once per play.
class ParticlePlayer : public engine::Component {
public:
    bool autoPlay = false;
    bool destroyOnStop = false;
    engine::Event<> ParticleSystemStopped;
    std::vector<engine::ParticleSystem*> particles;
    bool stopped = true;
    // Counts the plays, so that a timer of an earlier play leaves a later one alone.
    int playCount = 0;

    void Play();
    void Stop(engine::ParticleStopBehavior behavior);

    template <class V>
    void Fields(V& v) {
        v.Field("autoPlay", autoPlay);
        v.Field("destroyOnStop", destroyOnStop);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnRootStopped();
};

}  // namespace plyfold
