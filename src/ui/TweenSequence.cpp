/*
 * Turns the authored steps into a sequence, in list order, and forwards its callbacks to the
 * subjects. The steps are read again on each Play, so a changed list takes effect on the next one.
 */
#include "ui/TweenSequence.h"

#include "engine/tween/Tweens.h"

namespace plyfold {

void TweenSequence::Play() {
    sequence.Kill(false);
    sequence = engine::Tweens::CreateSequence();
    // The callbacks below capture a raw `this`, so the sequence is tied to this component as its
    // target.
    sequence.SetTarget(this);
    for (size_t i = 0; i < tweenSettings.size(); ++i) {
        const TweenSequenceSetting& step = tweenSettings[i];
        int index = static_cast<int>(i);
        switch (step.sequenceAction) {
            case SequenceAction::AppendInterval:
                sequence.AppendInterval(step.appendInterval);
                break;
            case SequenceAction::AppendCallback:
                // The index and id are copied, because the callback runs after the loop has ended.
                sequence.AppendCallback([this, index, id = step.appendCallbackId] {
                    AppendedCallbackSubject.OnNext({sequenceId, index, id});
                });
                break;
            case SequenceAction::Append:
            case SequenceAction::Join: {
                TweenAnimation* a = step.targetAnimation.get();
                if (!a) break;
                // A component's earlier tween may have ended; the sequence needs an active one to
                // take in.
                if (!a->tween.IsActive()) a->CreateTween(false);
                if (step.sequenceAction == SequenceAction::Append)
                    sequence.Append(a->tween);
                else
                    sequence.Join(a->tween);
                break;
            }
            default:
                break;  // an action out of range is skipped; later indices stay as authored
        }
    }
    sequence.OnStart([this] { onSequenceStart.OnNext(sequenceId); });
    sequence.OnStepComplete([this] { onSequenceStepComplete.OnNext(sequenceId); });
    sequence.OnComplete([this] { onSequenceComplete.OnNext(sequenceId); });
    sequence.Play();
}

}  // namespace plyfold
