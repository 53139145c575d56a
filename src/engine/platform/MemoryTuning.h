#pragma once

namespace engine {

// Lets buffers of a few megabytes (the save's JSON, cipher text and Base64 text) come from the
// heap and stay there between saves, instead of fresh page mappings that are faulted in and
// unmapped again on every save. Once per process; later calls do nothing.
void KeepLargeBuffersInHeap();

}  // namespace engine
