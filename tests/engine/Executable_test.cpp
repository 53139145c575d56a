#include "support/BuildPaths.h"
#include <gtest/gtest.h>

#include "support/TempDir.h"

#include <poll.h>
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
    std::string cmd = std::string(testing_support::BuildPaths::GameExe()) + " " + args + " 2>&1";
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

    // SIGTERM once the game runs (the host has its handlers by then, however slowly a loaded
    // machine started the process), half a second into its start-up: the quit at that moment
    // must save and end normally.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(fds[1], STDERR_FILENO);
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl(testing_support::BuildPaths::GameExe(), testing_support::BuildPaths::GameExe(), "--headless", "--data-dir",
              dir.path().c_str(), nullptr);
        _exit(127);
    }
    close(fds[1]);
    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (output.find("[AppHost] Running") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 1000) < 0) break;
        if (p.revents == 0) continue;
        char buf[4096];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        output.append(buf, static_cast<size_t>(n));
    }
    EXPECT_NE(output.find("[AppHost] Running"), std::string::npos) << output;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(pid, SIGTERM);
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) output.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
}
