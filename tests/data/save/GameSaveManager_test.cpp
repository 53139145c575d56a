/*
 * Runs the save manager against real files: a test lays out TestSave.sav and BackupSave.sav in the
 * fixture's folder, lets Manager() or Reload() load them, changes the record in memory, then saves
 * or steps the manual clock until a timer does. What reached the disk is mostly judged from
 * outside the manager, by raw bytes, folder listings or StoredMark, with the player name as the
 * mark that tells one record from another. The manager is one shared instance, so the files have
 * to be in place before the call that loads them.
 */
#include "SaveTestSupport.h"

#include "app/GameQuantityLevelAttribute.h"
#include "data/Extensions.h"
#include "data/config/GameConfigManager.h"
#include "engine/core/Exception.h"
#include "engine/json/Json.h"
#include "engine/platform/Application.h"
#include "economy/PlyfoldBuff.h"
#include "support/FullDisk.h"

#include <unistd.h>

#include <optional>

using plyfold::GameSave;
using plyfold::GameSaveManager;
using plyfold::GameVersion;
using save_test::FolderEntries;
using save_test::ReadBytes;
using save_test::WriteBytes;

namespace {

using GameSaveManagerTest = save_test::SaveManagerTest;

// BadJson is a well-formed stream of properly encrypted text whose JSON breaks off; Garbage is not
// a stream at all. The two fail at different stages of reading, yet the manager has to treat them
// alike.
enum class FileState { Missing, Good, BadJson, Garbage };

// The player name of the file's record, or none when it does not read.
std::optional<std::string> StoredMark(const std::filesystem::path& folder, const std::string& name) {
    // A handler of its own, so that the answer comes from the disk and not from the record the
    // manager holds in memory.
    plyfold::SaveFileHandler<GameSave> handler;
    handler.set_saveFilePath(folder.string() + "/");
    engine::LogCapture quiet;
    try {
        // A missing file or a broken stream reads as null, broken JSON throws; both end in the
        // same empty result below.
        if (auto record = handler.ReadSaveFile(name)) return record->playerData.playerName;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

TEST_F(GameSaveManagerTest, AFirstStartGivesANewRecordOfTheRunningVersionAndWritesNothing) {
    GameSaveManager& manager = Manager();
    ASSERT_NE(manager.gameSave, nullptr);
    EXPECT_TRUE(manager.gameSave->isNewSave);
    EXPECT_EQ(manager.gameSave->playerData.playerId.size(), 36u);
    EXPECT_EQ(manager.gameSave->gameVersion, GameVersion(engine::Application::version()));
    EXPECT_EQ(manager.fetchedGameSave(), nullptr);
    EXPECT_TRUE(analytics.Events().empty());
    // Making the new record leaves the folder empty: the first file appears with the first save,
    // not with the load.
    EXPECT_TRUE(FolderEntries(dir.path()).empty());
}

// Which record the game starts with for every state of the two files, what it tells analytics,
// and what becomes of the files.
TEST_F(GameSaveManagerTest, LoadTakesTheMainFileElseTheBackupElseANewRecord) {
    // One row of the table: the state of both files before the load, then what the load must do.
    // The event names are compared in order, and an empty list means that none may be sent.
    struct Case {
        FileState main, backup;
        std::optional<std::string> loaded;  // the mark of the record loaded; none: a new record
        std::vector<std::string> events;
        std::optional<std::string> backupExistsParameter;
    };
    const std::string corrupted = "Save file corrupted. Restore from backup failed";
    // The "corrupted" event depends on the main file being there: a missing main file with a
    // broken backup starts a new record without it. The parameter tells whether a backup file
    // exists, not whether it reads, hence "True" for two garbage files.
    const std::vector<Case> cases{
        {FileState::Good, FileState::Good, "main", {}, {}},
        {FileState::Good, FileState::Missing, "main", {}, {}},
        {FileState::Good, FileState::BadJson, "main", {}, {}},
        {FileState::BadJson, FileState::Good, "backup", {"load backup save success"}, {}},
        {FileState::Garbage, FileState::Good, "backup", {"load backup save success"}, {}},
        {FileState::Missing, FileState::Good, "backup", {"load backup save success"}, {}},
        {FileState::BadJson, FileState::Missing, std::nullopt, {corrupted}, "False"},
        {FileState::BadJson, FileState::BadJson, std::nullopt, {corrupted}, "True"},
        {FileState::Garbage, FileState::Garbage, std::nullopt, {corrupted}, "True"},
        {FileState::Missing, FileState::BadJson, std::nullopt, {}, {}},
        {FileState::Missing, FileState::Missing, std::nullopt, {}, {}},
    };
    // Lays out one file in the wanted state. Missing writes nothing and relies on the folder
    // having been emptied. The mark goes into the broken contents too, so that main and backup
    // differ and a mix-up of the two would show.
    const auto write = [&](const std::filesystem::path& path, FileState state, const std::string& mark) {
        switch (state) {
            case FileState::Missing: break;
            case FileState::Good: Store(path.filename().string(), *save_test::MarkedRecord(mark)); break;
            case FileState::BadJson:
                // For the mark "main" the text is {"main, a key that never closes. Encryption and
                // framing are right, so only the JSON parser can refuse it.
                WriteBytes(path, engine::NrbfStream::WriteString(plyfold::Extensions::GetEncrypted("{\"" + mark)));
                break;
            case FileState::Garbage: WriteBytes(path, "not a save file: " + mark); break;
        }
    };

    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        // Without the reset, Manager() would hand back the record of the previous case instead of
        // loading the files laid out below.
        GameSaveManager::ResetInstanceForTests();
        // Files set aside by the previous case go as well; if one stayed, the next would get a
        // name ending in -1 and the listing would not match.
        for (const auto& name : FolderEntries(dir.path())) std::filesystem::remove(PathOf(name));
        write(MainPath(), c.main, "main");
        write(BackupPath(), c.backup, "backup");
        // Taken before the load, which may rename the files or write the main one anew.
        const auto mainBytes = ReadBytes(MainPath());
        const auto backupBytes = ReadBytes(BackupPath());
        analytics.Clear();

        // The load happens in this call, the first one since the reset.
        const GameSave& record = *Manager().gameSave;
        if (c.loaded) {
            EXPECT_FALSE(record.isNewSave);
            EXPECT_EQ(record.playerData.playerName, *c.loaded);
        } else {
            EXPECT_TRUE(record.isNewSave);
        }
        // The events of the load itself (a file with invalid JSON also sends the reader's own).
        std::vector<plyfold::AnalyticsEvent> events;
        for (const auto& event : analytics.Events())
            if (event.name != "GameSave json deserialize error") events.push_back(event);
        std::vector<std::string> names;
        for (const auto& event : events) names.push_back(event.name);
        EXPECT_EQ(names, c.events);
        if (c.backupExistsParameter) {
            // An ASSERT, because the next lines index events[0]; a failure here ends the whole
            // test, not just this case.
            ASSERT_EQ(events.size(), 1u);
            ASSERT_TRUE(events[0].parameters.has_value());
            EXPECT_EQ(*events[0].parameters->find("backupExists"), *c.backupExistsParameter);
        }

        // A backup that was used is written back to the main file at once.
        if (c.loaded == "backup") {
            EXPECT_EQ(StoredMark(dir.path(), "TestSave.sav"), "backup");
        }
        // Comparing an empty optional with a string gives false, so the new-record cases skip this
        // check and the one before it.
        if (c.loaded == "main") {
            EXPECT_EQ(ReadBytes(MainPath()), mainBytes);
        }
        // With no record from either file, each file that was there is kept aside, byte for byte.
        if (!c.loaded) {
            // The listing comes sorted, so the backup goes in first. It covers the whole folder:
            // the old names must be gone, and the new record must not have been written yet. The
            // time in the names is constant, which relies on a clock that stands still.
            std::vector<std::string> expected;
            if (c.backup != FileState::Missing) expected.push_back("BackupSave.sav.unreadable-20260101T000000Z");
            if (c.main != FileState::Missing) expected.push_back("TestSave.sav.unreadable-20260101T000000Z");
            EXPECT_EQ(FolderEntries(dir.path()), expected);
            if (c.main != FileState::Missing) {
                EXPECT_EQ(ReadBytes(PathOf("TestSave.sav.unreadable-20260101T000000Z")), mainBytes);
            }
            if (c.backup != FileState::Missing) {
                EXPECT_EQ(ReadBytes(PathOf("BackupSave.sav.unreadable-20260101T000000Z")), backupBytes);
            }
        }
    }
}

// The player's unreadable files must survive the new record's saves and a second failure in the
// same second.
TEST_F(GameSaveManagerTest, UnreadableFilesKeptAsideAreNeverOverwritten) {
    WriteBytes(MainPath(), "first broken main");
    WriteBytes(BackupPath(), "first broken backup");
    // This first call loads, finds both files broken and moves them aside; the two saves then
    // create new files under the freed names.
    Manager().Save();
    Manager().BackupSave();
    // Breaks the files just saved, so that the next load has to set aside a second pair under the
    // same time stamp.
    WriteBytes(MainPath(), "second broken main");
    WriteBytes(BackupPath(), "second broken backup");
    Reload().Save();
    Manager().BackupSave();

    // Six entries: the current pair and two kept pairs. The second pair gets the suffix -1 because
    // its plain names are taken.
    EXPECT_EQ(FolderEntries(dir.path()),
              (std::vector<std::string>{"BackupSave.sav", "BackupSave.sav.unreadable-20260101T000000Z",
                                        "BackupSave.sav.unreadable-20260101T000000Z-1", "TestSave.sav",
                                        "TestSave.sav.unreadable-20260101T000000Z",
                                        "TestSave.sav.unreadable-20260101T000000Z-1"}));
    const auto text = [&](const std::string& name) {
        auto bytes = ReadBytes(PathOf(name));
        return std::string(bytes.begin(), bytes.end());
    };
    // The two checks go crosswise: the plain name still holds the first content, and the suffixed
    // one holds the second.
    EXPECT_EQ(text("TestSave.sav.unreadable-20260101T000000Z"), "first broken main");
    EXPECT_EQ(text("BackupSave.sav.unreadable-20260101T000000Z-1"), "second broken backup");
    // StoredMark gives none for a file that does not read, so this also proves that the new main
    // file is a readable record.
    EXPECT_EQ(StoredMark(dir.path(), "TestSave.sav"), "");
}

TEST_F(GameSaveManagerTest, ARecordOfVersionZeroThreeOrOlderPutsItsPlacedDecorationsAway) {
    // A loaded record's version decides whether its decorations are hidden, and putAway tells
    // which side of the limit a version falls on.
    struct Case {
        std::optional<std::string> version;  // none: a record without a version
        bool putAway;
    };
    // Version parts compare as numbers: 0.10 is newer than 0.3, though as text it would sort
    // before it. The limit lies between 0.3.0 and 0.3.1, "0.3" counts as old, and so does a record
    // without a version.
    const std::vector<Case> cases{{std::nullopt, true}, {"0.2.9", true}, {"0.3.0", true}, {"0.3", true},
                                  {"0.3.1", false},     {"0.4", false},  {"0.10", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version.value_or("no version"));
        GameSave stored;
        stored.isNewSave = false;
        if (c.version) stored.gameVersion = GameVersion(*c.version);
        auto deco = std::make_shared<plyfold::PlyfoldDecoData>();
        // Three decorations are placed but only two get render data below. The third makes the
        // load meet a placed decoration whose appearance is absent, which must not stop it.
        for (const char* renderId : {"deco-1", "deco-2", "deco-without-appearance"}) {
            auto placed = std::make_shared<plyfold::ActiveDecoData>();
            placed->id = "deco_bench";
            placed->renderId = renderId;
            deco->savedDecos.Set(renderId, placed);
        }
        stored.decoData.plyfoldDecos.Add("deco_bench", deco);
        // animal-1 has render data but is no placed decoration, so it must stay active whatever
        // the version. The active flag is left at its default, which the checks below show to be
        // on.
        for (const char* renderId : {"deco-1", "deco-2", "animal-1"}) {
            auto render = std::make_shared<plyfold::PlyfoldRenderData>();
            render->id = renderId;
            stored.renderDataCollection.renderData.Add(renderId, render);
        }
        Store("TestSave.sav", stored);

        // The reference points into the record the manager holds, so it is good only until the
        // next Reload, in the next pass of the loop.
        const GameSave& loaded = *Reload().gameSave;
        const auto active = [&](const char* renderId) {
            return loaded.renderDataCollection.renderData[renderId]->active.Value();
        };
        EXPECT_EQ(active("deco-1"), !c.putAway);
        EXPECT_EQ(active("deco-2"), !c.putAway);
        EXPECT_TRUE(active("animal-1"));
        // The load stamps the running version on the record in every case, including those where
        // nothing was put away.
        EXPECT_EQ(loaded.gameVersion, GameVersion(engine::Application::version()));
        // Putting away clears the active flag of the render data only; the placed entries stay,
        // even the one without an appearance.
        EXPECT_EQ(loaded.decoData.plyfoldDecos["deco_bench"]->savedDecos.size(), 3u);
    }
}

// Timing on the manual clock: frames of a quarter second, so that the ticks fall on whole seconds.
TEST_F(GameSaveManagerTest, TheAutosaveTickSkipsWhenASaveCameWithinItsInterval) {
    GameSaveManager& manager = Manager();
    // 200 s make 800 frames. A quarter is exact in binary floating point, so the sum of the frames
    // does not drift and the ticks stay on their seconds.
    engine().StepFor(200, 0.25);
    manager.gameSave->playerData.playerName = "at 200 s";
    manager.Save();
    manager.gameSave->playerData.playerName = "after 200 s";

    // The clock goes from 200 s to 301 s, one second past the tick, so the check does not depend
    // on what happens in the very frame of the tick.
    engine().StepFor(101, 0.25);  // the tick at 300 s: 100 s after the save
    EXPECT_EQ(StoredMark(dir.path(), "TestSave.sav"), "at 200 s");
    // Now at 601 s: the tick at 600 s comes 400 s after the save, more than its interval, so it
    // writes the changed name.
    engine().StepFor(300, 0.25);  // the tick at 600 s
    EXPECT_EQ(StoredMark(dir.path(), "TestSave.sav"), "after 200 s");
}

TEST_F(GameSaveManagerTest, AForcedSaveDoesNotPutTheAutosaveOff) {
    GameSaveManager& manager = Manager();
    engine().StepFor(100, 0.25);
    manager.gameSave->playerData.playerName = "forced";
    // Written at 100 s. If this counted as a save, the tick at 300 s would find it only 200 s old
    // and skip, and "autosaved" would not reach the file.
    manager.ForceSave();
    EXPECT_EQ(StoredMark(dir.path(), "TestSave.sav"), "forced");
    manager.gameSave->playerData.playerName = "autosaved";
    engine().StepFor(201, 0.25);  // the tick at 300 s measures from the last Save: none yet
    EXPECT_EQ(StoredMark(dir.path(), "TestSave.sav"), "autosaved");

    // Switched off while the timer is already running: the tick at 600 s, passed below, has to
    // heed the flag as it stands then.
    manager.autoSave = false;
    manager.gameSave->playerData.playerName = "not saved";
    engine().StepFor(300, 0.25);
    EXPECT_EQ(StoredMark(dir.path(), "TestSave.sav"), "autosaved");
}

TEST_F(GameSaveManagerTest, TheBackupTickWritesTheTextOfTheLastSaveOnlyWhenBehind) {
    GameSaveManager& manager = Manager();
    // With autosave off, the main file changes only when this test calls Save, so whatever appears
    // in the backup comes from the backup tick.
    manager.autoSave = false;
    manager.gameSave->playerData.playerName = "before any save";
    engine().StepFor(119, 0.25);
    EXPECT_FALSE(std::filesystem::exists(BackupPath()));
    engine().StepFor(1.5, 0.25);  // 120 s: no save yet, so the record as it stands
    EXPECT_EQ(StoredMark(dir.path(), "BackupSave.sav"), "before any save");
    EXPECT_FALSE(std::filesystem::exists(MainPath()));

    manager.gameSave->playerData.playerName = "saved";
    manager.Save();
    // This name exists only in memory. The backup must not pick it up, because it copies the text
    // of the last Save instead of writing the record afresh.
    manager.gameSave->playerData.playerName = "changed after the save";
    engine().StepFor(120, 0.25);  // 240 s
    EXPECT_EQ(ReadBytes(BackupPath()), ReadBytes(MainPath()));
    EXPECT_EQ(StoredMark(dir.path(), "BackupSave.sav"), "saved");

    // A write replaces the file by a new one, which gets another inode. The same inode after the
    // tick at 360 s therefore means that no write took place, which equal bytes alone could not
    // tell.
    const ino_t current = save_test::InodeOf(BackupPath());
    engine().StepFor(120, 0.25);  // 360 s: the backup is current, nothing is written
    EXPECT_EQ(save_test::InodeOf(BackupPath()), current);
}

// What the application's pause and quit do: Save, then BackupSave.
TEST_F(GameSaveManagerTest, SaveThenBackupLeavesBothFilesWithTheSameBytes) {
    GameSaveManager& manager = Manager();
    manager.Save();
    // Both files have to exist before the hard links can be made, hence the ASSERT on the first
    // backup.
    ASSERT_FALSE(manager.BackupSave().empty());
    ASSERT_EQ(::link(MainPath().c_str(), PathOf("main-link").c_str()), 0);
    ASSERT_EQ(::link(BackupPath().c_str(), PathOf("backup-link").c_str()), 0);
    // One copy serves both links, since the first backup holds the same bytes as the main file.
    const auto oldBytes = ReadBytes(MainPath());

    manager.gameSave->playerData.playerName = "paused";
    manager.Save();
    EXPECT_EQ(manager.BackupSave(), BackupPath().string());
    EXPECT_EQ(ReadBytes(BackupPath()), ReadBytes(MainPath()));
    EXPECT_EQ(StoredMark(dir.path(), "BackupSave.sav"), "paused");
    // Both files were replaced whole, not rewritten in place.
    EXPECT_EQ(ReadBytes(PathOf("main-link")), oldBytes);
    EXPECT_EQ(ReadBytes(PathOf("backup-link")), oldBytes);

    // A second backup with no save in between has nothing to write and returns no path.
    EXPECT_EQ(manager.BackupSave(), "");
    // The full listing also shows that no temporary file stayed behind. Capitals sort before small
    // letters, which puts the links last.
    EXPECT_EQ(FolderEntries(dir.path()),
              (std::vector<std::string>{"BackupSave.sav", "TestSave.sav", "backup-link", "main-link"}));
}

// Features save in the middle of their own work, so a failed write returns to them; the files
// keep the last good save, and the backup is still due once writing works again.
TEST_F(GameSaveManagerTest, AFailedWriteReturnsKeepsTheLastGoodSaveAndLeavesTheBackupDue) {
    GameSaveManager& manager = Manager();
    manager.gameSave->playerData.playerName = "good";
    manager.Save();
    const auto good = ReadBytes(MainPath());

    // The folder does not exist and the handler does not create it, so each write from here on
    // fails, whatever the record holds.
    manager.saveFileHandler.set_saveFilePath(dir.path().string() + "/missing-folder/");
    manager.gameSave->playerData.playerName = "lost";
    EXPECT_NO_THROW(manager.Save());
    EXPECT_TRUE(manager.saveFailed());
    // The backup was already due from the "good" save. It fails too, and must not count as done,
    // or the call after the folder is back would write nothing.
    EXPECT_EQ(manager.BackupSave(), "");
    EXPECT_TRUE(log.Contains("[GameSaveManager] TestSave.sav not written", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("[GameSaveManager] BackupSave.sav not written", engine::LogLevel::Error));

    // The failed backup is still due once the folder is back.
    manager.saveFileHandler.set_saveFilePath(dir.path().string() + "/");
    EXPECT_EQ(manager.BackupSave(), BackupPath().string());
    // The backup gets the text of the last save that succeeded, not the "lost" name the record now
    // carries.
    EXPECT_EQ(ReadBytes(BackupPath()), good);
    EXPECT_EQ(ReadBytes(MainPath()), good);
}

namespace {

// A timer of a kind the JSON layer does not know: a buff holding it makes the record unwritable.
class UnregisteredTimer : public plyfold::Timer {};

}  // namespace

TEST_F(GameSaveManagerTest, ARecordThatCannotBeWrittenKeepsThePreviousSaveAndNamesItsSection) {
    GameSaveManager& manager = Manager();
    manager.gameSave->playerData.playerName = "good";
    manager.Save();
    // Brings the backup up to date first, so that both files can be compared with the same good
    // bytes after the failures.
    manager.BackupSave();
    const auto good = ReadBytes(MainPath());

    auto buff = std::make_shared<plyfold::PlyfoldBuff>();
    buff->attributeEffectId = "effect_coin_x2";
    // The timer is the only thing wrong with the record; removing its buff further down is enough
    // to make saving work again.
    buff->timer = std::make_shared<UnregisteredTimer>();
    manager.gameSave->plyfoldWorldEffectData.buffs.Add(buff);
    manager.gameSave->playerData.playerName = "unwritable";
    EXPECT_NO_THROW(manager.Save());
    EXPECT_NO_THROW(manager.ForceSave());
    EXPECT_TRUE(manager.saveFailed());
    // The pause writes the backup next: with no text of the record, it must not throw either.
    EXPECT_EQ(manager.BackupSave(), "");

    EXPECT_EQ(ReadBytes(MainPath()), good);
    EXPECT_EQ(ReadBytes(BackupPath()), good);
    EXPECT_EQ(StoredMark(dir.path(), "TestSave.sav"), "good");
    // Three attempts, three lines: Save, ForceSave and BackupSave. The backup tries to build the
    // text itself, although the files already agree.
    EXPECT_EQ(log.Count("its section \"plyfoldWorldEffectData\" cannot be written", engine::LogLevel::Error), 3u);
    // The failure comes before any file is touched, so there is no temporary file either.
    EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"BackupSave.sav", "TestSave.sav"}));

