/*
 * Tests the graphics device through the colours it leaves in pixels, backed by its frame
 * statistics, its counts of live GPU objects and the log. The usual path is to build a small scene
 * with the fixture's helpers, run Frame, copy the screen with Screen, and compare the pixel under
 * a projected world point with a colour worked out by hand. Two tests skip the scene and work on a
 * RenderTexture through Graphics and AsyncReadbackRequest. Pixels are a copy, so Screen has to be
 * called again after every further Frame. The render pipeline is global state, and the tests that
 * set one put it back to null at their end.
 */
#include "GlRenderTest.h"

#include "engine/assets/Texture2D.h"
#include "engine/render/AsyncReadbackRequest.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderFile.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <span>

using namespace engine;
using render_test::GlRenderTest;
using render_test::ToString;

namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class GlDeviceTest : public GlRenderTest {};

// A light travelling along `direction`, with a shadow.
Light* MakeSun(const glm::vec3& direction, float intensity = 1.0f) {
    auto* go = GameObject::Create("Sun");
    // LookAt takes a point to face, so `direction` serves as that point seen from the origin. The
    // up vector must not be parallel to the view: within about 8 degrees of vertical (|y| > 0.99)
    // z takes over as up. The slanted sun used below has y = -0.707 and keeps y as up.
    go->transform().LookAt(direction, std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
    auto* light = go->AddComponent<Light>();
    light->set_type(LightType::Directional);
    light->set_color(Color{1, 1, 1, 1});
    light->set_intensity(intensity);
    light->set_shadows(LightShadows::Hard);
    light->set_shadowStrength(1.0f);
    return light;
}

// Vertices made each frame, as particles and canvases draw: a quad in two colours.
class TwoColourQuad final : public Renderer {
public:
    Bounds bounds() const override { return localBounds().Transformed(transform().localToWorldMatrix()); }
    // Has to enclose the vertices that CollectDraws writes: corners at -1 and 1 give an extent of
    // 2, with a little thickness in z. Change the two together.
    Bounds localBounds() const override { return Bounds({0, 0, 0}, {2, 2, 0.1f}); }
    void CollectDraws(DrawList& list) override {
        // Packed with alpha in the top byte and red in the lowest, so 0xFF0000FF is opaque red and
        // 0xFF00FF00 opaque green.
        const uint32_t red = 0xFF0000FFu, green = 0xFF00FF00u;
        // The two corners at y = -1 are red and the two at y = 1 green, so the colour runs from
        // red at the bottom to green at the top.
        DynamicVertex v[4] = {{{-1, -1, 0}, red}, {{-1, 1, 0}, green}, {{1, 1, 0}, green}, {{1, -1, 0}, red}};
        // Two triangles that share the diagonal from corner 0 to corner 2.
        uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
        list.AddVertices(v, indices, sharedMaterial().get(), transform().localToWorldMatrix());
    }
};

}  // namespace

TEST_F(GlDeviceTest, UnlitCubeDrawsItsColourOverTheClearColourWithBackFacesCulled) {
    Camera* cam = MakeCamera({0, 0, -5}, {0, 0, 0}, Color{0, 0, 1, 1});
    MakeObject(Primitives::Cube(), {0, 0, 0}, MakeMaterial("Engine/Unlit", Color{1, 0, 0, 1}));
    Frame();
    auto px = Screen();
    glm::vec3 center = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(Near(ScreenAt(px, center), {255, 0, 0, 255}, 2)) << ToString(ScreenAt(px, center));
    // A pixel by the bottom left corner of the screen, well outside the cube, still holds the
    // clear colour.
    EXPECT_TRUE(Near(ScreenAt(px, {1, 1}), {0, 0, 255, 255}, 2)) << ToString(ScreenAt(px, {1, 1}));
    EXPECT_EQ(device().lastFrameStats().drawCalls, 1);
    // Six faces of two triangles each. Triangles are counted as submitted, so the faces culled
    // later are included.
    EXPECT_EQ(device().lastFrameStats().triangles, 12);

    // Seen from inside, a cube culling its back faces shows nothing.
    cam->transform().set_position({0, 0, 0});
    Frame();
    px = Screen();
    EXPECT_TRUE(Near(ScreenAt(px, {kSize / 2, kSize / 2}), {0, 0, 255, 255}, 2));
}

