#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/SceneData.h"

#include <map>
#include <memory>
#include <span>
#include <string>

namespace engine {

class GameObject;
class Transform;

// A stored tree of scene objects with their components, copied into the scene by Instantiate.
// Its bytes are the scene-file form (SceneData). Asset paths its fields name are resolved at the
// first copy and kept for the later ones.
class ObjectTemplate final : public Asset {
public:
    ObjectTemplate(std::string name, SceneData data) : Asset(std::move(name)), data_(std::move(data)) {}
    // nullptr (and a warning) for bytes that are not the scene-file form.
    static std::shared_ptr<ObjectTemplate> Parse(std::string name, std::span<const uint8_t> bytes);

    std::string AssetTypeName() const override { return "ObjectTemplate"; }
    const SceneData& data() const { return data_; }
    std::map<std::string, AssetPtr>& assetCache() const { return assetCache_; }

protected:
    void FreeData() override {
        data_ = SceneData();
        assetCache_.clear();
    }

private:
    SceneData data_;
    mutable std::map<std::string, AssetPtr> assetCache_;
};

// A fresh copy of the template's objects and components (its first root; a template holds one
// root as a rule), under `parent` with the stored local values, else in the active scene. The
// copy's creation hooks run when it is active, after the whole copy exists.
GameObject* Instantiate(const ObjectTemplate& original, Transform* parent = nullptr);
// A deep copy of a live object, its children and its registered components; references inside
// the copied tree point at the copy, references outside it stay.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);

}  // namespace engine
