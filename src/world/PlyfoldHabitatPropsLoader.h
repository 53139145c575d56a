#pragma once

#include "world/FoldClips.h"
#include "world/PlyfoldAnimPropsLoader.h"

#include <functional>
#include <string>

namespace plyfold {

// The props loader of an island: plays the island's fold clips ("fold" for the island-wide
// props, "fold<slot>" for a habitat's) and lets a load predicate pick which of the props their
// events name are made. Island props stay once made.
class PlyfoldHabitatPropsLoader : public PlyfoldAnimPropsLoader {
public:
    using LoadPredicate = std::function<bool(const ModelMarkerData&)>;

    LoadPredicate loadTargetPredicate;
    // The speed of the last fold; FoldClips::kInstant shows the props' end states at once.
    float speed = 1.0f;
    std::string foldAnimName;

    void PlayFoldAnimation() { PlayFoldAnimation("fold", nullptr, 1.0f, true); }
    // Keeps the predicate and the speed for the events to come; an empty name plays nothing.
    void PlayFoldAnimation(const std::string& clipName, LoadPredicate predicate, float speed, bool handleEvents);
    // Whether the clip names any marker the predicate takes (always, without a predicate).
    bool ShouldPlayFoldAnimation(const std::string& clipName, const LoadPredicate& predicate);
    float GetFoldAnimationDuration(const std::string& clipName, float speed);
    // Fires the create-props events of the clip up to the time at once (the replay of a restore).
    int SendAnimationEventsImmediately(const std::string& clipName, float upToTime);

    void OnCreatePropsAnimationEvent(const CreatePropsEventData& data) override;
    engine::GameObject* CreateProps(const ModelMarkerData& marker) override;

protected:
    void OnCreated() override;
};

}  // namespace plyfold
