#pragma once

#include <cstdint>

namespace engine {

// The link from an engine object (mesh, texture, render texture, material, shader) to its copy
// on the GPU, which the graphics device that made it owns. The object keeps this slot; when the
// object goes, the slot hands the copy back to its device (from any thread: the device frees it
// on the main thread at its next frame or count). A copied object starts without a GPU copy.
class GpuResource {
public:
    GpuResource() = default;
    GpuResource(const GpuResource&) {}
    // The object took other contents: its copy is stale.
    GpuResource& operator=(const GpuResource&) {
        Release();
        return *this;
    }
    ~GpuResource() { Release(); }

    // Hands the GPU copy back now (the object stays usable and is uploaded again on next use).
    void Release();
    bool isSet() const { return index != 0; }

    // Written by the device that owns the copy.
    uint32_t device = 0;      // serial of the device; releases for a device that is gone are dropped
    uint32_t index = 0;       // 0: no GPU copy
    uint32_t generation = 0;  // guards against a slot reused by another object
    uint64_t version = 0;     // the object's version the copy was made from
};

}  // namespace engine