TEST_F(GlDeviceTest, ALitMeshCastsItsShadowOntoAPlane) {
    auto pipeline = std::make_shared<RenderPipelineAsset>();
    // The camera looks down from a height of 10, so the plane lies well within this distance.
    pipeline->shadowDistance = 30.0f;
    GraphicsSettings::SetCurrentRenderPipeline(pipeline);
    RenderSettings::set_ambientLight(Color{0.2f, 0.2f, 0.2f, 1});
    // The small offset in z keeps the view from being exactly vertical, which would leave the
    // camera's roll undefined.
    Camera* cam = MakeCamera({0, 10, -0.01f}, {0, 0, 0});
    cam->set_orthographic(true);
    // Half the height of the view: 8 world units over 64 pixels make 8 pixels a unit, and x from
    // -4 to 4 is visible.
    cam->set_orthographicSize(4.0f);
    cam->set_farClipPlane(30.0f);
    // Light from above and from -x: the cube at the centre throws its shadow towards +x.
    MakeSun(glm::normalize(glm::vec3(1, -1, 0)));
    auto paper = MakeMaterial("Plyfold/Paper");
    MakeObject(Primitives::Plane(10.0f, 1), {0, 0, 0}, paper);
    // At 45 degrees a point at height y throws its shadow y further along +x. For a cube of side 1
    // centred at height 1, the shadow runs from -0.5 + 0.5 = 0 to 0.5 + 1.5 = 2. Seen from above,
    // the cube itself hides x from -0.5 to 0.5, so the probe at x = 1 hits shadowed plane, while
    // -2.5 and 2.8 lie clear of both.
    MakeObject(Primitives::Cube(), {0, 1.0f, 0}, paper);
    Frame();
    auto px = Screen();
    glm::ivec4 lit = ScreenAt(px, cam->WorldToScreenPoint({-2.5f, 0, 0}));
    glm::ivec4 shadowed = ScreenAt(px, cam->WorldToScreenPoint({1.0f, 0, 0}));
    glm::ivec4 litOtherSide = ScreenAt(px, cam->WorldToScreenPoint({2.8f, 0, 0}));
    // Lit: ambient 0.2 plus the sun at 45 degrees (0.707): about 232. In the shadow: ambient only.
    EXPECT_NEAR(lit.x, 232, 12) << ToString(lit);
    EXPECT_NEAR(litOtherSide.x, 232, 12) << ToString(litOtherSide);
    // Ambient alone: 0.2 * 255 = 51. The tolerance of 12 is far smaller than the gap to the lit
    // 232.
    EXPECT_NEAR(shadowed.x, 51, 12) << ToString(shadowed);
    // Shows that the dark patch comes with real draws into a shadow map.
    EXPECT_GT(device().lastFrameStats().shadowDrawCalls, 0);

    // Without shadow distance there is no shadow map and the plane is lit everywhere.
    pipeline->shadowDistance = 0.0f;
    // The pipeline object is shared with GraphicsSettings, so changing its field is enough for the
    // next frame to see it.
    Frame();
    px = Screen();
    EXPECT_NEAR(ScreenAt(px, cam->WorldToScreenPoint({1.0f, 0, 0})).x, 232, 12);
    GraphicsSettings::SetCurrentRenderPipeline(nullptr);
}

