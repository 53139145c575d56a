#pragma once

#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "ui/TweenAnimation.h"

#include <string>
#include <tuple>
#include <vector>

namespace plyfold {

// A sequence built from authored steps (tween components, pauses, named callbacks), reporting
// its start, each loop and its end, and each named callback, on streams.
class TweenSequence : public engine::Component {
public:
    enum class SequenceAction { Append = 0, AppendInterval = 1, AppendCallback = 2, Join = 3 };

    struct TweenSequenceSetting {
        SequenceAction sequenceAction = SequenceAction::Append;
        engine::Ref<TweenAnimation> targetAnimation;
        float appendInterval = 0;
        std::string appendCallbackId;
    };

    // (sequence id, step index, callback id) of every callback step reached.
    engine::rx::Subject<std::tuple<std::string, int, std::string>> AppendedCallbackSubject;
    engine::rx::Subject<std::string> onSequenceStart;
    engine::rx::Subject<std::string> onSequenceComplete;
    engine::rx::Subject<std::string> onSequenceStepComplete;
    std::vector<TweenSequenceSetting> tweenSettings;
    std::string sequenceId;
    engine::Sequence sequence;

    // Kills the previous sequence without completing it, builds the steps again and plays them.
    void Play();
};

}  // namespace plyfold
