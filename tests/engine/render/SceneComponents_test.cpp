/*
 * Turns JSON text into live objects and checks that each field arrives, then copies those objects
 * and checks what the copies share. Text goes through ObjectTemplate::Parse to a template,
 * Instantiate builds the objects from it, and Instantiate on a live object makes a copy. The
 * component types named in the text are registered first: the render types in SetUp, the UI types
 * in the one test that uses them. Material files are read by a separate loader, which answers bad
 * text with a usable fallback where the scene parser's callers check for null.
 */
#include "RenderTestScene.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneData.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"

namespace {

class SceneComponentsTest : public render_test::NullRenderTest {
protected:
    void SetUp() override {
        NullRenderTest::SetUp();
        engine::RenderTypes::Register();
    }
};

// The first test expects these values, so change both together: field of view 40, blue 0.3,
// sorting order 3. The material is given by asset path and is expected to arrive with the
// Engine/Fade shader.
constexpr const char* kScene = R"({"objects": [
  {"name": "Camera", "tag": "MainCamera", "position": [0, 1, -6], "components": [
    {"type": "engine.Camera", "fields": {"fieldOfView": 40, "clearFlags": "SolidColor",
                                         "backgroundColor": {"r": 0.1, "g": 0.2, "b": 0.3, "a": 1}}}]},
  {"name": "Sun", "rotation": [50, 30, 0], "components": [
    {"type": "engine.Light", "fields": {"intensity": 1.2, "shadows": "Hard"}}]},
  {"name": "Box", "components": [
    {"type": "engine.MeshFilter", "fields": {"mesh": "Builtin/Cube"}},
    {"type": "engine.MeshRenderer", "fields": {"materials": ["Materials/Fade"], "sortingOrder": 3,
                                               "shadowCastingMode": "Off"}}]}
]})";

}  // namespace

TEST_F(SceneComponentsTest, SceneFilesBuildCamerasLightsAndMeshesThatLiveCopiesShare) {
    // The length stops short of the closing null, so the parser sees only the JSON bytes.
    auto tmpl = engine::ObjectTemplate::Parse(
        "scene", std::span(reinterpret_cast<const uint8_t*>(kScene), std::char_traits<char>::length(kScene)));
    ASSERT_NE(tmpl, nullptr);
    ASSERT_NE(engine::Instantiate(*tmpl), nullptr);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 40.0f);
    EXPECT_FLOAT_EQ(cam->backgroundColor().b, 0.3f);
    ASSERT_NE(engine::Light::MainDirectional(), nullptr);
    EXPECT_EQ(engine::Light::MainDirectional()->shadows(), engine::LightShadows::Hard);

    // Box is the only renderer in the scene, so it is entry 0. The empty check makes a scene that
    // built no renderer fail the assertion below instead of reading past the end of the list.
    auto* box = engine::Renderer::All().empty() ? nullptr : dynamic_cast<engine::MeshRenderer*>(engine::Renderer::All()[0]);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->mesh(), nullptr);
    // 6 faces with 4 corners each give 24: the faces do not share vertices.
    EXPECT_EQ(box->mesh()->vertexCount(), 24u);
    EXPECT_EQ(box->sortingOrder(), 3);
    EXPECT_EQ(box->shadowCastingMode(), engine::ShadowCastingMode::Off);
    ASSERT_NE(box->sharedMaterial(), nullptr);
    EXPECT_EQ(box->sharedMaterial()->shader()->name(), "Engine/Fade");

    // A live copy shares the mesh and the (run-time) material instead of losing them.
    auto own = box->material();
    // The copy is made after material() was called on the box, so the material it has to share is
    // the one held in own, not just the asset the file named.
    engine::GameObject* copy = engine::Instantiate(box->gameObject());
    auto* copied = copy->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(copied->mesh(), box->mesh());
    EXPECT_EQ(copied->sharedMaterial(), own);
    EXPECT_EQ(copied->sortingOrder(), 3);
    Render();
    // The box and its copy each need a draw. This is a lower bound, so extra draws in the frame do
    // not break the test.
    EXPECT_GE(stats().drawCalls, 2);
}

