/*
 * Turns the mode's progress and target-reached streams into sounds. A progress change merely
 * raises a flag, and a timer reads and lowers it, so a burst of changes within one interval gives
 * a single scrub.
 */
#include "modes/PlyfoldScratchTicketModeSFX.h"

#include "engine/rx/FrameStreams.h"
#include "modes/PlyfoldScratchTicketMode.h"

namespace plyfold {

void PlyfoldScratchTicketModeSFX::OnEnabled() {
    PlaySFX::OnEnabled();
    PlyfoldScratchTicketMode* mode = PlyfoldScratchTicketMode::Instance();
    if (!mode) return;
    engine::Ref<PlyfoldScratchTicketModeSFX> self(this);
    progressMoved_ = false;
    // The value already held at subscription is skipped, so enabling the component alone does not
    // count as rubbing.
    subscriptions_.Add(mode->progress.SkipLatestValueOnSubscribe().Subscribe([self](float) {
        if (self) self->progressMoved_ = true;
    }));
    subscriptions_.Add(engine::rx::Interval(scratchSfxInterval).Subscribe([self](std::int64_t) {
        if (!self || !self->progressMoved_) return;
        self->progressMoved_ = false;
        self->PlaySFX::Play(self->scratchSfx, true);
    }));
    subscriptions_.Add(mode->OnScratchTicketTargetReached.Subscribe([self](const ScratchTicketArgs&) {
        if (self) self->PlaySFX::Play(self->scratchTargetReachedSfx, true);
    }));
}

void PlyfoldScratchTicketModeSFX::OnDisabled() {
    subscriptions_.Clear();
    PlaySFX::OnDisabled();
}

}  // namespace plyfold
