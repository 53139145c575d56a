// The game's own main scene on GL (EGL on Mesa): the painting rig it places (painter, painting
// camera, eraser, scratch-ticket mode and ticket model) is found and wired, it draws nothing while
// no mode runs, and a daily ticket is played through it with touches: the first stroke on a
// window picks it and pays its reward. With PLYFOLD_SHOT_DIR set, the screen is written there as
// PNGs before and during the play.
#include "ScratchTicketRegions.h"
#include "app/startup/OnScreenStartupTest.h"

#include "app/GlobalVar.h"

#include "economy/CurrencyManager.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageEncoding.h"
#include "engine/ui/Image.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "modes/PlyfoldCleaningMode.h"
#include "modes/PlyfoldScratchTicketMode.h"
#include "modes/config/ScratchTicketConfig.h"
#include "painting/PlyfoldHitScreen.h"
#include "painting/PlyfoldPaintSphere.h"
#include "painting/PlyfoldPainter.h"
#include "painting/daubwork/DaubPaintableTexture.h"
#include "screens/PopupViewController.h"
#include "screens/PopupView.h"
#include "screens/ScratchTicketCell.h"
#include "screens/ScratchTicketPages.h"
#include "screens/ScratchTicketView.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "screens/ScratchTicketTablePanel.h"
#include "engine/ui/Button.h"
#include "ui/GraphicSwitch.h"
#include "ui/ViewManager.h"
#include "support/PointerScript.h"

#include <glm/gtx/string_cast.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

using namespace plyfold;

namespace {

class MainSceneScratchTicket : public startup_tests::OnScreenStartupTest {
protected:

    // The main scene, playable, with its rig.
    void StartMainScene() {
        StartGame();
        ASSERT_TRUE(RunUntil(Playable));
        ASSERT_TRUE(PlyfoldScratchTicketMode::Exists());
        mode = PlyfoldScratchTicketMode::Instance();
        painter = mode->plyfoldPainter.get();
        ASSERT_NE(painter, nullptr) << "the scene's mode names the scene's painter";
        camera = painter->PaintingCamera.get();
        ASSERT_NE(camera, nullptr);
        eraser = painter->GetPaintTool(mode->cleanToolId);
        ASSERT_TRUE(eraser && eraser->toolObject);
        hitScreen = eraser->toolObject->GetComponent<PlyfoldHitScreen>();
        sphere = eraser->toolObject->GetComponent<PlyfoldPaintSphere>();
        ASSERT_TRUE(hitScreen && sphere);
    }

    using RegionBounds = scratch_ticket_regions::RegionBounds;
    RegionBounds Bounds(size_t slot) const { return scratch_ticket_regions::BoundsOf(mode->regionMap(), slot); }
    glm::vec2 Uv(float x, float y) const { return scratch_ticket_regions::PixelUv(mode->regionMap(), x, y); }
    // The screen point over a texture coordinate of the ticket copy (a unit quad).
    glm::vec2 ScreenAtUv(glm::vec2 uv) const {
        const glm::vec3 world = mode->paintingTarget()->transform().TransformPoint({uv.x - 0.5f, uv.y - 0.5f, 0.0f});
        return glm::vec2(camera->WorldToScreenPoint(world));
    }

