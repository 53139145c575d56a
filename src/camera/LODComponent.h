#pragma once

#include "app/GlobalVar.h"
#include "camera/PlyfoldLODManager.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace plyfold {

// Hides the components of kind T on its object and below while the global level of detail is 0,
// by moving their objects to the layer no camera draws; any other level puts back the layers they
// had when this component was enabled. One layer write per component, no allocation.
template <class T>
class LODComponent : public engine::Component {
public:
    const std::vector<T*>& components() const { return components_; }
    const std::vector<int>& originalLayers() const { return originalLayers_; }

    void OnLODChanged(int level) {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            engine::GameObject* go = components_[i]->gameObject();
            if (!go) continue;
            go->set_layer(level != 0 ? originalLayers_[i] : GlobalVar::Layers::NotRenderingLayer);
        }
    }

protected:
    void OnEnabled() override {
        components_.clear();
        originalLayers_.clear();
        gameObject()->GetComponentsInChildren(components_, true);
        if (components_.empty()) return;
        for (T* c : components_) originalLayers_.push_back(c->gameObject()->layer());
        subscription_.Dispose();
        subscription_ = PlyfoldLODManager::Instance()->lodLevel.Subscribe([this](int level) { OnLODChanged(level); });
    }
    // The renderers keep the layer they last had.
    void OnDisabled() override { subscription_.Dispose(); }
    void Teardown() override { subscription_.Dispose(); }

private:
    std::vector<T*> components_;
    std::vector<int> originalLayers_;
    engine::rx::Disposable subscription_;
};

}  // namespace plyfold