// Copying has to redirect bone pointers that lead into the copied hierarchy. Left as they were,
// they would make the copy deform with the original's bone.
TEST_F(SceneComponentsTest, LiveCopiesOfSkinnedModelsPointAtTheirOwnBones) {
    auto* root = engine::GameObject::Create("Model");
    auto* bone = engine::GameObject::Create("Bone");
    // The bone is the root's only child, which is why GetChild(0) on the copy finds its
    // counterpart below.
    bone->transform().SetParent(&root->transform(), false);
    bone->transform().set_localPosition({0, 1, 0});
    auto* r = root->AddComponent<engine::SkinnedMeshRenderer>();
    r->set_sharedMesh(engine::Primitives::Cube());
    r->set_bones({&bone->transform()});
    r->set_rootBone(&bone->transform());
    r->set_localBounds(engine::Bounds({0, 0, 0}, {2, 2, 2}));
    engine::GameObject* copy = engine::Instantiate(root);
    auto* c = copy->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_EQ(c->bones().size(), 1u);
    EXPECT_EQ(c->bones()[0], copy->transform().GetChild(0));
    EXPECT_EQ(c->rootBone(), copy->transform().GetChild(0));
    EXPECT_EQ(c->localBounds(), r->localBounds());
    EXPECT_EQ(c->sharedMesh(), r->sharedMesh());
    // A destroyed bone reads as none instead of dangling.
    engine::DestroyImmediate(copy->transform().GetChild(0)->gameObject());
    // DestroyImmediate has finished by the time it returns, so no frame is needed before looking.
    // The entry is read at its old index: the slot stays and turns null.
    EXPECT_EQ(c->bones()[0], nullptr);
    std::vector<glm::mat4> palette;
    // The only bone is gone by now, so the call also has to cope with a null entry in the list.
    c->ComputeSkinningMatrices(palette);
    EXPECT_EQ(palette.size(), 0u);  // the cube has no bind poses
}

TEST_F(SceneComponentsTest, MaterialFilesSetValuesAndBadOnesDrawWithTheErrorShader) {
    // The second argument is the name that error messages use, as the Bad cases below show.
    auto m = engine::MaterialFile::Load(R"({"shader": "Plyfold/Paper", "renderQueue": 2450,
        "keywords": ["_ALPHATEST_ON"], "floats": {"_Cutoff": 0.3}, "colors": {"_Color": [1, 0, 0]},
        "floatArrays": {"_SpecialPaintType": [1, 2, 3]}, "tags": {"RenderType": "TransparentCutout"},
        "disabledPasses": ["SHADOWCASTER"]})",
                                        "Red");
    EXPECT_EQ(m->shader()->name(), "Plyfold/Paper");
    EXPECT_EQ(m->renderQueue(), 2450);
    EXPECT_TRUE(m->IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_FLOAT_EQ(m->GetFloat("_Cutoff"), 0.3f);
    // The file gives three numbers for the colour; the missing alpha is filled in as 1.
    EXPECT_EQ(m->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(m->GetFloatArray("_SpecialPaintType").size(), 3u);
    EXPECT_EQ(m->GetTag("RenderType"), "TransparentCutout");
    EXPECT_FALSE(m->GetShaderPassEnabled("SHADOWCASTER"));

    // Three ways to fail: text that is not JSON, a shader that does not exist, and a colour with
    // too few numbers. The last names a good shader and still ends with the error shader, so one
    // bad value rejects the whole file.
    for (const char* bad : {"not json", R"({"shader": "Nope/Missing"})", R"({"shader": "Engine/Unlit", "colors": {"_Color": [1]}})"}) {
        SCOPED_TRACE(bad);
        // Without this, the message from the previous round would satisfy the check below.
        log.Clear();
        auto fallback = engine::MaterialFile::Load(bad, "Bad");
        ASSERT_NE(fallback, nullptr);
        EXPECT_TRUE(fallback->shader()->isErrorShader());
        EXPECT_TRUE(log.Contains("[Material] Bad cannot be read", engine::LogLevel::Error));
    }
    EXPECT_EQ(engine::Resources::Load<engine::Material>("Materials/Fade")->shader()->name(), "Engine/Fade");
}

namespace {

// A camera drawing into a picture made from its fields, and a canvas drawn in that camera's pass.
constexpr const char* kPictureScene = R"({"objects": [
  {"name": "Face", "components": [
    {"type": "engine.RectTransform", "fields": {}},
    {"type": "engine.Canvas", "fields": {"renderMode": 1, "worldCamera": {"object": 1, "component": 0}, "planeDistance": 10}}]},
  {"name": "FaceCamera", "parent": 0, "active": false, "components": [
    {"type": "engine.Camera", "fields": {"targetTexture": {"name": "Face", "width": 256, "height": 128, "depth": 0}}}]}
]})";

