#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// The store platform's sign-in SDK. This platform has none: the manager exists and does nothing.
class StorePlatformSdkManager : public Singleton<StorePlatformSdkManager> {};

}  // namespace plyfold
