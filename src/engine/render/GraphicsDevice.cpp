/*
 * Holds what devices share: which one is current, the queue of GPU copies waiting to be freed, and
 * the frame's counts. Release queues a slot's numbers, and the device with that serial frees them
 * in BeginFrame or liveObjects. BeginFrame zeroes the counts, Draw adds to them and EndFrame
 * copies them to lastStats_, so a draw after EndFrame is lost from the statistics.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/render/GpuResource.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullGraphicsDevice.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace engine {
namespace {

struct QueuedRelease {
    uint32_t device;
    uint32_t index;
    uint32_t generation;
};

// The mutex guards released and liveSerials. It isn't recursive, and the device constructor and
// destructor take it, so it must not be held while a device is made or destroyed.
struct DeviceState {
    std::mutex mutex;
    std::vector<QueuedRelease> released;
    std::vector<uint32_t> liveSerials;
    std::unique_ptr<GraphicsDevice> installed;
    std::unique_ptr<GraphicsDevice> null;
};

DeviceState& State() {
    static DeviceState* state = new DeviceState();  // outlives every static asset's destructor
    return *state;
}

// Starts at 1, so the device value 0 of an empty slot matches no device.
std::atomic<uint32_t> g_nextSerial{1};

}  // namespace

void GpuResource::Release() {
    if (index == 0) return;
    // Queued before the fields are zeroed, as the queue copies them; a second call then stops at
    // index 0.
    GraphicsDevice::QueueRelease(*this);
    device = 0;
    index = 0;
    generation = 0;
    version = 0;
}

GraphicsDevice::GraphicsDevice() : serial_(g_nextSerial++) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.liveSerials.push_back(serial_);
}

GraphicsDevice::~GraphicsDevice() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase(s.liveSerials, serial_);
    std::erase_if(s.released, [this](const QueuedRelease& r) { return r.device == serial_; });
}

GraphicsDevice& GraphicsDevice::Current() {
    auto& s = State();
    if (s.installed) return *s.installed;
    if (!s.null) s.null = std::make_unique<NullGraphicsDevice>();
    return *s.null;
}

void GraphicsDevice::Install(std::unique_ptr<GraphicsDevice> device) {
    auto& s = State();
    // Cleared first, so installed is already null while the old device's destructor runs.
    // Installing null brings Current back to the null device.
    s.installed.reset();
    s.installed = std::move(device);
}

void GraphicsDevice::QueueRelease(const GpuResource& resource) {
    if (resource.index == 0) return;
    auto& s = State();
    // Held across both the check and the push, so the device can't leave liveSerials in between.
    std::lock_guard lock(s.mutex);
    // A copy of a device that is gone went with it.
    if (std::find(s.liveSerials.begin(), s.liveSerials.end(), resource.device) == s.liveSerials.end()) return;
    s.released.push_back({resource.device, resource.index, resource.generation});
}

void GraphicsDevice::FreeQueued() {
    std::vector<QueuedRelease> mine;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        auto it = std::partition(s.released.begin(), s.released.end(),
                                 [this](const QueuedRelease& r) { return r.device != serial_; });
        mine.assign(it, s.released.end());
        s.released.erase(it, s.released.end());
    }
    // The lock is released by now, so a release caused by Free can take it without deadlock; that
    // one waits for the next round.
    for (const auto& r : mine) Free(r.index, r.generation);
}

void GraphicsDevice::BeginFrame() {
    stats_ = FrameStats{};
    FreeQueued();
    PollReadbacks(false);
}

void GraphicsDevice::EndFrame() { lastStats_ = stats_; }

void GraphicsDevice::Draw(const DrawCommand& command) {
    if (!command.material) return;
    int64_t indices = 0;
    bool triangles = true;
    if (command.mesh) {
        if (command.subMesh < 0 || command.subMesh >= command.mesh->subMeshCount()) return;
        const SubMesh& run = command.mesh->GetSubMesh(command.subMesh);
        indices = run.indexCount;
        triangles = run.topology == MeshTopology::Triangles;
    } else {
        indices = command.dynamicIndexCount;
    }
    if (indices == 0 || !DoDraw(command)) return;
    uint32_t instances = command.instanceCount > 0 ? command.instanceCount : 1;
    ++stats_.drawCalls;
    if (command.shadowCaster) ++stats_.shadowDrawCalls;
    if (command.instanceCount > 1) {
        ++stats_.instancedDrawCalls;
        stats_.instances += static_cast<int>(command.instanceCount);
    }
    // 36 indices and 10 instances count as 120 triangles; a line mesh counts as a draw but adds
    // none here.
    if (triangles) stats_.triangles += indices / 3 * instances;
}

LiveGpuObjects GraphicsDevice::liveObjects() {
    // Freed first, so objects dropped since the last frame no longer count.
    FreeQueued();
    return CountLive();
}

}  // namespace engine
