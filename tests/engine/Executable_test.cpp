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
std::pair<int, std::string> RunGame(const std::string& args, const std::string& environment = {}) {
    std::string cmd = environment + " " + std::string(PLYFOLD_GAME_EXE) + " " + args + " 2>&1";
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
    for (const char* opt : {"--headless", "--run-for", "--frames", "--data-dir", "--size", "--screenshot", "--scene"})
        EXPECT_NE(out.find(opt), std::string::npos);
    for (const char* bad : {"--frames", "--bogus", "--size 0x10", "--size 640", "--size 640x480x2", "--size 9000x10",
                            "--screenshot /tmp/never.png"})
        EXPECT_EQ(RunGame(bad).first, 2) << bad;
}

TEST(Executable, WritesTheLastFrameOfANamedSceneAsAPng) {
    testing_support::TempDir dir;
    std::string shot = (dir.path() / "shot.png").string();
    auto [rc, out] = RunGame("--headless --size 96x64 --scene RenderShowcase --frames 3 --screenshot " + shot +
                             " --data-dir " + dir.path().string());
    ASSERT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("Screenshot " + shot + " (96 x 64)"), std::string::npos) << out;
    FILE* f = std::fopen(shot.c_str(), "rb");
    ASSERT_TRUE(f);
    unsigned char header[24] = {};
    size_t n = std::fread(header, 1, sizeof header, f);
    std::fclose(f);
    ASSERT_EQ(n, sizeof header);
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ(header[19], 96);  // width and height from the PNG header
    EXPECT_EQ(header[23], 64);

    // Without any GL (no EGL vendor at all) the run still completes on the null device and says so.
    auto [nullRc, nullOut] = RunGame("--headless --size 32x32 --frames 2 --screenshot " + shot + " --data-dir " +
                                     dir.path().string(), "__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json");
    EXPECT_EQ(nullRc, 0) << nullOut;
    EXPECT_NE(nullOut.find("drawing with the null device"), std::string::npos) << nullOut;
    EXPECT_NE(nullOut.find("Screenshot " + shot + " (32 x 32)"), std::string::npos) << nullOut;

    // A scene that does not exist is an error, not a silent start of another one.
    auto [bad, badOut] = RunGame("--headless --scene NoSuchScene --frames 1 --data-dir " + dir.path().string());
    EXPECT_EQ(bad, 2) << badOut;
    EXPECT_NE(badOut.find("No scene named NoSuchScene"), std::string::npos) << badOut;
}

TEST(Executable, RunsHeadlessForTheGivenFramesAndEndsOnSigterm) {
    testing_support::TempDir dir;
    auto [rc, out] = RunGame("--headless --frames 5 --data-dir " + dir.path().string());
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("Quitting after 5 frames"), std::string::npos) << out;

    // The signal goes once the game says it runs (its handlers are in place by then; a fixed wait
    // lost the race whenever a loaded machine started the big sanitizer build slowly).
    int logPipe[2];
    ASSERT_EQ(pipe(logPipe), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(logPipe[1], STDOUT_FILENO);
        dup2(logPipe[1], STDERR_FILENO);
        close(logPipe[0]);
        execl(PLYFOLD_GAME_EXE, PLYFOLD_GAME_EXE, "--headless", "--data-dir", dir.path().c_str(), nullptr);
        _exit(127);
    }
    close(logPipe[1]);
    std::string seen;
    std::array<char, 256> buf{};
    while (seen.find("[AppHost] Running") == std::string::npos) {
        ssize_t n = read(logPipe[0], buf.data(), buf.size());
        if (n <= 0) break;
        seen.append(buf.data(), static_cast<size_t>(n));
    }
    kill(pid, SIGTERM);
    // Keep draining so the game never blocks on a full pipe while it quits.
    while (read(logPipe[0], buf.data(), buf.size()) > 0) {
    }
    close(logPipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
