// A scratch ticket played on the painter through GL on Mesa: the game's ticket content under the
// painting camera, the eraser driven by touches, only picked regions losing their cover, the
// reward granted at the first pick with the ticket saved, and the target reached by rubbing the
// region off. With PLYFOLD_SHOT_DIR set, the ticket is written there as PNGs before, during and
// after scratching.
#include "ScratchTicketRegions.h"
#include "ScratchTicketTestSupport.h"

#include "app/GameTypeRegistry.h"
#include "app/GlobalVar.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlRenderTest.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "painting/PaintToolData.h"
#include "painting/PlyfoldHitScreen.h"
#include "painting/PlyfoldPaintSphere.h"
#include "painting/PlyfoldPainter.h"
#include "painting/PlyfoldShaderKeyword.h"
#include "painting/daubwork/DaubChangeCounter.h"
#include "painting/daubwork/DaubMeshCache.h"
#include "painting/daubwork/DaubPaintableTexture.h"
#include "screens/ScratchTicketPages.h"
#include "screens/ScratchTicketPanel.h"
#include "screens/ScratchTicketView.h"
#include "ui/ViewManager.h"
#include "support/BuildPaths.h"
#include "support/PointerScript.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

using namespace plyfold;
using render_test::ToString;

namespace {

constexpr const char* kTickets = R"({"data":[
  {"name":"scratch_daily","id":"scratch_daily","available":true,"gachaId":"gacha_ticket","pickCount":1,
   "ticketCount":1,"videoPickCount":1,"videoTicketCount":1,"group":"daily","order":1,
   "map":"scratchticket/ticket_daily_map","cover":"scratchticket/ticket_daily_cover","bg":"scratchticket/ticket_daily_bg"}]})";

using scratch_ticket_regions::RegionBounds;

class ScratchTicketPlayGlTest : public render_test::GlRenderTest {
protected:
    static constexpr int kShotWidth = 512;
    static constexpr int kShotHeight = 256;

