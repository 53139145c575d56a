#pragma once

#include "data/cloud/CloudSaveManager.h"

namespace plyfold {

// The outcome of a cloud transfer, told to its caller once.
struct CloudSaveResultArgs {
    // The error of the last attempt; NONE on success.
    CloudSaveManager::CloudSaveErrors msg = CloudSaveManager::CloudSaveErrors::NONE;
    bool result = false;
};

}  // namespace plyfold
