#include "economy/GameTimeManager.h"

#include "app/AppController.h"
#include "data/GameSaveManager.h"
#include "economy/DeviceTimeManager.h"
#include "engine/core/Time.h"
#include "engine/rx/Factories.h"
#include "engine/scene/Ref.h"
#include "foundation/DateTimeExtensions.h"

#include <algorithm>
#include <cmath>

namespace plyfold {

namespace {
constexpr int64_t kUtcKindBit = int64_t{1} << 62;
constexpr int64_t kTicksMask = (int64_t{1} << 62) - 1;
}  // namespace

// The state of one run of the fixed-step loop.
struct GameTimeManager::SimLoop {
    engine::rx::ObserverPtr<FrameStats> observer;
    bool started = false;
    bool stopped = false;
    int64_t frameNum = 0;
    double scheduledFrameTime = 0;
    float simStartTime = 0;
    int64_t lastFrameMs = 0;
    // The ms of the last step whose time went into accumulatedSessionTime.
    int64_t lastCountedMs = 0;
    int64_t simTime = 0;
    engine::DateTime dateTime;
};

void GameTimeManager::Initialize() {
    // Truncated, so that the interval never exceeds the fixed step and every fixed step is due.
    const auto intervalMs = static_cast<int64_t>(engine::Time::fixedDeltaTime() * 1000.0);
    updateInterval = engine::TimeSpan::FromTicks(intervalMs * engine::TimeSpan::TicksPerMillisecond);

    simThread = CreateSimThread();
    simObserver = simThread.Subscribe([this](const FrameStats& stats) { frameData.OnNext(stats); });

    accumulatedSessionTime = gameTimeData().accumulatedSessionTime;

    AppController* app = AppController::Instance();
    if (!app) return;  // the application is quitting: there is no lifecycle left to follow
    lifecycle_.Add(app->ApplicationPause.Subscribe([this](bool paused) {
        if (paused) {
            WriteSave();
        } else if (!singleton_detail::IsTearingDown()) {
            // A resume while the scene goes away has no managers left to tell of the absence.
            HandleOfflineTimeElapsed();
        }
    }));
    lifecycle_.Add(app->ApplicationQuit.Subscribe([this](engine::rx::Unit) { WriteSave(); }));
}

void GameTimeManager::HandleOfflineTimeElapsed() {
    DeviceTimeManager::SyncSavedDeviceTime();
    const engine::DateTime now = Now();
    const int64_t packed = gameTimeData().lastOnlineDateTime;
    const engine::DateTime last = packed > 0 ? FromPackedUtc(packed) : now;

    // Negative when the phone restarted with an earlier wall clock; the consumers cope.
    const int64_t offlineMs = (now - last).Ticks() / engine::TimeSpan::TicksPerMillisecond;
    offlineTime.OnNext(FrameStats(0, 0, offlineMs));
    if (last.Date() != now.Date()) newDay.OnNext(engine::rx::Unit{});
    WriteSave();
}

void GameTimeManager::WriteSave() {
    // A quit or pause may come before the main scene made the device clock's manager, or after it
    // went; the record is written all the same.
    DeviceTimeManager::SyncSavedDeviceTime();
    GameTimeDataCollection& data = gameTimeData();
    data.lastOnlineDateTime = ToPackedUtc(Now());
    data.accumulatedSessionTime = accumulatedSessionTime;
}

engine::DateTime GameTimeManager::Now() const { return DateTimeExtensions::ToDateTime(gameTimeData().deviceTime); }

GameTimeDataCollection& GameTimeManager::gameTimeData() { return GameSaveManager::Instance().gameSave->gameTimeData; }

int64_t GameTimeManager::ToPackedUtc(engine::DateTime time) { return time.Ticks() | kUtcKindBit; }

engine::DateTime GameTimeManager::FromPackedUtc(int64_t packed) {
    return engine::DateTime(packed & kTicksMask, engine::DateTimeKind::Utc);
}

engine::rx::Observable<FrameStats> GameTimeManager::CreateSimThread() {
    engine::Ref<GameTimeManager> self(this);
    return engine::rx::Create<FrameStats>([self](engine::rx::ObserverPtr<FrameStats> observer) -> engine::rx::Disposable {
        GameTimeManager* manager = self.get();
        if (!manager) return engine::rx::Disposable();
        auto loop = std::make_shared<SimLoop>();
        loop->observer = std::move(observer);
        manager->loops_.push_back(loop);
        return engine::rx::Disposable([self, weak = std::weak_ptr<SimLoop>(loop)] {
            auto stopping = weak.lock();
            if (!stopping) return;
            stopping->stopped = true;
            if (GameTimeManager* owner = self.get()) std::erase(owner->loops_, stopping);
        });
    });
}

void GameTimeManager::FixedUpdate() {
    if (loops_.empty()) return;
    // A copy: a subscriber may end its loop, or start another, while it is told a step.
    const std::vector<std::shared_ptr<SimLoop>> running = loops_;
    for (const auto& loop : running) {
        if (loop->stopped) continue;
        // Inside a fixed step the engine's time is the fixed-step time.
        const double t = engine::Time::time();
        const double interval = updateInterval.TotalSeconds();
        if (!loop->started) {
            loop->started = true;
            loop->scheduledFrameTime = std::max(0.0, t - interval);
            loop->simStartTime = static_cast<float>(t);
            loop->dateTime = Now();
        }
        if (t < loop->scheduledFrameTime) continue;

        loop->frameNum += 1;
        loop->scheduledFrameTime = t + interval;
        // Single precision, as the game has always measured its steps.
        const float elapsed = static_cast<float>(t) - loop->simStartTime;
        const auto ms = static_cast<int64_t>(std::floor(elapsed * 1000.0f));
        const int64_t delta = ms - loop->lastFrameMs;
        if (delta >= 1 && !isPaused) {
            loop->lastFrameMs = ms;
            loop->simTime += delta;
            loop->observer->OnNext(FrameStats(loop->frameNum, loop->simTime, delta));
            const engine::DateTime now = Now();
            if (now.Date() != loop->dateTime.Date()) newDay.OnNext(engine::rx::Unit{});
            loop->dateTime = now;
        }
        // Only the time that passed since the last counted step: while paused the delta keeps
        // growing from the last emitted step, and adding it whole would count the same time again
        // at every step.
        accumulatedSessionTime += ms - loop->lastCountedMs;
        loop->lastCountedMs = ms;
    }
}

}  // namespace plyfold