TEST_F(GlDeviceTest, ATransparentFadeBlendsOverWhatIsBehindWithoutHidingIt) {
    // With full white ambient and no light in the scene, a lit shader would give the material's
    // plain colour.
    RenderSettings::set_ambientLight(Color{1, 1, 1, 1});
    Camera* cam = MakeCamera({0, 0, -5}, {0, 0, 0});
    // The red quad is further from the camera (z = 1) than the fading one (z = 0), so it is what
    // must show through.
    MakeObject(Primitives::Quad(4.0f), {0, 0, 1}, MakeMaterial("Engine/Unlit", Color{1, 0, 0, 1}));
    auto fade = MakeMaterial("Engine/Fade", Color{1, 1, 1, 0.5f});
    fade->SetFloat("_Cull", 0);
    MakeObject(Primitives::Quad(2.0f), {0, 0, 0}, fade);
    Frame();
    auto px = Screen();
    glm::ivec4 middle = ScreenAt(px, cam->WorldToScreenPoint({0, 0, 0}));
    // From z = -5, the front quad's edge at x = 1 covers the back quad up to 1 * 6 / 5 = 1.2. The
    // point at x = 1.6 is therefore past the front quad but still on the red one, which ends at 2.
    glm::ivec4 edge = ScreenAt(px, cam->WorldToScreenPoint({1.6f, 0, 1}));
    // White at alpha 0.5 over red: red stays 0.5 * 255 + 0.5 * 255 = 255, while green and blue
    // become 0.5 * 255 + 0.5 * 0, about 128.
    EXPECT_TRUE(Near(middle, {255, 128, 128, 255}, 6)) << ToString(middle);
    EXPECT_TRUE(Near(edge, {255, 0, 0, 255}, 2)) << ToString(edge);
}

// A world camera come close to the ground leaves depths near zero all over the screen; the UI
// drawn after the cameras still lies over all of it.
TEST_F(GlDeviceTest, TheUiDrawsOverTheWorldHoweverNearTheWorldComesToTheCamera) {
    Camera* cam = MakeCamera({0, 0, -5}, {0, 0, 0}, Color{0, 0, 1, 1});
    cam->set_nearClipPlane(3.0f);
    cam->set_farClipPlane(140.0f);
    // The quad is 3.5 units from the camera, just past the near plane at 3. With the usual
    // perspective depth this is 140 / 137 * (1 - 3 / 3.5), about 0.15, and at 20 units wide it
    // fills the screen.
    MakeObject(Primitives::Quad(20.0f), {0, 0, -1.5f}, MakeMaterial("Engine/Unlit", Color{1, 0, 0, 1}));
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    auto* imageObject = GameObject::Create("Image");
    imageObject->transform().SetParent(&canvasObject->transform(), false);
    auto* rect = imageObject->AddComponent<RectTransform>();
    // Anchors at a quarter and three quarters with no extra size make the image cover pixels 16 to
    // 48 of 64 in both directions. The middle pixel is inside it and (2, 2) outside.
    rect->set_anchorMin({0.25f, 0.25f});
    rect->set_anchorMax({0.75f, 0.75f});
    rect->set_sizeDelta({0, 0});
    imageObject->AddComponent<Image>()->set_color(Color{0, 1, 0, 1});
    Frame();
    auto px = Screen();
    EXPECT_TRUE(Near(ScreenAt(px, {kSize / 2, kSize / 2}), {0, 255, 0, 255}, 2)) << ToString(ScreenAt(px, {kSize / 2, kSize / 2}));
    EXPECT_TRUE(Near(ScreenAt(px, {2, 2}), {255, 0, 0, 255}, 2)) << "the world is drawn around it";
}

