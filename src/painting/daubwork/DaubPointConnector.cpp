/*
 * Turns the raw points of a stroke into evenly spaced hits and passes them to the hit cache. A
 * submission with an owner is looked up among the live links, and the link's position marks how
 * far the stroke has been emitted, which can lag behind the newest point. Breaking the hits moves
 * the link to a pool for a later stroke, so an owner that submits again starts afresh. Without a
 * hit cache nothing is sent, yet the links still advance.
 */
#include "painting/daubwork/DaubPointConnector.h"

#include "painting/daubwork/DaubHitCache.h"

#include <algorithm>
#include <cmath>

namespace plyfold {

DaubPointConnector::Link* DaubPointConnector::Find(const void* owner) {
    for (auto& l : links_)
        if (l->Owner == owner) return l.get();
    return nullptr;
}

void DaubPointConnector::Forward(engine::GameObject* object, bool preview, int priority, float pressure,
                                 const glm::vec3& from, const glm::vec3& to, bool line, const glm::quat& rotation,
                                 const DaubHit& hit) {
    if (!hitCache) return;
    if (line) hitCache->InvokeLine(object, preview, priority, pressure, from, to, rotation, hit);
    else hitCache->InvokePoint(object, preview, priority, pressure, to, rotation, hit);
}

void DaubPointConnector::SubmitPoint(engine::GameObject* object, bool preview, int priority, float pressure,
                                     const glm::vec3& position, const glm::quat& rotation, const void* owner,
                                     const DaubHit& hit) {
    // Without an owner there is no stroke to continue, so the point goes out alone and leaves no
    // link behind.
    if (!owner) {
        Forward(object, preview, priority, pressure, position, position, false, rotation, hit);
        return;
    }
    Link* link = Find(owner);
    if (!link) {
        std::unique_ptr<Link> made;
        if (!pool_.empty()) {
            // A pooled link still carries its former stroke's values, which is why it is reset as
            // a whole before the new owner is written.
            made = std::move(pool_.back());
            pool_.pop_back();
        } else {
            made = std::make_unique<Link>();
        }
        *made = Link{};
        made->Owner = owner;
        link = made.get();
        links_.push_back(std::move(made));
        Forward(object, preview, priority, pressure, position, position, false, rotation, hit);
        link->Position = position;
        link->Preview = preview;
    } else if (hitSpacing <= 0.0f || preview) {
        // With no spacing, or for a preview, the submission yields exactly one hit at the new
        // position, and the link catches up fully.
        Forward(object, preview, priority, pressure, link->Position, position, connectHits, rotation, hit);
        link->Position = position;
    } else {
        float distance = glm::distance(link->Position, position);
        // Only whole steps are emitted and the rest waits for the next submission. With spacing 2
        // and a jump of 7, three hits land at 2, 4 and 6, and the last 1 is carried over.
        int steps = std::min(static_cast<int>(std::floor(distance / hitSpacing)), hitLimit);
        for (int i = 0; i < steps; ++i) {
            glm::vec3 from = link->Position;
            glm::vec3 dir = position - from;
            float len = glm::length(dir);
            // Dividing by a zero length would put NaN into the link's position.
            if (len <= 0.0f) break;
            link->Position = from + dir / len * std::min(hitSpacing, len);
            Forward(object, preview, priority, pressure, from, link->Position, connectHits, rotation, hit);
        }
    }
    link->LastPosition = position;
    link->LastPressure = pressure;
    link->LastPriority = priority;
    link->LastRotation = rotation;
    link->hit = hit;
}

void DaubPointConnector::BreakHits(const void* owner) {
    for (size_t i = 0; i < links_.size(); ++i) {
        if (links_[i]->Owner != owner) continue;
        // The link must be moved to the pool before its emptied slot is erased, or the erase would
        // destroy it. An unknown owner changes nothing.
        pool_.push_back(std::move(links_[i]));
        links_.erase(links_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

}  // namespace plyfold