    // Once the section can be written again, so can the record.
    manager.gameSave->plyfoldWorldEffectData.buffs.Clear();
    manager.Save();
    EXPECT_FALSE(manager.saveFailed());
    // The failed saves did not roll the record back: the name set before them is what gets written
    // now.
    EXPECT_EQ(StoredMark(dir.path(), "TestSave.sav"), "unwritable");
    EXPECT_EQ(manager.BackupSave(), BackupPath().string());
}

// A full storage: every save keeps the previous file and says why, and the record is written
// again within the retry interval of space coming back, whether or not anything else saves.
TEST_F(GameSaveManagerTest, OnAFullStorageSavesAreToldAndTriedAgainUntilSpaceComesBack) {
    GameSaveManager& manager = Manager();
    // Keeps the autosave from writing the record, so that the recovery below can only be the work
    // of the retry.
    manager.autoSave = false;
    manager.gameSave->playerData.playerName = "before";
    manager.Save();
    manager.BackupSave();
    // Declared before the subscription, whose callback holds a reference to it, so it outlives the
    // callback.
    int told = 0;
    auto subscription = manager.storageFull.Subscribe([&](engine::rx::Unit) { ++told; });

    // From here on the storage counts as full, until SetFreeBytes gives space back.
    testing_support::FullDisk full;
    manager.gameSave->playerData.playerName = "during";
    manager.Save();
    manager.Save();
    EXPECT_EQ(manager.BackupSave(), "") << "the backup holds the last save already";
    // Each failed Save tells the subscriber once, even two in a row; the backup, with nothing to
    // write, adds no call.
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(manager.saveFailed());
    EXPECT_EQ(StoredMark(dir.path(), "TestSave.sav"), "before");
    EXPECT_EQ(StoredMark(dir.path(), "BackupSave.sav"), "before");
    EXPECT_TRUE(log.Contains("TestSave.sav not written, the storage is full", engine::LogLevel::Error));

    // Still full: the retry fails quietly as far as the files go.
    engine().StepFor(manager.saveRetryInterval + 1, 0.25);
    EXPECT_EQ(StoredMark(dir.path(), "TestSave.sav"), "before");

    // 2 to the power of 30 is 1073741824 bytes, far more than these records need.
    full.SetFreeBytes(size_t{1} << 30);
    engine().StepFor(manager.saveRetryInterval + 1, 0.25);
    // Nobody called Save since the space came back, yet the record as it stands in memory is on
    // disk.
    EXPECT_EQ(StoredMark(dir.path(), "TestSave.sav"), "during");
    EXPECT_FALSE(manager.saveFailed());
    EXPECT_TRUE(log.Contains("TestSave.sav written again after a failed save"));
    // A whole backup interval passes one backup tick wherever the last one fell, and the retried
    // save has made the backup due.
    engine().StepFor(manager.backupSaveInterval, 0.25);
    EXPECT_EQ(StoredMark(dir.path(), "BackupSave.sav"), "during");
}

