// The save manager's cloud side: pushing the record, pulling the cloud copy, comparing the two and
// applying a pulled record.
#include "data/GameSaveManager.h"

#include "app/SceneLoadingManager.h"

#include "data/Extensions.h"
#include "data/cloud/CloudSavePush.h"
#include "engine/Engine.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"

#include <exception>
#include <utility>

namespace plyfold {

namespace {

using CloudSaveErrors = CloudSaveManager::CloudSaveErrors;
using CloudSaveInfo = CloudSaveManager::CloudSaveInfo;

constexpr const char* kLoadFailedMessage = "Failed to load remote save.";
constexpr const char* kWriteFailedMessage = "Failed to write remote save.";
constexpr const char* kNotAvailableMessage = "Cloud save is not available.";
constexpr const char* kNoCloudSaveMessage = "There is no cloud save.";

// The record in a cloud copy's bytes, or null when they hold none. A copy that is empty or the
// JSON null would decode to a new record, and taking that would wipe the player's progress, so it
// counts as a failed load; so does a copy that is not a save at all.
std::shared_ptr<GameSave> DecodeRemote(SaveFileHandler<GameSave>& handler, const std::vector<uint8_t>& data) {
    const std::string text(data.begin(), data.end());
    if (save_file_detail::HoldsNoRecord(Extensions::GetDecrypted(text))) {
        engine::Log::Warning("[CloudSave] The cloud copy holds no save.");
        return nullptr;
    }
    try {
        return handler.DeserializeSaveFile(text);
    } catch (...) {
        engine::LogCaughtException(std::current_exception(), "[CloudSave] reading the cloud copy");
        return nullptr;
    }
}

// A tween that reaches into the old managers through its own accessors, without a scene object as
// its target, would go on writing into them while the main scene is pulled down, so every tween
// ends before the reload. The engine's tween library keeps no pools of spent tweens to clear.
void StopEveryTween() {
    if (engine::Engine::CurrentOrNull()) engine::Tweens::KillAll();
}

// The scene switch after a pull: every manager is rebuilt from the new record by loading the main
// scene again behind the loading scene.
void ReloadMainScene() {
    if (SceneLoadingManager* switcher = SceneLoadingManager::Instance()) {
        switcher->LoadScene("MainScene");
    } else {
        engine::Log::Warning("[CloudSave] MainScene reload requested while the game is closing.");
    }
}

}  // namespace

void GameSaveManager::TransferCloudSave(CloudSyncDirection direction, bool onConflictPush,
                                        std::function<void(const CloudSaveResultArgs&)> callback, int32_t retries) {
    auto report = [callback](CloudSaveErrors msg, bool result) {
        if (callback) callback(CloudSaveResultArgs{msg, result});
    };
    SyncWithCloud(direction, [this, direction, onConflictPush, callback, retries, report](
                                 const std::shared_ptr<CloudSaveConflictContext>& conflict, CloudSaveErrors error,
                                 const std::string& message) {
        if (error != CloudSaveErrors::NONE) {
            engine::Log::Error("[CloudSave] Sync Error: " + engine::Enum::GetName(error) + " - " + message);
            engine::Log::Error("[CloudSave] Retrying...");
            // Asking again cannot make a missing cloud copy appear.
            if (retries < 1 || error == CloudSaveErrors::AUTHENTICATION_FAILED || error == CloudSaveErrors::NO_CLOUD_SAVE)
                return report(error, false);
            TransferCloudSave(direction, onConflictPush, callback, retries - 1);
            return;
        }
        if (conflict) {
            // A pull asked for the cloud copy: it must never be overwritten by the local save.
            if (onConflictPush && direction != CloudSyncDirection::FORCE_PULL) {
                conflict->OverwriteRemote([report](bool written) {
                    engine::Log::Info(written ? "[CloudSave] Cloud save overwritten."
                                              : "[CloudSave] Cloud save overwrite failed.");
                    report(CloudSaveErrors::NONE, written);
                });
            } else {
                conflict->OverwriteLocal([this, report](const std::shared_ptr<GameSave>& record) {
                    if (record) {
                        gameSave = record;
                        engine::Log::Info("[CloudSave] Local save overwritten.");
                        report(CloudSaveErrors::NONE, true);
                    } else {
                        engine::Log::Error("[CloudSave] Failed to overwrite local save");
                        report(CloudSaveErrors::NONE, false);
                    }
                });
            }
            return;
        }
        engine::Log::Info("[CloudSave] Sync complete.");
        report(CloudSaveErrors::NONE, true);
    });
}

void GameSaveManager::SyncWithCloud(CloudSyncDirection direction, CloudSyncLinkCallback linkCallback) {
    engine::Ref<CloudSaveManager> cloud(CloudSaveManager::Instance());
    if (!cloud) {
        // Only while the game quits or a scene unloads.
        if (linkCallback) linkCallback(nullptr, CloudSaveErrors::NOT_ON_DEVICE, kNotAvailableMessage);
        return;
    }
    auto fetch = [this, cloud, direction, linkCallback] {
        if (!cloud) {
            if (linkCallback) linkCallback(nullptr, CloudSaveErrors::NOT_ON_DEVICE, kNotAvailableMessage);
            return;
        }
        cloud->FetchSaves([this, direction, linkCallback](const std::optional<std::vector<CloudSaveInfo>>& saves,
                                                          CloudSaveErrors error, const std::string& message) {
            if (!saves) {
                if (linkCallback) linkCallback(nullptr, error, message);
                return;
            }
            OnCloudSaveFetched(direction, *saves, linkCallback);
        });
    };
    if (cloud->IsReady()) return fetch();
    cloud->Init([fetch, linkCallback](CloudSaveErrors error, const std::string& message) {
        if (error == CloudSaveErrors::NONE) return fetch();
        if (linkCallback) linkCallback(nullptr, error, message);
    });
}

void GameSaveManager::OnCloudSaveFetched(CloudSyncDirection direction, const std::vector<CloudSaveInfo>& saves,
                                         const CloudSyncLinkCallback& linkCallback) {
    engine::Log::Info("[CloudSave] OnCloudSaveFetched");
    auto tell = [linkCallback](const std::shared_ptr<CloudSaveConflictContext>& conflict, CloudSaveErrors error,
                               const std::string& message) {
        if (linkCallback) linkCallback(conflict, error, message);
    };
    std::optional<CloudSaveInfo> copy;
    for (const CloudSaveInfo& save : saves) {
        if (save.name == GetSaveFileName()) {
            copy = save;
            break;
        }
    }
    // The local record goes up and, once the cloud has it, is written to the main file with the
    // copy's time (not through Save: the autosave and the backup keep their own account).
    auto push = [this, tell](const CloudSavePush::Logs& logs) {
        CloudSavePush::Send(gameSave, GetSaveFileName(), GetSaveFileName(), saveFileHandler, logs,
                            [tell](bool written) {
                                if (written) return tell(nullptr, CloudSaveErrors::NONE, "");
                                tell(nullptr, CloudSaveErrors::WRITE_FAILED, kWriteFailedMessage);
                            });
    };
    engine::Ref<CloudSaveManager> cloud(CloudSaveManager::Instance());

    switch (direction) {
        case CloudSyncDirection::FORCE_PUSH:
            push({.linked = "[CloudSave] Force Push", .written = ""});
            return;

        case CloudSyncDirection::FORCE_PULL:
            if (!copy) {
                engine::Log::Info("[CloudSave] Force pull failed - no save");
                return tell(nullptr, CloudSaveErrors::NO_CLOUD_SAVE, kNoCloudSaveMessage);
            }
            if (!cloud) return tell(nullptr, CloudSaveErrors::NOT_ON_DEVICE, kNotAvailableMessage);
            cloud->LoadSave(*copy, [this, copy, tell](const std::optional<std::vector<uint8_t>>& data) {
                if (!data) return tell(nullptr, CloudSaveErrors::LOAD_FAILED, kLoadFailedMessage);
                engine::Log::Info("[CloudSave] Force Pull");
                std::shared_ptr<GameSave> pulled = DecodeRemote(saveFileHandler, *data);
                if (!pulled) return tell(nullptr, CloudSaveErrors::LOAD_FAILED, kLoadFailedMessage);
                pulled->cloudSaveData.cloudSaveTime = copy->modificationDate;
                fetchedGameSave_ = pulled;
                tell(nullptr, CloudSaveErrors::NONE, "");
            });
            return;

        case CloudSyncDirection::AUTO:
            if (!copy) {
                engine::Log::Info("[CloudSave] No cloud save.");
                push({});
                return;
            }
            engine::Log::Info("[CloudSave] Existing Cloud Save");
            if (!cloud) return tell(nullptr, CloudSaveErrors::NOT_ON_DEVICE, kNotAvailableMessage);
            cloud->LoadSave(*copy, [this, copy, tell, push](const std::optional<std::vector<uint8_t>>& data) {
                if (!data) return tell(nullptr, CloudSaveErrors::LOAD_FAILED, kLoadFailedMessage);
                std::shared_ptr<GameSave> remote = DecodeRemote(saveFileHandler, *data);
                if (!remote) return tell(nullptr, CloudSaveErrors::LOAD_FAILED, kLoadFailedMessage);
                const CloudSaveData& local = gameSave->cloudSaveData;
                auto offer = [this, remote, copy, tell] {
                    auto conflict = std::make_shared<CloudSaveConflictContext>(
                        gameSave, remote, *copy, saveFileHandler, [this](const std::shared_ptr<GameSave>& record) {
                            if (record) gameSave = record;
                        });
                    tell(conflict, CloudSaveErrors::NONE, "");
                };
                if (!local.isLinkedToCloud) {
                    engine::Log::Info("CloudSave] New save - require human intervention.");
                    return offer();
                }
                if (remote->cloudSaveData.cloudSaveID != local.cloudSaveID) {
                    engine::Log::Info("[CloudSave] SaveID mismatch - require human intervention.");
                    return offer();
                }
                if (local.cloudSaveTime == copy->modificationDate) {
                    engine::Log::Info("[CloudSave] Remote save unchanged. Writing remote save.");
                    return push({.linked = "", .written = "[CloudSave] Autoresolution: Overwrite Remote"});
                }
                engine::Log::Info("[CloudSave] Timestamp mismatch - require human intervention.");
                offer();
            });
            return;
    }
}

void GameSaveManager::ApplyFetchedGameSave() {
    if (!fetchedGameSave_) return;
    gameSave = std::move(fetchedGameSave_);
    fetchedGameSave_.reset();
    ForceSave();
    StopEveryTween();
    ReloadMainScene();
}

}  // namespace plyfold
