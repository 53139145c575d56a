#pragma once

#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <string>

namespace plyfold {

// Keeps the appearance record of `renderId` applied to `target`: once when it starts and again
// whenever the record is reported changed. This form follows the record; painting the model with
// it is the painting modes' work.
class PlyfoldRenderingSetup : public engine::Component {
public:
    std::string renderId;
    engine::Ref<engine::GameObject> target;
    // How often the record has been applied since the component started or was set up again.
    int appliedCount = 0;

    // Points the component at another instance: a pooled animal taken again reuses its one
    // component instead of gaining another that would repaint it with the old look.
    void Setup(const std::string& id, engine::GameObject* targetObject);

protected:
    void Start() override;
    void Teardown() override;

private:
    void Apply();
    engine::rx::Disposable changed_;
    bool started_ = false;
};

}  // namespace plyfold
