// A save can be cut off at any instant: the phone's battery dies, the system kills the app. A
// child process saves ever-growing records in a loop and is killed with SIGKILL at random
// moments; after every kill the game must load the last record the child finished saving (or
// the one it was finishing), never an older one, a broken one or a new game.

#include "SaveTestSupport.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>

using plyfold::GameSave;
using plyfold::GameSaveManager;

namespace {

constexpr int kKills = 100;
constexpr int64_t kInstancesPerSave = 4;
constexpr int64_t kMaxInstances = 2000;

std::string InstanceId(int64_t i) { return "render-" + std::to_string(i); }

int64_t SaveNumber(const GameSave& record) { return std::stoll(record.playerData.playerName); }

// The record after save number n holds the newest instances up to n * kInstancesPerSave.
void Advance(GameSave& record, int64_t n) {
    auto& instances = record.plyfoldAnimalData.plyfoldAnimalInstanceData;
    for (int64_t i = (n - 1) * kInstancesPerSave + 1; i <= n * kInstancesPerSave; ++i) {
        auto instance = std::make_shared<plyfold::PlyfoldAnimalInstanceData>();
        instance->id = InstanceId(i);
        instance->configId = "animal_" + std::to_string(i % 13);
        instance->explorationExp = static_cast<int32_t>(i);
        instances.Set(instance->id, instance);
        if (i > kMaxInstances) instances.Remove(InstanceId(i - kMaxInstances));
    }
    record.playerData.playerName = std::to_string(n);
}

// The record is exactly what Advance made after its save number.
testing::AssertionResult Complete(const GameSave& record) {
    const int64_t n = SaveNumber(record);
    const auto& instances = record.plyfoldAnimalData.plyfoldAnimalInstanceData;
    const int64_t last = n * kInstancesPerSave;
    const int64_t first = std::max<int64_t>(1, last - kMaxInstances + 1);
    if (static_cast<int64_t>(instances.size()) != (n == 0 ? 0 : last - first + 1))
        return testing::AssertionFailure() << "save " << n << " holds " << instances.size() << " instances";
    int64_t expected = first;
    for (const auto& entry : instances) {
        const auto& instance = entry.second;
        if (!instance || entry.first != InstanceId(expected) || instance->id != entry.first ||
            instance->explorationExp != expected || instance->configId != "animal_" + std::to_string(expected % 13))
            return testing::AssertionFailure() << "save " << n << ": instance " << entry.first << " is not " << expected;
        ++expected;
    }
    return testing::AssertionSuccess();
}

// The child: goes on from the record on disk, saving (and now and then backing up) until killed.
// It tells the parent each save number once Save has returned.
[[noreturn]] void SaveUntilKilled(int ackFd) {
    try {
        GameSaveManager& manager = GameSaveManager::Instance();
        int64_t n = SaveNumber(*manager.gameSave);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            Advance(*manager.gameSave, ++n);
            manager.Save();
            if (n % 3 == 0) manager.BackupSave();
            if (::write(ackFd, &n, sizeof n) != sizeof n) ::_exit(4);
        }
        ::_exit(3);
    } catch (...) {
        ::_exit(2);
    }
}

bool WaitReadable(int fd, int milliseconds) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, milliseconds) > 0;
}

using SaveCrashTest = save_test::SaveManagerTest;

}  // namespace

TEST_F(SaveCrashTest, AKilledSaveLoopAlwaysLeavesTheLastCompleteRecord) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 15000);

    Manager().gameSave->isNewSave = false;
    Manager().gameSave->playerData.playerName = "0";
    Manager().Save();
    GameSaveManager::ResetInstanceForTests();

    int64_t lastSaved = 0;
    int killsDuringTheLoop = 0;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveUntilKilled(pipeFds[1]);
        }
        ::close(pipeFds[1]);

        // Every other kill waits for the first save, so that most land in the save loop; the
        // others may also land while the child is still loading.
        if (round % 2 == 1) WaitReadable(pipeFds[0], 10000);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended by itself with status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

        int64_t acknowledged = lastSaved;
        int64_t n = 0;
        while (::read(pipeFds[0], &n, sizeof n) == sizeof n) acknowledged = n;
        ::close(pipeFds[0]);
        if (acknowledged > lastSaved) ++killsDuringTheLoop;

        const GameSave& loaded = *Reload().gameSave;
        ASSERT_FALSE(loaded.isNewSave);
        const int64_t number = SaveNumber(loaded);
        // The save in flight when the kill came may have been put in place already.
        ASSERT_GE(number, acknowledged);
        ASSERT_LE(number, acknowledged + 1);
        ASSERT_TRUE(Complete(loaded));
        lastSaved = number;
        GameSaveManager::ResetInstanceForTests();
    }

    // Every other round waits for a finished save before the kill.
    EXPECT_GE(killsDuringTheLoop, kKills / 2);
    EXPECT_FALSE(analytics.Contains("load backup save success"));
    EXPECT_FALSE(analytics.Contains("Save file corrupted. Restore from backup failed"));
    // Only the two save files and the temporary files of writes cut off by a kill.
    for (const std::string& name : save_test::FolderEntries(dir.path()))
        EXPECT_TRUE(name == "TestSave.sav" || name == "BackupSave.sav" || name.rfind("TestSave.sav.tmp-", 0) == 0 ||
                    name.rfind("BackupSave.sav.tmp-", 0) == 0)
            << name;
}
