#include "data/GameSaveManager.h"

#include "engine/platform/AtomicFile.h"

#include "data/FileIO.h"
#include "data/GameJsonSerializationSettings.h"
#include "data/config/GameConfigManager.h"
#include "data/GameVersion.h"
#include "engine/core/DateTime.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/platform/Application.h"
#include "engine/platform/StorageFullException.h"
#include "engine/rx/FrameStreams.h"
#include "services/SorrelUtils.h"

#include <stdio.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

namespace plyfold {

namespace {

// The clock of the save timing: the engine's scaled time, the same clock the timers count, so
// that a tick and the last save are measured alike.
float EngineTime() { return static_cast<float>(engine::Time::time()); }

// Renames without replacing an existing file; false with errno EEXIST when the target exists.
bool RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // File systems without the no-replace rename: a hard link fails on an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) return false;
        // No hard links either: test and rename. The save folder is the game's own, so nothing
        // else makes files in it between the two steps.
        if (::access(to.c_str(), F_OK) == 0) {
            errno = EEXIST;
            return false;
        }
        return ::rename(from.c_str(), to.c_str()) == 0;
    }
    ::unlink(from.c_str());
    return true;
}

// Which section of the record the JSON layer cannot write, and why: each section is written on
// its own until one fails. Only run after a failed write, so the record is written twice at most.
class UnwritableSectionFinder {
public:
    explicit UnwritableSectionFinder(const engine::json::JsonSettings& settings) : settings_(settings) {}

    template <class F>
    void Field(std::string_view name, const F& value) {
        if (!section.empty()) return;
        try {
            (void)engine::json::Serialize(value, settings_);
        } catch (const engine::json::JsonSerializationException& error) {
            section = name;
            message = error.what();
        }
    }

    std::string section;
    std::string message;

private:
    const engine::json::JsonSettings& settings_;
};

std::string DescribeUnwritable(GameSave& record, const engine::json::JsonSerializationException& error) {
    UnwritableSectionFinder finder(GameJsonSerializationSettings::SaveFileJsonSerializationSettings());
    try {
        record.Fields(finder);
    } catch (...) {
        // Looking for the section must never stand in the way of the report itself.
    }
    if (finder.section.empty()) return std::string("the record cannot be written (") + error.what() + ")";
    return "its section \"" + finder.section + "\" cannot be written (" + finder.message + ")";
}

std::string UtcStamp() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    return text;
}

}  // namespace

GameSaveManager::GameSaveManager() : gameSave(std::make_shared<GameSave>()) {
    if (autoLoad) Load();
    if (autoSave)
        disposable.Add(engine::rx::Interval(autoSaveInterval).Subscribe([this](int64_t) { AutoSave(); }));
    // The backup runs whatever autoSave holds.
    disposable.Add(engine::rx::Interval(backupSaveInterval).Subscribe([this](int64_t) { BackupSave(); }));
    // A save that failed on the file system (a full storage) is not lost with the session: it is
    // tried again until space comes back, whether or not the player does anything that saves.
    disposable.Add(engine::rx::Interval(saveRetryInterval).Subscribe([this](int64_t) { RetryFailedSave(); }));
}

GameSaveManager::~GameSaveManager() = default;

void GameSaveManager::Save() {
    // A failed save does not count for the autosave, which then tries at its next tick.
    if (WriteMainFile()) lastSaveTime = EngineTime();
}

void GameSaveManager::ForceSave() { WriteMainFile(); }

