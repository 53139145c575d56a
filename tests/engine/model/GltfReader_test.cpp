/*
 * Checks that glTF models, in binary and in text form, become the engine's nodes, meshes, skins,
 * materials, textures, clips and animator controllers, and that bad input is refused or warned
 * about. Many tests build a document with GltfBuilder, often starting from Tiny, edit it, write it
 * out with Glb() or Gltf() and pass the result to Read; edits made after the writing have no
 * effect on it. Faults that make a model unusable come back as a FormatException. Lesser ones,
 * such as a broken image, are logged and picked up by a LogCapture, which has to exist before the
 * read.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Texture2D.h"
#include "engine/codec/Base64.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/model/Model.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "modelgen/GltfBuilder.h"
#include "modelgen/PaperModels.h"

#include <gtest/gtest.h>

#include <glm/gtc/type_ptr.hpp>

#include <cstring>
#include <map>

using namespace engine;
using plyfold::modelgen::GltfBuilder;
using plyfold::modelgen::PaperModels;

namespace {

// A red and a green pixel.
const std::vector<uint8_t> kPng{0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
                                0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00,
                                0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x38, 0xa1, 0x21, 0xf2, 0x5f, 0xe4, 0x84,
                                0xc6, 0x7f, 0x00, 0x10, 0xcb, 0x04, 0x07, 0x23, 0x7b, 0x39, 0xe7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45,
                                0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

tinygltf::Value Parse(const std::string& json) {
    // The builder's values from a compact JSON text, so that the cases below read like the content.
    rapidjson::Document d;
    d.Parse(json.c_str());
    // A std::function, since the lambda calls itself for nested objects and arrays, and a lambda
    // held in an auto variable cannot name itself.
    std::function<tinygltf::Value(const rapidjson::Value&)> conv = [&](const rapidjson::Value& v) -> tinygltf::Value {
        if (v.IsObject()) {
            tinygltf::Value::Object o;
            for (const auto& m : v.GetObject()) o[m.name.GetString()] = conv(m.value);
            return tinygltf::Value(std::move(o));
        }
        if (v.IsArray()) {
            tinygltf::Value::Array a;
            for (const auto& x : v.GetArray()) a.push_back(conv(x));
            return tinygltf::Value(std::move(a));
        }
        if (v.IsString()) return tinygltf::Value(std::string(v.GetString()));
        if (v.IsBool()) return tinygltf::Value(v.GetBool());
        // Whole numbers become doubles too: the event's "int": 3 reaches the reader as 3.0 and has
        // to come out as the integer 3.
        if (v.IsNumber()) return tinygltf::Value(v.GetDouble());
        // JSON null ends up here as an empty value.
        return tinygltf::Value();
    };
    return conv(d);
}

// Hips (a joint) with Leg below it and a marker below that; a skinned mesh of a masked triangle
// and a blended quad; a looping "swing" clip with one event; animator states in the extras.
struct Tiny {
    GltfBuilder b;
    // Node indices, given out in the order of adding: hips 0, leg 1, marker 2, meshNode 3. Tests
    // also use the bare numbers, so a node added in front of these would break them.
    int hips, leg, marker, meshNode;
    Tiny() {
        // Positions are relative to the parent: Hips rests at y = 1, Leg at 1 - 0.5 = 0.5 and the
        // marker at 0.
        hips = b.AddNode("Hips", -1, {0, 1, 0});
        leg = b.AddNode("Leg", hips, {0, -0.5f, 0});
        marker = b.AddNode("Marker_Prop", leg, {0, -0.5f, 0});
        meshNode = b.AddNode("Mesh");
        // This primitive has neither colours nor texture coordinates while the quad has both, so
        // the merged mesh has to fill the gaps.
        GltfBuilder::Primitive tri;
        tri.positions = {{0, 1, 0}, {1, 1, 0}, {0, 2, 0}};
        tri.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
        tri.joints = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
        tri.weights = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
        tri.indices = {0, 1, 2};
        // The last two arguments are read back below as _Cutoff 0.3 and _Cull 0; Glass is added
        // without them and gets _Cull 2.
        tri.material = b.AddMaterial("Cutout", {1, 0, 0, 1}, "MASK", 0.3, true);
        GltfBuilder::Primitive quad;
        quad.positions = {{0, 0, 0}, {1, 0, 0}, {1, 0.5f, 0}, {0, 0.5f, 0}};
        quad.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
        quad.colors = {{1, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 0.5f}};
        quad.uv0 = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        // Joint numbers are positions in the skin's list {hips, leg}, not node indices. The upper
        // two vertices hang on both joints with weights 1 and 3, which become 1/4 and 3/4.
        quad.joints = {{1, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}};
        quad.weights = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 3, 0, 0}, {1, 3, 0, 0}};  // normalised on import
        // Indices count from the primitive's own first vertex. In the merged mesh they are shifted
        // by the triangle's 3 vertices and become 3, 4, 5, 3, 5, 6.
        quad.indices = {0, 1, 2, 0, 2, 3};
        quad.material = b.AddMaterial("Glass", {0.2f, 0.4f, 0.6f, 0.5f}, "BLEND");
        b.AttachMesh(meshNode, b.AddMesh("Body", {tri, quad}), b.AddSkin("Skin", {hips, leg}, hips));
        GltfBuilder::Track swing;
        swing.node = leg;
        swing.path = "rotation";
        swing.times = {0, 1};
        glm::quat q90 = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
        // glTF stores a rotation as x, y, z, w, so the components are picked by name; glm's usual
        // constructor takes w first.
        swing.values = {{0, 0, 0, 1}, {q90.x, q90.y, q90.z, q90.w}};
        // The event at 0.5 is listed before the one at 0.25; the reader has to put them in time
        // order.
        b.AddAnimation("swing", {swing},
                       Parse(R"({"loop": true, "events": [{"time": 0.5, "function": "OnEventTriggered",
                                 "string": "{\"eventName\":\"animation_start\",\"objectName\":\"Marker_Prop\"}"},
                                {"time": 0.25, "function": "OnAnimStarted", "string": "swing", "int": 3, "float": 1.5}]})"));
        // Only the state start is described here, yet its next names swing. That resolves because
        // the reader adds a state for the clip swing, which has no state of its own name.
        b.SetSceneExtras(Parse(R"({"animator": {"defaultState": "start", "rootMotion": "Hips",
                                  "states": [{"name": "start", "clip": "swing", "label": "start", "next": "swing", "nextDuration": 0.2}],
                                  "transitions": [{"to": "start", "trigger": "again", "duration": 0.1}]}})"));
    }
    // Gives the builder's own document, not a copy, so changes made through it show in the next
    // Glb() or Gltf().
    tinygltf::Model& doc() { return b.document(); }
};

// The name "test" is what messages carry, as in "Model test: ..." for errors and "[Model] test:
// ..." for warnings. Without a second argument the reader callback is empty, and files beside the
// model cannot be had.
std::shared_ptr<Model> Read(const std::vector<uint8_t>& bytes, const Model::RelatedFileReader& related = {}) {
    return Model::Read("test", bytes, related);
}
std::shared_ptr<Model> Read(const std::string& text, const Model::RelatedFileReader& related = {}) {
    // Text goes in as plain bytes through the same entry as the binary form, so the two have to be
    // told apart by their content.
    return Read(std::vector<uint8_t>(text.begin(), text.end()), related);
}

// Other exception types pass through and fail the test. The text returned on success does not
// begin with "Model test: ", so a read that wrongly succeeds fails the caller's checks.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const FormatException& e) {
        return e.what();
    }
    return "(read without error)";
}

}  // namespace

TEST(GltfReader, ReadsHierarchyNamesSubMeshesSkinMaterialsAndClips) {
    Tiny t;
    // Both forms must give the same model, so the same checks run on each.
    for (bool binary : {true, false}) {
        auto model = binary ? Read(t.b.Glb()) : Read(t.b.Gltf());
        ASSERT_TRUE(model);
        const auto& nodes = model->nodes();
        ASSERT_EQ(nodes.size(), 4u);
        EXPECT_EQ(model->roots(), (std::vector<int>{0, 3}));
        EXPECT_EQ(nodes[2].name, "Marker_Prop");
        EXPECT_EQ(nodes[2].parent, 1);
        EXPECT_EQ(model->NodePath(2), "Hips/Leg/Marker_Prop");
        EXPECT_EQ(model->FindNode("Leg"), 1);
        EXPECT_EQ(nodes[1].position, glm::vec3(0, -0.5f, 0));

        ASSERT_EQ(model->meshes().size(), 1u);
        const auto& slot = model->meshes()[0];
        const Mesh& mesh = *slot.mesh;
        EXPECT_EQ(mesh.vertexCount(), 7u);
        ASSERT_EQ(mesh.subMeshCount(), 2);
        EXPECT_EQ(mesh.GetIndices(0), (std::vector<uint32_t>{0, 1, 2}));
        EXPECT_EQ(mesh.GetIndices(1), (std::vector<uint32_t>{3, 4, 5, 3, 5, 6}));
        EXPECT_EQ(mesh.indexFormat(), IndexFormat::UInt16);
        // Streams one primitive lacks are filled for it: white, no texture coordinates.
        ASSERT_EQ(mesh.colors().size(), 7u);
        EXPECT_EQ(mesh.colors()[0], glm::vec4(1.0f));
        EXPECT_EQ(mesh.colors()[6], glm::vec4(0, 0, 1, 0.5f));
        // Vertex 5 is the quad's vertex 2, as the triangle takes 0 to 2.
        EXPECT_EQ(mesh.uv(0)[5], glm::vec2(1, 1));
        // A stream that no primitive has stays empty instead of being filled.
        EXPECT_TRUE(mesh.uv(1).empty());

        ASSERT_TRUE(mesh.isSkinned());
        EXPECT_EQ(slot.skin, 0);
        ASSERT_EQ(model->skins().size(), 1u);
        EXPECT_EQ(model->skins()[0].joints, (std::vector<int>{0, 1}));
        EXPECT_EQ(model->skins()[0].rootJoint, 0);
        // The quad's vertex 2 again: its weights 1 and 3 are divided by their sum, 4.
        BoneWeight blended = mesh.boneWeights()[5];
        EXPECT_EQ(blended.boneIndex[0], 0);
        EXPECT_EQ(blended.boneIndex[1], 1);
        EXPECT_FLOAT_EQ(blended.weight[0], 0.25f);
        EXPECT_FLOAT_EQ(blended.weight[1], 0.75f);
        // The bind poses undo each joint's rest placement: the leg joint rests at (0, 0.5, 0).
        glm::vec4 legOrigin = mesh.bindposes()[1] * glm::vec4(0, 0.5f, 0, 1);
        EXPECT_NEAR(glm::length(glm::vec3(legOrigin)), 0.0f, 1e-6f);

        ASSERT_EQ(slot.materials.size(), 2u);
        const Material& cutout = *slot.materials[0];
        EXPECT_EQ(cutout.name(), "Cutout");
        ASSERT_TRUE(cutout.shader());
        EXPECT_EQ(cutout.shader()->name(), "Plyfold/Paper");
        EXPECT_EQ(cutout.color(), (Color{1, 0, 0, 1}));
        EXPECT_TRUE(cutout.IsKeywordEnabled("_ALPHATEST_ON"));
        EXPECT_FLOAT_EQ(cutout.GetFloat("_Cutoff"), 0.3f);
        EXPECT_FLOAT_EQ(cutout.GetFloat("_Cull"), 0.0f);
        EXPECT_EQ(cutout.renderQueue(), RenderQueue::AlphaTest);
        const Material& glass = *slot.materials[1];
        // Blending changes more than the queue: the material must also stop writing depth and lose
        // its shadow pass.
        EXPECT_EQ(glass.renderQueue(), RenderQueue::Transparent);
        EXPECT_EQ(glass.GetTag("RenderType"), "Transparent");
        EXPECT_FALSE(glass.GetShaderPassEnabled("SHADOWCASTER"));
        EXPECT_FLOAT_EQ(glass.GetFloat("_ZWrite"), 0.0f);
        EXPECT_FLOAT_EQ(glass.GetFloat("_Cull"), 2.0f);

        ASSERT_EQ(model->clips().size(), 1u);
        const AnimationClip& swing = *model->clips()[0];
        EXPECT_EQ(swing.name(), "swing");
        EXPECT_FLOAT_EQ(swing.length(), 1.0f);
        EXPECT_TRUE(swing.isLooping());
        ASSERT_EQ(swing.channels().size(), 1u);
        // Channels address nodes by their path from the root, not by index.
        EXPECT_EQ(swing.channels()[0].target, "Hips/Leg");
        EXPECT_EQ(swing.channels()[0].path, AnimationPath::Rotation);
        ASSERT_EQ(swing.events().size(), 2u);
        EXPECT_EQ(swing.events()[0].functionName, "OnAnimStarted");
        EXPECT_EQ(swing.events()[0].intParameter, 3);
        EXPECT_FLOAT_EQ(swing.events()[0].floatParameter, 1.5f);
        EXPECT_EQ(swing.events()[1].stringParameter, R"({"eventName":"animation_start","objectName":"Marker_Prop"})");

        const AnimatorController& controller = *model->controller();
        ASSERT_EQ(controller.states().size(), 2u);  // "start" from the extras, "swing" for its clip
        // defaultState() is an index into states(), so the state is looked up through it rather
        // than by an assumed position.
        const AnimatorState& start = controller.states()[static_cast<size_t>(controller.defaultState())];
        EXPECT_EQ(start.name, "start");
        EXPECT_EQ(start.label, "start");
        EXPECT_EQ(start.next, "swing");
        EXPECT_FLOAT_EQ(start.nextDuration, 0.2f);
        EXPECT_GE(controller.FindState("swing"), 0);
        ASSERT_EQ(controller.transitions().size(), 1u);
        EXPECT_EQ(controller.transitions()[0].trigger, "again");
        EXPECT_EQ(controller.rootMotionNode(), "Hips");
    }
}

TEST(GltfReader, ReadsEveryInterpolationSparseDataPackedComponentsAndEmbeddedImages) {
    Tiny t;
    auto& doc = t.doc();
    // A second animation with step and cubic-spline channels.
    GltfBuilder::Track step, cubic;
    step.node = t.marker;
    step.path = "translation";
    step.interpolation = "STEP";
    step.times = {0, 1};
    step.values = {{0, 0, 0, 0}, {0, 2, 0, 0}};
    cubic.node = t.hips;
    cubic.path = "scale";
    cubic.interpolation = "CUBICSPLINE";
    cubic.times = {0, 2};
    // A cubic spline stores three entries for a key: in-tangent, value, out-tangent. Two keys make
    // six entries, with the scales 1 and 2 at positions 1 and 4 and zero tangents around them.
    cubic.values = {{0, 0, 0, 0}, {1, 1, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2, 2, 2, 0}, {0, 0, 0, 0}};
    t.b.AddAnimation("pulse", {step, cubic});

    // The quad's colours as normalised bytes (RGB) and the triangle's indices as bytes.
    std::vector<uint8_t> bytes{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    // This reference stays valid because no mesh or primitive is added below; only other lists of
    // the document grow.
    auto& quad = doc.meshes[0].primitives[1];
    // A copy, so that the count of the old colour accessor carries over while the fields changed
    // below leave the original alone.
    tinygltf::Accessor colors = doc.accessors[static_cast<size_t>(quad.attributes["COLOR_0"])];
    std::vector<uint8_t> tail = bytes;
    // The fourth byte is padding: the index view covers only 3 bytes, 12 to 14, and the buffer
    // comes to 16. The order 2, 1, 0 differs from the triangle's first indices, so the test can
    // tell which were read.
    uint8_t triIndices[4] = {2, 1, 0, 0};
    tail.insert(tail.end(), triIndices, triIndices + 4);
    // Appended as raw views through a data buffer of their own.
    tinygltf::Buffer extra;
    extra.data = tail;
    doc.buffers.push_back(extra);  // buffer 1 (the builder writes buffer 0 itself)
    tinygltf::BufferView colorView, indexView;
    colorView.buffer = 1;
    colorView.byteLength = 12;
    indexView.buffer = 1;
    indexView.byteOffset = 12;
    indexView.byteLength = 3;
    doc.bufferViews.push_back(colorView);
    doc.bufferViews.push_back(indexView);
    // The two new views are the last ones: colours at size - 2, indices at size - 1.
    colors.bufferView = static_cast<int>(doc.bufferViews.size()) - 2;
    colors.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    // Makes the bytes fractions of 255, so 255 reads as 1.0.
    colors.normalized = true;
    colors.type = TINYGLTF_TYPE_VEC3;
    doc.accessors.push_back(colors);
    quad.attributes["COLOR_0"] = static_cast<int>(doc.accessors.size()) - 1;
    tinygltf::Accessor triIdx;
    triIdx.bufferView = static_cast<int>(doc.bufferViews.size()) - 1;
    triIdx.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    triIdx.count = 3;
    triIdx.type = TINYGLTF_TYPE_SCALAR;
    doc.accessors.push_back(triIdx);
    doc.meshes[0].primitives[0].indices = static_cast<int>(doc.accessors.size()) - 1;

    // A sparse override of the quad's positions: vertex 2 moves to (5, 5, 5).
    tinygltf::Buffer sparseData;
    float moved[3] = {5, 5, 5};
    uint8_t which = 2;
    // Byte 0 holds the index of the replaced vertex. Bytes 1 to 3 stay zero, so that the three
    // floats start at 4, a multiple of their size, and fill the 16 bytes.
    sparseData.data.resize(16);
    sparseData.data[0] = which;
    std::memcpy(sparseData.data.data() + 4, moved, 12);
    doc.buffers.push_back(sparseData);  // buffer 2
    tinygltf::BufferView si, sv;
    si.buffer = sv.buffer = 2;
    si.byteLength = 1;
    sv.byteOffset = 4;
    sv.byteLength = 12;
    doc.bufferViews.push_back(si);
    doc.bufferViews.push_back(sv);
    // Taken only now: the push_back calls on accessors above may move the list, and a reference
    // taken before them could dangle.
    auto& pos = doc.accessors[static_cast<size_t>(quad.attributes["POSITION"])];
    // The base data stays in place, and a sparse accessor replaces only the vertices it lists.
    // Vertex 1 must therefore still read (1, 0, 0).
    pos.sparse.isSparse = true;
    pos.sparse.count = 1;
    pos.sparse.indices.bufferView = static_cast<int>(doc.bufferViews.size()) - 2;
    pos.sparse.indices.byteOffset = 0;
    pos.sparse.indices.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    pos.sparse.values.bufferView = static_cast<int>(doc.bufferViews.size()) - 1;
    pos.sparse.values.byteOffset = 0;

    // An embedded image as the blended material's texture, sampled nearest and clamped.
    tinygltf::Image image;
    image.name = "paper";
    image.mimeType = "image/png";
    image.uri = "data:image/png;base64," + Base64::Encode(kPng);
    image.as_is = true;
    doc.images.push_back(image);
    tinygltf::Sampler sampler;
    // Only the magnification filter is set, and that alone has to give point sampling.
    sampler.magFilter = TINYGLTF_TEXTURE_FILTER_NEAREST;
    sampler.wrapS = TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    doc.samplers.push_back(sampler);
    tinygltf::Texture texture;
    texture.source = 0;
    texture.sampler = 0;
    doc.textures.push_back(texture);
    doc.materials[1].pbrMetallicRoughness.baseColorTexture.index = 0;

    auto model = Read(t.b.Gltf());  // the writer embeds every buffer as a data URI in text form
    const Mesh& mesh = *model->meshes()[0].mesh;
    EXPECT_EQ(mesh.GetIndices(0), (std::vector<uint32_t>{2, 1, 0}));
    // Colour 4 is the quad's vertex 1, green. The bytes carry no alpha, so it is filled with 1.
    EXPECT_EQ(mesh.colors()[4], glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(mesh.colors()[6], glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(mesh.vertices()[5], glm::vec3(5, 5, 5));
    EXPECT_EQ(mesh.vertices()[4], glm::vec3(1, 0, 0));

    auto tex = std::dynamic_pointer_cast<Texture2D>(model->meshes()[0].materials[1]->mainTexture());
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 2);
    EXPECT_EQ(tex->pixels()[0], 200);  // red first
    EXPECT_EQ(tex->filterMode(), FilterMode::Point);
    EXPECT_EQ(tex->wrapMode(), TextureWrapMode::Clamp);
    EXPECT_EQ(model->textures().size(), 1u);

    auto pulse = model->controller()->FindClip("pulse");
    ASSERT_TRUE(pulse);
    // The clip lasts as long as its longest channel: the step channel ends at 1, the spline at 2.
    EXPECT_FLOAT_EQ(pulse->length(), 2.0f);
    EXPECT_FALSE(pulse->isLooping());
    EXPECT_EQ(pulse->channels()[0].interpolation, Interpolation::Step);
    EXPECT_EQ(pulse->channels()[1].interpolation, Interpolation::CubicSpline);
    EXPECT_EQ(pulse->channels()[1].values.size(), 6u);
    EXPECT_EQ(pulse->channels()[0].target, "Hips/Leg/Marker_Prop");
}

TEST(GltfReader, ExternalFilesComeOnlyFromBesideTheModel) {
    Tiny t;
    std::string text = t.b.Gltf();
    // Move the embedded buffer out into "tiny.bin".
    auto at = text.find("data:application/octet-stream;base64,");
    // An ASSERT, because the offsets worked out next mean nothing if the prefix was not found.
    ASSERT_NE(at, std::string::npos);
    auto end = text.find('"', at);
    // 37 is the length of the prefix "data:application/octet-stream;base64,". The encoded data
    // runs from there to the closing quote, a character base64 does not use.
    std::string encoded = text.substr(at + 37, end - at - 37);
    auto bin = Base64::Decode(encoded);
    ASSERT_TRUE(bin);
    // Puts another URI in place of the embedded one and leaves the rest of the text as it was, so
    // the cases differ in the name alone.
    auto withUri = [&](const std::string& uri) { return text.substr(0, at) + uri + text.substr(end); };
    // Keys are matched exactly, so ./sub/tiny.bin and sub%2Ftiny.bin load only if the callback is
    // handed the cleaned path sub/tiny.bin.
    std::map<std::string, std::vector<uint8_t>> folder{{"tiny.bin", *bin}, {"sub/tiny.bin", *bin}};
    std::vector<std::string> asked;
    Model::RelatedFileReader related = [&](const std::string& path) -> std::optional<std::vector<uint8_t>> {
        asked.push_back(path);
        auto it = folder.find(path);
        if (it == folder.end()) return std::nullopt;
        return it->second;
    };
    EXPECT_TRUE(Read(withUri("tiny.bin"), related));
    EXPECT_TRUE(Read(withUri("./sub/tiny.bin"), related));
    EXPECT_TRUE(Read(withUri("sub%2Ftiny.bin"), related));  // percent-encoded names are decoded

    struct Case {
        // The name as it stands in the JSON text. In "sub/../../tiny.bin" the second .. climbs
        // above the folder, and "..%2Ftiny.bin" does so only once decoded, so decoding has to come
        // before the check. The four backslashes are two in the JSON and one in the name.
        // "missing.bin" is a proper name that fails because the callback finds no such file.
        const char* uri;
    } refused[] = {{"../tiny.bin"}, {"sub/../../tiny.bin"}, {"/etc/passwd"}, {"C:/tiny.bin"}, {"..%2Ftiny.bin"}, {"sub\\\\tiny.bin"}, {"missing.bin"}};
    for (const auto& c : refused) {
        // Cleared so that the paths checked below belong to this case alone.
        asked.clear();
        EXPECT_THROW(Read(withUri(c.uri), related), FormatException) << c.uri;
        // The exception is not enough: a path that climbs out has to be refused before the
        // callback sees it.
        for (const auto& p : asked) EXPECT_EQ(p.find(".."), std::string::npos) << c.uri << " reached the reader as " << p;
    }
    // Without a reader (a bundle) a model that needs files beside it is refused.
    EXPECT_THROW(Read(withUri("tiny.bin")), FormatException);
}

namespace {

// The first primitive as a Draco-compressing exporter writes it: the extension holds the data,
// the accessors have none (the indices keep theirs when `withIndices`).
void DracoCompressed(Tiny& t, bool required, bool withIndices) {
    auto& doc = t.doc();
    const std::string ext = "KHR_draco_mesh_compression";
    doc.extensionsUsed.push_back(ext);
    if (required) doc.extensionsRequired.push_back(ext);
    auto& p = doc.meshes[0].primitives[0];
    // No Draco stream is put into the document; view 0 merely exists. That is enough, since the
    // model has to be refused instead of decompressed.
    p.extensions[ext] = Parse(R"({"bufferView": 0, "attributes": {"POSITION": 0}})");
    // In tinygltf -1 means that the accessor has no view, as in a file whose data sits only in the
    // extension.
    for (const auto& [name, accessor] : p.attributes) doc.accessors[static_cast<size_t>(accessor)].bufferView = -1;
    if (!withIndices) doc.accessors[static_cast<size_t>(p.indices)].bufferView = -1;
}

}  // namespace

TEST(GltfReader, RefusesMalformedModelsWithAClearError) {
    // Starts from a new Tiny on each call, so an edit made for one case cannot leak into another.
    auto glb = [](std::function<void(Tiny&)> edit) {
        Tiny t;
        edit(t);
        return t.b.Glb();
    };
    const std::vector<uint8_t> good = glb([](Tiny&) {});
    // Overwrites one 32-bit field in a copy of the good file. In a GLB the version is at byte 4,
    // the total length at 8, the JSON chunk's length at 12 and its text at 20, so the BIN chunk's
    // length is at 20 + jsonLength.
    auto patched = [&](size_t offset, uint32_t value) {
        auto bytes = good;
        std::memcpy(bytes.data() + offset, &value, 4);
        return bytes;
    };
    uint32_t jsonLength;
    std::memcpy(&jsonLength, good.data() + 12, 4);
    // 200 arrays inside one another are well-formed JSON, so it is the depth that has to be
    // refused.
    std::string deep(200, '[');
    deep += std::string(200, ']');

    // The edits rely on Tiny's node order. Giving node 2, the marker, the child 0 closes the ring
    // Hips, Leg, Marker_Prop, Hips. Giving node 3, the mesh node, the child 2 makes a second
    // parent for the marker, which already hangs below Leg. Child 42 is past the four nodes there
    // are.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // A piece of the expected message, not all of it.
        const char* error;
    } cases[] = {
        {"nothing", {}, "empty"},
        {"not JSON", std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}, "test"},
        {"a cut binary header", std::vector<uint8_t>(good.begin(), good.begin() + 12), "shorter than its header"},
        {"binary version 1", patched(4, 1), "version 1"},
        {"a length past the end", patched(8, static_cast<uint32_t>(good.size() + 4)), "stated length"},
        {"a JSON chunk past the end", patched(12, static_cast<uint32_t>(good.size())), "JSON chunk"},
        {"a BIN chunk past the end", patched(20 + jsonLength, static_cast<uint32_t>(good.size())), "BIN chunk"},
        {"JSON nested too deep", std::vector<uint8_t>(deep.begin(), deep.end()), "nested"},
        {"an accessor past its view", glb([](Tiny& t) { t.doc().accessors[0].count = 1000; }), "reaches past"},
        {"an index past the vertices",
         glb([](Tiny& t) {
             GltfBuilder::Primitive p;
             p.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
             // Only vertices 0 to 2 exist, so index 7 points past them.
             p.indices = {0, 1, 7};
             t.b.AttachMesh(t.marker, t.b.AddMesh("bad", {p}));
         }),
         "missing vertex 7"},
        {"a node loop", glb([](Tiny& t) { t.doc().nodes[2].children.push_back(0); }), "form a loop"},
        {"a node with two parents", glb([](Tiny& t) { t.doc().nodes[3].children.push_back(2); }), "more than one parent"},
        {"a missing child", glb([](Tiny& t) { t.doc().nodes[0].children.push_back(42); }), "missing child node 42"},
        {"a joint past the skin",
         glb([](Tiny& t) {
             GltfBuilder::Primitive p;
             p.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
             // The mesh is attached with skin 0, which has the two joints 0 and 1, so 5 names
             // none.
             p.joints = {{0, 0, 0, 0}, {5, 0, 0, 0}, {0, 0, 0, 0}};
             p.weights = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
             p.indices = {0, 1, 2};
             t.b.AttachMesh(t.marker, t.b.AddMesh("bad", {p}), 0);
         }),
         "missing joint 5"},
        {"key times going backwards",
         glb([](Tiny& t) {
             GltfBuilder::Track k;
             k.node = t.leg;
             k.path = "translation";
             // Key times have to rise, since playback looks for the pair of keys around a moment;
             // here the second lies before the first.
             k.times = {1, 0};
             k.values = {{0, 0, 0, 0}, {1, 0, 0, 0}};
             t.b.AddAnimation("back", {k});
         }),
         "backwards"},
        {"too few key values",
         glb([](Tiny& t) {
             GltfBuilder::Track k;
             k.node = t.leg;
             k.path = "translation";
             // A cubic spline needs three values for a key, so 2 keys need 6; only 2 are given.
             k.interpolation = "CUBICSPLINE";
             k.times = {0, 1};
             k.values = {{0, 0, 0, 0}, {1, 0, 0, 0}};
             t.b.AddAnimation("short", {k});
         }),
         "values for 2 keys"},
        {"an event without a method",
         glb([](Tiny& t) { t.doc().animations[0].extras = Parse(R"({"events": [{"time": 1}]})"); }), "needs \"function\""},
        {"an event time that is not a number",
         glb([](Tiny& t) { t.doc().animations[0].extras = Parse(R"({"events": [{"time": "soon", "function": "F"}]})"); }), "\"time\""},
        {"a state of a missing clip",
         glb([](Tiny& t) { t.doc().scenes[0].extras = Parse(R"({"animator": {"states": [{"name": "x", "clip": "nope"}]}})"); }),
         "missing clip nope"},
        {"a transition to a missing state",
         glb([](Tiny& t) { t.doc().scenes[0].extras = Parse(R"({"animator": {"transitions": [{"to": "nope", "trigger": "t"}]}})"); }),
         "missing state nope"},
        {"a required extension", glb([](Tiny& t) { t.doc().extensionsRequired.push_back("KHR_draco_mesh_compression"); }),
         "KHR_draco_mesh_compression"},
        {"an unknown mode", glb([](Tiny& t) { t.doc().meshes[0].primitives[0].mode = 9; }), "unknown mode 9"},
        {"an unknown alpha mode", glb([](Tiny& t) { t.doc().materials[0].alphaMode = "GLOW"; }), "alpha mode GLOW"},
        {"a skin of too many joints",
         glb([](Tiny& t) { t.doc().skins[0].joints.assign(300, 0); }), "more than 256 joints"},
        {"a Draco-compressed mesh", glb([](Tiny& t) { DracoCompressed(t, true, false); }), "needs the extension KHR_draco_mesh_compression"},
        {"a Draco-compressed mesh the file says it only uses", glb([](Tiny& t) { DracoCompressed(t, false, false); }),
         "uses the extension KHR_draco_mesh_compression, which is not read"},
        {"a Draco-compressed mesh with plain indices only", glb([](Tiny& t) { DracoCompressed(t, false, true); }),
         "primitive 0 of mesh Body is compressed with the extension KHR_draco_mesh_compression"},
        {"a texture on coordinates the mesh lacks",
         glb([](Tiny& t) {
             // The 1 asks for the second set of texture coordinates; the triangle that uses
             // material 0 has none at all.
             t.b.SetBaseColorTexture(0, t.b.AddTexture(t.b.AddImage("paper", kPng)), 1);
         }),
         "primitive 0 of mesh Body has no texture coordinates 1"},
        {"a second joint set without weights",
         glb([](Tiny& t) {
             // JOINTS_1 points at usable data but has no WEIGHTS_1 beside it, and joints and
             // weights of a set only make sense as a pair.
             auto& p = t.doc().meshes[0].primitives[0];
             p.attributes["JOINTS_1"] = p.attributes["JOINTS_0"];
         }),
         "without the other"},
    };
    for (const auto& c : cases) {
        std::string error = ErrorOf([&] { Read(c.bytes); });
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(error.rfind("Model test: ", 0), 0u) << c.what << ": " << error;
        // Through the asset types, the same bytes load nothing and say why.
        LogCapture log;
        AssetSource source;
        source.name = "test";
        source.typeName = "Model";
        source.bytes = c.bytes;
        source.bundleName = "bundle";
        // Here the fault must not escape as an exception: Load gives back nothing and logs a
        // warning that names the bundle and the asset.
        EXPECT_FALSE(AssetTypes::Load(std::move(source))) << c.what;
        EXPECT_TRUE(log.Contains("Cannot read bundle/test as Model", LogLevel::Warning)) << c.what;
    }
}

TEST(GltfReader, ReadsTheGeneratedPaperModels) {
    auto fox = Read(PaperModels::PaperFox());
    ASSERT_EQ(fox->meshes().size(), 1u);
    const Mesh& mesh = *fox->meshes()[0].mesh;
    EXPECT_EQ(mesh.subMeshCount(), 3);  // orange, cream and brown paper
    EXPECT_TRUE(mesh.isSkinned());
    EXPECT_EQ(mesh.bindposes().size(), 10u);
    // Flat facets: no vertex is shared between faces, so every triangle's corners have its normal.
    auto tris = mesh.triangles();
    // triangles() is a flat list with three indices for each triangle, hence the step of 3. The
    // normals are compared exactly, as the corners of a flat facet hold the same stored value.
    for (size_t i = 0; i < tris.size(); i += 3) {
        const auto& n = mesh.normals();
        EXPECT_EQ(n[tris[i]], n[tris[i + 1]]);
        EXPECT_EQ(n[tris[i]], n[tris[i + 2]]);
    }
    for (const auto& w : mesh.boneWeights()) EXPECT_NEAR(w.weight[0] + w.weight[1] + w.weight[2] + w.weight[3], 1.0f, 1e-5f);
    std::map<std::string, std::pair<float, bool>> clips;
    // Keyed by name, so the order of the clips in the file does not matter.
    for (const auto& c : fox->clips()) clips[c->name()] = {c->length(), c->isLooping()};
    EXPECT_EQ(clips, (std::map<std::string, std::pair<float, bool>>{{"fold", {1.2f, false}}, {"idle", {2.0f, true}}, {"walk", {1.0f, true}}}));
    auto fold = fox->controller()->FindClip("fold");
    ASSERT_EQ(fold->events().size(), 3u);
    EXPECT_EQ(fold->events()[1].functionName, "OnEventTriggered");
    EXPECT_EQ(fox->controller()->states()[static_cast<size_t>(fox->controller()->defaultState())].name, "idle");

    auto tile = Read(PaperModels::GroundTile());
    EXPECT_GE(tile->FindNode("PropMarker"), 0);
    // The tile is expected to have a null controller, not an empty one, so code that handles
    // models has to check before using it.
    EXPECT_FALSE(tile->controller());
    EXPECT_FALSE(tile->meshes()[0].mesh->isSkinned());

    auto serpent = Read(PaperModels::PaperSerpent(5000));
    // 5000 is a lower limit for the number of triangles, not an exact count. Dividing by 3 turns
    // indices into triangles.
    EXPECT_GE(serpent->meshes()[0].mesh->triangles().size() / 3, 5000u);
}

namespace {

// One triangle, at `x` along, with its own texture coordinates in both sets.
GltfBuilder::Primitive Triangle(float x, int material) {
    GltfBuilder::Primitive p;
    p.positions = {{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}};
    // The sets never share a v value: uv0 stays within 0 to 1, uv1 starts at 10. Since u is x in
    // both, a coordinate shows which triangle and which set it came from.
    p.uv0 = {{x, 0}, {x, 0.5f}, {x, 1}};
    p.uv1 = {{x, 10}, {x, 20}, {x, 30}};
    p.indices = {0, 1, 2};
    p.material = material;
    return p;
}

const std::vector<uint8_t> kNotAnImage{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};

tinygltf::Image EmbeddedImage(const std::vector<uint8_t>& bytes) {
    tinygltf::Image image;
    image.mimeType = "image/png";
    // With empty bytes nothing follows the comma; a caller that passes none puts its own URI in
    // place.
    image.uri = "data:image/png;base64," + Base64::Encode(bytes);
    image.as_is = true;
    return image;
}

std::vector<std::string> Warnings(const LogCapture& log) { return log.Messages(LogLevel::Warning); }

}  // namespace

TEST(GltfReader, EachTextureSamplesItsImageAsItsSamplerSaysWithTheCoordinatesItsMaterialNames) {
    GltfBuilder b;
    int image = b.AddImage("paper", kPng);
    int nearestClampMirror = b.AddSampler(TINYGLTF_TEXTURE_FILTER_NEAREST, TINYGLTF_TEXTURE_FILTER_NEAREST, TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE,
                                          TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT);
    // A mipmap filter is valid for minification only, so the second argument is the minifying
    // filter and the first the magnifying one.
    int smoothRepeatClamp = b.AddSampler(TINYGLTF_TEXTURE_FILTER_LINEAR, TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_LINEAR, TINYGLTF_TEXTURE_WRAP_REPEAT,
                                         TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE);
    struct Case {
        // -1 stands for a texture without a sampler.
        int sampler;
        int texCoord;
        FilterMode filter;
        TextureWrapMode u, v;
    } cases[] = {
        {nearestClampMirror, 0, FilterMode::Point, TextureWrapMode::Clamp, TextureWrapMode::Mirror},
        {smoothRepeatClamp, 1, FilterMode::Trilinear, TextureWrapMode::Repeat, TextureWrapMode::Clamp},
        {-1, 0, FilterMode::Bilinear, TextureWrapMode::Repeat, TextureWrapMode::Repeat},  // glTF's default sampling
        {nearestClampMirror, 1, FilterMode::Point, TextureWrapMode::Clamp, TextureWrapMode::Mirror},
    };
    std::vector<GltfBuilder::Primitive> primitives;
    for (size_t i = 0; i < std::size(cases); ++i) {
        int material = b.AddMaterial("m" + std::to_string(i), {1, 1, 1, 1});
        b.SetBaseColorTexture(material, b.AddTexture(image, cases[i].sampler), cases[i].texCoord);
        // Triangle i starts at x = i and takes vertices 3i to 3i + 2 of the merged mesh, which the
        // checks below count on.
        primitives.push_back(Triangle(static_cast<float>(i), material));
    }
    b.AttachMesh(b.AddNode("Sheet"), b.AddMesh("Sheet", primitives));

    auto model = Read(b.Glb());
    const auto& slot = model->meshes()[0];
    const Mesh& mesh = *slot.mesh;
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto texture = std::dynamic_pointer_cast<Texture2D>(slot.materials[i]->mainTexture());
        ASSERT_TRUE(texture) << i;
        EXPECT_EQ(texture->filterMode(), cases[i].filter) << i;
        EXPECT_EQ(texture->wrapModeU(), cases[i].u) << i;
        EXPECT_EQ(texture->wrapModeV(), cases[i].v) << i;
        // Textures made from one image differ in their sampling, not in their pixels.
        EXPECT_EQ(texture->pixels(), model->textures()[0]->pixels()) << i;
        // The paper shader samples the first channel: it holds the set the material names, the
        // second channel keeps the file's second set.
        for (size_t k = 0; k < 3; ++k) {
            float x = static_cast<float>(i);
            glm::vec2 uv0 = Triangle(x, 0).uv0[k], uv1 = Triangle(x, 0).uv1[k];
            // For example, with i = 1 and k = 1 the material names set 1, so channel 0 holds (1,
            // 20) instead of (1, 0.5).
            EXPECT_EQ(mesh.uv(0)[i * 3 + k], cases[i].texCoord == 1 ? uv1 : uv0) << i;
            EXPECT_EQ(mesh.uv(1)[i * 3 + k], uv1) << i;
        }
    }
    // Textures sampling the image alike share one; each other way has its own.
    EXPECT_EQ(slot.materials[0]->mainTexture(), slot.materials[3]->mainTexture());
    EXPECT_EQ(model->textures().size(), 3u);
}

TEST(GltfReader, OnlyTheDefaultSceneIsBuiltAndOnlyTheImagesItsMaterialsUseAreRead) {
    // Scene 0 draws a textured sheet; scene 1 a sheet whose image is broken. Images no material
    // uses are broken or missing: reading them would warn.
    auto build = [](int defaultScene) {
        GltfBuilder b;
        int shown = b.AddMaterial("Shown", {1, 1, 1, 1});
        b.SetBaseColorTexture(shown, b.AddTexture(b.AddImage("good", kPng)));
        int hidden = b.AddMaterial("Hidden", {1, 1, 1, 1});
        b.SetBaseColorTexture(hidden, b.AddTexture(b.AddImage("broken", kNotAnImage)));
        // This image has a texture but no material that uses it; the two added next have no
        // texture either.
        b.AddTexture(b.AddImage("unused", kNotAnImage));
        auto& doc = b.document();
        doc.images.push_back(EmbeddedImage(kNotAnImage));
        tinygltf::Image external;
        external.uri = "unused.png";
        doc.images.push_back(external);
        b.AttachMesh(b.AddNode("Shown"), b.AddMesh("ShownSheet", {Triangle(0, shown)}));
        int elsewhere = b.AddNode("Elsewhere");
        b.AttachMesh(elsewhere, b.AddMesh("HiddenSheet", {Triangle(1, hidden)}));
        // Drops Elsewhere from scene 0. It is the last entry there because its node was added
        // last, so the order of the AddNode calls matters.
        doc.scenes[0].nodes.pop_back();
        // emplace_back returns the new scene, which then holds Elsewhere alone.
        doc.scenes.emplace_back().nodes = {elsewhere};
        doc.defaultScene = defaultScene;
        return b.Gltf();
    };
    std::vector<std::string> asked;
    Model::RelatedFileReader related = [&](const std::string& path) -> std::optional<std::vector<uint8_t>> {
        asked.push_back(path);
        // Finds nothing, so a request for unused.png would show in asked and also cause a warning.
        return std::nullopt;
    };
    {
        // The block ends this capture before the second one starts, so the warnings of the two
        // reads stay apart.
        LogCapture log;
        auto model = Read(build(0), related);
        EXPECT_EQ(Warnings(log), std::vector<std::string>{});
        EXPECT_EQ(asked, std::vector<std::string>{});
        ASSERT_EQ(model->meshes().size(), 1u);
        EXPECT_EQ(model->meshes()[0].mesh->name(), "ShownSheet");
        // A node outside the default scene stays in the list, so node indices do not shift, but it
        // carries no mesh.
        EXPECT_EQ(model->nodes()[static_cast<size_t>(model->FindNode("Elsewhere"))].mesh, -1);
        ASSERT_EQ(model->materials().size(), 1u);
        ASSERT_EQ(model->textures().size(), 1u);
        EXPECT_EQ(model->textures()[0]->name(), "good");
    }
    LogCapture log;
    auto model = Read(build(1), related);
    EXPECT_EQ(model->roots(), std::vector<int>{model->FindNode("Elsewhere")});
    ASSERT_EQ(model->meshes().size(), 1u);
    EXPECT_EQ(model->meshes()[0].mesh->name(), "HiddenSheet");
    // A broken image costs the material its texture, not the model its material. Index 0 is the
    // Hidden material here, as the unused Shown one is not built.
    EXPECT_FALSE(model->materials()[0]->mainTexture());
    // Images are numbered as in the file, so "broken", the second one added, is image 1.
    EXPECT_EQ(Warnings(log), std::vector<std::string>{"[Model] test: image 1 is not an image it can read"});
}

TEST(GltfReader, AnImageThatCannotBeHadIsWarnedAboutOnceAndLeavesItsMaterialPlain) {
    std::map<std::string, std::vector<uint8_t>> folder{{"sub/paper.png", kPng}, {"broken.png", kNotAnImage}};
    Model::RelatedFileReader related = [&](const std::string& path) -> std::optional<std::vector<uint8_t>> {
        // Checked inside the callback because a path with .. must be turned away before it gets
        // here, as in the last case.
        EXPECT_EQ(path.find(".."), std::string::npos) << path;
        auto it = folder.find(path);
        if (it == folder.end()) return std::nullopt;
        return it->second;
    };
    struct Case {
        std::string uri;  // a file beside the model, else embedded bytes
        std::vector<uint8_t> embedded;
        const char* warning;  // none when the image loads
    } cases[] = {
        {"sub%2Fpaper.png", {}, nullptr},
        {"", kNotAnImage, "image 0 is not an image it can read"},
        {"broken.png", {}, "image 0 (broken.png) is not an image it can read"},
        {"missing.png", {}, "image 0 (missing.png) is not beside the model"},
        {"../sub/paper.png", {}, "image 0 (../sub/paper.png) lies outside the model's folder"},
    };
    for (const auto& c : cases) {
        GltfBuilder b;
        int material = b.AddMaterial("Paper", {1, 1, 1, 1});
        b.AttachMesh(b.AddNode("Sheet"), b.AddMesh("Sheet", {Triangle(0, material), Triangle(1, material)}));
        auto image = EmbeddedImage(c.embedded);
        // A URI, when given, replaces the embedded data, so embedded matters only in the case with
        // an empty uri.
        if (!c.uri.empty()) image.uri = c.uri;
        b.document().images.push_back(image);
        // Two textures of the image, both used.
        b.SetBaseColorTexture(material, b.AddTexture(0));
        b.AddMaterial("Other", {1, 1, 1, 1});
        // The other sampler gives the second material a texture of its own, so the same image is
        // wanted twice, yet its fault must be reported once.
        b.SetBaseColorTexture(1, b.AddTexture(0, b.AddSampler(TINYGLTF_TEXTURE_FILTER_NEAREST, -1, TINYGLTF_TEXTURE_WRAP_REPEAT, TINYGLTF_TEXTURE_WRAP_REPEAT)));
        // Both triangles start out with material 0; without this line the second texture would not
        // be used.
        b.document().meshes[0].primitives[1].material = 1;

        LogCapture log;
        auto model = Read(b.Gltf(), related);
        auto texture = model->meshes()[0].materials[0]->mainTexture();
        if (!c.warning) {
            EXPECT_TRUE(texture) << c.uri;
            EXPECT_EQ(Warnings(log), std::vector<std::string>{}) << c.uri;
        } else {
            EXPECT_FALSE(texture) << c.uri;
            // The whole list is compared, so a repeated warning would fail the test.
            EXPECT_EQ(Warnings(log), std::vector<std::string>{std::string("[Model] test: ") + c.warning}) << c.uri;
        }
    }
}

TEST(GltfReader, ExtraInfluenceSetsKeepEachVertexsFourHeaviestJointsWithOneWarningPerMesh) {
    GltfBuilder b;
    std::vector<int> joints;
    // Builds a chain with each joint below the one before it. joints.back() is evaluated only when
    // j is above 0; on the empty list it would be undefined.
    for (int j = 0; j < 6; ++j) joints.push_back(b.AddNode("J" + std::to_string(j), j == 0 ? -1 : joints.back(), {0, 0.1f, 0}));
    int skin = b.AddSkin("Skin", joints, joints[0]);
    GltfBuilder::Primitive p;
    p.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    p.indices = {0, 1, 2};
    // Six influences; two, with the second set empty; four over both sets.
    p.joints = {{0, 1, 2, 3}, {0, 1, 0, 0}, {0, 1, 2, 0}};
    // Vertex 0 has six weights: 0.3, 0.25, 0.2 and 0.15 are kept, 0.1 and 0.05 are dropped, and
    // the kept ones are divided by their sum of 0.9. Vertex 1 names joints 3 and 4 in its second
    // set, but with weight 0, so they do not count. Vertex 2 has exactly four weights above 0
    // across both sets and loses none.
    p.weights = {{0.1f, 0.2f, 0.3f, 0.05f}, {0.5f, 0.5f, 0, 0}, {0.4f, 0.3f, 0.2f, 0}};
    p.joints1 = {{4, 5, 0, 0}, {3, 4, 0, 0}, {5, 0, 0, 0}};
    p.weights1 = {{0.25f, 0.15f, 0, 0}, {0, 0, 0, 0}, {0.1f, 0, 0, 0}};
    // The same triangle twice in one mesh: the mesh is warned about once.
    b.AttachMesh(b.AddNode("Body"), b.AddMesh("Body", {p, p}), skin);

    LogCapture log;
    auto model = Read(b.Glb());
    // The 2 counts vertices: vertex 0 of either copy of the triangle, reported in a single
    // message.
    EXPECT_EQ(Warnings(log), std::vector<std::string>{
                                 "[Model] test: mesh Body: 2 vertices have more than four joint influences; each keeps its four heaviest"});
    const auto& weights = model->meshes()[0].mesh->boneWeights();
    ASSERT_EQ(weights.size(), 6u);
    auto influences = [](const BoneWeight& w) {
        // Keyed by joint, so the order of the four slots does not matter. Slots of weight 0 are
        // skipped, as their joint number means nothing.
        std::map<int, float> out;
        for (size_t k = 0; k < 4; ++k)
            if (w.weight[k] > 0) out[w.boneIndex[k]] = w.weight[k];
        return out;
    };
    // An ASSERT returns from the function it stands in, so a failure here ends the lambda, not the
    // test. It also needs a void return type, which this lambda has.
    auto expectNear = [](const std::map<int, float>& got, const std::map<int, float>& want, const char* what) {
        ASSERT_EQ(got.size(), want.size()) << what;
        for (const auto& [joint, weight] : want) {
            // Stops when the joint is missing, since at() below would throw.
            ASSERT_TRUE(got.count(joint)) << what << ": joint " << joint;
            EXPECT_NEAR(got.at(joint), weight, 1e-6f) << what << ": joint " << joint;
        }
    };
    // The copies lie one after the other in the merged mesh: vertices 0 to 2, then 3 to 5.
    for (size_t copy = 0; copy < 2; ++copy) {
        expectNear(influences(weights[copy * 3]), {{2, 0.3f / 0.9f}, {4, 0.25f / 0.9f}, {1, 0.2f / 0.9f}, {5, 0.15f / 0.9f}}, "six");
        // Compared slot by slot: a vertex within the limit keeps its joints in their order, and
        // its unused slots hold joint 0 with weight 0.
        EXPECT_EQ(weights[copy * 3 + 1], (BoneWeight{{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}})) << "two";
        expectNear(influences(weights[copy * 3 + 2]), {{0, 0.4f}, {1, 0.3f}, {2, 0.2f}, {5, 0.1f}}, "four");
    }
}

TEST(GltfReader, AnimationsThatMoveNothingPlayableAreLeftOutAndParserFaultsAreWarned) {
    Tiny t;
    GltfBuilder::Track morph, slide;
    morph.node = slide.node = t.meshNode;
    morph.path = "weights";
    slide.path = "translation";
    morph.times = slide.times = {0, 3};
    morph.values = slide.values = {{0, 0, 0, 0}, {1, 0, 0, 0}};
    t.b.AddAnimation("morph", {morph});
    // One of these channels can be played, so mixed stays as a clip of 3 seconds; morph has no
    // such channel and is dropped.
    t.b.AddAnimation("mixed", {morph, slide});
    {
        LogCapture log;
        auto model = Read(t.b.Glb());
        std::vector<std::string> clips;
        for (const auto& c : model->clips()) clips.push_back(c->name());
        EXPECT_EQ(clips, (std::vector<std::string>{"swing", "mixed"}));
        EXPECT_FLOAT_EQ(model->controller()->FindClip("mixed")->length(), 3.0f);
        // A clip gets a state of its own, as swing does, so a state called morph would mean that
        // the animation was not fully left out.
        EXPECT_LT(model->controller()->FindState("morph"), 0);
        EXPECT_EQ(Warnings(log), (std::vector<std::string>{
                                     "[Model] test: animation morph only moves morph weights, which are not played; it is left out",
                                     "[Model] test: animation mixed moves morph weights, which are not played"}));
    }

    // An old exporter's channel names its node "id": the parser leaves the channel out.
    float keys[] = {0, 1, 0, 0, 0, 1, 2, 3};
    // The floats are two key times, 0 and 1, in 8 bytes, then two positions, (0, 0, 0) and (1, 2,
    // 3), in 24 bytes. The offsets and lengths of the views below, and the total of 32, have to
    // match this.
    std::vector<uint8_t> buffer(sizeof keys);
    std::memcpy(buffer.data(), keys, sizeof keys);
    // The channel's target has "id" where glTF 2.0 expects "node"; both warnings checked below
    // follow from that one fault.
    std::string text = R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [{"name": "Box"}],
        "buffers": [{"byteLength": 32, "uri": "data:application/octet-stream;base64,)" + Base64::Encode(buffer) + R"("}],
        "bufferViews": [{"buffer": 0, "byteLength": 8}, {"buffer": 0, "byteOffset": 8, "byteLength": 24}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [1]},
                      {"bufferView": 1, "componentType": 5126, "count": 2, "type": "VEC3"}],
        "animations": [{"name": "slide", "channels": [{"sampler": 0, "target": {"id": 0, "path": "translation"}}],
                        "samplers": [{"input": 0, "output": 1}]}]})";
    LogCapture log;
    auto model = Read(text);
    // With its only animation left out and no animator described, the model gets no controller.
    EXPECT_FALSE(model->controller());
    auto warnings = Warnings(log);
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(warnings.size(), 2u) << testing::PrintToString(warnings);
    // The parser's own wording is checked in part only: first the reader's prefix, then the phrase
    // that names the missing field.
    EXPECT_EQ(warnings[0].rfind("[Model] test: the glTF parser read past: ", 0), 0u) << warnings[0];
    EXPECT_NE(warnings[0].find("`node` field is missing in animation.channels.target"), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[1], "[Model] test: animation slide has no channel it can play; it is left out");
}