TEST_F(GameSaveManagerTest, LoadAgainReplacesTheRecordAndUnlinkingFromTheCloudSaves) {
    GameSaveManager& manager = Manager();
    // Stored after the manager has loaded, so its record knows nothing of this file until Load is
    // called.
    Store("TestSave.sav", *save_test::MarkedRecord("on disk"));
    // Holding the old record keeps its address in use; without this, a new record could land at
    // the same address and the comparison would prove nothing.
    const std::shared_ptr<GameSave> before = manager.gameSave;
    manager.Load();
    EXPECT_NE(manager.gameSave, before);
    EXPECT_EQ(manager.gameSave->playerData.playerName, "on disk");

    manager.gameSave->cloudSaveData.isLinkedToCloud = true;
    manager.gameSave->cloudSaveData.cloudSaveID = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
    // Clears both cloud fields and saves by itself: the test calls no Save before reading the
    // file.
    manager.UnlinkFromCloud();
    const std::shared_ptr<GameSave> stored = manager.saveFileHandler.ReadSaveFile("TestSave.sav");
    EXPECT_FALSE(stored->cloudSaveData.isLinkedToCloud);
    EXPECT_EQ(stored->cloudSaveData.cloudSaveID, "");
}

TEST_F(GameSaveManagerTest, ANewRecordGetsTheConfiguredStartCoinsOnce) {
    plyfold::GameConfigManager::ResetInstanceForTests();
    const engine::BigInteger start = plyfold::GameConfigManager::Instance().gameFormulaConfig()->startCoin.Value();
    // With a start amount of zero, paying it once, twice or not at all would look the same.
    ASSERT_GT(start, engine::BigInteger(0));

    GameSaveManager& manager = Manager();
    manager.InitializeSave();
    // A second payment would leave twice the start amount. The first call cleared isNewSave, and
    // the record must then count as already paid.
    manager.InitializeSave();
    EXPECT_FALSE(manager.gameSave->isNewSave);
    EXPECT_EQ(manager.gameSave->currency["COIN"]->Value(), start);
    EXPECT_FALSE(std::filesystem::exists(MainPath())) << "the next save writes the start coins";

    // A stored record has had its start coins.
    Store("TestSave.sav", *save_test::MarkedRecord("stored"));
    Reload().InitializeSave();
    // Exactly the stored amount, with nothing added. It is compared as text because the number is
    // far beyond 64 bits.
    EXPECT_EQ(Manager().gameSave->currency["COIN"]->Value().ToString(), "1000000000000000000000000000000");
    // Drops the configuration loaded here, so that later tests in the same process do not share
    // it.
    plyfold::GameConfigManager::ResetInstanceForTests();
}

TEST_F(GameSaveManagerTest, TheQualitySettingsAreThoseOfTheSavedLevel) {
    GameSaveManager& manager = Manager();
    const std::vector<std::pair<int, float>> shadowDistances{{0, 200.0f}, {1, 400.0f}, {2, 800.0f}};
    for (const auto& [level, distance] : shadowDistances) {
        // The manager stays the same while the level changes, so the lookup has to follow the
        // current value and not the one found at load.
        manager.gameSave->commonSettingData.gameQualityLevel.SetValue(level);
        const plyfold::GameQuantityLevelAttribute* settings = manager.GetCurrentGameQuantityLevelAttribute();
        ASSERT_NE(settings, nullptr);
        // The three distances are whole numbers that a float holds exactly, so plain equality is
        // enough.
        EXPECT_EQ(settings->maxShadowDistance, distance);
    }
    manager.gameSave->commonSettingData.gameQualityLevel.SetValue(7);
    // A level without an entry gives null instead of the nearest one, so a caller has to check
    // before using the result.
    EXPECT_EQ(manager.GetCurrentGameQuantityLevelAttribute(), nullptr);
}
