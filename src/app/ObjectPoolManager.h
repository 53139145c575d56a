#pragma once

#include "app/ObjectPool.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/Singleton.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace plyfold {

// The pools of the main scene, one per template: copies of object templates (or of scene objects
// used as templates) are handed out by SpawnObject and given back by ReleaseObject instead of being
// made and destroyed. A copy is either free (inactive, in its pool) or in use (active, handed out).
// Pools are made on demand and never removed; they go with the scene.
class ObjectPoolManager : public Singleton<ObjectPoolManager> {
public:
    using Item = engine::Ref<engine::GameObject>;
    using Pool = ObjectPool<Item>;

    struct PreloadData {
        std::shared_ptr<Pool> pool;
        int target = 0;  // free copies wanted
    };

    // The pools' root object "ObjectPool" in the manager's scene.
    engine::Ref<engine::GameObject> root;
    std::deque<PreloadData> preloadQueue;
    engine::RoutineHandle ensurePoolSizeRoutine;
    // Pacing of the pre-creation routine; -1 when not set.
    int preloadCountPerSecond = -1;

    // Makes the template's pool with `size` copies; nothing when it has one.
    void WarmPool(const std::shared_ptr<engine::ObjectTemplate>& objectTemplate, int size);
    void WarmPool(engine::GameObject* templateObject, int size);

    // An active copy at the origin, or at the world position and rotation given. None when the
    // template cannot be copied.
    engine::GameObject* SpawnObject(const std::shared_ptr<engine::ObjectTemplate>& objectTemplate, int ensurePoolSize = 0);
    engine::GameObject* SpawnObject(const std::shared_ptr<engine::ObjectTemplate>& objectTemplate, glm::vec3 position,
                                    glm::quat rotation, int ensurePoolSize = 0);
    engine::GameObject* SpawnObject(engine::GameObject* templateObject, int ensurePoolSize = 0);
    engine::GameObject* SpawnObject(engine::GameObject* templateObject, glm::vec3 position, glm::quat rotation,
                                    int ensurePoolSize = 0);

    // Gives a copy back (it stays where it is, inactive). A copy that is back already is left as
    // it is (a warning names it): it belongs to its pool, and destroying it would take a free copy
    // out from under the next spawn. Anything that never came from a pool is destroyed instead.
    void ReleaseObject(engine::GameObject* copy);

    // Asks for `target` free copies, made over the coming frames.
    void EnsurePoolSize(const std::shared_ptr<Pool>& pool, int target);
    void EnsurePoolSize(const std::shared_ptr<engine::ObjectTemplate>& objectTemplate, int target);
    void EnsurePoolSize(engine::GameObject* templateObject, int target);

    // One log line per template: its name, the copies in use and the copies made.
    void PrintStatus();

    // The template's pool; nullptr when it has none.
    std::shared_ptr<Pool> PoolOf(const std::shared_ptr<engine::ObjectTemplate>& objectTemplate) const;
    std::shared_ptr<Pool> PoolOf(engine::GameObject* templateObject) const;

protected:
    void OnCreated() override;

private:
    // A template and its pool. An object template is copied through a version of its own whose
    // root is stored inactive, so that every copy starts inactive, as a scene-object template
    // does once it has been made inactive.
    struct TemplateEntry {
        std::string name;
        std::shared_ptr<engine::ObjectTemplate> objectTemplate;
        std::shared_ptr<engine::ObjectTemplate> inactiveTemplate;
        Item templateObject;
        std::shared_ptr<Pool> pool;
    };

    TemplateEntry* Find(const std::shared_ptr<engine::ObjectTemplate>& objectTemplate) const;
    TemplateEntry* Find(engine::GameObject* templateObject) const;
    TemplateEntry& Add(std::shared_ptr<TemplateEntry> entry, int size);
    Item InstantiateTemplate(TemplateEntry& entry);
    engine::GameObject* Spawn(TemplateEntry& entry, glm::vec3 position, glm::quat rotation, int ensurePoolSize);
    engine::Routine EnsurePoolSizeRoutine();

    // In the order the templates got their pools.
    std::vector<std::shared_ptr<TemplateEntry>> templateLookup_;
    std::map<const engine::ObjectTemplate*, TemplateEntry*> byObjectTemplate_;
    std::unordered_map<int, TemplateEntry*> byTemplateObject_;  // by instance id
    // The copies handed out, by instance id.
    std::unordered_map<int, std::shared_ptr<Pool>> instanceLookup_;
    // Every copy the pools have made, by instance id (ids are never reused).
    std::unordered_set<int> pooledCopies_;
};

}  // namespace plyfold
