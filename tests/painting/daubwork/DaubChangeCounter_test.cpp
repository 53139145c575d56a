/*
 * Checks how the share of remaining dirt is measured on a painted texture. Dabs or fills change
 * the texture; a counter notices real changes, starts a read and reports through OnUpdated some
 * frames later, comparing pixels with a reference picture inside a mask. The scene tests therefore
 * run frames until a report arrives, while the pixel comparison is also tested alone on small
 * arrays.
 */
#include "DaubTestScene.h"

#include "painting/daubwork/DaubChangeCounter.h"
#include "painting/daubwork/DaubCommandFill.h"
#include "painting/daubwork/DaubPaintFill.h"
#include "painting/daubwork/DaubPaintableManager.h"

using namespace plyfold;
using daub_test::kWhite;
using render_test::ToString;

namespace {

class DaubChangeCounterTest : public daub_test::DaubScene {
protected:
    // A region map whose left half is region 255 and right half region 0.
    static std::shared_ptr<engine::Texture2D> HalfMap() {
        std::vector<uint8_t> px(static_cast<size_t>(kTexture * kTexture * 4), 0);
        for (int y = 0; y < kTexture; ++y)
            for (int x = 0; x < kTexture / 2; ++x) {
                size_t i = (static_cast<size_t>(y) * kTexture + static_cast<size_t>(x)) * 4;
                // The buffer starts at zero, so only red and alpha of the left half are set; the
                // right half keeps red 0 and becomes the other region.
                px[i] = px[i + 3] = 255;
            }
        auto map = std::make_shared<engine::Texture2D>("HalfMap", kTexture, kTexture, std::move(px));
        // Point filtering keeps each sample at exactly 0 or 255; blended values at the border
        // would belong to neither region.
        map->set_filterMode(engine::FilterMode::Point);
        return map;
    }

    DaubChangeCounter* AddCounter() {
        auto* counter = model->AddComponent<DaubChangeCounter>();
        counter->set_PaintableTexture(paint);
        // The reference is the white the paint starts with, so untouched pixels count as dirt and
        // washed ones do not.
        counter->texture = White();
        counter->downsampleSteps = 2;
        return counter;
    }

    // Fills the region of the half map under `uv` with transparent black (washing dirt off).
    void WashRegion(glm::vec2 uv, bool frontFace = true) {
        auto* fill = model->GetComponent<DaubPaintFill>();
        if (!fill) fill = model->AddComponent<DaubPaintFill>();
        fill->blendMode = DaubBlendMode::Replace();
        fill->color = engine::Color{0, 0, 0, 0};
        DaubHit hit;
        hit.First = uv;
        hit.HitFrontFace = frontFace;
        auto map = HalfMap();
        fill->FillRegion(false, 0, 1.0f, 1, hit, paintable, map, map);
    }

