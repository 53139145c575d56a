/*
 * Keeps one pool of reusable copies per template and moves copies between free and handed out.
 * WarmPool builds an entry and passes it to Add, whose pool makes its copies through
 * InstantiateTemplate. Spawn takes a live copy, places and activates it and records its id in
 * instanceLookup_; ReleaseObject needs that record to find the pool again. Requests for spare
 * copies wait in preloadQueue, which a single routine empties.
 */
#include "app/ObjectPoolManager.h"

#include "app/IPoolableObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace plyfold {
namespace {

// The hooks of the copy's own object, not of its children.
template <class F>
void ForEachPoolable(engine::GameObject* go, F&& f) {
    // Null when the template gave no copy; there are no hooks to run then.
    if (!go) return;
    for (IPoolableObject* p : go->GetComponents<IPoolableObject>()) f(*p);
}

}  // namespace

void ObjectPoolManager::OnCreated() {
    Singleton::OnCreated();
    // Made straight in the manager's own scene.
    root = engine::GameObject::Create("ObjectPool", gameObject()->scene());
}

// Keyed by address, which cannot pass to another template because the entry holds a shared pointer
// to this one.
ObjectPoolManager::TemplateEntry* ObjectPoolManager::Find(const std::shared_ptr<engine::ObjectTemplate>& t) const {
    auto it = byObjectTemplate_.find(t.get());
    return it == byObjectTemplate_.end() ? nullptr : it->second;
}

ObjectPoolManager::TemplateEntry* ObjectPoolManager::Find(engine::GameObject* t) const {
    if (!t) return nullptr;
    auto it = byTemplateObject_.find(t->GetInstanceID());
    return it == byTemplateObject_.end() ? nullptr : it->second;
}

std::shared_ptr<ObjectPoolManager::Pool> ObjectPoolManager::PoolOf(const std::shared_ptr<engine::ObjectTemplate>& t) const {
    TemplateEntry* e = Find(t);
    return e ? e->pool : nullptr;
}

std::shared_ptr<ObjectPoolManager::Pool> ObjectPoolManager::PoolOf(engine::GameObject* t) const {
    TemplateEntry* e = Find(t);
    return e ? e->pool : nullptr;
}

// The factory behind each pool. OnEnterPool runs on a new copy too, so it starts out in the same
// state as one given back. When neither source can be copied, the pool gets an empty reference.
ObjectPoolManager::Item ObjectPoolManager::InstantiateTemplate(TemplateEntry& entry) {
    engine::Transform* parent = root ? &root->transform() : nullptr;
    engine::GameObject* copy = nullptr;
    if (entry.inactiveTemplate)
        copy = engine::Instantiate(*entry.inactiveTemplate, parent);
    else if (entry.templateObject)
        copy = engine::Instantiate(entry.templateObject.get(), parent);
    // Remembered for good, so that ReleaseObject can tell a copy that is already free from an
    // object no pool made.
    if (copy) pooledCopies_.insert(copy->GetInstanceID());
    ForEachPoolable(copy, [](IPoolableObject& p) { p.OnEnterPool(); });
    return Item(copy);
}

ObjectPoolManager::TemplateEntry& ObjectPoolManager::Add(std::shared_ptr<TemplateEntry> entry, int size) {
    // Taken before the move empties the pointer. It stays valid because templateLookup_ owns the
    // entry and never drops it.
    TemplateEntry* raw = entry.get();
    templateLookup_.push_back(std::move(entry));
    if (raw->objectTemplate)
        byObjectTemplate_[raw->objectTemplate.get()] = raw;
    else
        byTemplateObject_[raw->templateObject->GetInstanceID()] = raw;
    // The pool's constructor calls the factory `size` times at once, so the entry's template must
    // be set before this line. Capturing the raw pointer also avoids an ownership cycle between
    // entry and pool.
    raw->pool = std::make_shared<Pool>([this, raw] { return InstantiateTemplate(*raw); }, size);
    return *raw;
}

