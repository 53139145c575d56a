#pragma once

#include "engine/scene/Ref.h"
#include "screens/TemplatedView.h"

namespace engine {
class Image;
}

namespace plyfold {

class HabitatCoinGeneratorPanel;
class HabitatUnlockPanel;
class InGameItemCollectPanel;

// The world-anchored HUD layer: markers over the world, one page per kind, each from its own
// page template.
class GameView : public TemplatedView {
public:
    static constexpr int HABITAT_UNLOCK = 0;
    static constexpr int HABITAT_COIN = 1;
    static constexpr int ITEM_COLLECT = 2;

    // Tinted by the rain.
    engine::Ref<engine::Image> topOverlay;
    engine::Ref<engine::Image> bottomOverlay;

    // The pages as their own classes; none when a page is missing or of another class.
    plyfold::HabitatUnlockPanel* GetHabitatUnlockPanel() const;
    plyfold::HabitatCoinGeneratorPanel* GetHabitatCoinGeneratorPanel() const;
    plyfold::InGameItemCollectPanel* GetInGameItemCollectPanel() const;

    template <class V>
    void Fields(V& v) {
        TemplatedView::Fields(v);
        v.Field("topOverlay", topOverlay);
        v.Field("bottomOverlay", bottomOverlay);
    }
};

}  // namespace plyfold
