/*
 * Collects a glTF document piece by piece and writes it as GLB or as JSON text. Each adding call
 * appends to the document and returns the index that later calls take, so nodes come before the
 * skins, meshes before the nodes they are attached to, and images before textures. Vertex, index,
 * animation and image bytes all pass through AddView into one growing byte array, which becomes a
 * buffer only in Finished. Finished works on a copy, so the builder can be added to after a write.
 */
#include "modelgen/GltfBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstring>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace plyfold::modelgen {

GltfBuilder::GltfBuilder() {
    doc_.asset.version = "2.0";
    doc_.asset.generator = "plyfold modelgen";
    // Scene 0 has to exist from the start, since AddNode and SetSceneExtras index it directly.
    doc_.scenes.emplace_back();
    doc_.defaultScene = 0;
}

int GltfBuilder::AddNode(const std::string& name, int parent, const glm::vec3& t, const glm::quat& r, const glm::vec3& s) {
    tinygltf::Node node;
    node.name = name;
    // Default transforms are left out of the node, and GlobalMatrix reads a missing part as
    // identity. The rotation is stored in glTF order, x, y, z, w, while the glm constructor takes
    // w first.
    if (t != glm::vec3(0.0f)) node.translation = {t.x, t.y, t.z};
    if (r != glm::quat(1, 0, 0, 0)) node.rotation = {r.x, r.y, r.z, r.w};
    if (s != glm::vec3(1.0f)) node.scale = {s.x, s.y, s.z};
    int index = static_cast<int>(doc_.nodes.size());
    doc_.nodes.push_back(std::move(node));
    // Kept in step with the document's nodes, one entry per node, so that GlobalMatrix can walk
    // upwards; glTF itself stores only children. The parent must be an index returned earlier, and
    // a negative one makes the node a scene root.
    parents_.push_back(parent);
    if (parent >= 0)
        doc_.nodes[static_cast<size_t>(parent)].children.push_back(index);
    else
        doc_.scenes[0].nodes.push_back(index);
    return index;
}

int GltfBuilder::AddMaterial(const std::string& name, const glm::vec4& color, const std::string& alphaMode, double cutoff, bool doubleSided) {
    tinygltf::Material m;
    m.name = name;
    m.pbrMetallicRoughness.baseColorFactor = {color.x, color.y, color.z, color.w};
    // No metal and full roughness give a matte, paper-like surface.
    m.pbrMetallicRoughness.metallicFactor = 0.0;
    m.pbrMetallicRoughness.roughnessFactor = 1.0;
    m.alphaMode = alphaMode;
    m.alphaCutoff = cutoff;
    m.doubleSided = doubleSided;
    doc_.materials.push_back(std::move(m));
    return static_cast<int>(doc_.materials.size()) - 1;
}

// Appends raw bytes and describes them with a new view. Each view starts on a multiple of four, as
// float accessors need: after three 16-bit indices at offset 0 the array holds 6 bytes, and the
// next view starts at 8. The padding belongs to no view's length. A target of 0 means none, as for
// images.
int GltfBuilder::AddView(const void* data, size_t bytes, int target) {
    while (bin_.size() % 4 != 0) bin_.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = bin_.size();
    view.byteLength = bytes;
    view.target = target;
    const auto* p = static_cast<const unsigned char*>(data);
    bin_.insert(bin_.end(), p, p + bytes);
    doc_.bufferViews.push_back(view);
    return static_cast<int>(doc_.bufferViews.size()) - 1;
}

// The count is in elements, not floats: 10 elements of VEC3 read 30 floats, or 120 bytes. Bounds
// are kept per component and asked for where glTF demands them, on positions and key times.
int GltfBuilder::AddFloats(const float* data, size_t count, int type, bool withBounds, int target) {
    int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(type));
    tinygltf::Accessor a;
    a.bufferView = AddView(data, count * static_cast<size_t>(components) * sizeof(float), target);
    a.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    a.count = count;
    a.type = type;
    if (withBounds && count > 0) {
        a.minValues.assign(static_cast<size_t>(components), std::numeric_limits<double>::max());
        a.maxValues.assign(static_cast<size_t>(components), std::numeric_limits<double>::lowest());
        for (size_t i = 0; i < count; ++i)
            for (int c = 0; c < components; ++c) {
                double v = data[i * static_cast<size_t>(components) + static_cast<size_t>(c)];
                a.minValues[static_cast<size_t>(c)] = std::min(a.minValues[static_cast<size_t>(c)], v);
                a.maxValues[static_cast<size_t>(c)] = std::max(a.maxValues[static_cast<size_t>(c)], v);
            }
    }
    doc_.accessors.push_back(std::move(a));
    return static_cast<int>(doc_.accessors.size()) - 1;
}

