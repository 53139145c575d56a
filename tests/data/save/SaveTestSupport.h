#pragma once

// Shared pieces of the save tests: raw file access, records with recognisable content, and a
// fixture that gives each test a fresh save manager over a fresh save folder on the manual clock.

#include "app/SceneLoadingManager.h"
#include "data/GameSave.h"
#include "data/GameSaveManager.h"
#include "engine/codec/NrbfStream.h"
#include "engine/platform/Platform.h"
#include "services/SorrelUtils.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace save_test {

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& text) {
    WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// The names in a folder, sorted.
inline std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline ino_t InodeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// A record whose content shows where it came from: the player name, a coin balance, an animal.
inline std::shared_ptr<plyfold::GameSave> MarkedRecord(const std::string& mark) {
    auto record = std::make_shared<plyfold::GameSave>();
    record->isNewSave = false;
    record->playerData.playerName = mark;
    record->currency.Set("COIN", std::make_shared<plyfold::GameSave::CurrencyBalance>(
                                     engine::BigInteger::Parse("1000000000000000000000000000000")));
    auto animal = std::make_shared<plyfold::PlyfoldAnimalData>("animal_" + mark);
    animal->count.SetValue(3);
    record->plyfoldAnimalData.plyfoldAnimals.Add("animal_" + mark, animal);
    return record;
}

// Each test: a headless engine on the manual clock, the persistent data folder in a fresh
// temporary folder, no save manager until the test asks for one, analytics recorded.
class SaveManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Platform::SetPersistentDataPath(dir.path());
        plyfold::GameSaveManager::ResetInstanceForTests();
    }
    void TearDown() override {
        // The manager's timers live on the engine: end them first.
        plyfold::GameSaveManager::ResetInstanceForTests();
        EngineTest::TearDown();
        // A cloud record applied in a test starts a scene switch that the engine's end cuts off;
        // the switch's flags are the process's and would keep every later singleton from being
        // made.
        plyfold::SceneLoadingManager::sceneUnloading = false;
        plyfold::SceneLoadingManager::sceneLoaded = true;
        plyfold::SceneLoadingManager::SetInputModuleEnable(true);
    }

    std::filesystem::path PathOf(const std::string& name) const { return dir.path() / name; }
    std::filesystem::path MainPath() const { return PathOf(plyfold::GameSaveManager::GetSaveFileName()); }
    std::filesystem::path BackupPath() const { return PathOf(plyfold::GameSaveManager::GetBackupSaveFileName()); }

    static plyfold::GameSaveManager& Manager() { return plyfold::GameSaveManager::Instance(); }
    // A fresh manager over the files as they are now.
    static plyfold::GameSaveManager& Reload() {
        plyfold::GameSaveManager::ResetInstanceForTests();
        return plyfold::GameSaveManager::Instance();
    }

    // Writes a record to a file as the game does.
    void Store(const std::string& name, const plyfold::GameSave& record) {
        plyfold::SaveFileHandler<plyfold::GameSave> handler;
        handler.set_saveFilePath(dir.path().string() + "/");
        handler.WriteSaveFile(name, record, false);
    }

    testing_support::TempDir dir{"plyfold-save"};
    plyfold::AnalyticsRecorder analytics;
};

}  // namespace save_test