TEST_F(GlDeviceTest, AMeshDrawnInItsUvSpaceLandsOnItsTexelsAndReadsBackRowsFromTheTop) {
    auto target = std::make_shared<RenderTexture>(32, 32);
    // ClearRenderTarget takes no target and clears the active one, so the texture is made active
    // just for the clear.
    RenderTexture::set_active(target.get());
    Graphics::ClearRenderTarget(true, true, Color{0, 0, 0, 1});
    RenderTexture::set_active(nullptr);
    // One triangle over the lower left half of texture space, far away in the world.
    Mesh mesh("Corner");
    // The positions matter only to show that they do not matter: neither they nor the translation
    // below may move the result, which is placed by the UVs alone.
    mesh.SetVertices({{10, 0, 0}, {11, 0, 0}, {10, 0, 1}});
    mesh.SetUVs(0, {{0, 0}, {1, 0}, {0, 1}});
    const uint32_t tri[] = {0, 1, 2};
    mesh.SetTriangles(tri);
    auto green = MakeMaterial("Engine/Unlit", Color{0, 1, 0, 1});
    Graphics::DrawMeshInUVSpace(target.get(), mesh, 0, *green, 0, glm::translate(glm::mat4(1.0f), {0, 5, 0}));
    auto pixels = Graphics::ReadPixels(target.get());
    // Asserted rather than expected, since the probes below make sense only for a full 32 x 32
    // image of four bytes a texel.
    ASSERT_EQ(pixels.size(), 32u * 32u * 4u);
    struct Case {
        glm::vec2 at;  // texel, origin bottom left
        glm::ivec4 want;
    };
    // The triangle covers the texels whose centres satisfy u + v < 1, that is x + y + 1 < 32.
    // Texel (20, 4) gives 25 and is green; (20, 20) gives 41 and keeps the black clear. The pair
    // (20, 4) and (4, 20) also shows that both axes reach past the middle.
    const Case cases[] = {{{2, 2}, {0, 255, 0, 255}},
                          {{20, 4}, {0, 255, 0, 255}},
                          {{4, 20}, {0, 255, 0, 255}},
                          {{28, 28}, {0, 0, 0, 255}},
                          {{20, 20}, {0, 0, 0, 255}}};
    for (const Case& c : cases) {
        // At counts rows from the bottom while the data starts at the top, so texel (2, 2) is read
        // from row 29. Rows in the wrong order would turn (2, 2) black.
        glm::ivec4 got = At(pixels, 32, 32, c.at);
        EXPECT_TRUE(Near(got, c.want, 2)) << c.at.x << "," << c.at.y << " " << ToString(got);
    }
    // The copy as an image keeps the same rows: its first row is the top.
    auto image = Graphics::ReadTexture(target.get());
    ASSERT_TRUE(image);
    // Byte 1 of a texel is its green channel.
    EXPECT_EQ(image->pixels()[0 + 1], 0);                          // top left: black
    EXPECT_EQ(image->pixels()[(31 * 32 + 0) * 4 + 1], 255);        // bottom left: green
}

// Covers the three ways a request can end: waited for, polled over frames, and refused because its
// rectangle leaves the source.
TEST_F(GlDeviceTest, AsynchronousReadbackCompletesWithThePixelsAndFailsOutsideTheSource) {
    auto target = std::make_shared<RenderTexture>(16, 8);
    RenderTexture::set_active(target.get());
    Graphics::ClearRenderTarget(true, true, Color{1, 0.5f, 0, 1});
    RenderTexture::set_active(nullptr);
    int calls = 0;
    // The callback captures the local counter by reference, so it has to run before the test
    // returns; the wait below sees to that.
    auto request = AsyncReadbackRequest::Request(target.get(), [&](const AsyncReadbackRequest& r) {
        ++calls;
        EXPECT_FALSE(r.hasError());
    });
    request->WaitForCompletion();
    ASSERT_TRUE(request->done());
    // The callback runs exactly once, and has already run when the wait returns.
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(request->data().size(), 16u * 8u * 4u);
    EXPECT_TRUE(Near(At(request->data(), 16, 8, {3, 3}), {255, 128, 0, 255}, 2));

    // Polled by frames, as the game does.
    auto later = AsyncReadbackRequest::Request(target.get(), {}, RectInt{4, 2, 4, 4});
    // The bound of ten frames turns a request that never finishes into a failed assertion instead
    // of a hang.
    for (int i = 0; i < 10 && !later->done(); ++i) Frame();
    ASSERT_TRUE(later->done());
    // Only the requested 4 x 4 rectangle comes back, not the whole 16 x 8 source.
    EXPECT_EQ(later->data().size(), 4u * 4u * 4u);

    // Columns 10 to 20 run past the width of 16. The request is done, with its error set, before
    // any frame has run.
    auto outside = AsyncReadbackRequest::Request(target.get(), {}, RectInt{10, 0, 10, 4});
    EXPECT_TRUE(outside->done());
    EXPECT_TRUE(outside->hasError());
}

