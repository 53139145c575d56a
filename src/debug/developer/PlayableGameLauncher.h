#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace plyfold::devtools {

// Lets a test scene run a developer component inside the playable game: at start it keeps its
// own object and the targets through scene loads, starts the game from its first scene, and
// switches the targets on once the main scene's start-up has finished and settled (so their
// Start runs in the game as it stands then). The game's own screens (the HUD and whatever popup
// the start-up opened) are put away first, so that the targets show alone.
class PlayableGameLauncher : public engine::Component {
public:
    std::string firstScene = "InitScene";
    std::vector<engine::Ref<engine::GameObject>> targets;
    // Real seconds after the main scene is playable, for the start-up's popups to open.
    float settleSeconds = 1.5f;
    bool hideGameScreens = true;

    template <class V>
    void Fields(V& v) {
        v.Field("firstScene", firstScene);
        v.Field("targets", targets);
        v.Field("settleSeconds", settleSeconds);
        v.Field("hideGameScreens", hideGameScreens);
    }

    bool launched() const { return launched_; }

protected:
    void Start() override;
    void Update() override;

private:
    bool launched_ = false;
    double playableSince_ = -1.0;
};

}  // namespace plyfold::devtools
