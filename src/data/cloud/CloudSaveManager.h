#pragma once

#include "data/cloud/DeferredSynchronizeInvoke.h"
#include "data/cloud/ISavedGamesService.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/OrderedMap.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plyfold {

// The game's door to the platform's saved-games service: sign in, list the player's saved games,
// read one, write one. It knows nothing of the save record; the save manager's cloud
// synchronisation (GameSaveCloudSync) decides what goes up and what comes down.
//
// The service answers on the main thread. Sign-in and listing results reach their callers through
// the main-thread invoker; read and write results are passed on as the service delivers them.
// Reading or writing before a successful sign-in logs "[CloudSave] CloudSaveManager not ready."
// and never calls back. Answers that arrive after the manager's scene is gone are dropped.
class CloudSaveManager : public Singleton<CloudSaveManager> {
public:
    // One saved game as the callers see it.
    struct CloudSaveInfo {
        // Never filled in by this manager.
        std::optional<std::string> deviceName;
        std::string description;
        std::string name;
        // Seconds from 1970-01-01 00:00 UTC to the saved game's last modification.
        double modificationDate = 0;
    };

    enum class CloudSaveErrors : int32_t {
        NONE = 0,
        NOT_ON_DEVICE = 1,
        AUTHENTICATION_FAILED = 2,
        FETCH_FAILED = 3,
        // A pulled cloud copy could not be read, or held no save.
        LOAD_FAILED = 4,
        CONFLICT_RESOLUTION_FAILED = 5,
        // A push reached the service but its commit failed.
        WRITE_FAILED = 6,
        // A pull found no cloud copy of the save: nothing was fetched.
        NO_CLOUD_SAVE = 7,
    };

    static constexpr const char* kAuthenticationFailedMessage = "Authentication with the game service failed.";
    static constexpr const char* kFetchAllFailedMessage = "Fetching all saved games failed.";

    // Messages are empty on success.
    using ReadyCallback = std::function<void(CloudSaveErrors error, const std::string& message)>;
    using FetchCallback = std::function<void(const std::optional<std::vector<CloudSaveInfo>>& saves,
                                             CloudSaveErrors error, const std::string& message)>;
    using SaveDataCallback = std::function<void(const std::optional<std::vector<uint8_t>>& data)>;
    using CompletionCallback = std::function<void(const std::optional<CloudSaveInfo>& written)>;

    // Makes the main-thread invoker and activates the game-services client with saved games on.
    void SingletonInitialize() override;

    // Signs in, allowing the platform's prompt every time it needs one. Every call starts a new
    // sign-in.
    void Init(ReadyCallback readyCallback);
    bool IsLoggedIn() const;
    void SignOut();
    // Lists the saved games; the callback gets every saved game known so far (this listing's and
    // earlier ones', in the order first seen).
    void FetchSaves(FetchCallback fetchCallback);
    // Reads the saved game; none when it is not known from a listing, open or commit, or when the
    // open or the read fails.
    void LoadSave(const CloudSaveInfo& save, SaveDataCallback saveDataCallback);
    // Writes the text's UTF-8 bytes, or the bytes, to the saved game of that name, described
    // "Saved at " + the local short date + " " + short time; none when the open or commit fails.
    void WriteSave(const std::string& fileName, std::string_view data, CompletionCallback completionCallback);
    void WriteSave(const std::string& fileName, std::vector<uint8_t> data, CompletionCallback completionCallback);

    // True from the first successful sign-in on.
    bool IsReady() const { return isReady_; }
    // True from the first failed sign-in on.
    bool HasError() const { return hasError_; }

    // The description a write gives its saved game now.
    static std::string SaveDescription();
    static CloudSaveInfo ToCloudSaveInfo(const SavedGameMetadata& metadata);

private:
    bool ReadyOrLog() const;
    void Remember(const SavedGameMetadataPtr& metadata);
    void Commit(const SavedGameMetadataPtr& metadata, std::vector<uint8_t> data, CompletionCallback completionCallback);

    std::shared_ptr<DeferredSynchronizeInvoke> deferredInvoke;
    bool isReady_ = false;
    bool hasError_ = false;
    // File name to the latest handle of that saved game from a listing, open or commit.
    engine::OrderedMap<std::string, SavedGameMetadataPtr> androidReadySaves;
    std::shared_ptr<ISavedGamesService> service_;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::CloudSaveManager::CloudSaveErrors, NONE, NOT_ON_DEVICE, AUTHENTICATION_FAILED, FETCH_FAILED,
                     LOAD_FAILED, CONFLICT_RESOLUTION_FAILED, WRITE_FAILED, NO_CLOUD_SAVE)
