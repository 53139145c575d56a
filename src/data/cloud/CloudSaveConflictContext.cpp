/*
 * Settles a conflict in one of two ways: by pushing LocalSave through CloudSavePush, or by writing
 * RemoteSave to the local file. In both, RemoteSaveInfo.name serves as the cloud name and the
 * local file name alike. The file handler is held by reference and must outlive this object.
 */
#include "data/cloud/CloudSaveConflictContext.h"

#include "data/cloud/CloudSavePush.h"
#include "engine/core/Log.h"

#include <utility>

namespace plyfold {

CloudSaveConflictContext::CloudSaveConflictContext(std::shared_ptr<GameSave> localSave,
                                                   std::shared_ptr<GameSave> remoteSave,
                                                   CloudSaveManager::CloudSaveInfo remoteSaveInfo,
                                                   SaveFileHandler<GameSave>& saveFileHandler_,
                                                   std::function<void(const std::shared_ptr<GameSave>&)> overwriteCallback_)
    : LocalSave(std::move(localSave)),
      RemoteSave(std::move(remoteSave)),
      RemoteSaveInfo(std::move(remoteSaveInfo)),
      saveFileHandler(saveFileHandler_),
      overwriteCallback(std::move(overwriteCallback_)) {}

void CloudSaveConflictContext::OverwriteRemote(std::function<void(bool)> callback) {
    CloudSavePush::Send(LocalSave, RemoteSaveInfo.name, RemoteSaveInfo.name, saveFileHandler, {}, std::move(callback));
}

void CloudSaveConflictContext::OverwriteLocal(std::function<void(const std::shared_ptr<GameSave>&)> callback) {
    engine::Log::Info("[CloudSave] Overwiting local save.");
    // Set before the write so that the file, and the record read back from it, carry the cloud
    // copy's time.
    RemoteSave->cloudSaveData.cloudSaveTime = RemoteSaveInfo.modificationDate;
    saveFileHandler.WriteSaveFile(RemoteSaveInfo.name, *RemoteSave, false);
    // Reading back gives a separate object decoded from the file, so later changes to it do not
    // touch RemoteSave. Both callbacks receive this same object.
    std::shared_ptr<GameSave> written = saveFileHandler.ReadSaveFile(RemoteSaveInfo.name);
    if (overwriteCallback) overwriteCallback(written);
    if (callback) callback(written);
}

}  // namespace plyfold
