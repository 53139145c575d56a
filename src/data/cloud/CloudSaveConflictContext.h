#pragma once

#include "data/GameSave.h"
#include "data/SaveFileHandler.h"
#include "data/cloud/CloudSaveManager.h"

#include <functional>
#include <memory>
#include <string>

namespace plyfold {

class CloudSaveConflictContext;

// How one synchronisation attempt ends: a conflict to settle (null when there is none), the error
// and its message (empty on success).
using CloudSyncLinkCallback = std::function<void(const std::shared_ptr<CloudSaveConflictContext>& conflict,
                                                 CloudSaveManager::CloudSaveErrors error, const std::string& message)>;

// Offered when the local record and the cloud copy diverged: the caller settles it by sending the
// local record up (OverwriteRemote) or by taking the cloud's record (OverwriteLocal).
class CloudSaveConflictContext {
public:
    CloudSaveConflictContext(std::shared_ptr<GameSave> localSave, std::shared_ptr<GameSave> remoteSave,
                             CloudSaveManager::CloudSaveInfo remoteSaveInfo, SaveFileHandler<GameSave>& saveFileHandler,
                             std::function<void(const std::shared_ptr<GameSave>&)> overwriteCallback);

    std::shared_ptr<GameSave> LocalSave;
    // The record decoded from the cloud copy.
    std::shared_ptr<GameSave> RemoteSave;
    CloudSaveManager::CloudSaveInfo RemoteSaveInfo;

    // Writes the local record to the cloud copy and, once written, to the main file with the cloud
    // copy's time; the callback tells whether the cloud took it. A failed write leaves the local
    // record's cloud link as it was.
    void OverwriteRemote(std::function<void(bool)> callback);
    // Writes the cloud's record to the main file and reads it back; the record read (null when it
    // does not read) goes to the overwrite callback and then to this callback.
    void OverwriteLocal(std::function<void(const std::shared_ptr<GameSave>&)> callback);

protected:
    SaveFileHandler<GameSave>& saveFileHandler;
    // Makes a given record the current one (a null record changes nothing).
    std::function<void(const std::shared_ptr<GameSave>&)> overwriteCallback;
};

}  // namespace plyfold
