/*
 * Runs sign-in, listing, reading and writing of saved games as chains of asynchronous service
 * calls. SingletonInitialize must come first, since it creates the service and the invoker that
 * the other methods use. A successful Init opens the way for LoadSave and WriteSave, and
 * FetchSaves fills the map of handles in which LoadSave looks up names. Reads and writes use a
 * handle that is already open or open one first, and handles from listings, opens and commits are
 * stored through Remember. Service callbacks that touch the manager hold a Ref to it and test it
 * first.
 */
#include "data/cloud/CloudSaveManager.h"

#include "data/cloud/SavedGamesPlatform.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"

#include <utility>

namespace plyfold {

namespace {

// Returns void so that a service callback can log and leave in one return statement; the
// requester's own callback is then not run.
void DroppedAnswer(const char* what) {
    engine::Log::Warning(std::string("[CloudSave] ") + what + " answered after the manager was gone; dropped.");
}

}  // namespace

void CloudSaveManager::SingletonInitialize() {
    deferredInvoke = std::make_shared<DeferredSynchronizeInvoke>();
    SavedGamesClientConfiguration configuration;
    configuration.enableSavedGames = true;
    service_ = SavedGamesPlatform::Activate(configuration);
}

std::string CloudSaveManager::SaveDescription() {
    // One reading of the clock, so a write at midnight does not mix two days.
    const engine::DateTime now = engine::DateTime::Now();
    return "Saved at " + now.ToShortDateString() + " " + now.ToShortTimeString();
}

CloudSaveManager::CloudSaveInfo CloudSaveManager::ToCloudSaveInfo(const SavedGameMetadata& metadata) {
    CloudSaveInfo info;
    info.description = metadata.description;
    info.name = metadata.filename;
    // A saved game last changed at 1970-01-02 00:00:00 UTC gives 86400.
    info.modificationDate = (metadata.lastModifiedTimestamp - engine::DateTime::UnixEpoch).TotalSeconds();
    return info;
}

void CloudSaveManager::Init(ReadyCallback readyCallback) {
    engine::Log::Info("[CloudSave] Init");
    // The Ref tests false once the manager is gone, whereas a captured this would dangle if the
    // answer came late.
    engine::Ref<CloudSaveManager> self(this);
    service_->Authenticate(SignInInteractivity::CanPromptAlways, [self, readyCallback = std::move(readyCallback)](
                                                                     SignInStatus status) {
        if (!self) return DroppedAnswer("Sign-in");
        // This copy of the shared pointer keeps the invoker alive even if the callback it runs
        // brings down the manager.
        auto invoker = self->deferredInvoke;
        if (status == SignInStatus::Success) {
            engine::Log::Info("[CloudSave] Local user authenticated.");
            // Set before the callback runs, so that the callback can already call LoadSave or
            // WriteSave.
            self->isReady_ = true;
            // The inner lambda holds readyCallback by reference, so this relies on Invoke having
            // run it by the time it returns.
            if (readyCallback) invoker->Invoke([&readyCallback] { readyCallback(CloudSaveErrors::NONE, ""); });
        } else {
            engine::Log::Warning("[CloudSave] Sign-in failed: " + engine::Enum::GetName(status));
            self->hasError_ = true;
            if (readyCallback)
                invoker->Invoke([&readyCallback] {
                    readyCallback(CloudSaveErrors::AUTHENTICATION_FAILED, kAuthenticationFailedMessage);
                });
        }
    });
}

// service_ is null until SingletonInitialize has run. The result is false then, which also keeps
// SignOut from calling through a null pointer.
bool CloudSaveManager::IsLoggedIn() const { return service_ && service_->IsAuthenticated(); }

void CloudSaveManager::SignOut() {
    // isReady_ stays set, so ReadyOrLog tells of a past sign-in, not of a current one.
    if (IsLoggedIn()) service_->SignOut();
}

void CloudSaveManager::FetchSaves(FetchCallback fetchCallback) {
    engine::Ref<CloudSaveManager> self(this);
    service_->FetchAllSavedGames(DataSource::ReadCacheOrNetwork, [self, fetchCallback = std::move(fetchCallback)](
                                                                     SavedGameRequestStatus status,
                                                                     const std::optional<std::vector<SavedGameMetadataPtr>>& games) {
        if (!self) return DroppedAnswer("Listing");
        auto invoker = self->deferredInvoke;
        if (status != SavedGameRequestStatus::Success) {
            if (fetchCallback)
                invoker->Invoke([&fetchCallback] {
                    fetchCallback(std::nullopt, CloudSaveErrors::FETCH_FAILED, kFetchAllFailedMessage);
                });
            return;
        }
        engine::Log::Info("[CloudSave] OnFetchGameSaveAndroid");
        // A successful status can still come without a list, which is reported as FETCH_FAILED; an
        // empty list counts as success.
        if (!games) {
            engine::Log::Info("[CloudSave] Fetch failed");
            if (fetchCallback)
                invoker->Invoke([&fetchCallback] {
                    fetchCallback(std::nullopt, CloudSaveErrors::FETCH_FAILED, "Failed to fetch saves games.");
                });
            return;
        }
        // Null handles are skipped because Remember reads the file name through the pointer.
        for (const SavedGameMetadataPtr& game : *games)
            if (game) self->Remember(game);
        engine::Log::Info("[CloudSave] Fetch complete");
        if (!fetchCallback) return;
        std::vector<CloudSaveInfo> saves;
        saves.reserve(self->androidReadySaves.size());
        // Built from the map, not from this answer: if an earlier listing gave A and B and this
        // one gives only B, the callback gets both.
        for (const auto& entry : self->androidReadySaves) saves.push_back(ToCloudSaveInfo(*entry.second));
        invoker->Invoke([&fetchCallback, &saves] { fetchCallback(saves, CloudSaveErrors::NONE, ""); });
    });
}

void CloudSaveManager::Remember(const SavedGameMetadataPtr& metadata) {
    // A file name has one entry, so a newer handle replaces the older one, and the isOpen tests in
    // LoadSave and WriteSave look at the newer.
    androidReadySaves.Set(metadata->filename, metadata);
}

bool CloudSaveManager::ReadyOrLog() const {
    if (isReady_) return true;
    engine::Log::Info("[CloudSave] CloudSaveManager not ready.");
    return false;
}

void CloudSaveManager::LoadSave(const CloudSaveInfo& save, SaveDataCallback saveDataCallback) {
    engine::Log::Info("[CloudSave] Loading " + save.name);
    if (!ReadyOrLog()) return;
    // Wraps the callback once, so that the paths below can answer without testing for an empty
    // function.
    auto answer = [saveDataCallback](const std::optional<std::vector<uint8_t>>& data) {
        if (saveDataCallback) saveDataCallback(data);
    };
    // Reading needs a name that is already in the map, unlike WriteSave, which opens an unknown
    // one.
    const SavedGameMetadataPtr* known = androidReadySaves.find(save.name);
    if (!known) {
        engine::Log::Error("[CloudSave] Please call FetchSaves() first.");
        return answer(std::nullopt);
    }
    engine::Log::Info("[CloudSave] LoadSave");
    // Holds the service itself instead of the manager, so a read once started can answer without
    // the manager.
    auto read = [service = service_, answer](const SavedGameMetadataPtr& game) {
        service->ReadBinaryData(game, [answer](SavedGameRequestStatus status, const std::vector<uint8_t>& data) {
            if (status == SavedGameRequestStatus::Success) return answer(data);
            answer(std::nullopt);
        });
    };
    if ((*known)->isOpen) return read(*known);
    engine::Ref<CloudSaveManager> self(this);
    service_->OpenWithAutomaticConflictResolution(
        save.name, DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseMostRecentlySaved,
        [self, answer, read](SavedGameRequestStatus status, const SavedGameMetadataPtr& game) {
            if (!self) return DroppedAnswer("Open");
            if (status != SavedGameRequestStatus::Success || !game) return answer(std::nullopt);
            self->Remember(game);
            read(game);
        });
}

void CloudSaveManager::WriteSave(const std::string& fileName, std::string_view data,
                                 CompletionCallback completionCallback) {
    // The text is copied into bytes because the open and the commit may finish after the caller's
    // buffer is gone.
    WriteSave(fileName, std::vector<uint8_t>(data.begin(), data.end()), std::move(completionCallback));
}

void CloudSaveManager::WriteSave(const std::string& fileName, std::vector<uint8_t> data,
                                 CompletionCallback completionCallback) {
    engine::Log::Info("[CloudSave] WriteSave " + fileName);
    if (!ReadyOrLog()) return;
    // An open handle goes straight to the commit; an unknown name or a closed handle is opened
    // first.
    if (const SavedGameMetadataPtr* known = androidReadySaves.find(fileName); known && (*known)->isOpen)
        return Commit(*known, std::move(data), std::move(completionCallback));
    engine::Ref<CloudSaveManager> self(this);
    // The lambda is mutable so that the bytes and the callback can be moved on to Commit instead
    // of copied, which makes it good for one answer.
    service_->OpenWithAutomaticConflictResolution(
        fileName, DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseMostRecentlySaved,
        [self, data = std::move(data), completionCallback = std::move(completionCallback)](
            SavedGameRequestStatus status, const SavedGameMetadataPtr& game) mutable {
            if (!self) return DroppedAnswer("Open");
            if (status != SavedGameRequestStatus::Success || !game) {
                if (completionCallback) completionCallback(std::nullopt);
                return;
            }
            self->Remember(game);
            self->Commit(game, std::move(data), std::move(completionCallback));
        });
}

void CloudSaveManager::Commit(const SavedGameMetadataPtr& metadata, std::vector<uint8_t> data,
                              CompletionCallback completionCallback) {
    SavedGameMetadataUpdate update;
    // Made here and not in WriteSave, so the time shown is that of the commit, after any opening.
    update.description = SaveDescription();
    engine::Ref<CloudSaveManager> self(this);
    service_->CommitUpdate(metadata, update, std::move(data), [self, completionCallback = std::move(completionCallback)](
                                                                  SavedGameRequestStatus status,
                                                                  const SavedGameMetadataPtr& committed) {
        if (!self) return DroppedAnswer("Commit");
        if (status != SavedGameRequestStatus::Success || !committed) {
            if (completionCallback) completionCallback(std::nullopt);
            return;
        }
        // Stored before the callback runs, since the callback may start another read or write of
        // the same name.
        self->Remember(committed);
        if (completionCallback) completionCallback(ToCloudSaveInfo(*committed));
    });
}

}  // namespace plyfold