TEST_F(GlDeviceTest, MaterialsAndTexturesMadeAfreshAtEachQualityChangeAreFreed) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    // The material is handed over without keeping a pointer here, so the renderer holds the only
    // reference this test has to it. That is what lets the later swaps free it.
    auto* renderer = MakeObject(Primitives::Cube(), {0, 0, 0}, MakeMaterial("Plyfold/Paper"));
    Frame();
    Frame();
    // The baseline is taken after two frames, so that the objects this scene needs are already in
    // place and later growth can only come from the loop.
    LiveGpuObjects before = device().liveObjects();
    EXPECT_GE(before.materials, 1);
    EXPECT_GE(before.programs, 1);
    for (int level = 0; level < 6; ++level) {
        // What a quality listener does: a new material with a new texture, the old ones dropped.
        auto m = MakeMaterial("Plyfold/Paper", Color{0.5f, 0.5f, 1, 1});
        // The grey level changes with each round, 0 to 200, which stays within a byte.
        std::vector<uint8_t> rgba(4 * 4 * 4, static_cast<uint8_t>(40 * level));
        m->SetTexture("_MainTex", std::make_shared<Texture2D>("Pattern", 4, 4, rgba));
        // Replaces the renderer's reference to the previous material, and with it that material's
        // hold on its texture.
        renderer->set_sharedMaterial(m);
        auto extra = std::make_shared<RenderTexture>(8, 8);
        extra->Create();
        // The frame runs while the new objects are alive, so they really reach the GPU before
        // being dropped.
        Frame();
    }
    // The last round's render texture goes out of scope only after that round's frame; this one
    // gives the device a chance to release it.
    Frame();
    LiveGpuObjects after = device().liveObjects();
    EXPECT_EQ(after.materials, before.materials);
    EXPECT_EQ(after.textures, before.textures + 1);  // only the current material's texture
    EXPECT_EQ(after.renderTargets, before.renderTargets);
    // The materials are new but the shader is the same, so no program may be added.
    EXPECT_EQ(after.programs, before.programs);

    // Destroying the object drops the last material too, and the frames after it let both the
    // destruction and the release happen.
    World::Current().Destroy(renderer->gameObject());
    Frame();
    Frame();
    EXPECT_EQ(device().liveObjects().materials, before.materials - 1);
}

TEST_F(GlDeviceTest, AShaderThatDoesNotCompileDrawsMagentaAndSaysWhy) {
    // The vertex stage is well formed; only the undeclared name in the fragment stage stops the
    // GLSL from compiling. The material is still made and drawn like any other.
    auto broken = ShaderFile::Parse(R"(Shader "Test/Broken"
Pass Forward
Vertex
void main() { gl_Position = EngineWorldToClip(EngineObjectToWorld(EngineObjectPosition())); }
End
Fragment
void main() { FragColor = vec4(undefinedThing, 1.0); }
End
)");
    Camera* cam = MakeCamera({0, 0, -5}, {0, 0, 0});
    MakeObject(Primitives::Cube(), {0, 0, 0}, std::make_shared<Material>(broken));
    Frame();
    auto px = Screen();
    // The background is black, so magenta proves that the cube was drawn with a substitute and not
    // left out.
    EXPECT_TRUE(Near(ScreenAt(px, cam->WorldToScreenPoint({0, 0, 0})), {255, 0, 255, 255}, 2));
    // The log has to name the shader, so that the message leads to its source.
    EXPECT_TRUE(log.Contains("Test/Broken"));
}

