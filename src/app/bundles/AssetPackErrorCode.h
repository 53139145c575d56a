#pragma once

#include <string>

namespace plyfold {

// The error codes of the app store's asset-pack delivery, as the service publishes them; 0 is no
// error. Other values may come from a service; they are named by their number.
enum class AssetPackErrorCode {
    NoError = 0,
    AppUnavailable = -1,
    PackUnavailable = -2,
    InvalidRequest = -3,
    DownloadNotFound = -4,
    ApiNotAvailable = -5,
    NetworkError = -6,
    AccessDenied = -7,
    InsufficientStorage = -10,
    PlayStoreNotFound = -11,
    NetworkUnrestricted = -12,
    AppNotOwned = -13,
    InternalError = -100,
};

// The code's published name ("PackUnavailable"), or its number for a code without one.
std::string AssetPackErrorCodeName(int code);

}  // namespace plyfold
