// The game executable from a cold start: headless with a fresh data folder until the main scene is
// playable, stopped with SIGTERM, which writes the save; a second start loads that save.
#include "support/BuildPaths.h"
#include "data/GameJsonSerializationSettings.h"
#include "data/GameSave.h"
#include "data/GameSaveManager.h"
#include "data/SaveFileHandler.h"
#include "engine/json/Json.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// The game running in a child process, its standard output and error read through one pipe.
class GameProcess {
public:
    explicit GameProcess(const std::string& dataDir) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            dup2(fds[1], STDERR_FILENO);
            close(fds[0]);
            close(fds[1]);
            execl(testing_support::BuildPaths::GameExe(), testing_support::BuildPaths::GameExe(), "--headless", "--data-dir", dataDir.c_str(), nullptr);
            _exit(127);
        }
        close(fds[1]);
        out_ = fds[0];
    }
    ~GameProcess() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    bool started() const { return pid_ > 0 && out_ >= 0; }

    // Reads output until it holds `text`; false when the game ends or the time runs out first.
    bool WaitFor(const std::string& text, std::chrono::seconds timeout = std::chrono::seconds(60)) {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (output_.find(text) == std::string::npos) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return false;
        }
        return true;
    }
    // SIGTERM, then the exit status once the game has ended (-1 when it did not exit normally).
    int Terminate() { return Interrupt(SIGTERM); }
    // The signal, then the exit status once the game has ended: -1 when it did not exit
    // normally, -2 when it was still running a minute later (it is then killed).
    int Interrupt(int signal) {
        kill(pid_, signal);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline && ReadSome(1000)) {
        }
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
                exited_ = true;
                return -2;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& output() const { return output_; }

private:
    bool ReadSome(int timeoutMs) {
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return false;
        char buf[4096];
        ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) return false;
        output_.append(buf, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    bool exited_ = false;
    std::string output_;
};

}  // namespace

TEST(EndToEnd, AHeadlessColdStartBecomesPlayableQuitsOnSigtermWithTheSaveAndTheNextStartLoadsIt) {
    if (!engine::Platform::IsDebugBuild())
        GTEST_SKIP() << "builds that are not debug builds stop writing their log once the terms are settled";
    testing_support::TempDir data;
    auto save = data.path() / plyfold::GameSaveManager::GetSaveFileName();
    auto backup = data.path() / plyfold::GameSaveManager::GetBackupSaveFileName();
    {
        GameProcess game(data.path().string());
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.WaitFor("[GameInitialization] progress 1")) << game.output();
        EXPECT_NE(game.output().find("gameSaveTosVersion  remoteConfigTosVersion"), std::string::npos);
        EXPECT_NE(game.output().find("Nobody at the screen: pressing button 3 of the terms page"),
                  std::string::npos)
            << "the terms were accepted for the player";
        EXPECT_EQ(game.Terminate(), 0) << game.output();
        EXPECT_NE(game.output().find("[AppHost] Quitting after"), std::string::npos);
    }
    ASSERT_TRUE(std::filesystem::exists(save));
    EXPECT_TRUE(std::filesystem::exists(backup));
    {
        GameProcess game(data.path().string());
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.WaitFor("[GameInitialization] progress 1")) << game.output();
        // The accepted terms came back with the save: no terms page this time.
        EXPECT_NE(game.output().find("gameSaveTosVersion 0 remoteConfigTosVersion"), std::string::npos)
            << game.output();
        EXPECT_EQ(game.output().find("of the terms page"), std::string::npos) << game.output();
        EXPECT_EQ(game.Terminate(), 0);
    }
}

namespace {

struct SignalMoment {
    int signal;
    int afterMs;  // after the host said it runs
};

// From the first scene through the scene switch and the main scene's steps into play.
const SignalMoment kMoments[] = {{SIGTERM, 0},   {SIGINT, 40},    {SIGTERM, 120},  {SIGINT, 250},
                                 {SIGTERM, 400}, {SIGINT, 600},   {SIGTERM, 800},  {SIGINT, 1100},
                                 {SIGTERM, 1500}, {SIGINT, 2200}, {SIGTERM, 3500}, {SIGINT, 6000}};

std::string RecordText(const plyfold::GameSave& record) {
    return engine::json::Serialize(record, plyfold::GameJsonSerializationSettings::SaveFileJsonSerializationSettings());
}

}  // namespace

class QuitSignal : public testing::TestWithParam<SignalMoment> {};

// A real signal at a spread moment of a cold start ends the game normally, and what it leaves
// loads: the save and its backup read back to one and the same record, and the next start keeps it.
TEST_P(QuitSignal, EndsNormallyAndLeavesASaveThatLoads) {
    const SignalMoment moment = GetParam();
    testing_support::TempDir data;
    {
        GameProcess game(data.path().string());
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.WaitFor("[AppHost] Running")) << game.output();
        std::this_thread::sleep_for(std::chrono::milliseconds(moment.afterMs));
        EXPECT_EQ(game.Interrupt(moment.signal), 0) << game.output();
    }
    plyfold::SaveFileHandler<plyfold::GameSave> handler;
    handler.set_saveFilePath(data.path().string() + "/");
    if (!handler.IsSaveFileExists(plyfold::GameSaveManager::GetSaveFileName())) {
        // Only a quit before the game held any record may leave none.
        EXPECT_LT(moment.afterMs, 1500) << "no save after a quit well into the start";
        return;
    }
    std::shared_ptr<plyfold::GameSave> saved;
    ASSERT_NO_THROW(saved = handler.ReadSaveFile(plyfold::GameSaveManager::GetSaveFileName()));
    std::shared_ptr<plyfold::GameSave> backup;
    ASSERT_NO_THROW(backup = handler.ReadSaveFile(plyfold::GameSaveManager::GetBackupSaveFileName()));
    EXPECT_EQ(RecordText(*saved), RecordText(*backup));

    // The next start loads that record rather than a new one: its time record only moves on.
    {
        GameProcess game(data.path().string());
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.WaitFor("[AppHost] Running")) << game.output();
        EXPECT_EQ(game.Interrupt(SIGTERM), 0) << game.output();
    }
    std::shared_ptr<plyfold::GameSave> next;
    ASSERT_NO_THROW(next = handler.ReadSaveFile(plyfold::GameSaveManager::GetSaveFileName()));
    EXPECT_GE(next->gameTimeData.accumulatedSessionTime, saved->gameTimeData.accumulatedSessionTime);
    EXPECT_GE(next->gameTimeData.deviceTime, saved->gameTimeData.deviceTime);
    if (!saved->isNewSave) {
        // The same player: past the new-save step, and no coins lost (nobody spends them here).
        EXPECT_FALSE(next->isNewSave);
        if (const auto* coin = saved->currency.find("COIN"); coin && *coin) {
            const auto* again = next->currency.find("COIN");
            ASSERT_TRUE(again && *again);
            EXPECT_GE((*again)->Value(), (*coin)->Value());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SpreadMoments, QuitSignal, testing::ValuesIn(kMoments),
                         [](const testing::TestParamInfo<SignalMoment>& moment) {
                             return std::string(moment.param.signal == SIGTERM ? "Sigterm" : "Sigint") + "After" +
                                    std::to_string(moment.param.afterMs) + "ms";
                         });
