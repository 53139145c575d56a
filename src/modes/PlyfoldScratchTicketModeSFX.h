#pragma once

#include "app/audio/PlaySFX.h"
#include "engine/rx/CompositeDisposable.h"

#include <string>

namespace plyfold {

// The scratch play's sounds: a scrub while the cover is being rubbed (at most one per interval,
// and only when the progress moved in it) and a chime at each target-reached event. Sound names
// missing from the setups are skipped silently.
class PlyfoldScratchTicketModeSFX : public PlaySFX {
public:
    std::string scratchSfx = "scrub";
    float scratchSfxInterval = 0.25f;
    std::string scratchTargetReachedSfx = "wash_clean";

    void Play(int index) override { PlaySFX::Play(index); }
    using PlaySFX::Play;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::rx::CompositeDisposable subscriptions_;
    bool progressMoved_ = false;
};

}  // namespace plyfold