// The span only borrows the text. A caller that passes a literal makes a temporary string that
// dies with the statement, so the template must not go on pointing into it after Parse returns.
std::shared_ptr<engine::ObjectTemplate> Parse(const std::string& text) {
    return engine::ObjectTemplate::Parse("scene", std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace

// The file's worldCamera is a pair of indexes: object 1 is FaceCamera and component 0 is its
// Camera. The canvas is listed first, so its reference points ahead to an object further down the
// file. Render mode 1 is read as ScreenSpaceCamera.
TEST_F(SceneComponentsTest, ASceneFileMakesACamerasPictureAndACanvasInThatCamerasSpace) {
    engine::UiTypes::Register();
    auto tmpl = Parse(kPictureScene);
    ASSERT_NE(tmpl, nullptr);
    engine::GameObject* face = engine::Instantiate(*tmpl);
    ASSERT_NE(face, nullptr);
    auto* canvas = face->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // FaceCamera is inactive in the file, and the reference has to resolve all the same.
    engine::Camera* camera = canvas->worldCamera();
    ASSERT_NE(camera, nullptr) << "the canvas names the file's camera";
    EXPECT_EQ(camera->gameObject()->name(), "FaceCamera");
    EXPECT_EQ(canvas->renderMode(), engine::Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_TRUE(canvas->drawsInCamera());
    const std::shared_ptr<engine::RenderTexture>& picture = camera->targetTexture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 256);
    EXPECT_EQ(picture->height(), 128);
    EXPECT_EQ(picture->depth(), 0);
    EXPECT_EQ(picture->name(), "Face");
    // A width of 640 here would mean the camera still measured itself by the screen.
    EXPECT_EQ(camera->pixelWidth(), 256) << "the camera draws into its picture, not the screen";

    // A second copy of the file has a picture of its own; a live copy of the camera draws into
    // the same picture as the camera it copies.
    engine::GameObject* again = engine::Instantiate(*tmpl);
    engine::Camera* otherCamera = again->GetComponent<engine::Canvas>()->worldCamera();
    ASSERT_NE(otherCamera, nullptr);
    EXPECT_NE(otherCamera, camera);
    // The picture is made from its fields at each Instantiate, not once for the template, so two
    // copies of the file do not draw over each other.
    EXPECT_NE(otherCamera->targetTexture(), picture);
    engine::GameObject* liveCopy = engine::Instantiate(camera->gameObject());
    EXPECT_EQ(liveCopy->GetComponent<engine::Camera>()->targetTexture(), picture);
}

TEST_F(SceneComponentsTest, APictureOfAnImpossibleSizeIsLoggedAndTheCameraDrawsToTheScreen) {
    // In order: zero width, negative height, too wide, a fair size with a depth that is refused, a
    // name that leads to no texture, and a value of the wrong kind.
    const char* bad[] = {
        R"({"width": 0, "height": 128})",
        R"({"width": 256, "height": -4})",
        R"({"width": 100000, "height": 16})",
        R"({"width": 64, "height": 64, "depth": 7})",
        R"("NoSuchPicture")",
        R"(12)",
    };
    for (const char* value : bad) {
        log.Clear();
        // The depth of 2 belongs to the camera, not to the picture. It stands after the bad value
        // to show that one refused field does not stop the rest from being read.
        const std::string text = std::string(R"({"objects": [{"name": "Cam", "components": [{"type": "engine.Camera", "fields": {"targetTexture": )") +
                                 value + R"(, "depth": 2}}]}]})";
        auto tmpl = Parse(text);
        // A bad picture is not a parse error: the template and the object still come into being,
        // and the camera is left without a target.
        ASSERT_NE(tmpl, nullptr) << value;
        engine::GameObject* cam = engine::Instantiate(*tmpl);
        ASSERT_NE(cam, nullptr) << value;
        auto* camera = cam->GetComponent<engine::Camera>();
        EXPECT_EQ(camera->targetTexture(), nullptr) << value;
        EXPECT_FLOAT_EQ(camera->depth(), 2.0f) << value << ": the other fields are read";
        EXPECT_TRUE(log.Contains("targetTexture", engine::LogLevel::Warning)) << value;
        engine::Destroy(cam);
    }
}
