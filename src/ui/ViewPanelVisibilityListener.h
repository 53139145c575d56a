#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace plyfold {

class ViewPanel;

// Switches scene objects on with its page's completed shows and off with its completed hides.
class ViewPanelVisibilityListener : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> targets;

    void EnableTargets();
    void DisableTargets();

    template <class V>
    void Fields(V& v) {
        v.Field("targets", targets);
    }

protected:
    void Start() override;
    void Teardown() override;

private:
    engine::Ref<ViewPanel> viewPanel_;
    engine::Event<>::Token shownToken_ = 0;
    engine::Event<>::Token hiddenToken_ = 0;
};

}  // namespace plyfold
