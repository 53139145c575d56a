#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace plyfold {

// Copies one camera's lens, layers, background and pose onto others (the photo capture uses the
// static form to line its camera up with the world's).
class CameraSynchronizer : public engine::Component {
public:
    engine::Ref<engine::Camera> source;
    std::vector<engine::Ref<engine::Camera>> targets;
    bool synchronizeOnStart = false;
    bool synchronizeAfterUpdate = false;

    void Synchronize();
    static void Synchronize(engine::Camera& cam, const engine::Camera& source);

    template <class V>
    void Fields(V& v) {
        v.Field("source", source);
        v.Field("targets", targets);
        v.Field("synchronizeOnStart", synchronizeOnStart);
        v.Field("synchronizeAfterUpdate", synchronizeAfterUpdate);
    }

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace plyfold
