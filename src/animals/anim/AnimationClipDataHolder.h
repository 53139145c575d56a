#pragma once

#include "animals/anim/PlyfoldAnimationData.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AnimationClip;
}

namespace plyfold {

using PlyfoldAnimationDataDict = engine::OrderedMap<std::string, PlyfoldAnimationData>;

// The clip table of one animator: its clips by name, each with the interaction its name declares
// ("drink_bowl_a1_t2_end_3": target drink_bowl, action 1, trigger point 2, the end clip, third
// of its kind). Everything that plays animal or model clips by name looks them up here.
class AnimationClipDataHolder : public engine::Component {
public:
    // target _a action _t trigger [_ start|end] [_ clip index], case ignored.
    static constexpr std::string_view interactionFileRegex =
        R"((.*)_a(\d+)_t(\d+)(?:_([a-zA-Z]+))?(?:_(\d+))?$)";

    const std::vector<std::shared_ptr<engine::AnimationClip>>& AnimationClips() const { return animationClips_; }
    // Rebuilds the table from `clips` in their order. A second clip of one name is logged and
    // left out (the first keeps the name); a missing clip is skipped.
    void SetAnimationClips(std::vector<std::shared_ptr<engine::AnimationClip>> clips);

    const PlyfoldAnimationDataDict& animationData() const { return animationData_; }
    const PlyfoldAnimationData* Find(const std::string& animName) const { return animationData_.find(animName); }
    bool Contains(const std::string& animName) const { return animationData_.contains(animName); }

    // Length in seconds of a clip the table holds; a name it lacks throws ArgumentException
    // (callers ask only for names they know).
    float GetAnimClipLength(const std::string& animName) const;

    // The interaction a clip's name declares, none when the name is no interaction clip name.
    static std::optional<PlyfoldInteractionAnimationData> ParseInteraction(const std::string& clipName);

protected:
    // Without an authored table the clips of the animator on this object make it: our models
    // carry their clips in the model file, so the table can always be built from them.
    void OnCreated() override;

private:
    std::vector<std::shared_ptr<engine::AnimationClip>> animationClips_;
    PlyfoldAnimationDataDict animationData_;
};

}  // namespace plyfold
