#include <gtest/gtest.h>

#include "support/TempDir.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

// Runs the game executable with the arguments and returns its exit status and output.
std::pair<int, std::string> RunGame(const std::string& args) {
    std::string cmd = std::string(PLYFOLD_GAME_EXE) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 512> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace

TEST(Executable, HelpListsTheOptionsAndBadOptionsFail) {
    auto [rc, out] = RunGame("--help");
    EXPECT_EQ(rc, 0);
    for (const char* opt : {"--headless", "--run-for", "--frames", "--data-dir"}) EXPECT_NE(out.find(opt), std::string::npos);
    EXPECT_EQ(RunGame("--frames").first, 2);
    EXPECT_EQ(RunGame("--bogus").first, 2);
}

TEST(Executable, RunsHeadlessForTheGivenFramesAndEndsOnSigterm) {
    testing_support::TempDir dir;
    auto [rc, out] = RunGame("--headless --frames 5 --data-dir " + dir.path().string());
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("Quitting after 5 frames"), std::string::npos) << out;

    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        execl(PLYFOLD_GAME_EXE, PLYFOLD_GAME_EXE, "--headless", "--data-dir", dir.path().c_str(), nullptr);
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
