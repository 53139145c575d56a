#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Bounds.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;
class AnimatorController;
class GameObject;
class Material;
class Mesh;
class Texture2D;
class Transform;

// A model read from a glTF file: a hierarchy of named nodes (the world's markers are nodes),
// meshes with one material slot per sub-mesh, skins, materials, textures, animation clips and
// the animator controller that plays them. Instantiate builds the scene objects: a root object
// named like the model, with an Animator when the model has clips, and one object per node
// below it carrying a MeshFilter and MeshRenderer, or a SkinnedMeshRenderer.
//
// The stored type name is "Model"; built-in resources and bundles load .glb and .gltf files as
// models (docs/content.md).
class Model final : public Asset {
public:
    struct Node {
        std::string name;
        int parent = -1;
        std::vector<int> children;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        int mesh = -1;  // index into meshes()
    };
    // A mesh as the nodes use it: the geometry, the material of each sub-mesh, and for a skinned
    // mesh its skin.
    struct MeshSlot {
        std::shared_ptr<Mesh> mesh;
        std::vector<std::shared_ptr<Material>> materials;
        int skin = -1;
        // For a skinned mesh: the rest pose in the space of the skin's root joint, with room for
        // the motion (what culling tests).
        Bounds localBounds = Bounds::Empty();
    };
    struct Skin {
        std::string name;
        std::vector<int> joints;  // nodes, in the order of the mesh's bind poses
        int rootJoint = -1;
    };

    // Reads a file the model names by a relative path (its external buffers and images); none
    // when there is no such file. Only the model's own folder or bundle answers.
    using RelatedFileReader = std::function<std::optional<std::vector<uint8_t>>(const std::string& relativePath)>;

    // Everything a model holds, as a reader assembles it.
    struct Contents {
        std::vector<Node> nodes;
        std::vector<int> roots;
        std::vector<MeshSlot> meshes;
        std::vector<Skin> skins;
        std::vector<std::shared_ptr<Material>> materials;
        std::vector<std::shared_ptr<Texture2D>> textures;
        std::shared_ptr<AnimatorController> controller;
    };

    Model(std::string name, Contents contents) : Asset(std::move(name)), c_(std::move(contents)) {}

    // The model in a .glb or .gltf file; throws FormatException naming what is wrong when the
    // bytes are not a sound model (nothing is half loaded).
    static std::shared_ptr<Model> Read(std::string name, std::span<const uint8_t> bytes, const RelatedFileReader& related = {});

    std::string AssetTypeName() const override { return "Model"; }
    std::vector<std::shared_ptr<Asset>> SubAssets() const override;

    const std::vector<Node>& nodes() const { return c_.nodes; }
    // The nodes of the model's scene without a parent, in order.
    const std::vector<int>& roots() const { return c_.roots; }
    const std::vector<MeshSlot>& meshes() const { return c_.meshes; }
    const std::vector<Skin>& skins() const { return c_.skins; }
    const std::vector<std::shared_ptr<Material>>& materials() const { return c_.materials; }
    // The textures the model's materials sample: one per image and way of sampling it. Images no
    // material uses are never decoded, and one that could not be read has none.
    const std::vector<std::shared_ptr<Texture2D>>& textures() const { return c_.textures; }
    const std::vector<std::shared_ptr<AnimationClip>>& clips() const;
    // None when the model has no clips.
    const std::shared_ptr<AnimatorController>& controller() const { return c_.controller; }

    // The first node of that name, -1 when there is none.
    int FindNode(std::string_view name) const { return FindNode(c_.nodes, name); }
    static int FindNode(const std::vector<Node>& nodes, std::string_view name);
    // The path of names from the model's root object down to the node ("Body/Head").
    std::string NodePath(int node) const { return NodePath(c_.nodes, node); }
    static std::string NodePath(const std::vector<Node>& nodes, int node);

    // A new copy of the model's objects under `parent` (else in the active scene), built inactive
    // and activated once complete, so creation hooks see the whole copy.
    GameObject* Instantiate(Transform* parent = nullptr) const;

protected:
    void FreeData() override { c_ = Contents{}; }

private:
    Contents c_;
};

}  // namespace engine
