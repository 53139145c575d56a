// A quit at any frame of a cold start (the first scene, the scene switch, every main-scene step,
// play) as the host quits: the application's quit, then the engine torn down. Each must end
// without a fault and leave a save that loads back to the very record the game held at the quit.
#include "StartupTestSupport.h"

#include "data/GameJsonSerializationSettings.h"
#include "engine/json/Json.h"

#include <optional>

using namespace startup_tests;

namespace {

constexpr double kFrameSeconds = 1.0 / 30;
// Frames of play after the main scene became playable that are swept too.
constexpr int kPlayFrames = 12;
// The sweep is split so that ctest runs its parts side by side.
constexpr int kShards = 6;

std::string RecordText(const plyfold::GameSave& record) {
    return engine::json::Serialize(record, plyfold::GameJsonSerializationSettings::SaveFileJsonSerializationSettings());
}

}  // namespace

class QuitSweep : public StartupTest, public testing::WithParamInterface<int> {
protected:
    void Step() {
        Frame(kFrameSeconds);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }

    // Frames of a cold start until the main scene is playable.
    int FramesToPlayable() {
        StartGame();
        int frames = 0;
        while (!Playable() && frames < 3000) {
            Step();
            ++frames;
        }
        return frames;
    }

    // A fresh process on an empty data folder.
    void Restart(bool keepData) {
        TearDown();
        if (!keepData)
            for (const auto& entry : fs::directory_iterator(dataFolder())) fs::remove_all(entry.path());
        SetUp();
    }

    // Starts cold, quits after `frames` frames and checks what the next start loads.
    void QuitAfter(int frames) {
        SCOPED_TRACE("quit after frame " + std::to_string(frames));
        log.Clear();
        StartGame();
        for (int i = 0; i < frames; ++i) Step();
        engine().SendApplicationQuit();
        // The record in memory at the quit, if the game had made one by then.
        std::optional<std::string> atQuit;
        if (plyfold::GameSaveManager::Exists()) atQuit = RecordText(*plyfold::GameSaveManager::Instance().gameSave);
        Restart(true);  // the engine goes as the process ends; the next start reads the folder
        for (const engine::LogEntry& entry : log.Entries())
            EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.message;

        const bool saved = fs::exists(dataFolder() / plyfold::GameSaveManager::Instance().GetSaveFileName());
        if (atQuit) {
            EXPECT_TRUE(saved) << "the quit wrote no save";
            EXPECT_EQ(RecordText(*plyfold::GameSaveManager::Instance().gameSave), *atQuit);
        }
        Restart(false);
    }
};

TEST_P(QuitSweep, AQuitAtEveryFrameOfStartUpAndPlayLeavesTheRecordItHeld) {
    const int playable = FramesToPlayable();
    ASSERT_TRUE(Playable()) << "the reference start never became playable";
    RecordProperty("framesToPlayable", playable);
    Restart(false);
    for (int frame = GetParam(); frame <= playable + kPlayFrames; frame += kShards) QuitAfter(frame);
}

INSTANTIATE_TEST_SUITE_P(Frames, QuitSweep, testing::Range(0, kShards));
