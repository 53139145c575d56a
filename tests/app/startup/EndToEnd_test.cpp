// The game executable from a cold start: headless with a fresh data folder until the main scene is
// playable, stopped with SIGTERM, which writes the save; a second start loads that save.
#include "data/GameSaveManager.h"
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
            execl(PLYFOLD_GAME_EXE, PLYFOLD_GAME_EXE, "--headless", "--data-dir", dataDir.c_str(), nullptr);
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
    int Terminate() {
        kill(pid_, SIGTERM);
        while (ReadSome(10000)) {
        }
        int status = 0;
        waitpid(pid_, &status, 0);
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
