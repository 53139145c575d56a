#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace plyfold::devtools {

// Lets a test scene run a developer component inside the playable game: at start it keeps its
// own object and the targets through scene loads, starts the game from its first scene, and
// switches the targets on once the main scene's start-up has finished (so their Start runs in
// the game as it stands then).
class PlayableGameLauncher : public engine::Component {
public:
    std::string firstScene = "InitScene";
    std::vector<engine::Ref<engine::GameObject>> targets;

    template <class V>
    void Fields(V& v) {
        v.Field("firstScene", firstScene);
        v.Field("targets", targets);
    }

    bool launched() const { return launched_; }

protected:
    void Start() override;
    void Update() override;

private:
    bool launched_ = false;
};

}  // namespace plyfold::devtools
