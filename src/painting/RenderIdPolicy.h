#pragma once

#include <string_view>

namespace plyfold {

// Render ids and paintable ids come from the save (and from a cloud copy of it) and become the
// first part of paint file names, so they are the one piece of outside text that reaches a file
// path. Only the two shapes the game makes are let through: a GUID ("<GUID>", animal instances
// and painted models) or a decoration id, "_" and a GUID ("<decoId>_<GUID>", placed copies).
// Every builder of a paint file path calls this before joining the id into it.
class RenderIdPolicy {
public:
    // The longest decoration id accepted in front of the GUID.
    static constexpr size_t kMaxDecoIdLength = 64;

    // True for a GUID in its 36-character hyphenated form (hex digits of either case), optionally
    // preceded by a decoration id of letters, digits, "_" and "-" and one "_".
    static bool IsValid(std::string_view id);

    // A content name that stays one plain name inside its folder: letters, digits, "_" and "-",
    // 1 to 255 of them. For other names from the save that become content or file paths (paper
    // pattern ids).
    static bool IsPlainName(std::string_view name);

    // IsValid, logging "[PlyfoldRender] Refused render id ..." with `use` when it is not.
    static bool Check(std::string_view id, std::string_view use);
};

}  // namespace plyfold
