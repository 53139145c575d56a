// Cleaning progress from the counters' pixel counts, the once-only target, and what a run
// reports when it starts and ends.
#include "support/EngineFixture.h"

#include "animals/PlyfoldAnimalEntity.h"
#include "engine/scene/GameObject.h"
#include "modes/PlyfoldCleaningMode.h"
#include "painting/PlyfoldPaintableTextureCache.h"
#include "services/SorrelUtils.h"

#include <cmath>
#include <vector>

using namespace plyfold;
using PixelCount = PlyfoldCleaningMode::PixelCount;

namespace {

// Two counters whose masks hold `total` pixels each and `dirty` dirty pixels split between them.
std::vector<PixelCount> TwoTextures(int64_t dirtyFront, int64_t dirtyBack, int64_t total = 20000) {
    return {{total, total - dirtyFront}, {total, total - dirtyBack}};
}

TEST(CleaningProgress, ProgressComesFromTheInitialDirtSharedOutPerTexture) {
    struct Case {
        const char* what;
        int64_t initial, now;
        float expected;
    };
    const Case cases[] = {
        {"half of the dirt gone is 1", 10000, 5000, 1.0f},
        {"5250 left is 0.95", 10000, 5250, 0.95f},
        {"5240 left is just past 0.95", 10000, 5240, 0.952f},
        {"all of it gone is 2", 10000, 0, 2.0f},
        {"an odd count is halved downwards", 10001, 5001, 1.0f},
        {"nothing wiped yet is 0", 10000, 10000, 0.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(PlyfoldCleaningMode::ComputeProgress(c.initial, c.now, 2), c.expected, 1e-6f) << c.what;
}

TEST(CleaningProgress, TooLittleDirtToShareOutStillGivesANumber) {
    // One dirty pixel over two textures shares out to 0 in whole numbers; that used to give a
    // progress that is not a number (and an infinite one once the pixel was wiped).
    for (int64_t initial : {0, 1}) {
        for (int64_t now : {int64_t{0}, initial}) {
            const float p = PlyfoldCleaningMode::ComputeProgress(initial, now, 2);
            EXPECT_TRUE(std::isfinite(p)) << initial << " " << now;
        }
    }
    EXPECT_FLOAT_EQ(PlyfoldCleaningMode::ComputeProgress(1, 0, 2), 1.0f);
    EXPECT_FLOAT_EQ(PlyfoldCleaningMode::ComputeProgress(0, 0, 2), 0.0f);
}

TEST(CleaningProgress, DirtyPixelsAreTheMaskedPixelsThatDoNotMatchTheCleanColour) {
    const std::vector<PixelCount> counts{{100, 40}, {50, 50}, {0, 0}};
    EXPECT_EQ(PlyfoldCleaningMode::DirtyPixels(counts), 60);
}

class CleaningRunTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mode = PlyfoldCleaningMode::Instance();
        subs.push_back(mode->OnCleanStarted.Subscribe([this](const CleaningResult& r) { started.push_back(r.progress); }));
        subs.push_back(mode->OnCleanTargetReached.Subscribe([this](const CleaningResult& r) { reached.push_back(r.progress); }));
        subs.push_back(mode->OnCleanFinished.Subscribe([this](const CleaningResult& r) { finished.push_back(r.progress); }));
        animal = engine::GameObject::Create("Animal");
        entity = animal->AddComponent<PlyfoldAnimalEntity>();
        entity->dirt.SetValue(true);
    }
    void TearDown() override {
        for (auto& s : subs) s.Dispose();
        EngineTest::TearDown();
    }

    PlyfoldCleaningMode* mode = nullptr;
    engine::GameObject* animal = nullptr;
    PlyfoldAnimalEntity* entity = nullptr;
    std::vector<float> started, reached, finished;
    std::vector<engine::rx::Disposable> subs;
};

TEST_F(CleaningRunTest, TheFirstReadbackFixesTheInitialDirtAndTheTargetIsReachedOnce) {
    AnalyticsRecorder analytics;
    mode->StartCleaning(animal);
    EXPECT_EQ(started, (std::vector<float>{0.0f}));
    EXPECT_EQ(mode->initDirtCount, -1);
    EXPECT_FALSE(analytics.Contains("start_cleaning"));

    mode->OnCountsRead(TwoTextures(5000, 5000));
    EXPECT_EQ(mode->initDirtCount, 10000);
    EXPECT_EQ(analytics.Count("start_cleaning"), 1u);
    EXPECT_FLOAT_EQ(mode->progress.Value(), 0.0f);

    mode->OnCountsRead(TwoTextures(2625, 2625));
    EXPECT_NEAR(mode->progress.Value(), 0.95f, 1e-6f);
    EXPECT_TRUE(reached.empty());
    EXPECT_TRUE(entity->dirt.Value());

    mode->OnCountsRead(TwoTextures(2620, 2620));
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_NEAR(reached[0], 0.952f, 1e-6f);
    // Reaching the target cleans the world animal at once.
    EXPECT_FALSE(entity->dirt.Value());

    mode->OnCountsRead(TwoTextures(0, 0));
    EXPECT_EQ(reached.size(), 1u);
    EXPECT_FLOAT_EQ(mode->progress.Value(), 2.0f);
}

TEST_F(CleaningRunTest, EndingHalfWayCleansTheAnimalAndReportsTheProgressWithTwoDecimals) {
    AnalyticsRecorder analytics;
    mode->StartCleaning(animal);
    mode->OnCountsRead(TwoTextures(5000, 5000));
    mode->OnCountsRead(TwoTextures(3750, 3750));
    EXPECT_FLOAT_EQ(mode->progress.Value(), 0.5f);

    mode->EndCleaning();
    EXPECT_FALSE(entity->dirt.Value());
    EXPECT_EQ(finished, (std::vector<float>{0.5f}));
    ASSERT_EQ(analytics.Count("end_cleaning"), 1u);
    EXPECT_EQ(*analytics.Events().back().parameters->find("progress"), "0.50");
    EXPECT_TRUE(log.Contains("end_cleaning 0.50"));
    // The last run's progress stays readable after the run.
    EXPECT_FLOAT_EQ(mode->progress.Value(), 0.5f);
}

TEST_F(CleaningRunTest, ARunOverAlmostNoDirtEndsWithAFiniteProgress) {
    AnalyticsRecorder analytics;
    mode->StartCleaning(animal);
    mode->OnCountsRead(TwoTextures(1, 0));
    mode->OnCountsRead(TwoTextures(0, 0));
    mode->EndCleaning();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(std::isfinite(finished[0]));
    EXPECT_EQ(*analytics.Events().back().parameters->find("progress"), "1.00");
}

TEST_F(CleaningRunTest, RemovingDirtFromACleanAnimalDoesNothing) {
    entity->dirt.SetValue(false);
    log.Clear();
    mode->RemoveDirt(entity);
    EXPECT_FALSE(log.Contains("Remove Dirt"));
    entity->dirt.SetValue(true);
    mode->RemoveDirt(entity);
    EXPECT_TRUE(log.Contains("Remove Dirt"));
    EXPECT_FALSE(entity->dirt.Value());
}

TEST_F(CleaningRunTest, DirtIsCachedOnlyUnderRenderIdsTheGameMakes) {
    const std::string guid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const std::string front = PlyfoldCleaningMode::FrontDirtCacheKey(guid);
    const std::string back = PlyfoldCleaningMode::BackDirtCacheKey("deco_bench_" + guid);
    const std::string folder = PlyfoldPaintableTextureCache::Instance()->saveFilePath();
    EXPECT_EQ(front, folder + guid + "_dirt_front.paint");
    EXPECT_EQ(back, folder + "deco_bench_" + guid + "_dirt_back.paint");

    // A render id from a tampered save never becomes a path.
    for (const std::string& bad : std::vector<std::string>{"../../x", "", guid + "/../../x", "a b_" + guid}) {
        log.Clear();
        EXPECT_EQ(PlyfoldCleaningMode::FrontDirtCacheKey(bad), "") << bad;
        EXPECT_TRUE(log.Contains("Refused render id", engine::LogLevel::Error)) << bad;
    }
}

}  // namespace