bool GameSaveManager::WriteMainFile() {
    try {
        lastSaveStr = saveFileHandler.WriteSaveFile(GetSaveFileName(), *gameSave, false);
        backupDirty = true;
        saveFailed_ = false;
        retryPending_ = false;
        return true;
    } catch (const engine::json::JsonSerializationException& error) {
        // The handler has logged and sent the failure itself; what is added here is where.
        engine::Log::Error("[GameSaveManager] " + GetSaveFileName() + " not written: " + DescribeUnwritable(*gameSave, error) +
                           ". The previous save is kept.");
        // No text of this record exists, so the next backup makes its own (and fails alike).
        lastSaveStr.clear();
        backupDirty = true;
        retryPending_ = false;
    } catch (...) {
        ReportWriteFailure(GetSaveFileName(), std::current_exception());
        retryPending_ = true;
    }
    saveFailed_ = true;
    return false;
}

void GameSaveManager::RetryFailedSave() {
    if (!retryPending_) return;
    Save();
    if (!retryPending_) engine::Log::Info("[GameSaveManager] " + GetSaveFileName() + " written again after a failed save.");
}

void GameSaveManager::ReportWriteFailure(const std::string& fileName, const std::exception_ptr& error) {
    const std::string what = engine::DescribeException(error).message;
    if (engine::StorageFullException::Describes(error)) {
        engine::Log::Error("[GameSaveManager] " + fileName + " not written, the storage is full: " + what +
                           ". The previous file is kept and the write is tried again.");
        storageFull.OnNext(engine::rx::Unit{});
    } else {
        engine::Log::Error("[GameSaveManager] " + fileName + " not written: " + what +
                           ". The previous file is kept and the write is tried again.");
    }
}

void GameSaveManager::AutoSave() {
    if (!autoSave) return;
    if (EngineTime() - lastSaveTime >= autoSaveInterval - 0.1f) Save();
}

std::string GameSaveManager::BackupSave() {
    if (lastSaveStr.empty()) {
        try {
            lastSaveStr = saveFileHandler.SerializeSaveFile(*gameSave);
        } catch (const engine::json::JsonSerializationException& error) {
            engine::Log::Error("[GameSaveManager] " + GetBackupSaveFileName() + " not written: " +
                               DescribeUnwritable(*gameSave, error) + ". The previous backup is kept.");
            return {};
        }
        if (!lastSaveStr.empty()) backupDirty = true;
    }
    if (!backupDirty) return {};
    const std::string path = saveFileHandler.saveFilePath() + GetBackupSaveFileName();
    try {
        FileIO::SaveDataToFile(path, lastSaveStr);
    } catch (...) {
        // backupDirty stays set, so the next tick tries again.
        ReportWriteFailure(GetBackupSaveFileName(), std::current_exception());
        return {};
    }
    backupDirty = false;
    return path;
}

std::shared_ptr<GameSave> GameSaveManager::TryRead(const std::string& saveFileName) {
    try {
        return saveFileHandler.ReadSaveFile(saveFileName);
    } catch (const std::exception& e) {
        engine::Log::Warning("[GameSaveManager] " + saveFileName + " could not be read: " + e.what());
    } catch (...) {
        engine::Log::Warning("[GameSaveManager] " + saveFileName + " could not be read");
    }
    return nullptr;
}

// A file that gave no record is about to be overwritten by the new record's saves; it may still
// hold the player's progress (a later build, or a person, may recover it), so it is kept under a
// name that no save ever writes.
void GameSaveManager::MoveAside(const std::string& saveFileName) {
    const std::string from = saveFileHandler.saveFilePath() + saveFileName;
    const std::string base = from + ".unreadable-" + UtcStamp();
    for (int n = 0; n < 1000; ++n) {
        const std::string to = n == 0 ? base : base + "-" + std::to_string(n);
        if (RenameNoReplace(from, to)) {
            engine::Log::Warning("[GameSaveManager] Unreadable " + saveFileName + " kept as " + to);
            return;
        }
        if (errno != EEXIST) {
            engine::Log::Error("[GameSaveManager] Cannot keep the unreadable " + saveFileName + ": " +
                               std::strerror(errno));
            return;
        }
    }
    engine::Log::Error("[GameSaveManager] Cannot keep the unreadable " + saveFileName + ": no free name");
}

