/*
 * Moves the message into msg and gives the base class an empty string.
 */
#include "data/config/GameConfigInvalidException.h"

#include <utility>

namespace plyfold {

GameConfigInvalidException::GameConfigInvalidException(std::string message)
    : engine::Exception(std::string()), msg(std::move(message)) {}

}  // namespace plyfold
