#pragma once

#include "engine/core/EnumInfo.h"

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// The system share sheet. The desktop has none: the stand-in logs what it would share and
// reports that it cannot tell what the player did.
class ShareSheet {
public:
    enum class Result : int { Unknown = 0, Shared = 1, NotShared = 2 };
    // (result, the target the player chose; empty when unknown)
    using Callback = std::function<void(Result, const std::string&)>;

    static void Share(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                      const Callback& callback);
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::ShareSheet::Result, Unknown, Shared, NotShared)