    // One stroke back and forth over the inside of a region.
    void Rub(const RegionBounds& b, float rowStep, float inset = 1.5f) {
        testing_support::PointerScript script(engine());
        double t = 0;
        const double dt = 1.0 / 30.0;
        bool pressed = false;
        bool leftToRight = true;
        for (float y = static_cast<float>(b.y0) + inset; y <= static_cast<float>(b.y1) - inset + 0.01f; y += rowStep) {
            const float xa = static_cast<float>(b.x0) + inset, xb = static_cast<float>(b.x1) - inset;
            for (int i = 0; i <= 6; ++i) {
                const float f = static_cast<float>(i) / 6.0f;
                const glm::vec2 at = ScreenAtUv(Uv(leftToRight ? xa + (xb - xa) * f : xb - (xb - xa) * f, y));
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

    // The cover layer's alpha at a texture coordinate.
    int CoverAlphaAt(glm::vec2 uv) {
        DaubPaintableTexture* cover = nullptr;
        for (auto* texture : painter->TargetPaintTextures()) cover = texture;
        if (!cover || !cover->current()) return -1;
        engine::GraphicsDevice::Current().Finish();
        engine::RenderTexture* rt = cover->current().get();
        const std::vector<uint8_t> px = engine::Graphics::ReadPixels(rt);
        const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(rt->width())), 0, rt->width() - 1);
        const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(rt->height())), 0, rt->height() - 1);
        const size_t i = (static_cast<size_t>(rt->height() - 1 - y) * static_cast<size_t>(rt->width()) + static_cast<size_t>(x)) * 4 + 3;
        return i < px.size() ? px[i] : -1;
    }

    // One texel of a picture read back from the device, as 0..255 channels.
    static glm::ivec4 TexelAt(engine::RenderTexture* rt, glm::vec2 uv) {
        if (!rt) return glm::ivec4(-1);
        engine::GraphicsDevice::Current().Finish();
        const std::vector<uint8_t> px = engine::Graphics::ReadPixels(rt);
        return PixelOf(px, rt->width(), rt->height(), uv * glm::vec2(rt->width(), rt->height()));
    }
    static glm::ivec4 ScreenAt(glm::vec2 screen) {
        engine::GraphicsDevice::Current().Finish();
        const std::vector<uint8_t> px = engine::Graphics::ReadPixels(nullptr);
        return PixelOf(px, kWidth, kHeight, screen);
    }
    // Rows come back from the top; points count from the bottom left.
    static glm::ivec4 PixelOf(const std::vector<uint8_t>& px, int w, int h, glm::vec2 at) {
        const int x = std::clamp(static_cast<int>(at.x), 0, w - 1);
        const int y = std::clamp(static_cast<int>(at.y), 0, h - 1);
        const size_t i = (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        if (i + 3 >= px.size()) return glm::ivec4(-1);
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }
    static bool IsWhite(glm::ivec4 c) { return c.x > 235 && c.y > 235 && c.z > 235; }
    // The print around a point, channel by channel: the card's texture filtering blends
    // neighbouring texels, so an edge of the printed prize shows somewhere between them.
    struct PrintRange {
        glm::ivec3 low{255}, high{0};
    };
    static PrintRange PrintAround(const std::vector<uint8_t>& px, int w, int h, glm::vec2 at) {
        PrintRange r;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const glm::ivec3 c(PixelOf(px, w, h, at + glm::vec2(dx, dy)));
                r.low = glm::min(r.low, c);
                r.high = glm::max(r.high, c);
            }
        return r;
    }
    // The print as the lit card shows it on screen: the scene's light darkens the card a little
    // and never brightens it.
    static bool LitPrint(const PrintRange& print, glm::ivec4 seen) {
        for (int k = 0; k < 3; ++k)
            if (seen[k] > print.high[k] + 12 || seen[k] < print.low[k] * 6 / 10 - 12) return false;
        return true;
    }

    // The screen as the player sees it, into PLYFOLD_SHOT_DIR when it is set.
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("PLYFOLD_SHOT_DIR"); dir && *dir)
            WriteShot("main_scene_scratch_" + name, kWidth, kHeight, ReadScreen());
    }

    static engine::BigInteger Wallet() {
        engine::BigInteger sum(0);
        auto& wallet = *CurrencyManager::Instance();
        for (const char* id : {"COIN", "HEART", "GEM", "RESEARCHPOINT", "ADCOUPON"})
            if (auto currency = wallet.GetCurrency(id)) sum = sum + currency->Value();
        return sum;
    }

    PlyfoldScratchTicketMode* mode = nullptr;
    PlyfoldPainter* painter = nullptr;
    engine::Camera* camera = nullptr;
    std::shared_ptr<PaintToolData> eraser;
    PlyfoldHitScreen* hitScreen = nullptr;
    PlyfoldPaintSphere* sphere = nullptr;
};

