#pragma once

#include "app/GameQuantityLevelAttribute.h"
#include "data/GameSave.h"
#include "data/SaveFileHandler.h"
#include "data/cloud/CloudSaveConflictContext.h"
#include "data/cloud/CloudSaveResultArgs.h"
#include "data/cloud/CloudSyncDirection.h"
#include "engine/rx/CompositeDisposable.h"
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
// Save, ForceSave and BackupSave throw when the record cannot be written (file system, or the
// JSON layer); the files on disk then stay as they were.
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
    SaveFileHandler<GameSave> saveFileHandler;
    // The current record, never null. Re-read it through Instance() on each use: a reload or a
    // cloud pull replaces it.
    std::shared_ptr<GameSave> gameSave;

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
    void HandleSaveVersion();
    std::shared_ptr<GameSave> TryRead(const std::string& saveFileName);
    void MoveAside(const std::string& saveFileName);

    std::shared_ptr<GameSave> fetchedGameSave_;
    float lastSaveTime = 0;  // engine time of the last Save
    engine::rx::CompositeDisposable disposable;
    // The encoded text last written to the main file, or last made by BackupSave.
    std::string lastSaveStr;
    bool backupDirty = true;
};

}  // namespace plyfold