TEST_F(GlDeviceTest, EachWayOfDrawingPlacesItsGeometryWhereTheCameraSeesIt) {
    Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
    auto white = MakeMaterial("Engine/Unlit");
    // Three cubes of one mesh and material: one instanced draw.
    auto cube = Primitives::Cube();
    // The mesh and material pointers are shared by all three, which is what allows them to go into
    // one draw.
    for (float x : {-3.0f, 0.0f, 3.0f}) MakeObject(cube, {x, 2.5f, 0}, white);
    // An image on a quad: its first row (red) is the top of the picture.
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            // Row 0 is red and row 1 blue. If the image were uploaded upside down, the two image
            // cases below would swap colours.
            uint8_t px[4] = {static_cast<uint8_t>(y == 0 ? 255 : 0), 0, static_cast<uint8_t>(y == 1 ? 255 : 0), 255};
            rgba.insert(rgba.end(), px, px + 4);
        }
    auto image = std::make_shared<Texture2D>("TopRed", 2, 2, rgba);
    // Point filtering keeps the two rows from blending into each other.
    image->set_filterMode(FilterMode::Point);
    auto textured = MakeMaterial("Engine/Unlit");
    textured->set_mainTexture(image);
    MakeObject(Primitives::Quad(2.0f), {-2.5f, -2.0f, 0}, textured);
    // Vertices made this frame.
    auto* go = GameObject::Create("Dynamic");
    go->transform().set_position({2.5f, -2.0f, 0});
    go->AddComponent<TwoColourQuad>()->set_sharedMaterial(MakeMaterial("Engine/Sprite"));
    Frame();
    auto px = Screen();
    EXPECT_GE(device().lastFrameStats().instancedDrawCalls, 1);
    struct Case {
        glm::vec3 world;
        glm::ivec4 want;
        const char* what;
    };
    const Case cases[] = {{{-3, 2.5f, 0}, {255, 255, 255, 255}, "first instance"},
                          {{3, 2.5f, 0}, {255, 255, 255, 255}, "last instance"},
                          {{-1.5f, 2.5f, 0}, {0, 0, 0, 255}, "between instances"},
                          {{-2.5f, -1.5f, 0}, {255, 0, 0, 255}, "image top"},
                          {{-2.5f, -2.5f, 0}, {0, 0, 255, 255}, "image bottom"},
                          {{2.5f, -1.2f, 0}, {0, 255, 0, 255}, "vertex colour top"},
                          {{2.5f, -2.8f, 0}, {255, 0, 0, 255}, "vertex colour bottom"}};
    // The tolerance of 40 leaves room for the vertex gradient. The quad spans y from -3 to -1, so
    // y = -1.2 is 0.9 of the way up: green is about 230 and red about 26, both within 40 of pure
    // green.
    for (const Case& c : cases) {
        glm::ivec4 got = ScreenAt(px, cam->WorldToScreenPoint(c.world));
        EXPECT_TRUE(Near(got, c.want, 40)) << c.what << " " << ToString(got);
    }

    // At half the render scale the cameras draw into a smaller target copied to the screen:
    // the same picture, coarser (the colour gradient is left out: it shifts by half a texel).
    auto pipeline = std::make_shared<RenderPipelineAsset>();
    // The 64-pixel screen is then drawn at 32 x 32, so one rendered texel covers 2 x 2 screen
    // pixels. The probes still use screen coordinates.
    pipeline->renderScale = 0.5f;
    GraphicsSettings::SetCurrentRenderPipeline(pipeline);
    Frame();
    px = Screen();
    for (const Case& c : std::span(cases).first(5)) {
        glm::ivec4 got = ScreenAt(px, cam->WorldToScreenPoint(c.world));
        EXPECT_TRUE(Near(got, c.want, 60)) << "scaled: " << c.what << " " << ToString(got);
    }
    GraphicsSettings::SetCurrentRenderPipeline(nullptr);
}

