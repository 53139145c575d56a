/*
 * Builds the text of a log line apart from sending it: the two text functions only return strings,
 * and the two logging functions pass those strings to the engine's log.
 */
#include "debug/developer/DebugLogUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace plyfold::devtools {
namespace {

int Channel(float value) {
    // A colour outside 0..1 (or not a number) still gives six hexadecimal digits.
    if (!std::isfinite(value)) return 0;
    // Clamping first keeps the result within two hexadecimal digits: 0.5 gives 127.5, rounded to
    // 128 (80), and 1.7 gives 255 (FF).
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::string DebugLogUtil::TimeStampText(std::string_view message) {
    std::ostringstream out;
    out << "Time: " << engine::Time::realtimeSinceStartup() << " " << message;
    return out.str();
}

std::string DebugLogUtil::ColorText(std::string_view message, const engine::Color& color) {
    // Six digits and the terminator need seven characters. Alpha is left out.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
    return "<color=#" + std::string(hex) + ">" + std::string(message) + "</color>";
}

void DebugLogUtil::TimeStampLog(std::string_view message) { engine::Log::Info(TimeStampText(message)); }

void DebugLogUtil::Log(std::string_view message, const engine::Color& color) {
    engine::Log::Info(ColorText(message, color));
}

}  // namespace plyfold::devtools
