#pragma once

#include "engine/core/Exception.h"

#include <string>

namespace plyfold {

// A configuration record that fails its validation checks. The standard message stays empty;
// whoever reports the failure reads `msg`.
class GameConfigInvalidException : public engine::Exception {
public:
    explicit GameConfigInvalidException(std::string msg);

    std::string msg;
};

}  // namespace plyfold