void ObjectPoolManager::WarmPool(const std::shared_ptr<engine::ObjectTemplate>& objectTemplate, int size) {
    if (!objectTemplate || Find(objectTemplate)) return;
    auto entry = std::make_shared<TemplateEntry>();
    entry->name = objectTemplate->name();
    entry->objectTemplate = objectTemplate;
    // A copy of the data, so the caller's template keeps its own active state. Just the roots,
    // with a parent below 0, are switched off; children keep their flags.
    engine::SceneData data = objectTemplate->data();
    for (auto& object : data.objects)
        if (object.parent < 0) object.active = false;
    entry->inactiveTemplate = std::make_shared<engine::ObjectTemplate>(objectTemplate->name(), std::move(data));
    Add(std::move(entry), size);
}

void ObjectPoolManager::WarmPool(engine::GameObject* templateObject, int size) {
    if (!templateObject || templateObject->IsDestroyed() || Find(templateObject)) return;
    templateObject->SetActive(false);  // so that every copy starts inactive
    auto entry = std::make_shared<TemplateEntry>();
    entry->name = templateObject->name();
    entry->templateObject = templateObject;
    Add(std::move(entry), size);
}

// Takes copies until a live one turns up. Each dead one met stays marked as used, so the free ones
// run out and the pool has to grow, which ends the loop either way.
engine::GameObject* ObjectPoolManager::Spawn(TemplateEntry& entry, glm::vec3 position, glm::quat rotation,
                                             int ensurePoolSize) {
    Pool& pool = *entry.pool;
    Item copy;
    for (;;) {
        // With 3 made and all in use, GetItem makes a fourth; 4 > 3 then shows that a dead result
        // came from the template itself, not from an old copy.
        const int before = pool.Count();
        copy = pool.GetItem();
        if (copy.alive()) break;
        // A free copy destroyed from outside stays taken for good; a template that gives no copy
        // at all ends the search.
        if (pool.Count() > before) return nullptr;
    }
    // Placed while still inactive, so that anything activation sets off finds the final position.
    copy->transform().SetPositionAndRotation(position, rotation);
    copy->SetActive(true);
    // Recorded before the hooks run, so that a hook which gives the copy straight back is
    // recognised.
    instanceLookup_[copy->GetInstanceID()] = entry.pool;
    ForEachPoolable(copy.get(), [](IPoolableObject& p) { p.OnExitPool(); });
    // Comes after the take, so the copy just handed out does not count as free. A target below 1,
    // such as the default 0, asks for nothing.
    EnsurePoolSize(entry.pool, ensurePoolSize);
    return copy.get();
}

engine::GameObject* ObjectPoolManager::SpawnObject(const std::shared_ptr<engine::ObjectTemplate>& objectTemplate,
                                                   int ensurePoolSize) {
    // The quaternion is given w first, so this is no rotation.
    return SpawnObject(objectTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), ensurePoolSize);
}

engine::GameObject* ObjectPoolManager::SpawnObject(const std::shared_ptr<engine::ObjectTemplate>& objectTemplate,
                                                   glm::vec3 position, glm::quat rotation, int ensurePoolSize) {
    if (!objectTemplate) return nullptr;
    if (!Find(objectTemplate)) WarmPool(objectTemplate, 1);
    return Spawn(*Find(objectTemplate), position, rotation, ensurePoolSize);
}

engine::GameObject* ObjectPoolManager::SpawnObject(engine::GameObject* templateObject, int ensurePoolSize) {
    return SpawnObject(templateObject, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), ensurePoolSize);
}

engine::GameObject* ObjectPoolManager::SpawnObject(engine::GameObject* templateObject, glm::vec3 position,
                                                   glm::quat rotation, int ensurePoolSize) {
    if (!templateObject) return nullptr;
    if (!Find(templateObject)) WarmPool(templateObject, 1);
    // Looked up again because WarmPool refuses a destroyed object, which leaves no entry.
    TemplateEntry* entry = Find(templateObject);
    return entry ? Spawn(*entry, position, rotation, ensurePoolSize) : nullptr;
}