TEST_F(MainSceneScratchTicket, TheSceneRigIsWiredAndIdleUntilAPlay) {
    StartMainScene();
    if (HasFatalFailure()) return;
    // The HUD's badge finds the scene's mode instead of making a second one.
    EXPECT_EQ(engine::World::Current().FindObjectsOfType<PlyfoldScratchTicketMode>(true).size(), 1u);
    ASSERT_NE(mode->scratchTicket.get(), nullptr);
    // The model is only copied: it sits beyond the reach of the world's and the painting camera.
    const glm::vec3 model = mode->scratchTicket->transform().position();
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_GT(glm::distance(model, engine::Camera::main()->transform().position()), engine::Camera::main()->farClipPlane());
    EXPECT_GT(glm::distance(model, camera->transform().position()), camera->farClipPlane());
    EXPECT_NE(painter->PaintTargetRoot.get(), nullptr);
    EXPECT_TRUE(camera->orthographic());
    EXPECT_EQ(camera->cullingMask(), 1 << GlobalVar::Layers::PaintableLayer());
    EXPECT_NE(engine::Camera::main(), camera) << "the world keeps its own camera";
    EXPECT_FALSE(camera->gameObject()->activeInHierarchy()) << "no painting camera while no mode runs";
    EXPECT_FALSE(eraser->toolObject->activeSelf());
    EXPECT_EQ(eraser->page, PaintToolData::ToolTab::tab_draw);
    EXPECT_EQ(hitScreen->camera.get(), camera);
    EXPECT_EQ(hitScreen->layers, 1 << GlobalVar::Layers::PaintableLayer());
    EXPECT_EQ(hitScreen->touchMode, PlyfoldHitScreen::TouchMode::Default);
    EXPECT_EQ(sphere->blendMode.Index, DaubBlendMode::REPLACE);
    EXPECT_FLOAT_EQ(sphere->color.a, 0.0f);
    // Cleaning runs on the same painter.
    EXPECT_EQ(engine::World::Current().FindObjectsOfType<PlyfoldCleaningMode>(true).size(), 1u);
    ASSERT_TRUE(PlyfoldCleaningMode::Exists());
    EXPECT_EQ(PlyfoldCleaningMode::Instance()->plyfoldPainter.get(), painter);
    Shot("idle");
}

