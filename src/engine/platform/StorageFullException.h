#pragma once

#include "engine/core/Exception.h"

#include <exception>

namespace engine {

// A write the device refused because its storage is full (no space left, or the user's quota
// used up). The game tells the player in words instead of showing the system's message, and tries
// the write again later, so callers catch this kind apart from other file failures.
class StorageFullException : public IOException {
public:
    using IOException::IOException;

    // True for a StorageFullException and for a system or file-system error whose code is a full
    // storage (what the standard library's folder calls raise).
    static bool Describes(const std::exception_ptr& error);
    // True for the system's error codes of a full storage (ENOSPC, EDQUOT).
    static bool IsStorageFullCode(int error);
};

}  // namespace engine
