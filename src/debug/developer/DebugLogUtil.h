#pragma once

#include "engine/ui/Color.h"

#include <string>
#include <string_view>

namespace plyfold::devtools {

// Console lines for developers: a time-stamped line, and a line tinted for consoles that read
// colour tags.
class DebugLogUtil {
public:
    // "Time: " + seconds since start-up (real time) + " " + the message.
    static std::string TimeStampText(std::string_view message);
    // "<color=#RRGGBB>" + the message + "</color>", the channels rounded to 0..255.
    static std::string ColorText(std::string_view message, const engine::Color& color);

    static void TimeStampLog(std::string_view message);
    static void Log(std::string_view message, const engine::Color& color);
};

}  // namespace plyfold::devtools