    // Frames until the counter has reported, at most `limit`.
    int FramesUntilUpdated(int& updates, int limit = 30) {
        // updates is the caller's counter, raised by its OnUpdated handler while frames run. When
        // the limit runs out this returns without failing, so callers check the count themselves.
        int start = updates, frames = 0;
        while (updates == start && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(DaubChangeCounterTest, AFillRecoloursOnlyTheMapRegionUnderTheHitOnTheFaceSideHit) {
    WashRegion({0.25f, 0.5f});
    Frame();
    EXPECT_TRUE(Near(PaintAt({0.25f, 0.5f}), {0, 0, 0, 0}, 1)) << ToString(PaintAt({0.25f, 0.5f}));
    EXPECT_TRUE(Near(PaintAt({0.75f, 0.5f}), kWhite, 1)) << ToString(PaintAt({0.75f, 0.5f}));

    // A hit on the back face leaves the front paint alone.
    paint->Clear();
    WashRegion({0.25f, 0.5f}, false);
    // The fill command is one shared instance, so it still holds the side set by the last fill.
    EXPECT_FLOAT_EQ(DaubCommandFill::Instance().FrontFace ? 1.0f : 0.0f, 0.0f);
    Frame();
    EXPECT_TRUE(Near(PaintAt({0.25f, 0.5f}), kWhite, 1)) << ToString(PaintAt({0.25f, 0.5f}));
}

TEST_F(DaubChangeCounterTest, TheCleaningRatioComesFromAnAsynchronousReadPolledEachFrame) {
    DaubChangeCounter* counter = AddCounter();
    ASSERT_TRUE(counter->async);
    int updates = 0;
    counter->OnUpdated.Add([&] { ++updates; });

    FramesUntilUpdated(updates);
    ASSERT_EQ(updates, 1) << "a first read follows enabling";
    EXPECT_EQ(counter->total, kTexture * kTexture);
    EXPECT_EQ(counter->Count(), kTexture * kTexture) << "all dirt is still there";
    EXPECT_FLOAT_EQ(counter->Ratio(), 1.0f);

    // Half the dirt painted clean: half the pixels still match the dirty picture.
    WashRegion({0.25f, 0.5f});
    FramesUntilUpdated(updates);
    ASSERT_EQ(updates, 2);
    EXPECT_FALSE(counter->readPending());
    EXPECT_NEAR(counter->Ratio(), 0.5f, 0.02f) << counter->Count() << " of " << counter->total;

    // Nothing changed: no new read.
    Frames(5);
    EXPECT_EQ(updates, 2);
}

TEST_F(DaubChangeCounterTest, PreviewPaintTriggersNoReadAndRealPaintAtMostOncePerInterval) {
    DaubChangeCounter* counter = AddCounter();
    counter->interval = 0.5f;
    int updates = 0;
    counter->OnUpdated.Add([&] { ++updates; });
    FramesUntilUpdated(updates);
    ASSERT_EQ(updates, 1);

    Dab({0.5f, 0.5f}, engine::Color{1, 0, 0, 1}, true);
    Frames(40);
    EXPECT_EQ(updates, 1) << "a preview marks nothing dirty";

    Dab({0.5f, 0.5f}, engine::Color{1, 0, 0, 1});
    Frame();
    // The first dab is read at once, as the last read is long past. This one comes a frame later
    // and is held back: 10 frames are shorter than the interval, the next 40 carry past it.
    Dab({0.2f, 0.2f}, engine::Color{1, 0, 0, 1});
    Frames(10);
    EXPECT_EQ(updates, 2) << "the second dab waits for the interval";
    Frames(40);
    EXPECT_EQ(updates, 3);
}

TEST_F(DaubChangeCounterTest, ACounterWithoutMaskPixelsReportsZero) {
    DaubChangeCounter* counter = AddCounter();
    counter->maskTexture = Solid(kTexture, kTexture, {255, 255, 255, 0});  // alpha is the mask
    int updates = 0;
    counter->OnUpdated.Add([&] { ++updates; });
    FramesUntilUpdated(updates);
    ASSERT_EQ(updates, 1);
    // With no pixel in the mask total is 0, and the ratio is 0 instead of a division by zero.
    EXPECT_EQ(counter->total, 0);
    EXPECT_EQ(counter->Count(), 0);
    EXPECT_FLOAT_EQ(counter->Ratio(), 0.0f);
}

TEST(DaubChangeCounterPixels, CountsMatchesInsideTheMaskWithinTheThreshold) {
    // Two pixels: the first matches within 25 of 255 (threshold 0.1), the second differs by 30.
    std::vector<uint8_t> paint{10, 10, 10, 255, 40, 10, 10, 255};
    std::vector<uint8_t> reference{20, 15, 10, 255, 10, 10, 10, 255};
    std::vector<uint8_t> allIn{0, 0, 0, 255, 0, 0, 0, 255};
    int count = 0, total = 0;
    // 0.1 of 255 is 25.5: differences of at most 10 pass and 30 does not.
    ASSERT_TRUE(DaubChangeCounter::CountPixels(paint, reference, allIn, 3, 0.1f, count, total));
    EXPECT_EQ(total, 2);
    EXPECT_EQ(count, 1);
    // Alpha 127 is outside the mask and 128 inside, so only the second pixel counts, and it does
    // not match.
    std::vector<uint8_t> secondOnly{0, 0, 0, 127, 0, 0, 0, 128};
    ASSERT_TRUE(DaubChangeCounter::CountPixels(paint, reference, secondOnly, 3, 0.1f, count, total));
    EXPECT_EQ(total, 1);
    EXPECT_EQ(count, 0);
    // A mask of one pixel against two pixels of paint is refused.
    EXPECT_FALSE(DaubChangeCounter::CountPixels(paint, reference, {0, 0, 0, 255}, 3, 0.1f, count, total));
}

}  // namespace
