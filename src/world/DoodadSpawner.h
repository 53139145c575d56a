#pragma once

#include "engine/assets/SceneReferences.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace plyfold {

// Spawns ambient doodads from its templates every `interval` seconds while fewer than `max` are
// live, once the main scene is initialised and the first evolution's tutorial is done. A doodad
// stays live until its object is deactivated.
class DoodadSpawner : public engine::Component {
public:
    enum class DoodadSpawnType : int { Air = 0, Ground = 1 };

    DoodadSpawnType spawnType = DoodadSpawnType::Air;
    std::vector<engine::AssetRef<engine::ObjectTemplate>> templates;
    float interval = 10;
    int max = 3;
    // The live doodads, in spawn order.
    std::vector<engine::Ref<engine::GameObject>> activeList;

    // One doodad now, whatever the count; none when there is no template or no place for it.
    engine::GameObject* Spawn();
    // Where the next doodad goes; none when the spawn type needs an island and there is none.
    std::optional<glm::vec3> GetSpawnPosition() const;
    // True once the spawner ticks.
    bool ticking() const { return ticking_; }

    template <class V>
    void Fields(V& v) {
        v.Field("spawnType", spawnType);
        v.Field("templates", templates);
        v.Field("interval", interval);
        v.Field("max", max);
    }

protected:
    void Start() override;
    void Teardown() override;

private:
    void WaitForTutorial();
    void StartTicking();
    void Tick();
    void Drop(engine::GameObject* doodad);

    bool ticking_ = false;
    engine::rx::CompositeDisposable subscriptions_;
};

}  // namespace plyfold
