#pragma once

#include "engine/model/GltfLibrary.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace plyfold::modelgen {

// Assembles a glTF document with all its data in one buffer: nodes, materials, meshes, skins
// and animations, then writes it as .glb bytes or as .gltf text with the buffer embedded.
// Scene roots are the nodes added without a parent, in order. Output is byte-for-byte
// reproducible for the same calls.
class GltfBuilder {
public:
    struct Primitive {
        std::vector<glm::vec3> positions;
        std::vector<glm::vec3> normals;
        std::vector<glm::vec4> colors;
        std::vector<glm::vec2> uv0;
        std::vector<glm::vec2> uv1;
        std::vector<std::array<uint16_t, 4>> joints;
        std::vector<glm::vec4> weights;
        // A second set of joint influences (JOINTS_1/WEIGHTS_1).
        std::vector<std::array<uint16_t, 4>> joints1;
        std::vector<glm::vec4> weights1;
        std::vector<uint32_t> indices;
        int material = -1;
    };
    struct Track {
        int node = -1;
        std::string path;  // "translation", "rotation" (xyzw) or "scale"
        std::string interpolation = "LINEAR";
        std::vector<float> times;
        std::vector<glm::vec4> values;  // three per key for "CUBICSPLINE": in-tangent, value, out-tangent
    };

    GltfBuilder();

    int AddNode(const std::string& name, int parent = -1, const glm::vec3& translation = glm::vec3(0.0f),
                const glm::quat& rotation = glm::quat(1, 0, 0, 0), const glm::vec3& scale = glm::vec3(1.0f));
    int AddMaterial(const std::string& name, const glm::vec4& baseColor, const std::string& alphaMode = "OPAQUE",
                    double alphaCutoff = 0.5, bool doubleSided = false);
    int AddMesh(const std::string& name, const std::vector<Primitive>& primitives);
    // An encoded image (PNG or JPEG) kept in the buffer.
    int AddImage(const std::string& name, const std::vector<uint8_t>& encoded, const std::string& mimeType = "image/png");
    // The sampler's filters and wraps are the glTF numbers (TINYGLTF_TEXTURE_FILTER_*, _WRAP_*).
    int AddSampler(int magFilter, int minFilter, int wrapS, int wrapT);
    int AddTexture(int image, int sampler = -1);
    void SetBaseColorTexture(int material, int texture, int texCoord = 0);
    // Inverse bind matrices from the joints' placement as added (the rest pose).
    int AddSkin(const std::string& name, const std::vector<int>& joints, int skeleton);
    void AttachMesh(int node, int mesh, int skin = -1);
    int AddAnimation(const std::string& name, const std::vector<Track>& tracks, tinygltf::Value extras = {});
    void SetSceneExtras(tinygltf::Value extras);

    // The node's world matrix in the rest pose.
    glm::mat4 GlobalMatrix(int node) const;
    tinygltf::Model& document() { return doc_; }

    std::vector<uint8_t> Glb() const;
    std::string Gltf() const;

    // Extras values.
    static tinygltf::Value Object(std::vector<std::pair<std::string, tinygltf::Value>> members);
    static tinygltf::Value Array(std::vector<tinygltf::Value> items);
    static tinygltf::Value Text(std::string text) { return tinygltf::Value(std::move(text)); }
    static tinygltf::Value Number(double number) { return tinygltf::Value(number); }
    static tinygltf::Value Flag(bool flag) { return tinygltf::Value(flag); }

private:
    int AddView(const void* data, size_t bytes, int target);
    int AddFloats(const float* data, size_t count, int type, bool withBounds, int target = 0);
    int AddIndices(const std::vector<uint32_t>& indices);
    tinygltf::Model Finished() const;

    tinygltf::Model doc_;
    std::vector<unsigned char> bin_;
    std::vector<int> parents_;
};

}  // namespace plyfold::modelgen
