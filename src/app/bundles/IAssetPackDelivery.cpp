/*
 * Implements the default error naming through the shared table of codes.
 */
#include "app/bundles/IAssetPackDelivery.h"

#include "app/bundles/AssetPackErrorCode.h"

namespace plyfold {

std::string IAssetPackDelivery::ErrorCodeName(int errorCode) const { return AssetPackErrorCodeName(errorCode); }

}  // namespace plyfold