void GameSaveManager::Load() {
    const std::string mainName = GetSaveFileName();
    const std::string backupName = GetBackupSaveFileName();
    // A write killed mid-way leaves its temporary file beside the save; nothing else removes it.
    for (const std::string& name : {mainName, backupName})
        engine::AtomicFile::RemoveStaleTemporaries(saveFileHandler.saveFilePath() + name);
    const bool mainExists = saveFileHandler.IsSaveFileExists(mainName);
    const bool backupExists = saveFileHandler.IsSaveFileExists(backupName);

    std::shared_ptr<GameSave> record;
    if (mainExists) record = TryRead(mainName);
    if (backupExists && !record) {
        if (std::shared_ptr<GameSave> backup = TryRead(backupName)) {
            record = backup;
            try {
                gameSave = backup;
                Save();
                SorrelUtils::LogEvent("load backup save success");
            } catch (...) {
                // The backup's record stays current; the next save writes the main file again.
                engine::LogCaughtException(std::current_exception(), "[GameSaveManager] restoring the backup");
            }
        }
    }
    if (!record) {
        if (mainExists)
            SorrelUtils::LogEvent("Save file corrupted. Restore from backup failed",
                                  AnalyticsParameters{{"backupExists", backupExists ? "True" : "False"}});
        if (mainExists) MoveAside(mainName);
        if (backupExists) MoveAside(backupName);
        record = std::make_shared<GameSave>();
    }
    gameSave = record;
    HandleSaveVersion();
}

void GameSaveManager::HandleSaveVersion() {
    if (!gameSave->gameVersion.Valid()) gameSave->gameVersion = GameVersion("0.0.0");
    // Up to 0.3.0 placed decorations were stored in a way later versions cannot place again:
    // they go back to the decoration inventory.
    if (gameSave->gameVersion <= GameVersion("0.3.0")) {
        const auto& renderData = gameSave->renderDataCollection.renderData;
        for (const auto& entry : gameSave->decoData.plyfoldDecos) {
            const std::shared_ptr<PlyfoldDecoData>& deco = entry.second;
            if (!deco) continue;
            for (const auto& placement : deco->savedDecos) {
                const std::shared_ptr<ActiveDecoData>& placed = placement.second;
                if (!placed) continue;
                // A placement without an appearance record has nothing to put away.
                const std::shared_ptr<PlyfoldRenderData>* render = renderData.Find(placed->renderId);
                if (render && *render) (*render)->active.SetValue(false);
            }
        }
    }
    gameSave->gameVersion = GameVersion(engine::Application::version());
}

void GameSaveManager::InitializeSave() {
    if (!gameSave->isNewSave) return;
    // The tuning record is read first: should it be missing, the record stays new and gets its
    // start coins on a later run instead of never.
    const GameFormulaConfig* formula = GameConfigManager::Instance().gameFormulaConfig();
    if (!formula) {
        engine::Log::Error("[GameSaveManager] No tuning record: the start coins wait for the next start");
        return;
    }
    gameSave->isNewSave = false;
    // The coin balance in the record, made at 0 on first use; set directly, as the wallet's own
    // change notice is not for the start coins.
    std::shared_ptr<GameSave::CurrencyBalance>& coin = gameSave->currency["COIN"];
    if (!coin) coin = std::make_shared<GameSave::CurrencyBalance>(engine::BigInteger(0));
    coin->SetValue(coin->Value() + formula->startCoin.Value());
}

const GameQuantityLevelAttribute* GameSaveManager::GetCurrentGameQuantityLevelAttribute() const {
    return GameQuantityLevelAttribute::Of(gameSave->commonSettingData.gameQualityLevel.Value());
}

void GameSaveManager::UnlinkFromCloud() {
    gameSave->cloudSaveData.isLinkedToCloud = false;
    gameSave->cloudSaveData.cloudSaveID.clear();
    Save();
}

}  // namespace plyfold