    void SetUp() override {
        GlRenderTest::SetUp();
        if (IsSkipped()) return;
        // Lit by the ambient light alone, so the ticket shows its pictures as they are.
        engine::RenderSettings::set_ambientLight(engine::Color{1, 1, 1, 1});
        GameTypeRegistry::RegisterAll();
        previousDataPath_ = engine::Platform::PersistentDataPath();
        engine::Platform::SetPersistentDataPath(dataDir.path());
        GameConfigManager::ResetInstanceForTests();
        GameSaveManager::ResetInstanceForTests();
        content.WriteTable("CurrencyConfig", commerce_test::kCurrencies);
        content.WriteTable("GameFormulaConfig", commerce_test::kFormula);
        content.WriteTable("GachaPullConfig", scratch_test::kPulls);
        content.WriteTable("GachaConfig", scratch_test::kGachas);
        content.WriteTable("ScratchTicketConfig", kTickets);
        // The game's own ticket pictures, shaders and paint settings.
        const std::filesystem::path source = testing_support::BuildPaths::ContentDir();
        std::filesystem::create_directories(content.path() / "scratchticket");
        for (const char* name : {"ticket_daily_map.png", "ticket_daily_cover.png", "ticket_daily_bg.png"})
            std::filesystem::copy_file(source / "Bundles/scratchticket" / name, content.path() / "scratchticket" / name);
        std::filesystem::copy(source / "Shaders", content.path() / "Shaders", std::filesystem::copy_options::recursive);
        std::filesystem::copy(source / "RenderSettings", content.path() / "RenderSettings",
                              std::filesystem::copy_options::recursive);
        clock().AdjustWallClock(10 * scratch_test::kHour);

        BuildPainter();
        BuildTicket();
        BuildFace();
        auto* modeObject = engine::GameObject::Create("ScratchTicketMode");
        modeObject->SetActive(false);
        mode = modeObject->AddComponent<PlyfoldScratchTicketMode>();
        mode->plyfoldPainter = painter;
        mode->scratchTicket = ticket;
        modeObject->SetActive(true);
        Frame();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            if (PlyfoldScratchTicketMode::Exists()) PlyfoldScratchTicketMode::Instance()->Destroy();
            GameSaveManager::ResetInstanceForTests();
            GameConfigManager::ResetInstanceForTests();
            DaubMeshCache::Clear();
            engine::Platform::SetPersistentDataPath(previousDataPath_);
        }
        GlRenderTest::TearDown();
    }

    // The painter of the close-up views with its painting camera (orthographic, 2:1 like the
    // ticket) and the eraser tool, as the painting scene brings them.
    void BuildPainter() {
        const int paintable = GlobalVar::Layers::PaintableLayer();
        camera = MakeCamera({0, 0, -5}, {0, 0, 0}, engine::Color{0.2f, 0.25f, 0.3f, 1});
        camera->set_orthographic(true);
        camera->set_orthographicSize(1.1f);
        camera->set_aspect(2.0f);
        camera->set_cullingMask(1 << paintable);
        // The painting camera is not the world's camera.
        camera->gameObject()->set_tag("Untagged");
        camera->gameObject()->SetActive(false);

        painter = engine::GameObject::Create("Painter")->AddComponent<PlyfoldPainter>();
        painter->PaintTargetRoot = engine::GameObject::Create("PaintTargetRoot");
        painter->PaintingCamera = camera;

        eraser = std::make_shared<PaintToolData>();
        eraser->name = "tool_erase";
        eraser->page = PaintToolData::ToolTab::tab_draw;
        eraser->toolObject = engine::GameObject::Create("tool_erase");
        eraser->toolObject->SetActive(false);
        hitScreen = eraser->toolObject->AddComponent<PlyfoldHitScreen>();
        hitScreen->touchMode = PlyfoldHitScreen::TouchMode::Default;
        hitScreen->camera = camera;
        hitScreen->layers = 1 << paintable;
        hitScreen->shouldCheckOverGUI = false;
        hitScreen->frequency = DaubFrequency::PixelInterval;
        hitScreen->interval = 1.0f;
        sphere = eraser->toolObject->AddComponent<PlyfoldPaintSphere>();
        sphere->blendMode = DaubBlendMode::Replace();
        sphere->color = engine::Color{0, 0, 0, 0};
        sphere->hardness = 20.0f;
        sphere->radius = 1.0f;  // the play sets the eraser's size
        painter->paintToolData.push_back(eraser);
    }

    // The ticket model: a 4 x 2 card of paper whose face is the kind's printed picture.
    void BuildTicket() {
        auto face = engine::Resources::Load<engine::Texture2D>("scratchticket/ticket_daily_bg");
        auto material = std::make_shared<engine::Material>(engine::Shader::Find("Plyfold/Paper"));
        material->set_mainTexture(face);
        ticket = engine::GameObject::Create("ScratchTicket");
        ticket->transform().set_position({0, 0, 50});  // out of the painting camera's view
        ticket->AddComponent<engine::MeshFilter>()->set_sharedMesh(engine::Primitives::Quad(2.0f));
        ticket->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(material);
    }

    // The ticket's printed face as the scene brings it: a layer below the view registry drawn by
    // its own camera into the picture the ticket shows, with the kind's background and a marker
    // template anchored at the background's lower-left corner.
    void BuildFace() {
        const int ui = GlobalVar::Layers::UILayer();
        auto* registryObject = engine::GameObject::Create("Views");
        registryObject->AddComponent<engine::RectTransform>();
        registryObject->AddComponent<ViewManager>();

        faceTexture = std::make_shared<engine::RenderTexture>(256, 128, 0);
        auto* cameraObject = engine::GameObject::Create("ScratchTicketCamera");
        cameraObject->transform().set_position({0, -100, 0});
        faceCamera = cameraObject->AddComponent<engine::Camera>();
        faceCamera->set_clearFlags(engine::CameraClearFlags::SolidColor);
        faceCamera->set_backgroundColor(engine::Color{1, 1, 1, 1});
        faceCamera->set_cullingMask(1 << ui);
        faceCamera->set_targetTexture(faceTexture);
        cameraObject->SetActive(false);

        auto* faceObject = engine::GameObject::Create("ScratchTicketView");
        faceObject->set_layer(ui);
        faceObject->transform().SetParent(&registryObject->transform(), false);
        faceObject->AddComponent<engine::RectTransform>();
        auto* canvas = faceObject->AddComponent<engine::Canvas>();
        canvas->set_renderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->set_worldCamera(faceCamera);
        canvas->set_planeDistance(10.0f);
        faceObject->AddComponent<engine::CanvasGroup>();
        face = faceObject->AddComponent<ScratchTicketView>();
        face->gotoInitViewOnStart = false;
        face->rt = faceTexture;

        auto* bgObject = engine::GameObject::Create("bg");
        bgObject->set_layer(ui);
        bgObject->transform().SetParent(&faceObject->transform(), false);
        auto* bgRect = bgObject->AddComponent<engine::RectTransform>();
        bgRect->set_anchorMin({0, 0});
        bgRect->set_anchorMax({1, 1});
        bgRect->set_sizeDelta({0, 0});
        face->bg = bgObject->AddComponent<engine::Image>();

        auto* marker = engine::GameObject::Create("Reward");
        marker->set_layer(ui);
        marker->transform().SetParent(&faceObject->transform(), false);
        auto* markerRect = marker->AddComponent<engine::RectTransform>();
        markerRect->set_anchorMin({0, 0});
        markerRect->set_anchorMax({0, 0});
        markerRect->set_sizeDelta({36, 36});
        auto* icon = engine::GameObject::Create("Icon");
        icon->set_layer(ui);
        icon->transform().SetParent(&marker->transform(), false);
        icon->AddComponent<engine::RectTransform>()->set_sizeDelta({36, 36});
        icon->AddComponent<engine::Image>();
        marker->SetActive(false);
        face->rewardTemplate = markerRect;
    }

    static ScratchTicketData* Record(const std::string& id) {
        const std::shared_ptr<ScratchTicketData>* found = GameSaveManager::Instance().gameSave->scratchTicketData.data.find(id);
        return found ? found->get() : nullptr;
    }

    const ScratchTicketConfig& Kind() const { return *GameConfigManager::Instance().scratchTicketConfig["scratch_daily"]; }

    // Starts a play the way the popup layer does, and frames the copy like the play page would
    // (the card's 2:1 shape).
    void StartPlay() {
        ScratchTicketPages::ShowScratchTicketPanel(Kind(), nullptr);
        ASSERT_TRUE(mode->playing());
        ASSERT_NE(mode->paintingTarget(), nullptr);
        mode->paintingTarget()->transform().set_localScale({2, 1, 1});
        // The face loads its background from the content bundles, which tests do not build.
        face->bg->set_spriteAsset(engine::Resources::Load<engine::Sprite>("scratchticket/ticket_daily_bg"));
        Frames(3);
    }

    RegionBounds Bounds(size_t slot) const { return scratch_ticket_regions::BoundsOf(mode->regionMap(), slot); }
    // Texture coordinate of a map pixel's centre.
    glm::vec2 Uv(float x, float y) const { return scratch_ticket_regions::PixelUv(mode->regionMap(), x, y); }
    glm::vec2 CenterUv(size_t slot) const {
        const glm::vec2 c = mode->regionMap().slots()[slot].center;
        return Uv(c.x, c.y);
    }
    // The screen point over a texture coordinate of the card (x from -2 to 2, y from -1 to 1).
    glm::vec2 ScreenAtUv(glm::vec2 uv) const {
        return glm::vec2(camera->WorldToScreenPoint({(uv.x * 2 - 1) * 2, uv.y * 2 - 1, 0}));
    }

    // One stroke rubbing back and forth over the inside of a region, a row every `rowStep` map
    // pixels, a few screen pixels per frame.
    void Rub(const RegionBounds& b, float rowStep, float inset = 1.5f) {
        testing_support::PointerScript script(engine());
        double t = 0;
        const double dt = 1.0 / 60.0;
        bool pressed = false;
        bool leftToRight = true;
        for (float y = static_cast<float>(b.y0) + inset; y <= static_cast<float>(b.y1) - inset + 0.01f; y += rowStep) {
            const float xa = static_cast<float>(b.x0) + inset, xb = static_cast<float>(b.x1) - inset;
            for (int i = 0; i <= 8; ++i) {
                const float f = static_cast<float>(i) / 8.0f;
                const float x = leftToRight ? xa + (xb - xa) * f : xb - (xb - xa) * f;
                const glm::vec2 at = ScreenAtUv(Uv(x, y));
                if (!pressed) {
                    script.Press(t, 1, at);
                    pressed = true;
                } else {
                    script.Move(t, 1, at);
                }
                t += dt;
            }
            leftToRight = !leftToRight;
        }
        script.Release(t, 1, ScreenAtUv(Uv(static_cast<float>(b.x0) + inset, static_cast<float>(b.y1) - inset)));
        script.Run(4);
    }

    // The cover layer's texel at a texture coordinate.
    glm::ivec4 CoverAt(glm::vec2 uv) {
        DaubPaintableTexture* cover = nullptr;
        for (auto* texture : painter->TargetPaintTextures()) cover = texture;
        if (!cover || !cover->current()) return glm::ivec4(-1);
        device().Finish();
        engine::RenderTexture* rt = cover->current().get();
        const auto px = engine::Graphics::ReadPixels(rt);
        return At(px, rt->width(), rt->height(), uv * glm::vec2(rt->width(), rt->height()));
    }

    // The painting camera's view, written as a PNG into PLYFOLD_SHOT_DIR when it is set.
    void Shot(const std::string& name) {
        const char* dir = std::getenv("PLYFOLD_SHOT_DIR");
        if (!dir || !*dir) return;
        auto target = std::make_shared<engine::RenderTexture>(kShotWidth, kShotHeight, 24);
        camera->set_targetTexture(target);
        camera->Render();
        camera->set_targetTexture(nullptr);
        device().Finish();
        const std::vector<uint8_t> rgba = engine::Graphics::ReadPixels(target.get());
        const std::vector<uint8_t> png = engine::ImageEncoding::EncodeToPNG(kShotWidth, kShotHeight, rgba);
        std::filesystem::create_directories(dir);
        std::ofstream(std::filesystem::path(dir) / ("scratch_ticket_" + name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    static engine::BigInteger Rewards() {
        auto& wallet = *CurrencyManager::Instance();
        return wallet.GetCurrency("COIN")->Value() + wallet.GetCurrency("HEART")->Value() +
               wallet.GetCurrency("GEM")->Value();
    }

    testing_support::TempDir dataDir;
    config_test::ContentFolder content;
    AnalyticsRecorder analytics;
    engine::Camera* camera = nullptr;
    PlyfoldPainter* painter = nullptr;
    std::shared_ptr<PaintToolData> eraser;
    PlyfoldHitScreen* hitScreen = nullptr;
    PlyfoldPaintSphere* sphere = nullptr;
    engine::GameObject* ticket = nullptr;
    PlyfoldScratchTicketMode* mode = nullptr;
    std::shared_ptr<engine::RenderTexture> faceTexture;
    engine::Camera* faceCamera = nullptr;
    ScratchTicketView* face = nullptr;

private:
    std::filesystem::path previousDataPath_;
};

TEST_F(ScratchTicketPlayGlTest, AStartPutsTheCoverOnACopyOfTheTicketUnderTheEraser) {
    EXPECT_TRUE(eraser->toolObject) << "still there";
    EXPECT_FLOAT_EQ(sphere->radius, mode->rubberSize) << "the eraser is prepared at initialisation";
    StartPlay();
    EXPECT_TRUE(camera->gameObject()->activeSelf());
    EXPECT_TRUE(eraser->toolObject->activeSelf());
    EXPECT_EQ(painter->CurrentPaintTool(), eraser);
    const std::vector<DaubPaintableTexture*> textures = painter->TargetPaintTextures();
    ASSERT_EQ(textures.size(), 1u) << "the cover is the only paint";
    EXPECT_EQ(textures[0]->slot.Name, "_DirtTex");
    EXPECT_EQ(textures[0]->width, 256);
    EXPECT_EQ(textures[0]->height, 128);
    EXPECT_EQ(mode->paintingTarget()->layer(), GlobalVar::Layers::PaintableLayer());
    EXPECT_NE(mode->changeCounter(), nullptr);
    ASSERT_NE(mode->rubberToolMaterial(), nullptr);
    EXPECT_TRUE(mode->rubberToolMaterial()->IsKeywordEnabled(PlyfoldShaderKeyword::CommandSphere::ScratchTicketMapColorValidation));
    EXPECT_EQ(mode->regionMap().slots().size(), 6u);
    // Under the cover the copy shows the face the face camera draws.
    auto* copyRenderer = mode->paintingTarget()->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(copyRenderer->material()->mainTexture(), faceTexture);
    EXPECT_TRUE(faceCamera->gameObject()->activeSelf());

    // The cover starts as the cover picture, opaque everywhere.
    for (size_t slot = 0; slot < 6; ++slot) EXPECT_EQ(CoverAt(CenterUv(slot)).w, 255) << slot;
    Shot("before");

    mode->EndScratchTicket();
    Frame();
    EXPECT_EQ(mode->paintingTarget(), nullptr);
    EXPECT_FALSE(camera->gameObject()->activeSelf());
    EXPECT_FALSE(eraser->toolObject->activeSelf());
    EXPECT_FALSE(mode->rubberToolMaterial()->IsKeywordEnabled(PlyfoldShaderKeyword::CommandSphere::ScratchTicketMapColorValidation));
    EXPECT_EQ(Record("scratch_daily")->scratchedTicketCount, 0) << "nothing was picked";
}

TEST_F(ScratchTicketPlayGlTest, ScratchingARegionRevealsAndGrantsItsRewardAndTheOthersKeepTheirCover) {
    StartPlay();
    std::vector<ScratchTicketArgs> picks;
    int targets = 0;
    mode->OnScratchTicketPicked.Subscribe([&](const ScratchTicketArgs& args) { picks.push_back(args); });
    mode->OnScratchTicketTargetReached.Subscribe([&](const ScratchTicketArgs&) { ++targets; });
    const engine::BigInteger before = Rewards();

    // Half of the first window: the first touch picks it, pays its reward and uses the ticket.
    RegionBounds first = Bounds(0);
    RegionBounds half = first;
    half.y1 = (first.y0 + first.y1) / 2;
    Rub(half, 2.0f);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].rewardIdx, 0);
    EXPECT_TRUE(picks[0].pickedColor == mode->regionMap().slots()[0].color);
    ASSERT_EQ(picks[0].rewards.size(), 1u);
    EXPECT_EQ(picks[0].rewards[0].metadataString, mode->pulledRewards()[0].metadataString);
    EXPECT_GT(Rewards(), before) << "the picked reward is granted at once";
    const engine::BigInteger afterPick = Rewards();
    EXPECT_EQ(Record("scratch_daily")->scratchedTicketCount, 1);
    EXPECT_TRUE(Near(CoverAt(Uv(static_cast<float>(first.x0 + first.x1) / 2, static_cast<float>(half.y0 + 2))),
                     glm::ivec4(0, 0, 0, 0), 8))
        << ToString(CoverAt(Uv(static_cast<float>(first.x0 + first.x1) / 2, static_cast<float>(half.y0 + 2))));
    // The face shows the reward's marker in the picked window only.
    ASSERT_EQ(face->rewardImages.size(), 6u);
    EXPECT_FLOAT_EQ(face->rewardImages[0]->color().a, 1.0f);
    for (size_t i = 1; i < 6; ++i) EXPECT_FLOAT_EQ(face->rewardImages[i]->color().a, 0.0f) << i;
    Shot("during");

    // A second window is refused: one pick is allowed, and the brush spilling over the border
    // leaves the frame and the neighbours covered.
    Rub(Bounds(1), 3.0f);
    EXPECT_EQ(picks.size(), 1u);
    EXPECT_EQ(CoverAt(CenterUv(1)).w, 255) << ToString(CoverAt(CenterUv(1)));
    EXPECT_EQ(CoverAt(Uv(static_cast<float>(first.x0 - 2), static_cast<float>(first.y0 + 3))).w, 255)
        << "the background next to the picked window";
    EXPECT_EQ(targets, 0) << "half a window is not the target";

    // The rest of the window reaches the target.
    Rub(first, 1.5f, 0.5f);
    Frames(10);
    EXPECT_EQ(picks.size(), 1u) << "rubbing the picked window again picks nothing";
    EXPECT_GT(targets, 0) << "progress " << mode->progress.Value();
    EXPECT_NEAR(mode->progress.Value(), 0.0f, 1.0f);
    EXPECT_EQ(Rewards(), afterPick) << "rubbing on grants nothing more";
    Shot("after");

    // Finishing ends the play on the painter.
    ScratchTicketPages::OnPlayButtonClicked(ScratchTicketPanel::Finish, nullptr);
    Frame();
    EXPECT_FALSE(mode->playing());
    EXPECT_EQ(mode->paintingTarget(), nullptr);
    EXPECT_EQ(analytics.Count("End scratch ticket"), 1u);
    EXPECT_EQ(Rewards(), afterPick);

    // The used ticket and its reward were saved together at the pick.
    {
        const std::shared_ptr<ScratchTicketData>* saved = [] {
            GameSaveManager::ResetInstanceForTests();
            return GameSaveManager::Instance().gameSave->scratchTicketData.data.find("scratch_daily");
        }();
        ASSERT_TRUE(saved && *saved);
        EXPECT_EQ((*saved)->scratchedTicketCount, 1);
    }
}

TEST_F(ScratchTicketPlayGlTest, ARegionBoughtWithAVideoLosesItsCoverToo) {
    StartPlay();
    std::vector<ScratchTicketArgs> picks;
    mode->OnScratchTicketPicked.Subscribe([&](const ScratchTicketArgs& args) { picks.push_back(args); });
    Rub(Bounds(0), 3.0f);
    Rub(Bounds(1), 3.0f);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(CoverAt(CenterUv(1)).w, 255);

    mode->AddPickCount(1);
    Rub(Bounds(1), 3.0f);
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[1].rewardIdx, 1);
    EXPECT_EQ(picks[1].rewards[1].metadataString, mode->pulledRewards()[1].metadataString);
    EXPECT_TRUE(Near(CoverAt(CenterUv(1)), glm::ivec4(0, 0, 0, 0), 8)) << ToString(CoverAt(CenterUv(1)));
    EXPECT_EQ(CoverAt(CenterUv(2)).w, 255) << "a third window stays covered";
    EXPECT_FLOAT_EQ(face->rewardImages[1]->color().a, 1.0f);
    Shot("video_region");
}

}  // namespace
