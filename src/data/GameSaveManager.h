#pragma once

#include "app/GameQuantityLevelAttribute.h"
#include "data/GameSave.h"
#include "data/SaveFileHandler.h"
#include "data/cloud/CloudSaveConflictContext.h"
#include "data/cloud/CloudSaveResultArgs.h"
#include "data/cloud/CloudSyncDirection.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "foundation/PlainSingleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plyfold {

// Owns the one save record for the whole run. The first access to Instance() loads it from the
// save files ("TestSave.sav", else "BackupSave.sav", else a new record), migrates it to the
// running version and starts the autosave and backup timers on the engine's clock. Features
// change their section of `gameSave` in place and call Save() after a change that must survive
// a crash; pause and quit call Save() and then BackupSave().
//
// Save, ForceSave and BackupSave never throw: about twenty features save in the middle of their
// own work and must go on. A record that cannot be written leaves the files on disk as they were
// and is logged with the section that failed; a failed file write (a full storage above all) is
// tried again every `saveRetryInterval` seconds until one succeeds, and a full storage is raised
// on `storageFull` so that the player can be told.
class GameSaveManager : public PlainSingleton<GameSaveManager> {
public:
    GameSaveManager();
    ~GameSaveManager() override;

    // A record pulled from the cloud and waiting to be applied; null when there is none.
    const std::shared_ptr<GameSave>& fetchedGameSave() const { return fetchedGameSave_; }

    bool autoLoad = true;
    // The autosave test runs only while this is set.
    bool autoSave = true;
    float autoSaveInterval = 300;    // seconds
    float backupSaveInterval = 120;  // seconds
    // Period of the attempts to write a record whose last write failed on the file system.
    float saveRetryInterval = 30;  // seconds
    SaveFileHandler<GameSave> saveFileHandler;
    // The current record, never null. Re-read it through Instance() on each use: a reload or a
    // cloud pull replaces it.
    std::shared_ptr<GameSave> gameSave;

    // Raised at every write the device refused for a full storage.
    engine::rx::Subject<engine::rx::Unit> storageFull;
    // True while the last write of the main file failed: the record is ahead of the file.
    bool saveFailed() const { return saveFailed_; }

    static std::string GetSaveFileName() { return "TestSave.sav"; }
    static std::string GetBackupSaveFileName() { return "BackupSave.sav"; }

    // Writes `gameSave` to the main file now; returns once the file is in place.
    void Save();
    // The same write, not counted by the autosave (a pulled cloud record being applied).
    void ForceSave();
    // Writes the backup file with the text of the last save when it is behind; its full path
    // when written, else empty.
    std::string BackupSave();
    // Reads the save files into `gameSave` and migrates the record.
    void Load();
    // Gives a new record its start coins, once; the next save writes them.
    void InitializeSave();
    // The settings of the saved graphics quality level; null for a stored level that is no level.
    const GameQuantityLevelAttribute* GetCurrentGameQuantityLevelAttribute() const;
    // Clears the record's cloud link and saves.
    void UnlinkFromCloud();

    // The cloud side (data/cloud/GameSaveManagerCloud.cpp).
    using CloudSyncDirection = plyfold::CloudSyncDirection;
    using CloudSaveResultArgs = plyfold::CloudSaveResultArgs;
    using CloudSaveConflictContext = plyfold::CloudSaveConflictContext;
    // One synchronisation, tried again up to `retries` more times (never after a failed sign-in);
    // the callback hears the outcome once.
    void TransferCloudSave(CloudSyncDirection direction, bool onConflictPush,
                           std::function<void(const CloudSaveResultArgs&)> callback, int32_t retries);
    // One attempt: sign in when needed, list, then push, pull or compare.
    void SyncWithCloud(CloudSyncDirection direction, CloudSyncLinkCallback linkCallback);
    // Makes the pulled record current, saves it and reloads the main scene.
    void ApplyFetchedGameSave();

private:
    void OnCloudSaveFetched(CloudSyncDirection direction, const std::vector<CloudSaveManager::CloudSaveInfo>& saves,
                            const CloudSyncLinkCallback& linkCallback);
    void AutoSave();
    // The write of Save and ForceSave; false when the main file kept its old content.
    bool WriteMainFile();
    void RetryFailedSave();
    // Logs a failed write of the file; a full storage is also raised on `storageFull`.
    void ReportWriteFailure(const std::string& fileName, const std::exception_ptr& error);
    void HandleSaveVersion();
    std::shared_ptr<GameSave> TryRead(const std::string& saveFileName);
    void MoveAside(const std::string& saveFileName);

    std::shared_ptr<GameSave> fetchedGameSave_;
    float lastSaveTime = 0;  // engine time of the last Save
    engine::rx::CompositeDisposable disposable;
    // The encoded text last written to the main file, or last made by BackupSave.
    std::string lastSaveStr;
    bool backupDirty = true;
    bool saveFailed_ = false;
    // A file-system failure (not the JSON layer, which fails again until the record changes).
    bool retryPending_ = false;
};

}  // namespace plyfold
