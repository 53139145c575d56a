#pragma once

#include "app/GameQuantityLevel.h"

#include <optional>

namespace plyfold {

// The settings record attached to each quality level (as an attribute of its enumeration
// member, found with EnumExtensions::GetAttribute). A record made without values holds the
// defaults below; the three levels override them.
struct GameQuantityLevelAttribute {
    float fixedDeltaTime = 0.0f;      // the engine's fixed time step, seconds
    bool enablePostProcess = true;    // camera post-processing and weather effects may run
    bool camDepthTexture = true;      // the render pipeline produces the camera depth texture
    int targetFPS = 60;
    float DPIFactor = 1.0f;           // resolution factor, scaled by screen density
    float memoryRequirement = 4096;   // MB: least system memory for the level to be the default
    float renderScale = 1.0f;
    float maxShadowDistance = 1000;   // world units: cap of the camera rig's shadow distance

    // The record of a level; nullptr for a value that is no level.
    static const GameQuantityLevelAttribute* Of(GameQuantityLevel level);
    static const GameQuantityLevelAttribute* Of(int level) { return Of(static_cast<GameQuantityLevel>(level)); }

    // Start-up's default for a device: High, Medium and Low are tried in that order and the first
    // whose memoryRequirement is at most the memory (both as floating-point numbers) is taken;
    // none when no level fits.
    static std::optional<GameQuantityLevel> DefaultLevelForMemory(float memoryMB);
    // The same for this device's memory (engine::Platform::SystemMemorySizeMB).
    static std::optional<GameQuantityLevel> DefaultLevelForDevice();

    // Attaches the records to the members; runs once, before the first lookup.
    static void RegisterAttributes();
};

}  // namespace plyfold
