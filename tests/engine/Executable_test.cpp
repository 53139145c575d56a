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
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

// Runs the game executable with the arguments and returns its exit status and output.
std::pair<int, std::string> RunGame(const std::string& args, const std::string& environment = {}) {
    std::string cmd = environment + " " + std::string(testing_support::BuildPaths::GameExe()) + " " + args + " 2>&1";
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
    // Errors are kept in the data folder too, where a player without a console finds them.
    std::ifstream logFile(dir.path() / "plyfold.log");
    std::string logged((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("error [Main] No scene named NoSuchScene"), std::string::npos) << logged;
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

TEST(Executable, TakesOneDeepLinkAndKeepsTheAnalyticsInTheXdgDataFolder) {
    testing_support::TempDir dir;
    // The test binaries' own data folder variable is emptied, so the XDG one decides.
    const std::string env = "PLYFOLD_DATA_DIR= XDG_DATA_HOME=" + dir.path().string();
    auto [rc, out] = RunGame("--headless --frames 120 plyfold://shop/offers?id=7", env);
    ASSERT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("[Main] Opened with the link plyfold://shop/offers?id=7"), std::string::npos) << out;
    const auto data = dir.path() / "plyfold";
    EXPECT_TRUE(std::filesystem::exists(data / "TestSave.sav")) << out;
    std::ifstream events(data / "analytics" / "event-analytics.jsonl");
    std::string text((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"event\":\"Game initialization started\""), std::string::npos) << text;

    for (const char* bad : {"notalink://x", "plyfold://a plyfold://b"})
        EXPECT_EQ(RunGame(std::string("--headless --frames 1 ") + bad, env).first, 2) << bad;
}
