#pragma once

#include "engine/render/GpuResource.h"

#include <cstdint>
#include <vector>

namespace engine {

// The slots a device keeps for the GPU copies of engine objects: index plus generation, so that
// a stale slot (its object gone, the index reused) is never mistaken for a live one.
template <class Payload>
class GpuHandlePool {
public:
    explicit GpuHandlePool(uint32_t deviceSerial) : serial_(deviceSerial) {}

    // The payload behind the object's slot when this pool made it and it is still live.
    Payload* Get(const GpuResource& r) {
        if (r.device != serial_ || r.index == 0 || r.index > slots_.size()) return nullptr;
        Slot& s = slots_[r.index - 1];
        return s.live && s.generation == r.generation ? &s.payload : nullptr;
    }

    // A fresh slot for the object (which must have none of this pool).
    Payload& Attach(GpuResource& r) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            slots_.emplace_back();
            index = static_cast<uint32_t>(slots_.size());
        }
        Slot& s = slots_[index - 1];
        ++s.generation;
        s.live = true;
        s.payload = Payload{};
        r.device = serial_;
        r.index = index;
        r.generation = s.generation;
        r.version = 0;
        return s.payload;
    }

    // Calls destroy(payload) and frees the slot; false when it was stale.
    template <class Destroy>
    bool Free(uint32_t index, uint32_t generation, Destroy&& destroy) {
        if (index == 0 || index > slots_.size()) return false;
        Slot& s = slots_[index - 1];
        if (!s.live || s.generation != generation) return false;
        destroy(s.payload);
        s.live = false;
        s.payload = Payload{};
        free_.push_back(index);
        return true;
    }

    template <class Fn>
    void ForEachLive(Fn&& fn) {
        for (auto& s : slots_)
            if (s.live) fn(s.payload);
    }

private:
    struct Slot {
        Payload payload{};
        uint32_t generation = 0;
        bool live = false;
    };
    uint32_t serial_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace engine
