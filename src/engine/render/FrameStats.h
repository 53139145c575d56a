#pragma once

#include <cstdint>

namespace engine {

// What the device drew in one frame, counted where each draw is issued (the null device counts
// the same as the GL one, so tests hold a scene to a budget headless).
struct FrameStats {
    int drawCalls = 0;           // every issued draw, shadow and instanced ones included
    int64_t triangles = 0;       // triangles of triangle draws, times their instances
    int instancedDrawCalls = 0;  // draws of more than one instance
    int instances = 0;           // objects those draws covered
    int shadowDrawCalls = 0;     // draws into the shadow map
    int cameras = 0;             // camera passes rendered
    int visibleRenderers = 0;    // renderers some camera saw this frame
};

// The GPU objects a device holds for engine objects, by kind; each engine object counts once
// however many GL names it needs. Tests read it to prove that what was dropped was freed.
struct LiveGpuObjects {
    int meshes = 0;
    int textures = 0;
    int renderTargets = 0;
    int materials = 0;
    int programs = 0;  // compiled shader variants
    int total() const { return meshes + textures + renderTargets + materials + programs; }
    friend bool operator==(const LiveGpuObjects&, const LiveGpuObjects&) = default;
};

}  // namespace engine
