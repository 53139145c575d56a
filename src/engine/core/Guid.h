#pragma once

#include <string>

namespace engine {

// A random (version 4) GUID in its 36-character hyphenated lower-case text, from the system's
// entropy source: ids that must never repeat across devices (the player, a cloud save).
std::string NewGuidText();

}  // namespace engine
