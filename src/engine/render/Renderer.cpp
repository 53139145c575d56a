/*
 * Keeps the list of enabled renderers, gives each renderer its own material copies on demand and
 * tells listeners when visibility changes. OnEnabled and OnDisabled maintain the list, with
 * listed_ guarding against double entries. ownCopy_ runs beside the material slots and decides
 * whether a slot still has to be copied.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> all;
    return all;
}
}  // namespace

Renderer::~Renderer() {
    // The list holds plain pointers, so a renderer destroyed while still listed has to take itself
    // out.
    if (listed_) {
        auto& all = Registry();
        all.erase(std::remove(all.begin(), all.end(), this), all.end());
    }
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

void Renderer::OnEnabled() {
    if (!listed_) {
        Registry().push_back(this);
        listed_ = true;
    }
}

void Renderer::OnDisabled() {
    if (listed_) {
        auto& all = Registry();
        all.erase(std::remove(all.begin(), all.end(), this), all.end());
        listed_ = false;
    }
    // Listeners hear that a disabled renderer went out of sight, since the pipeline no longer
    // finds it in the list.
    SetVisibleFromCulling(false);
}

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // Whatever is set counts as shared, so the next material() call copies it.
    ownCopy_.assign(materials_.size(), false);
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
    // The flags may be shorter than the slots after a scene file filled them; resizing first keeps
    // index 0 valid below.
    ownCopy_.resize(materials_.size(), false);
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        ownCopy_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        ownCopy_[0] = false;
    }
}

std::shared_ptr<Material> Renderer::material() {
    ownCopy_.resize(materials_.size(), false);
    if (materials_.empty()) return nullptr;
    if (!ownCopy_[0] && materials_[0]) {
        // The copy replaces the shared material in the slot, so later calls return the same object
        // and sharedMaterial() returns it too.
        materials_[0] = std::make_shared<Material>(*materials_[0]);
        materials_[0]->set_name(materials_[0]->name() + " (Instance)");
        ownCopy_[0] = true;
    }
    return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    ownCopy_.resize(materials_.size(), false);
    // Copies slot by slot: slots holding A, null, A end up with two separate copies of A and the
    // null untouched.
    for (size_t i = 0; i < materials_.size(); ++i)
        if (!ownCopy_[i] && materials_[i]) {
            materials_[i] = std::make_shared<Material>(*materials_[i]);
            materials_[i]->set_name(materials_[i]->name() + " (Instance)");
            ownCopy_[i] = true;
        }
    return materials_;
}

int Renderer::AddVisibilityListener(std::function<void(bool visible)> listener) {
    int token = nextToken_++;
    visibilityListeners_.push_back({token, std::move(listener)});
    return token;
}

void Renderer::RemoveVisibilityListener(int token) {
    std::erase_if(visibilityListeners_, [token](const VisibilityListener& l) { return l.token == token; });
}

void Renderer::SetVisibleFromCulling(bool visible) {
    if (visible == visible_) return;
    // Set before the calls, so a listener that asks isVisible() gets the new value.
    visible_ = visible;
    // A listener may remove itself (or others) while being told: walk a copy.
    auto listeners = visibilityListeners_;
    for (auto& l : listeners) World::Guard("OnVisibilityChanged", this, [&] { l.fn(visible); });
}

}  // namespace engine
