#pragma once

#include "app/audio/PlaySFX.h"
#include "engine/core/OrderedMap.h"
#include "engine/rx/CompositeDisposable.h"

#include <memory>
#include <string>

namespace plyfold {

// The sounds of a cleaning run: a scrub while the dirt keeps coming off, a chime at each progress
// milestone, and a wash when the animal is clean.
class CleaningModeSFX : public PlaySFX {
public:
    // Sound name to the progress at which it plays, in play order.
    engine::OrderedMap<std::string, float> cleaningMilestonesSfx;
    std::string scrubSfx = "scrub";
    float scrubSfxInterval = 0.25f;
    std::string cleaningTargetReachedSfx = "wash_clean";

    void Play(int index) override { PlaySFX::Play(index); }
    using PlaySFX::Play;

    template <class V>
    void Fields(V& v) {
        PlaySFX::Fields(v);
        v.Field("cleaningMilestonesSfx", cleaningMilestonesSfx);
        v.Field("scrubSfx", scrubSfx);
        v.Field("scrubSfxInterval", scrubSfxInterval);
        v.Field("cleaningTargetReachedSfx", cleaningTargetReachedSfx);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Teardown() override;

private:
    void OnProgress(float p);

    float previousProgress_ = 0.0f;
    bool progressedThisInterval_ = false;
    std::unique_ptr<engine::rx::CompositeDisposable> disposables_;
};

}  // namespace plyfold
