#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/EnumInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace plyfold {

// The value types of the platform's saved-games calls (see ISavedGamesService).

// Outcome of a sign-in.
enum class SignInStatus : int32_t { Success = 0, UiSignInRequired = 1, DeveloperError = 2, NetworkError = 3, InternalError = 4, Canceled = 5 };

// Whether a sign-in may show the platform's prompt.
enum class SignInInteractivity : int32_t { NoPrompt = 0, CanPromptOnce = 1, CanPromptAlways = 2 };

// Outcome of a listing, an open, a read or a commit.
enum class SavedGameRequestStatus : int32_t {
    Success = 0,
    TimeoutError = 1,
    InternalError = 2,
    AuthenticationError = 3,
    BadInputError = 4,
};

// Where a listing or an open may take its answer from.
enum class DataSource : int32_t { ReadCacheOrNetwork = 0, ReadNetworkOnly = 1 };

// How an open settles two versions of a saved game written by different devices.
enum class ConflictResolutionStrategy : int32_t {
    // The version committed last wins; the other is discarded.
    UseMostRecentlySaved = 0,
};

// What the service tells of one saved game: a snapshot handed out by a listing, an open or a
// commit. A handle that an open returned is open (it may be read and committed) until a commit
// through it closes the saved game; listings and commits hand out closed handles.
struct SavedGameMetadata {
    std::string filename;
    std::string description;
    // UTC; the Unix epoch for a saved game that was never committed.
    engine::DateTime lastModifiedTimestamp = engine::DateTime::UnixEpoch;
    bool isOpen = false;
    // The service's own mark of the open that made this handle (0 when closed), by which it tells
    // a stale handle from the current one.
    uint64_t openToken = 0;
};

using SavedGameMetadataPtr = std::shared_ptr<const SavedGameMetadata>;

// The changes a commit makes to a saved game's metadata besides its time stamp.
struct SavedGameMetadataUpdate {
    std::optional<std::string> description;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::SignInStatus, Success, UiSignInRequired, DeveloperError, NetworkError, InternalError, Canceled)
ENGINE_DESCRIBE_ENUM(plyfold::SavedGameRequestStatus, Success, TimeoutError, InternalError, AuthenticationError,
                     BadInputError)
