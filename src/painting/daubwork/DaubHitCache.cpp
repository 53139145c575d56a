/*
 * Delivers each paint hit to the components under a tool object that can handle its kind. An
 * Invoke call first makes sure the receivers are collected, then draws one seed and passes it with
 * the hit to each receiver in the matching list. The lists hold plain pointers that this class
 * does not own, so Clear must be called when receivers come or go.
 */
#include "painting/daubwork/DaubHitCache.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "painting/daubwork/DaubHelper.h"
#include "painting/daubwork/IDaubHitCoord.h"
#include "painting/daubwork/IDaubHitLine.h"
#include "painting/daubwork/IDaubHitPoint.h"
#include "painting/daubwork/IDaubHitQuad.h"
#include "painting/daubwork/IDaubHitTriangle.h"

namespace plyfold {

// The mask drops the top bit of the 32-bit draw, so the seed is never negative.
int DaubHitCache::NewSeed() { return static_cast<int>(DaubHelper::Random()() & 0x7fffffff); }

void DaubHitCache::Cache(engine::GameObject* object) {
    // Once filled, the lists stay tied to the first object; passing another one has no effect
    // until Clear. A null object leaves the flag down, so a later call can still collect.
    if (cached_ || !object) return;
    cached_ = true;
    // Clear merely lowers the flag, so the old pointers are dropped here, before the new search.
    points_.clear();
    lines_.clear();
    triangles_.clear();
    quads_.clear();
    coords_.clear();
    for (engine::Component* c : object->GetComponentsInChildren<engine::Component>(true)) {
        // The tests are independent, so a component that handles several kinds of hit lands in
        // several lists and receiverCount counts it once for each.
        if (auto* p = dynamic_cast<IDaubHitPoint*>(c)) points_.push_back(p);
        if (auto* l = dynamic_cast<IDaubHitLine*>(c)) lines_.push_back(l);
        if (auto* t = dynamic_cast<IDaubHitTriangle*>(c)) triangles_.push_back(t);
        if (auto* q = dynamic_cast<IDaubHitQuad*>(c)) quads_.push_back(q);
        if (auto* u = dynamic_cast<IDaubHitCoord*>(c)) coords_.push_back(u);
    }
}

void DaubHitCache::InvokePoint(engine::GameObject* object, bool preview, int priority, float pressure,
                               const glm::vec3& position, const glm::quat& rotation, const DaubHit& hit) {
    Cache(object);
    int seed = NewSeed();
    // Receivers of one hit share the seed, so those that seed the generator with it draw the same
    // random values. A handler must not call Clear and then invoke this cache again from inside
    // the loop, as that would refill the list being walked.
    for (auto* r : points_) r->HandleHitPoint(preview, priority, pressure, seed, position, rotation, hit);
}

void DaubHitCache::InvokeLine(engine::GameObject* object, bool preview, int priority, float pressure,
                              const glm::vec3& position, const glm::vec3& endPosition, const glm::quat& rotation,
                              const DaubHit& hit) {
    Cache(object);
    int seed = NewSeed();
    // Just line receivers are told; a line is not broken down into points for the others.
    for (auto* r : lines_) r->HandleHitLine(preview, priority, pressure, seed, position, endPosition, rotation, hit);
}

void DaubHitCache::InvokeTriangle(engine::GameObject* object, bool preview, int priority, float pressure,
                                  const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                  const glm::quat& rotation, const DaubHit& hit) {
    Cache(object);
    int seed = NewSeed();
    for (auto* r : triangles_) r->HandleHitTriangle(preview, priority, pressure, seed, a, b, c, rotation, hit);
}

void DaubHitCache::InvokeQuad(engine::GameObject* object, bool preview, int priority, float pressure,
                              const glm::vec3& position, const glm::vec3& endPosition, const glm::vec3& position2,
                              const glm::vec3& endPosition2, const glm::quat& rotation, const DaubHit& hit) {
    Cache(object);
    int seed = NewSeed();
    for (auto* r : quads_)
        r->HandleHitQuad(preview, priority, pressure, seed, position, endPosition, position2, endPosition2, rotation,
                         hit);
}

void DaubHitCache::InvokeCoord(engine::GameObject* object, bool preview, int priority, float pressure,
                               const DaubHit& hit, const glm::quat& rotation) {
    Cache(object);
    int seed = NewSeed();
    // No position is passed on, since the place to paint lies in the UVs of the hit.
    for (auto* r : coords_) r->HandleHitCoord(preview, priority, pressure, seed, hit, rotation);
}

}  // namespace plyfold
