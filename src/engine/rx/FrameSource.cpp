/*
 * Holds the one current frame source as a non-owning pointer, and gives each source the token
 * whose expiry marks its destruction.
 */
#include "engine/rx/FrameSource.h"

namespace engine::rx {

namespace {
FrameSource* g_current = nullptr;
}

FrameSource::FrameSource() : lifetime_(std::make_shared<const int>(0)) {}

// Clears the pointer only if it is this source, so destroying a replaced source leaves its
// successor installed.
FrameSource::~FrameSource() {
    if (g_current == this) g_current = nullptr;
}

FrameSource* FrameSource::Current() { return g_current; }

void FrameSource::SetCurrent(FrameSource* source) { g_current = source; }

}  // namespace engine::rx