// The ticket table of the scene's popup layer: one cell per kind in its section, each in its
// state, and the play button of the daily ticket's cell starts a play.
TEST_F(MainSceneScratchTicket, TheTicketTableShowsEachKindsStateAndItsPlayButtonPlays) {
    StartMainScene();
    if (HasFatalFailure()) return;
    PopupViewController* popups = ViewManager::Instance()->GetPopupViewController();
    ASSERT_NE(popups, nullptr);
    ScratchTicketPages::ShowScratchTicketTable(popups);
    Frames(60);
    auto* table = dynamic_cast<plyfold::ScratchTicketTablePanel*>(popups->genericView()->GetPanel(plyfold::PopupView::SCRATCH_TICKET_TABLE));
    ASSERT_NE(table, nullptr);
    std::vector<plyfold::ScratchTicketCell*> cells;
    table->gameObject()->GetComponentsInChildren(cells, false);
    size_t kinds = 0;
    for (const ScratchTicketConfig& kind : GameConfigManager::Instance().scratchTicketConfig) kinds += kind.id.empty() ? 0 : 1;
    ASSERT_EQ(cells.size(), kinds);
    plyfold::ScratchTicketCell* daily = nullptr;
    for (plyfold::ScratchTicketCell* cell : cells) {
        const int state = cell->GetSwitch(plyfold::ScratchTicketCell::kPatternSwitch)->CurrentIndex();
        if (cell->GetText(plyfold::ScratchTicketCell::kIndexText)->text() == "1") {
            daily = cell;
            EXPECT_EQ(state, plyfold::ScratchTicketCell::Playable) << "a new player has the daily ticket";
        } else {
            EXPECT_EQ(state, plyfold::ScratchTicketCell::Locked) << "the lucky ticket waits for its habitat";
            const std::string desc = cell->GetText(plyfold::ScratchTicketCell::kDescText)->text();
            EXPECT_FALSE(desc.empty());
            EXPECT_EQ(desc.find("_desc"), std::string::npos) << "the unlock condition reads as text: " << desc;
        }
        engine::Image* icon = cell->GetImage(0);
        ASSERT_NE(icon, nullptr);
        EXPECT_NE(icon->spriteAsset(), nullptr) << "every ticket has its picture";
    }
    ASSERT_NE(daily, nullptr);
    EXPECT_GT(daily->itemContainer->numberOfCell, 0) << "the rewards the ticket can give";
    Shot("table");

    engine::Button* play = daily->GetButton(plyfold::ScratchTicketCell::kPlayButton);
    ASSERT_TRUE(play->gameObject()->activeInHierarchy());
    play->Press();
    Frames(5);
    EXPECT_TRUE(mode->playing()) << "the play button reaches the popup layer";
    mode->EndScratchTicket();
    Frames(3);
}