int GltfBuilder::AddIndices(const std::vector<uint32_t>& indices) {
    // The highest index decides the width, not the number of indices: 70000 indices over 300
    // vertices still fit in 16 bits and take half the space.
    uint32_t highest = indices.empty() ? 0 : *std::max_element(indices.begin(), indices.end());
    tinygltf::Accessor a;
    a.count = indices.size();
    a.type = TINYGLTF_TYPE_SCALAR;
    if (highest <= 0xFFFF) {
        std::vector<uint16_t> narrow(indices.begin(), indices.end());
        a.bufferView = AddView(narrow.data(), narrow.size() * 2, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        a.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
    } else {
        a.bufferView = AddView(indices.data(), indices.size() * 4, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        a.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    }
    doc_.accessors.push_back(std::move(a));
    return static_cast<int>(doc_.accessors.size()) - 1;
}

int GltfBuilder::AddMesh(const std::string& name, const std::vector<Primitive>& primitives) {
    tinygltf::Mesh mesh;
    mesh.name = name;
    for (const auto& p : primitives) {
        size_t n = p.positions.size();
        auto check = [&](size_t size, const char* what) {
            // An empty list means the attribute is absent; any other length than that of the
            // positions throws. The checks of a primitive run before any of its data is stored,
            // but earlier primitives of the same call have already added theirs.
            if (size != 0 && size != n) throw std::invalid_argument(name + ": the " + what + " do not match the positions");
        };
        check(p.normals.size(), "normals");
        check(p.colors.size(), "colours");
        check(p.uv0.size(), "texture coordinates");
        check(p.uv1.size(), "second texture coordinates");
        check(p.joints.size(), "joints");
        check(p.weights.size(), "weights");
        check(p.joints1.size(), "second joints");
        check(p.weights1.size(), "second weights");
        tinygltf::Primitive out;
        out.mode = TINYGLTF_MODE_TRIANGLES;
        out.material = p.material;
        constexpr int kVertex = TINYGLTF_TARGET_ARRAY_BUFFER;
        // Every primitive needs at least one position, since the first element is taken for its
        // address. The vectors are read as one run of floats, which relies on glm's tightly packed
        // types.
        out.attributes["POSITION"] = AddFloats(glm::value_ptr(p.positions[0]), n, TINYGLTF_TYPE_VEC3, true, kVertex);
        if (!p.normals.empty()) out.attributes["NORMAL"] = AddFloats(glm::value_ptr(p.normals[0]), n, TINYGLTF_TYPE_VEC3, false, kVertex);
        if (!p.colors.empty()) out.attributes["COLOR_0"] = AddFloats(glm::value_ptr(p.colors[0]), n, TINYGLTF_TYPE_VEC4, false, kVertex);
        if (!p.uv0.empty()) out.attributes["TEXCOORD_0"] = AddFloats(glm::value_ptr(p.uv0[0]), n, TINYGLTF_TYPE_VEC2, false, kVertex);
        if (!p.uv1.empty()) out.attributes["TEXCOORD_1"] = AddFloats(glm::value_ptr(p.uv1[0]), n, TINYGLTF_TYPE_VEC2, false, kVertex);
        // Writes one set of four joints and weights per vertex; the second set lets a vertex
        // follow up to eight joints. The joint numbers are positions in the skin's joint list, not
        // node indices.
        auto influences = [&](const std::vector<std::array<uint16_t, 4>>& joints, const std::vector<glm::vec4>& weights, int set) {
            std::string suffix = "_" + std::to_string(set);
            if (!joints.empty()) {
                tinygltf::Accessor a;
                a.bufferView = AddView(joints.data(), n * sizeof(joints[0]), kVertex);
                a.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
                a.count = n;
                a.type = TINYGLTF_TYPE_VEC4;
                doc_.accessors.push_back(std::move(a));
                out.attributes["JOINTS" + suffix] = static_cast<int>(doc_.accessors.size()) - 1;
            }
            if (!weights.empty()) out.attributes["WEIGHTS" + suffix] = AddFloats(glm::value_ptr(weights[0]), n, TINYGLTF_TYPE_VEC4, false, kVertex);
        };
        influences(p.joints, p.weights, 0);
        influences(p.joints1, p.weights1, 1);
        out.indices = AddIndices(p.indices);
        mesh.primitives.push_back(std::move(out));
    }
    doc_.meshes.push_back(std::move(mesh));
    return static_cast<int>(doc_.meshes.size()) - 1;
}

int GltfBuilder::AddImage(const std::string& name, const std::vector<uint8_t>& encoded, const std::string& mimeType) {
    tinygltf::Image image;
    image.name = name;
    image.mimeType = mimeType;
    // The encoded bytes are stored as given, so the MIME type must match them.
    image.bufferView = AddView(encoded.data(), encoded.size(), 0);
    doc_.images.push_back(std::move(image));
    return static_cast<int>(doc_.images.size()) - 1;
}

int GltfBuilder::AddSampler(int magFilter, int minFilter, int wrapS, int wrapT) {
    tinygltf::Sampler sampler;
    sampler.magFilter = magFilter;
    sampler.minFilter = minFilter;
    sampler.wrapS = wrapS;
    sampler.wrapT = wrapT;
    doc_.samplers.push_back(sampler);
    return static_cast<int>(doc_.samplers.size()) - 1;
}

int GltfBuilder::AddTexture(int image, int sampler) {
    tinygltf::Texture texture;
    texture.source = image;
    texture.sampler = sampler;
    doc_.textures.push_back(texture);
    return static_cast<int>(doc_.textures.size()) - 1;
}

// The last argument picks the coordinate set: 0 reads uv0 and 1 reads uv1 of the primitive.
void GltfBuilder::SetBaseColorTexture(int material, int texture, int texCoord) {
    auto& info = doc_.materials[static_cast<size_t>(material)].pbrMetallicRoughness.baseColorTexture;
    info.index = texture;
    info.texCoord = texCoord;
}

// Multiplies local matrices from the node up to its root, each parent going on the left. A local
// matrix applies scale, then rotation, then translation, so a child at (0, 1, 0) under a parent
// scaled by 2 ends up at (0, 2, 0). The walk ends because a root's parent is negative.
glm::mat4 GltfBuilder::GlobalMatrix(int node) const {
    glm::mat4 m(1.0f);
    for (int n = node; n >= 0; n = parents_[static_cast<size_t>(n)]) {
        const auto& nd = doc_.nodes[static_cast<size_t>(n)];
        glm::mat4 local(1.0f);
        if (nd.translation.size() == 3) local = glm::translate(local, glm::vec3(nd.translation[0], nd.translation[1], nd.translation[2]));
        if (nd.rotation.size() == 4)
            local *= glm::mat4_cast(glm::quat(static_cast<float>(nd.rotation[3]), static_cast<float>(nd.rotation[0]),
                                              static_cast<float>(nd.rotation[1]), static_cast<float>(nd.rotation[2])));
        if (nd.scale.size() == 3) local = glm::scale(local, glm::vec3(nd.scale[0], nd.scale[1], nd.scale[2]));
        m = local * m;
    }
    return m;
}

// Takes the pose the joints have now as the bind pose: a joint at (0, 1, 0) gets a matrix that
// moves vertices down by 1, into the joint's own space. The matrices follow the order of the
// joints, and glm's column order is the one glTF expects.
int GltfBuilder::AddSkin(const std::string& name, const std::vector<int>& joints, int skeleton) {
    std::vector<float> ibm;
    for (int j : joints) {
        glm::mat4 inv = glm::inverse(GlobalMatrix(j));
        ibm.insert(ibm.end(), glm::value_ptr(inv), glm::value_ptr(inv) + 16);
    }
    tinygltf::Skin skin;
    skin.name = name;
    skin.joints = joints;
    skin.skeleton = skeleton;
    skin.inverseBindMatrices = AddFloats(ibm.data(), joints.size(), TINYGLTF_TYPE_MAT4, false);
    doc_.skins.push_back(std::move(skin));
    return static_cast<int>(doc_.skins.size()) - 1;
}

void GltfBuilder::AttachMesh(int node, int mesh, int skin) {
    doc_.nodes[static_cast<size_t>(node)].mesh = mesh;
    // Set on each call, so attaching again replaces both mesh and skin; -1 stands for no skin.
    doc_.nodes[static_cast<size_t>(node)].skin = skin;
}

int GltfBuilder::AddAnimation(const std::string& name, const std::vector<Track>& tracks, tinygltf::Value extras) {
    tinygltf::Animation anim;
    anim.name = name;
    anim.extras = std::move(extras);
    for (const auto& t : tracks) {
        // Only rotations keep the fourth component, written as x, y, z, w; any other path is
        // stored as VEC3 and drops it. Each track gets a sampler and a channel of its own.
        bool rotation = t.path == "rotation";
        std::vector<float> values;
        for (const auto& v : t.values) {
            values.insert(values.end(), {v.x, v.y, v.z});
            if (rotation) values.push_back(v.w);
        }
        tinygltf::AnimationSampler sampler;
        sampler.input = AddFloats(t.times.data(), t.times.size(), TINYGLTF_TYPE_SCALAR, true);
        // The number of values is taken from the track and not compared with the times, as cubic
        // spline tracks hold three values per key.
        sampler.output = AddFloats(values.data(), t.values.size(), rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3, false);
        sampler.interpolation = t.interpolation;
        anim.samplers.push_back(std::move(sampler));
        tinygltf::AnimationChannel channel;
        channel.sampler = static_cast<int>(anim.samplers.size()) - 1;
        channel.target_node = t.node;
        channel.target_path = t.path;
        anim.channels.push_back(std::move(channel));
    }
    doc_.animations.push_back(std::move(anim));
    return static_cast<int>(doc_.animations.size()) - 1;
}

void GltfBuilder::SetSceneExtras(tinygltf::Value extras) { doc_.scenes[0].extras = std::move(extras); }

tinygltf::Model GltfBuilder::Finished() const {
    // The builder's data is buffer 0; buffers a caller added to the document follow it.
    tinygltf::Model doc = doc_;
    if (bin_.empty()) return doc;
    tinygltf::Buffer buffer;
    buffer.data = bin_;
    while (buffer.data.size() % 4 != 0) buffer.data.push_back(0);
    // The views of AddView name buffer 0, and a GLB's binary chunk must be the first buffer, so
    // this one goes in front. A buffer a caller put at index 0 thus comes out at 1, and views into
    // it must count that in; with no builder data nothing shifts.
    doc.buffers.insert(doc.buffers.begin(), std::move(buffer));
    return doc;
}

std::vector<uint8_t> GltfBuilder::Glb() const {
    tinygltf::Model doc = Finished();
    tinygltf::TinyGLTF writer;
    std::ostringstream out;
    // The flags ask for no pretty printing and for the binary container.
    if (!writer.WriteGltfSceneToStream(&doc, out, false, true)) throw std::runtime_error("the glTF writer failed");
    std::string s = out.str();
    return std::vector<uint8_t>(s.begin(), s.end());
}

std::string GltfBuilder::Gltf() const {
    tinygltf::Model doc = Finished();
    tinygltf::TinyGLTF writer;
    std::ostringstream out;
    // Here the flags ask for indented JSON, with the buffer data embedded in the text.
    if (!writer.WriteGltfSceneToStream(&doc, out, true, false)) throw std::runtime_error("the glTF writer failed");
    return out.str();
}

tinygltf::Value GltfBuilder::Object(std::vector<std::pair<std::string, tinygltf::Value>> members) {
    tinygltf::Value::Object o;
    // The members land in a sorted map, so they are written in key order, and of two equal keys
    // the later one wins.
    for (auto& [k, v] : members) o[k] = std::move(v);
    return tinygltf::Value(std::move(o));
}

tinygltf::Value GltfBuilder::Array(std::vector<tinygltf::Value> items) { return tinygltf::Value(std::move(items)); }

}  // namespace plyfold::modelgen
