/*
 * Turns a model's index-linked tables into live scene objects and answers lookups over them. Nodes
 * name their parent, children and mesh by index, and mesh slots name their skin the same way.
 * Instantiate first creates the objects by walking down from the roots, then attaches renderers in
 * a second pass, and activates the root last. It uses the stored indices without range checks, so
 * they must be valid before a Model is constructed.
 */
#include "engine/model/Model.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Texture2D.h"
#include "engine/model/GltfReader.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
// Gives clips() something that outlives the call to return by reference when there is no
// controller.
const std::vector<std::shared_ptr<AnimationClip>> kNoClips;
}

std::shared_ptr<Model> Model::Read(std::string name, std::span<const uint8_t> bytes, const RelatedFileReader& related) {
    return GltfReader::Read(std::move(name), bytes, related);
}

std::vector<std::shared_ptr<Asset>> Model::SubAssets() const {
    std::vector<std::shared_ptr<Asset>> out;
    for (const auto& m : c_.meshes) out.push_back(m.mesh);
    for (const auto& m : c_.materials) out.push_back(m);
    for (const auto& t : c_.textures)
        if (t) out.push_back(t);
    // Clips are reached through the controller, so a model without one lists none.
    if (c_.controller) {
        out.push_back(c_.controller);
        for (const auto& c : c_.controller->clips()) out.push_back(c);
    }
    return out;
}

const std::vector<std::shared_ptr<AnimationClip>>& Model::clips() const { return c_.controller ? c_.controller->clips() : kNoClips; }

int Model::FindNode(const std::vector<Node>& nodes, std::string_view name) {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string Model::NodePath(const std::vector<Node>& nodes, int node) {
    std::string path;
    // Climbs the parent links, putting each name in front: for Head under Body the path is "Head",
    // then "Body/Head". An index out of range gives an empty path, and a cycle of parents would
    // never end.
    for (int n = node; n >= 0 && static_cast<size_t>(n) < nodes.size(); n = nodes[static_cast<size_t>(n)].parent)
        path = path.empty() ? nodes[static_cast<size_t>(n)].name : nodes[static_cast<size_t>(n)].name + "/" + path;
    return path;
}

GameObject* Model::Instantiate(Transform* parent) const {
    Scene* scene = parent ? parent->gameObject()->scene() : World::Current().activeScene();
    GameObject* root = GameObject::Create(name(), scene);
    // Built inactive: no hook runs before the whole copy exists.
    root->SetActive(false);
    std::vector<GameObject*> objects(c_.nodes.size(), nullptr);
    // Parents before children, without recursion.
    std::vector<std::pair<int, Transform*>> pending;
    // Pushed in reverse because the stack pops from the back: roots 0 and 3 go in as 3, 0 and come
    // out as 0, 3. Children are pushed the same way below, which keeps siblings in order.
    for (auto it = c_.roots.rbegin(); it != c_.roots.rend(); ++it) pending.emplace_back(*it, &root->transform());
    while (!pending.empty()) {
        auto [n, under] = pending.back();
        pending.pop_back();
        const Node& node = c_.nodes[static_cast<size_t>(n)];
        GameObject* go = GameObject::Create(node.name, scene);
        go->transform().SetParent(under, false);
        go->transform().set_localPosition(node.position);
        go->transform().set_localRotation(node.rotation);
        go->transform().set_localScale(node.scale);
        // Filed by node index, so joints can be looked up later; nodes not reached from the roots
        // stay null.
        objects[static_cast<size_t>(n)] = go;
        for (auto c = node.children.rbegin(); c != node.children.rend(); ++c) pending.emplace_back(*c, &go->transform());
    }
    // A separate pass, since a joint may be a node created after the mesh that it moves.
    for (size_t n = 0; n < c_.nodes.size(); ++n) {
        GameObject* go = objects[n];
        if (!go || c_.nodes[n].mesh < 0) continue;
        const MeshSlot& slot = c_.meshes[static_cast<size_t>(c_.nodes[n].mesh)];
        if (slot.skin >= 0) {
            const Skin& skin = c_.skins[static_cast<size_t>(slot.skin)];
            auto* smr = go->AddComponent<SkinnedMeshRenderer>();
            smr->set_sharedMesh(slot.mesh);
            smr->set_sharedMaterials(slot.materials);
            std::vector<Transform*> bones;
            bones.reserve(skin.joints.size());
            // A joint without an object still takes a null entry; skipping it would shift later
            // bones against the mesh's bind poses.
            for (int j : skin.joints) bones.push_back(objects[static_cast<size_t>(j)] ? &objects[static_cast<size_t>(j)]->transform() : nullptr);
            smr->set_bones(std::move(bones));
            if (skin.rootJoint >= 0 && objects[static_cast<size_t>(skin.rootJoint)])
                smr->set_rootBone(&objects[static_cast<size_t>(skin.rootJoint)]->transform());
            smr->set_localBounds(slot.localBounds);
        } else {
            go->AddComponent<MeshFilter>()->set_sharedMesh(slot.mesh);
            go->AddComponent<MeshRenderer>()->set_sharedMaterials(slot.materials);
        }
    }
    if (c_.controller) {
        auto* animator = root->AddComponent<Animator>();
        animator->set_controller(c_.controller);
        animator->set_hasAvatar(!c_.skins.empty());
    }
    if (parent) root->transform().SetParent(parent, false);
    // Activation can run hooks that affect the new object, so the result is read back through the
    // Ref, not from the raw pointer.
    Ref<GameObject> alive(root);
    root->SetActive(true);
    return alive.get();
}

}  // namespace engine
