/*
 * Fits each active child model into a reference box by measuring its renderers at unit scale, then
 * scaling it evenly and placing it by the box's transform. The measurements also go into a
 * BoxCollider on the child.
 */
#include "animals/AutoAjustModelScale.h"

#include "engine/core/Log.h"
#include "engine/render/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace plyfold {

void AutoAjustModelScale::AjustModelScale() {
    engine::BoxCollider* reference = refBounds.get();
    if (!reference) return;
    const glm::vec3 refSize = reference->size() * reference->transform().localScale();
    const std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children) {
        engine::GameObject* c = child->gameObject();
        if (!c->activeSelf()) continue;
        // Scale and position are reset before measuring, so running the method again starts from
        // the same state and does not multiply the previous scale into the new one.
        child->set_localScale(glm::vec3(1.0f));
        child->set_localPosition(glm::vec3(0.0f));
        // The box starts from the first renderer, not from the origin: a model standing away from
        // its pivot would otherwise be measured as far larger than it is.
        engine::Bounds b = engine::Bounds::Empty();
        for (engine::MeshRenderer* renderer : c->GetComponentsInChildren<engine::MeshRenderer>()) {
            engine::Log::Info(c->name() + " " + renderer->gameObject()->name());
            b.Encapsulate(renderer->bounds());
        }
        if (b.IsEmpty()) continue;
        engine::BoxCollider* box = c->GetComponent<engine::BoxCollider>();
        // A collider already there is reused, so repeated runs do not pile up boxes.
        if (!box) box = c->AddComponent<engine::BoxCollider>();
        box->set_size(b.size());
        box->set_center(b.center);
        // The smallest ratio wins, so the model fits on every axis; flat axes are skipped to avoid
        // dividing by zero. With a reference of (2, 3, 2) and a model of (4, 4, 1) the ratios are
        // 0.5, 0.75 and 2, so f is 0.5, and a scaleFactor of 0.8 gives a scale of 0.4.
        float f = std::numeric_limits<float>::infinity();
        for (int axis = 0; axis < 3; ++axis)
            if (b.size()[axis] > 0) f = std::min(f, refSize[axis] / b.size()[axis]);
        // A model flat in every axis has nothing to fit.
        if (!std::isfinite(f)) continue;
        const float scale = f * scaleFactor;
        child->set_localScale(glm::vec3(scale));
        engine::Log::Info(std::to_string(refSize.y) + " ," + std::to_string(b.size().y * scale) + " ");
        const glm::vec3 p = child->localPosition();
        child->set_localPosition(
            glm::vec3(p.x, reference->transform().localPosition().y - 0.5f * b.size().y * scale, p.z));
        child->set_localRotation(reference->transform().localRotation());
    }
}

}  // namespace plyfold
