/*
 * Maps a raw asset-pack error number to text, by a switch over the enumerators with the decimal
 * number as the fallback.
 */
#include "app/bundles/AssetPackErrorCode.h"

namespace plyfold {

std::string AssetPackErrorCodeName(int code) {
    // The enum's underlying type is int, so the cast is defined for any number; one without an
    // enumerator simply matches no case.
    switch (static_cast<AssetPackErrorCode>(code)) {
        case AssetPackErrorCode::NoError: return "NoError";
        case AssetPackErrorCode::AppUnavailable: return "AppUnavailable";
        case AssetPackErrorCode::PackUnavailable: return "PackUnavailable";
        case AssetPackErrorCode::InvalidRequest: return "InvalidRequest";
        case AssetPackErrorCode::DownloadNotFound: return "DownloadNotFound";
        case AssetPackErrorCode::ApiNotAvailable: return "ApiNotAvailable";
        case AssetPackErrorCode::NetworkError: return "NetworkError";
        case AssetPackErrorCode::AccessDenied: return "AccessDenied";
        case AssetPackErrorCode::InsufficientStorage: return "InsufficientStorage";
        case AssetPackErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case AssetPackErrorCode::NetworkUnrestricted: return "NetworkUnrestricted";
        case AssetPackErrorCode::AppNotOwned: return "AppNotOwned";
        case AssetPackErrorCode::InternalError: return "InternalError";
    }
    // Reached by -8, for example, which comes out as "-8".
    return std::to_string(code);
}

}  // namespace plyfold