TEST_F(MainSceneScratchTicket, ADailyTicketIsScratchedThroughTheSceneRigAndPaysItsPick) {
    StartMainScene();
    if (HasFatalFailure()) return;
    const ScratchTicketConfig* kind = GameConfigManager::Instance().scratchTicketConfig["scratch_daily"];
    ASSERT_NE(kind, nullptr);
    ASSERT_TRUE(mode->HasScratchTicketAvailable(*kind)) << "a new player has the daily ticket";
    PopupViewController* popups = ViewManager::Instance()->GetPopupViewController();
    ASSERT_NE(popups, nullptr);

    ScratchTicketPages::ShowScratchTicketPanel(*kind, popups);
    ASSERT_TRUE(mode->playing());
    ASSERT_NE(mode->paintingTarget(), nullptr);
    Frames(20);
    EXPECT_TRUE(camera->gameObject()->activeInHierarchy());
    EXPECT_TRUE(eraser->toolObject->activeInHierarchy());
    EXPECT_EQ(painter->CurrentPaintTool(), eraser);
    EXPECT_FLOAT_EQ(sphere->radius, mode->rubberSize);
    ASSERT_FALSE(mode->regionMap().slots().empty());
    for (size_t slot = 0; slot < mode->regionMap().slots().size(); ++slot) {
        const glm::vec2 c = mode->regionMap().slots()[slot].center;
        EXPECT_EQ(CoverAlphaAt(Uv(c.x, c.y)), 255) << "covered at the start: " << slot;
    }
    Shot("start");

    std::vector<ScratchTicketArgs> picks;
    auto subscription = mode->OnScratchTicketPicked.Subscribe([&](const ScratchTicketArgs& args) { picks.push_back(args); });
    const engine::BigInteger before = Wallet();
    const RegionBounds first = Bounds(0);
    Rub(first, 2.0f);
    ASSERT_EQ(picks.size(), 1u) << "the first stroke on a window picks it";
    EXPECT_EQ(picks[0].rewardIdx, 0);
    EXPECT_GT(Wallet(), before) << "the pick's reward is paid";
    const glm::vec2 c = mode->regionMap().slots()[0].center;
    EXPECT_LT(CoverAlphaAt(Uv(c.x, c.y)), 32) << "the window lost its cover";
    EXPECT_EQ(CoverAlphaAt(Uv(static_cast<float>(first.x0 - 2), static_cast<float>(first.y0 + 2))), 255)
        << "the frame next to the window stays covered";
    Frames(5);
    Shot("scratched");

    // Under the cover lies the printed face: the scene's face view draws it with its own camera
    // into the picture the copy shows, so the rubbed window is the face, not white paper.
    auto* face = ViewManager::Instance()->GetView<ScratchTicketView>();
    ASSERT_NE(face, nullptr) << "the scene places the ticket's face";
    ASSERT_NE(face->Canvas(), nullptr);
    engine::Camera* faceCamera = face->Canvas()->worldCamera();
    ASSERT_NE(faceCamera, nullptr) << "the face canvas names its camera";
    const std::shared_ptr<engine::RenderTexture> printed = faceCamera->targetTexture();
    ASSERT_NE(printed, nullptr) << "the face camera draws into a picture made from its fields";
    EXPECT_TRUE(faceCamera->gameObject()->activeInHierarchy()) << "the face is drawn while the play runs";
    auto* copyRenderer = mode->paintingTarget()->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(copyRenderer, nullptr);
    EXPECT_EQ(copyRenderer->material()->mainTexture(), printed);
    const glm::ivec4 facePixel = TexelAt(printed.get(), Uv(c.x, c.y));
    const glm::ivec4 framePixel = TexelAt(printed.get(), Uv(static_cast<float>(first.x0 - 2), static_cast<float>(first.y0 + 2)));
    EXPECT_FALSE(IsWhite(facePixel) && IsWhite(framePixel)) << "the face shows the ticket's picture: "
                                                            << facePixel.x << "," << facePixel.y << "," << facePixel.z;

    // The player sees the face through the page: over the rubbed window the screen is the printed
    // face point by point, as the card's light shows it (darker, never brighter), whatever prize is
    // printed there. Around the prize the ticket's own print is no paper colour, so a page drawn
    // over the card cannot pass for it.
    engine::GraphicsDevice::Current().Finish();
    const std::vector<uint8_t> screen = engine::Graphics::ReadPixels(nullptr);
    const std::vector<uint8_t> print = engine::Graphics::ReadPixels(printed.get());
    const glm::ivec4 paper = PixelOf(screen, kWidth, kHeight, ScreenAtUv({0.5f, 1.08f}));
    const glm::vec2 printSize(static_cast<float>(printed->width()), static_cast<float>(printed->height()));
    int paperStandsOut = 0;
    constexpr int kSteps = 5;
    for (int j = 0; j < kSteps; ++j)
        for (int i = 0; i < kSteps; ++i) {
            const float fx = 0.15f + 0.7f * static_cast<float>(i) / (kSteps - 1);
            const float fy = 0.15f + 0.7f * static_cast<float>(j) / (kSteps - 1);
            const glm::vec2 uv = Uv(static_cast<float>(first.x0) + fx * static_cast<float>(first.x1 - first.x0),
                                    static_cast<float>(first.y0) + fy * static_cast<float>(first.y1 - first.y0));
            ASSERT_LT(CoverAlphaAt(uv), 32) << "rubbed open at " << fx << "," << fy;
            const PrintRange here = PrintAround(print, printed->width(), printed->height(), uv * printSize);
            const glm::ivec4 seen = PixelOf(screen, kWidth, kHeight, ScreenAtUv(uv));
            EXPECT_TRUE(LitPrint(here, seen)) << "at " << fx << "," << fy << " the screen shows " << seen.x << "," << seen.y
                                              << "," << seen.z << " over the print " << glm::to_string(here.low) << " to "
                                              << glm::to_string(here.high);
            if (!LitPrint(here, paper)) ++paperStandsOut;
        }
    EXPECT_GT(paperStandsOut, 0) << "the window's print is told from the page's paper " << paper.x << "," << paper.y << ","
                                 << paper.z;

    mode->EndScratchTicket();
    Frames(3);
    EXPECT_FALSE(camera->gameObject()->activeInHierarchy());
    EXPECT_EQ(mode->paintingTarget(), nullptr);
}

}  // namespace
