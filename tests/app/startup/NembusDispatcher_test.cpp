// The main-thread dispatcher of the service library: jobs from any thread run on the main thread
// in the next frame, in the order queued.
#include "services/NembusDispatcher.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"

#include <atomic>
#include <thread>
#include <vector>

using plyfold::NembusDispatcher;

namespace {

// Remembers the thread that runs the frames, so that a job can tell from inside whether it was run
// there.
class Dispatcher : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mainThread = std::this_thread::get_id();
    }
    std::thread::id mainThread;
};

}  // namespace

TEST_F(Dispatcher, InitializeMakesOneDispatcherKeptAcrossSceneLoads) {
    // Also requires that no dispatcher is left over from an earlier test in the same process.
    EXPECT_EQ(NembusDispatcher::instance(), nullptr);
    NembusDispatcher::Initialize();
    auto* first = NembusDispatcher::instance();
    ASSERT_NE(first, nullptr);
    // A second call must leave the existing dispatcher in place, so callers need not know who was
    // first.
    NembusDispatcher::Initialize();
    EXPECT_EQ(NembusDispatcher::instance(), first);
    EXPECT_EQ(first->gameObject()->name(), "NembusDispatcher");
    EXPECT_EQ(first->gameObject()->scene(), engine::World::Current().dontDestroyOnLoadScene());
}

TEST_F(Dispatcher, JobsFromManyThreadsRunOnTheMainThreadInTheNextFrameInQueueOrder) {
    NembusDispatcher::Initialize();
    Frame();
    // Needs no lock, because the jobs touch it only from the main thread's frame, after the
    // queuing threads were joined.
    std::vector<int> ran;
    std::atomic<int> offMain{0};
    constexpr int kThreads = 4;
    constexpr int kJobs = 250;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int j = 0; j < kJobs; ++j)
                NembusDispatcher::RunOnMainThread([&, t, j] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    // Packs thread and job into one number: job 7 of thread 2 is 2 * 250 + 7 =
                    // 507, and 507 / 250 and 507 % 250 give both back.
                    ran.push_back(t * kJobs + j);
                });
        });
    for (auto& th : threads) th.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the next frame";
    Frame();
    ASSERT_EQ(ran.size(), static_cast<size_t>(kThreads * kJobs));
    EXPECT_EQ(offMain.load(), 0);
    // Each thread's jobs keep their order.
    std::vector<int> last(kThreads, -1);
    for (int v : ran) {
        // Threads may interleave freely, so order is checked per thread. Starting at -1 lets job 0
        // pass.
        EXPECT_GT(v % kJobs, last[static_cast<size_t>(v / kJobs)]);
        last[static_cast<size_t>(v / kJobs)] = v % kJobs;
    }
    EXPECT_EQ(NembusDispatcher::WaitingCount(), 0u);
}

TEST_F(Dispatcher, AJobQueuedByAJobWaitsForTheNextFrameAndAFailingJobDropsNoOther) {
    NembusDispatcher::Initialize();
    std::vector<std::string> ran;
    NembusDispatcher::RunOnMainThread([&] {
        ran.push_back("first");
        // This job runs a frame later than the one that queues it, so what it captures must
        // outlive both frames.
        NembusDispatcher::RunOnMainThread([&] { ran.push_back("queued by first"); });
    });
    NembusDispatcher::RunOnMainThread([] { throw std::runtime_error("service callback failed"); });
    NembusDispatcher::RunOnMainThread([&] { ran.push_back("third"); });
    Frame();
    // A frame runs only what was queued before it began; otherwise a job that queues itself again
    // would never let the frame end.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(log.Contains("service callback failed"));
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third", "queued by first"}));
}

TEST_F(Dispatcher, AJobQueuedBeforeInitializeIsKeptAndAnErrorLogged) {
    bool ran = false;
    NembusDispatcher::RunOnMainThread([&] { ran = true; });
    EXPECT_TRUE(log.Contains("[NembusDispatcher] Please run Initialize() before calling RunOnMainThread",
                             engine::LogLevel::Error));
    // Creating the dispatcher must not clear the queue, which already holds the early job.
    NembusDispatcher::Initialize();
    Frame();
    EXPECT_TRUE(ran);
}
