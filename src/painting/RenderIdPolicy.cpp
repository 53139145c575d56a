/*
 * Decides by a list of allowed characters which names from the save may become part of a file
 * path. Check is the logging front of IsValid, which takes a bare GUID or cuts the last 36
 * characters off as the GUID and tests what stands before them. The character tests compare ASCII
 * ranges, so the locale plays no part, and dots, slashes and blanks fail.
 */
#include "painting/RenderIdPolicy.h"

#include "engine/core/Log.h"

#include <string>

namespace plyfold {

namespace {

constexpr size_t kGuidLength = 36;

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool IsGuid(std::string_view text) {
    if (text.size() != kGuidLength) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !IsHex(text[i])) return false;
    }
    return true;
}

bool IsDecoIdChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
}

// The id as it may appear in a log line: short, and nothing that could forge another line.
std::string Printable(std::string_view id) {
    constexpr size_t kMaxShown = 80;
    std::string shown;
    for (size_t i = 0; i < id.size() && i < kMaxShown; ++i) {
        const char c = id[i];
        shown += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    if (id.size() > kMaxShown) shown += "...";
    return shown;
}

}  // namespace

bool RenderIdPolicy::IsValid(std::string_view id) {
    if (IsGuid(id)) return true;
    // The shortest id with a prefix is one character, "_" and the GUID, 38 in all; this also keeps
    // the unsigned guidStart - 1 below from wrapping.
    if (id.size() < kGuidLength + 2) return false;
    // Cutting from the end lets the decoration id contain underscores itself: "tree_2_<GUID>" has
    // 43 characters, so guidStart is 7, the separator is at 6 and the decoration id is "tree_2".
    const size_t guidStart = id.size() - kGuidLength;
    if (id[guidStart - 1] != '_' || !IsGuid(id.substr(guidStart))) return false;
    const std::string_view decoId = id.substr(0, guidStart - 1);
    if (decoId.size() > kMaxDecoIdLength) return false;
    for (char c : decoId)
        if (!IsDecoIdChar(c)) return false;
    return true;
}

bool RenderIdPolicy::IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > 255) return false;
    for (char c : name)
        if (!IsDecoIdChar(c)) return false;
    return true;
}

bool RenderIdPolicy::Check(std::string_view id, std::string_view use) {
    if (IsValid(id)) return true;
    engine::Log::Error("[PlyfoldRender] Refused render id '" + Printable(id) + "' for " + std::string(use));
    return false;
}

}  // namespace plyfold
