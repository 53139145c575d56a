#pragma once

#include "data/cloud/SavedGameTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plyfold {

// The platform's saved-games service, as the cloud save uses it: sign-in of the local player,
// listing the player's saved games, opening one by file name (two versions from different devices
// settled by a conflict rule), reading it and committing new bytes with a metadata update.
//
// Every call answers once through its callback, on the main thread, at once or later; a service
// may also never answer (a lost request). The desktop build keeps the saved games in a local
// folder (DesktopSavedGamesService); tests use FakeSavedGamesService.
class ISavedGamesService {
public:
    using SignInCallback = std::function<void(SignInStatus status)>;
    // The list is none when the service answered without one.
    using FetchCallback =
        std::function<void(SavedGameRequestStatus status, const std::optional<std::vector<SavedGameMetadataPtr>>& games)>;
    // The metadata is the open handle on success, null otherwise.
    using OpenCallback = std::function<void(SavedGameRequestStatus status, const SavedGameMetadataPtr& game)>;
    using ReadCallback = std::function<void(SavedGameRequestStatus status, const std::vector<uint8_t>& data)>;
    // The metadata is the committed (closed) handle on success, null otherwise.
    using CommitCallback = std::function<void(SavedGameRequestStatus status, const SavedGameMetadataPtr& game)>;

    virtual ~ISavedGamesService() = default;

    // Starts a sign-in; every call starts a new one.
    virtual void Authenticate(SignInInteractivity interactivity, SignInCallback callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignOut() = 0;

    virtual void FetchAllSavedGames(DataSource source, FetchCallback callback) = 0;
    // Opens the saved game of that name, creating it empty when there is none.
    virtual void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                     ConflictResolutionStrategy strategy, OpenCallback callback) = 0;
    // Needs an open handle.
    virtual void ReadBinaryData(const SavedGameMetadataPtr& game, ReadCallback callback) = 0;
    // Needs an open handle; replaces the data, applies the update, stamps the time and closes the
    // saved game.
    virtual void CommitUpdate(const SavedGameMetadataPtr& game, const SavedGameMetadataUpdate& update,
                              std::vector<uint8_t> data, CommitCallback callback) = 0;
};

}  // namespace plyfold
