/*
 * Turns the cleaning mode's progress into sounds. While enabled it listens to the progress value,
 * a repeating interval and the target-reached event; disabling or teardown drops all three. A
 * progress update plays the milestones it crosses and raises a flag that the next interval tick
 * spends on one scrub.
 */
#include "modes/CleaningModeSFX.h"

#include "engine/rx/FrameStreams.h"
#include "engine/scene/Ref.h"
#include "modes/PlyfoldCleaningMode.h"

namespace plyfold {

void CleaningModeSFX::OnEnabled() {
    PlaySFX::OnEnabled();
    disposables_ = std::make_unique<engine::rx::CompositeDisposable>();
    previousProgress_ = 0.0f;
    // The value current at enabling counts as published, so the first interval scrubs once.
    progressedThisInterval_ = true;
    PlyfoldCleaningMode* mode = PlyfoldCleaningMode::Instance();
    if (!mode) return;
    engine::Ref<CleaningModeSFX> self(this);
    disposables_->Add(mode->progress.Subscribe([self](float p) {
        if (self) self->OnProgress(p);
    }));
    disposables_->Add(engine::rx::Interval(scrubSfxInterval).Subscribe([self](std::int64_t) {
        // A tick with no progress since the last one stays silent, so scrubbing stops when wiping
        // does.
        if (!self || !self->progressedThisInterval_) return;
        self->progressedThisInterval_ = false;
        self->Play(self->scrubSfx);
    }));
    disposables_->Add(mode->OnCleanTargetReached.Subscribe([self](const CleaningResult&) {
        if (self) self->Play(self->cleaningTargetReachedSfx);
    }));
}

void CleaningModeSFX::OnProgress(float p) {
    for (const auto& [name, threshold] : cleaningMilestonesSfx) {
        // A milestone plays on the way up: with a threshold of 0.5, going from 0.4 to 0.6 plays it
        // and from 0.6 to 0.7 does not.
        if (threshold > previousProgress_ && p >= threshold) Play(name);
    }
    previousProgress_ = p;
    progressedThisInterval_ = true;
}

void CleaningModeSFX::OnDisabled() {
    if (disposables_) disposables_->Dispose();
    disposables_.reset();
    PlaySFX::OnDisabled();
}

void CleaningModeSFX::Teardown() {
    if (disposables_) disposables_->Dispose();
    disposables_.reset();
    PlaySFX::Teardown();
}

}  // namespace plyfold
