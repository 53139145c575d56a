/*
 * Checks a paintable texture from a queued dab to the picture on the material. Hits queue
 * commands, and the next frame draws them by priority, real ones into the current picture and
 * previews into a separate one shown for that frame. Undo rests on snapshots taken before each
 * stroke, and the state manager stores, undoes and redoes on the enabled textures. The order
 * snapshot, paint, frame therefore matters in the undo tests.
 */
#include "DaubTestScene.h"

#include "painting/daubwork/DaubPaintDecal.h"
#include "painting/daubwork/DaubStateManager.h"

using namespace plyfold;
using daub_test::kBlue;
using daub_test::kRed;
using daub_test::kWhite;
using render_test::ToString;

namespace {

class DaubPaintableTextureTest : public daub_test::DaubScene {
protected:
    // One stroke as the hit screens make it: a snapshot, then paint.
    void Stroke(glm::vec2 uv, engine::Color color) {
        // The snapshot comes first, so it holds the picture before the stroke; the frame then
        // draws the queued dab before the next stroke takes its own.
        DaubStateManager::StoreAllStates();
        Dab(uv, color);
        Frame();
    }
    // 25 spots on a 5 x 5 grid.
    static glm::vec2 Spot(int i) { return {0.1f + 0.2f * static_cast<float>(i % 5), 0.1f + 0.2f * static_cast<float>(i / 5)}; }
};

TEST_F(DaubPaintableTextureTest, ActivationClearsToTheStartPictureAndShowsThePaintInTheMaterial) {
    ASSERT_TRUE(paint->activated());
    ASSERT_TRUE(paint->current());
    EXPECT_EQ(paint->current()->width(), kTexture);
    EXPECT_TRUE(Near(PaintAt({0.5f, 0.5f}), kWhite, 1));
    EXPECT_EQ(renderer->materials()[0]->GetTexture("_MainTex").get(), paint->current().get());
}

TEST_F(DaubPaintableTextureTest, ASphereDabPaintsAroundItsPointOnly) {
    Dab({0.5f, 0.5f}, engine::Color{1, 0, 0, 1});
    // A dab only queues a command; the picture changes when the frame draws it.
    EXPECT_EQ(paint->PendingPaintCount(), 1);
    Frame();
    EXPECT_EQ(paint->PendingPaintCount(), 0);
    EXPECT_TRUE(Near(PaintAt({0.5f, 0.5f}), kRed, 2)) << ToString(PaintAt({0.5f, 0.5f}));
    EXPECT_TRUE(Near(PaintAt({0.1f, 0.1f}), kWhite, 1)) << ToString(PaintAt({0.1f, 0.1f}));
}

TEST_F(DaubPaintableTextureTest, ADecalStampsItsPictureInsideItsBoxOnFacesTowardsIt) {
    auto* decal = model->AddComponent<DaubPaintDecal>();
    decal->targetModel = paintable;
    decal->texture = Solid(4, 4, {255, 0, 0, 255});
    decal->radius = 0.2f;
    decal->blendMode = DaubBlendMode::Replace();
    // Looking along +z at the quad, whose face points to -z.
    decal->HandleHitPoint(false, 0, 1.0f, 1, AtUv({0.5f, 0.5f}), glm::quat(1, 0, 0, 0), DaubHit{});
    Frame();
    EXPECT_TRUE(Near(PaintAt({0.5f, 0.5f}), kRed, 2)) << ToString(PaintAt({0.5f, 0.5f}));
    // 0.07 off centre on both axes is still inside the box, 0.15 off on one axis is outside.
    EXPECT_TRUE(Near(PaintAt({0.57f, 0.43f}), kRed, 2)) << ToString(PaintAt({0.57f, 0.43f}));
    EXPECT_TRUE(Near(PaintAt({0.65f, 0.5f}), kWhite, 1)) << ToString(PaintAt({0.65f, 0.5f}));

    // From behind, faces point away: normalBack 0 paints nothing.
    paint->Clear();
    decal->HandleHitPoint(false, 0, 1.0f, 1, AtUv({0.5f, 0.5f}), glm::angleAxis(3.14159265f, glm::vec3(0, 1, 0)),
                          DaubHit{});
    Frame();
    EXPECT_TRUE(Near(PaintAt({0.5f, 0.5f}), kWhite, 1)) << ToString(PaintAt({0.5f, 0.5f}));
}

TEST_F(DaubPaintableTextureTest, TwentyFiveStrokesLeaveTwentyUndosBackToTheFifthStroke) {
    // Each stroke stores the picture before it, and only 20 are kept, so those before strokes 1 to
    // 5 are dropped. The oldest one left is the picture before stroke 6, that is after stroke 5,
    // reached at index 0.
    for (int i = 0; i < 25; ++i) Stroke(Spot(i), engine::Color{1, 0, 0, 1});
    EXPECT_EQ(paint->StateCount(), 20);
    EXPECT_EQ(DaubStateManager::StateIndex(), 20);
    int undos = 0;
    while (DaubStateManager::CanUndo() && undos < 100) {
        DaubStateManager::UndoAll();
        ++undos;
    }
    EXPECT_EQ(undos, 20);
    // The picture after stroke 5: its spot is painted, stroke 6's is not.
    EXPECT_TRUE(Near(PaintAt(Spot(4)), kRed, 2)) << ToString(PaintAt(Spot(4)));
    EXPECT_TRUE(Near(PaintAt(Spot(5)), kWhite, 1)) << ToString(PaintAt(Spot(5)));
    // A 21st undo changes nothing.
    DaubStateManager::UndoAll();
    EXPECT_EQ(DaubStateManager::StateIndex(), 0);
    EXPECT_TRUE(Near(PaintAt(Spot(4)), kRed, 2));
}

TEST_F(DaubPaintableTextureTest, UndoFromTheNewestPictureKeepsItSoRedoComesBack) {
    Stroke(Spot(0), engine::Color{1, 0, 0, 1});
    Stroke(Spot(1), engine::Color{1, 0, 0, 1});
    EXPECT_EQ(paint->StateCount(), 2);
    // Two snapshots lie at indices 0 and 1; index 2 means the live picture, which is not stored
    // yet.
    EXPECT_EQ(paint->StateIndex(), 2);
    EXPECT_TRUE(paint->CanUndo());
    EXPECT_FALSE(paint->CanRedo());

    // Undo stores the live picture first as number 2 and then goes back to 1. The list is now
    // blank, after stroke 1, after stroke 2, which is why the later redos can reach the newest
    // picture.
    DaubStateManager::UndoAll();
    EXPECT_EQ(paint->StateCount(), 3) << "the newest picture is stored first";
    EXPECT_EQ(paint->StateIndex(), 1);
    EXPECT_TRUE(Near(PaintAt(Spot(1)), kWhite, 1));
    EXPECT_TRUE(Near(PaintAt(Spot(0)), kRed, 2));

    DaubStateManager::UndoAll();
    EXPECT_EQ(paint->StateCount(), 3) << "a second undo stores nothing";
    EXPECT_EQ(paint->StateIndex(), 0);
    EXPECT_TRUE(Near(PaintAt(Spot(0)), kWhite, 1));

    DaubStateManager::RedoAll();
    DaubStateManager::RedoAll();
    EXPECT_EQ(paint->StateIndex(), 2);
    EXPECT_FALSE(paint->CanRedo());
    EXPECT_TRUE(Near(PaintAt(Spot(1)), kRed, 2));
}

TEST_F(DaubPaintableTextureTest, PaintingAfterAnUndoDropsEveryRedoStep) {
    Stroke(Spot(0), engine::Color{1, 0, 0, 1});
    Stroke(Spot(1), engine::Color{1, 0, 0, 1});
    Stroke(Spot(2), engine::Color{1, 0, 0, 1});
    DaubStateManager::UndoAll();
    DaubStateManager::UndoAll();
    EXPECT_TRUE(DaubStateManager::CanRedo());
    // Two undos brought the index from 3 to 1. The new snapshot takes place 1 and everything
    // behind it goes, which leaves two snapshots and index 2.
    Stroke(Spot(3), engine::Color{0, 0, 1, 1});
    EXPECT_FALSE(DaubStateManager::CanRedo());
    EXPECT_EQ(paint->StateCount(), 2);
    EXPECT_EQ(paint->StateIndex(), 2);
    DaubStateManager::RedoAll();
    EXPECT_TRUE(Near(PaintAt(Spot(1)), kWhite, 1)) << "the undone stroke stays undone";
    EXPECT_TRUE(Near(PaintAt(Spot(3)), kBlue, 2));
}

TEST_F(DaubPaintableTextureTest, EqualPrioritiesDrawInArrivalOrderAndHigherPrioritiesLater) {
    struct Case {
        int firstPriority;
        int secondPriority;
        glm::ivec4 want;  // the first is red, the second blue
    };
    // The later draw covers the earlier one: with priorities 1 then 0, blue is drawn first and red
    // ends on top. Equal priorities must keep their arrival order, so blue wins at 0, 0 and at 5,
    // 5.
    const Case cases[] = {{0, 0, kBlue}, {1, 0, kRed}, {0, 1, kBlue}, {5, 5, kBlue}};
    for (const Case& c : cases) {
        Dab({0.5f, 0.5f}, engine::Color{1, 0, 0, 1}, false, c.firstPriority);
        Dab({0.5f, 0.5f}, engine::Color{0, 0, 1, 1}, false, c.secondPriority);
        Frame();
        EXPECT_TRUE(Near(PaintAt({0.5f, 0.5f}), c.want, 2))
            << c.firstPriority << " then " << c.secondPriority << ": " << ToString(PaintAt({0.5f, 0.5f}));
    }
}

TEST_F(DaubPaintableTextureTest, APreviewNeverChangesTheCurrentPictureAndShowsForOneFrame) {
    int realEvents = 0, previewEvents = 0;
    paint->OnModified.Add([&](bool preview) { (preview ? previewEvents : realEvents)++; });
    Dab({0.5f, 0.5f}, engine::Color{1, 0, 0, 1}, true);
    EXPECT_EQ(paint->PendingPreviewCount(), 1);
    Frame();
    EXPECT_TRUE(Near(PaintAt({0.5f, 0.5f}), kWhite, 1)) << ToString(PaintAt({0.5f, 0.5f}));
    ASSERT_TRUE(paint->preview());
    EXPECT_TRUE(Near(Texel(paint->preview().get(), {0.5f, 0.5f}), kRed, 2));
    EXPECT_EQ(renderer->materials()[0]->GetTexture("_MainTex").get(), paint->preview().get());
    EXPECT_EQ(previewEvents, 1);
    EXPECT_EQ(realEvents, 0);

    // With no new preview queued, this frame drops the preview texture and points the material
    // back at the current picture.
    Frame();
    EXPECT_FALSE(paint->preview());
    EXPECT_EQ(renderer->materials()[0]->GetTexture("_MainTex").get(), paint->current().get());
    EXPECT_TRUE(Near(PaintAt({0.5f, 0.5f}), kWhite, 1));
}

TEST_F(DaubPaintableTextureTest, AFrameWithBothKindsRaisesRealThenPreview) {
    std::vector<bool> events;
    paint->OnModified.Add([&](bool preview) { events.push_back(preview); });
    // The preview is queued before the real dab, yet the events must come by kind, not by arrival.
    Dab({0.3f, 0.3f}, engine::Color{1, 0, 0, 1}, true);
    Dab({0.7f, 0.7f}, engine::Color{0, 0, 1, 1}, false);
    Frame();
    EXPECT_EQ(events, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Near(Texel(paint->preview().get(), {0.3f, 0.3f}), kRed, 2));
    // The preview is drawn over the picture with this frame's real paint, so it shows both dabs,
    // while the current picture lacks the red one.
    EXPECT_TRUE(Near(Texel(paint->preview().get(), {0.7f, 0.7f}), kBlue, 2));
    EXPECT_TRUE(Near(PaintAt({0.3f, 0.3f}), kWhite, 1));
}

TEST_F(DaubPaintableTextureTest, ADisabledTextureKeepsItsPictureThroughUndoAndRedoOfTheOthers) {
    Stroke(Spot(0), engine::Color{1, 0, 0, 1});
    // The state manager looks only at enabled textures, so with this one off it has nothing to
    // undo; the texture's own index stays at 1.
    paint->set_enabled(false);
    EXPECT_EQ(DaubStateManager::StateIndex(), 0) << "no paint texture is enabled";
    EXPECT_FALSE(DaubStateManager::CanUndo());
    DaubStateManager::UndoAll();
    EXPECT_EQ(paint->StateIndex(), 1);
    EXPECT_TRUE(Near(PaintAt(Spot(0)), kRed, 2));
}

TEST_F(DaubPaintableTextureTest, DeactivatePutsTheSlotsEarlierTextureBack) {
    auto earlier = White();
    paint->Deactivate();
    renderer->materials()[0]->SetTexture("_MainTex", earlier);
    paint->texture = nullptr;
    paint->existing = DaubExisting::UseAndKeep;
    paint->Activate();
    EXPECT_EQ(paint->texture.get(), earlier.get()) << "UseAndKeep keeps the slot's texture as the start picture";
    EXPECT_NE(renderer->materials()[0]->GetTexture("_MainTex").get(), earlier.get());
    paint->Deactivate();
    EXPECT_FALSE(paint->activated());
    EXPECT_FALSE(paint->current());
    EXPECT_EQ(renderer->materials()[0]->GetTexture("_MainTex").get(), earlier.get());
    // Inactive: storing and clearing do nothing.
    paint->StoreState();
    EXPECT_EQ(paint->StateCount(), 0);
}

TEST_F(DaubPaintableTextureTest, PngDataRoundTripsThroughTheStartPicture) {
    Dab({0.5f, 0.5f}, engine::Color{0, 0, 1, 1});
    Frame();
    std::vector<uint8_t> png = paint->GetPngData();
    ASSERT_FALSE(png.empty());
    // The loaded bytes replace the start picture, which is used on activation, so the texture is
    // switched off first and activated again to show them.
    paint->Deactivate();
    paint->LoadDataIntoTexture(png);
    ASSERT_TRUE(paint->texture);
    EXPECT_EQ(paint->texture->width(), kTexture);
    paint->Activate();
    EXPECT_TRUE(Near(PaintAt({0.5f, 0.5f}), kBlue, 2));
    EXPECT_TRUE(Near(PaintAt({0.1f, 0.1f}), kWhite, 1));

    // Bytes that are no picture leave a 1 x 1 start picture; no bytes change nothing.
    const uint8_t junk[] = {1, 2, 3};
    paint->LoadDataIntoTexture(junk);
    EXPECT_EQ(paint->texture->width(), 1);
    auto kept = paint->texture;
    paint->LoadDataIntoTexture({});
    EXPECT_EQ(paint->texture, kept);
}

}  // namespace