TEST_F(GlDeviceTest, ThePaperShaderTintsFacetsByTheirVertexColourAndMeshesWithoutColoursStayWhite) {
    RenderSettings::set_ambientLight(Color{1, 1, 1, 1});
    Camera* cam = MakeCamera({0, 0, -5}, {0, 0, 0});
    auto tinted = Primitives::Quad(1.5f);
    // One colour for each vertex, all equal, so the tint is the same over the whole quad.
    tinted->SetColors(std::vector<glm::vec4>(tinted->vertexCount(), glm::vec4(1, 0.5f, 0, 1)));
    auto paper = MakeMaterial("Plyfold/Paper");
    MakeObject(tinted, {-1, 0, 0}, paper);
    // Shares its material with the tinted quad, so the difference between them can only come from
    // the mesh. Without colours it must neither turn black nor pick up its neighbour's tint.
    MakeObject(Primitives::Quad(1.5f), {1, 0, 0}, paper);
    Frame();
    auto px = Screen();
    glm::ivec4 left = ScreenAt(px, cam->WorldToScreenPoint({-1, 0, 0}));
    glm::ivec4 right = ScreenAt(px, cam->WorldToScreenPoint({1, 0, 0}));
    // Under full ambient the tint shows undimmed: 0.5 * 255 is about 128.
    EXPECT_TRUE(Near(left, {255, 128, 0, 255}, 4)) << ToString(left);
    EXPECT_TRUE(Near(right, {255, 255, 255, 255}, 4)) << ToString(right);
}

TEST_F(GlDeviceTest, TexturesSampleWithTheirWrapModeScaleAndMipChain) {
    Camera* cam = MakeCamera({0, 0, -5}, {0, 0, 0});
    // Two texels, red then blue, shown twice across the quad: repeated, or clamped to the edge.
    std::vector<uint8_t> redBlue = {255, 0, 0, 255, 0, 0, 255, 255};
    struct Case {
        TextureWrapMode wrap;
        glm::ivec4 atU125;  // the second copy's red, or the clamped blue
    };
    const Case cases[] = {{TextureWrapMode::Repeat, {255, 0, 0, 255}}, {TextureWrapMode::Clamp, {0, 0, 255, 255}}};
    for (const Case& c : cases) {
        auto image = std::make_shared<Texture2D>("RedBlue", 2, 1, redBlue);
        image->set_filterMode(FilterMode::Point);
        image->set_wrapMode(c.wrap);
        auto m = MakeMaterial("Engine/Unlit");
        m->set_mainTexture(image);
        // Doubles u: at x = -1.5 it is (0.5 / 4) * 2 = 0.25, the red half of the first copy. At
        // 1.25, Repeat wraps back to 0.25 and gives red, while Clamp stays at the last texel and
        // gives blue.
        m->SetTextureScale("_MainTex", {2, 1});
        auto* quad = MakeObject(Primitives::Quad(4.0f), {0, 0, 0}, m);
        Frame();
        auto px = Screen();
        // The quad spans x -2..2 with u 0..2 along +x.
        glm::ivec4 first = ScreenAt(px, cam->WorldToScreenPoint({-1.5f, 0, 0}));
        glm::ivec4 late = ScreenAt(px, cam->WorldToScreenPoint({0.5f, 0, 0}));  // u = 1.25
        EXPECT_TRUE(Near(first, {255, 0, 0, 255}, 2)) << ToString(first);
        EXPECT_TRUE(Near(late, c.atU125, 2)) << static_cast<int>(c.wrap) << " " << ToString(late);
        // Removed at once, because the next quad stands in the very same place and the two would
        // compete for the same pixels.
        World::Current().DestroyImmediate(quad->gameObject());
    }

    // A fine black and white checker far away: with a mip chain it averages to grey.
    std::vector<uint8_t> checker;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Neighbouring texels alternate, so a 2 x 2 block has two black and two white ones and
            // averages to 127.5. One mip level down the texture is thus already even grey, and it
            // stays so on every smaller level; a single texel of the full image would read 0 or
            // 255.
            uint8_t v = ((x + y) % 2) ? 255 : 0;
            checker.insert(checker.end(), {v, v, v, 255});
        }
    auto mipped = std::make_shared<Texture2D>("Checker", 64, 64, checker);
    mipped->set_mipmaps(true);
    mipped->set_filterMode(FilterMode::Trilinear);
    auto m = MakeMaterial("Engine/Unlit");
    m->set_mainTexture(mipped);
    MakeObject(Primitives::Quad(1.0f), {0, 0, 0}, m);
    Frame();
    auto px = Screen();
    glm::ivec4 grey = ScreenAt(px, cam->WorldToScreenPoint({0.1f, 0.1f, 0}));
    EXPECT_NEAR(grey.x, 128, 24) << ToString(grey);
}