// A copy listed in instanceLookup_ goes back to its pool, one known only to pooledCopies_ is left
// alone, and anything else is destroyed.
void ObjectPoolManager::ReleaseObject(engine::GameObject* copy) {
    if (!copy) return;
    auto it = instanceLookup_.find(copy->GetInstanceID());
    if (it == instanceLookup_.end()) {
        if (pooledCopies_.count(copy->GetInstanceID())) {
            engine::Log::Warning("[ObjectPoolManager] " + copy->name() + " was given back already; ignored");
            return;
        }
        engine::Destroy(copy);
        return;
    }
    std::shared_ptr<Pool> pool = it->second;
    // The hooks run while the copy is still active and counted as used; only afterwards can the
    // pool hand it out again.
    ForEachPoolable(copy, [](IPoolableObject& p) { p.OnEnterPool(); });
    pool->ReleaseItem(Item(copy));
    instanceLookup_.erase(it);
    copy->SetActive(false);
}

void ObjectPoolManager::EnsurePoolSize(const std::shared_ptr<Pool>& pool, int target) {
    if (target < 1 || !pool) return;
    // Queued even while the routine runs, since its loop picks up requests added meanwhile.
    preloadQueue.push_back({pool, target});
    if (!ensurePoolSizeRoutine || !engine::RoutineRunner::Current().IsRunning(ensurePoolSizeRoutine)) {
        ensurePoolSizeRoutine = StartRoutine(EnsurePoolSizeRoutine());
        // If the routine finishes inside StartRoutine, its own reset comes before the assignment
        // above, so the finished handle is cleared here.
        if (!engine::RoutineRunner::Current().IsRunning(ensurePoolSizeRoutine)) ensurePoolSizeRoutine = {};
    }
}

void ObjectPoolManager::EnsurePoolSize(const std::shared_ptr<engine::ObjectTemplate>& objectTemplate, int target) {
    if (!objectTemplate) return;
    if (!Find(objectTemplate)) WarmPool(objectTemplate, 1);
    EnsurePoolSize(Find(objectTemplate)->pool, target);
}

void ObjectPoolManager::EnsurePoolSize(engine::GameObject* templateObject, int target) {
    if (!templateObject) return;
    if (!Find(templateObject)) WarmPool(templateObject, 1);
    if (TemplateEntry* entry = Find(templateObject)) EnsurePoolSize(entry->pool, target);
}

engine::Routine ObjectPoolManager::EnsurePoolSizeRoutine() {
    while (!preloadQueue.empty()) {
        // The request's shared pointer keeps the pool alive across the waits below.
        PreloadData request = preloadQueue.front();
        preloadQueue.pop_front();
        Pool& pool = *request.pool;
        // Free copies: 5 made with 3 in use leaves 2.
        const int available = pool.Count() - pool.CountUsedItems();
        if (available >= request.target) continue;
        // Stays 0 when preloadCountPerSecond is not positive, and the whole request is then made
        // without waiting a frame.
        int frameWait = 0;
        if (preloadCountPerSecond > 0) frameWait = std::min(1, engine::Time::targetFrameRate() / preloadCountPerSecond);
        int createdCount = 0;
        // Taken copies are held until the end, because GetItem makes a new one only when none is
        // free. From 1 made and 1 used, a target of 2 takes the pool to 2/2 and then 3/3, and
        // giving both back leaves 2 free.
        std::vector<Item> created;
        while (available + createdCount < request.target) {
            Item item = pool.GetItem();
            if (item)
                if (auto poolables = item->GetComponents<IPoolableObject>(); !poolables.empty())
                    poolables.front()->OnPreloaded();
            created.push_back(item);
            // Counted whenever no free copy is left after the take, the last free one included.
            if (pool.Count() == pool.CountUsedItems()) {
                ++createdCount;
                if (preloadCountPerSecond > 0)
                    for (int i = 0; i < frameWait; ++i) co_yield nullptr;
            }
        }
        // Straight to the pool: these copies were never activated or recorded as spawned, so no
        // enter hook is due.
        for (const Item& item : created) pool.ReleaseItem(item);
    }
    // Cleared while the routine is still ending, so that the next request starts a new one.
    ensurePoolSizeRoutine = {};
}

void ObjectPoolManager::PrintStatus() {
    // Writes used/made, for example "2/5" for two copies out of five.
    for (const auto& entry : templateLookup_)
        engine::Log::Info("[ObjectPoolManager] " + entry->name + " " + std::to_string(entry->pool->CountUsedItems()) +
                          "/" + std::to_string(entry->pool->Count()));
}

}  // namespace plyfold