namespace {

// The two counters read back on their own schedules: the first answer of the front texture
// alone must not fix the initial dirt, else the back texture's dirt arriving later would count as
// dirt added and drive the progress below zero.
TEST_F(CleaningRunTest, TheInitialDirtWaitsForEveryCountersFirstReadback) {
    AnalyticsRecorder analytics;
    mode->StartCleaning(animal);
    const std::vector<PixelCount> frontOnly{{20000, 15000}, {0, 0}};
    mode->OnCounterRead(0, frontOnly);
    EXPECT_EQ(mode->initDirtCount, -1);
    EXPECT_FALSE(analytics.Contains("start_cleaning"));
    // The front texture reads again before the back one answers: still waiting.
    mode->OnCounterRead(0, frontOnly);
    EXPECT_EQ(mode->initDirtCount, -1);

    mode->OnCounterRead(1, TwoTextures(5000, 5000));
    EXPECT_EQ(mode->initDirtCount, 10000);
    EXPECT_EQ(analytics.Count("start_cleaning"), 1u);

    mode->OnCounterRead(1, TwoTextures(5000, 3750));
    EXPECT_FLOAT_EQ(mode->progress.Value(), 0.25f);
    EXPECT_GE(mode->progress.Value(), 0.0f);

    // A new run waits for both counters again.
    mode->EndCleaning();
    mode->StartCleaning(animal);
    mode->OnCounterRead(1, TwoTextures(0, 4000));
    EXPECT_EQ(mode->initDirtCount, -1);
    mode->OnCounterRead(0, TwoTextures(4000, 4000));
    EXPECT_EQ(mode->initDirtCount, 8000);
}

}  // namespace
