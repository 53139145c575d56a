/*
 * Builds one settings record per quality level, attaches the records to the enumeration members
 * through reflection, and picks a default level from the memory size. Lookups by Of register
 * first, so they do not depend on the order in which static objects are initialised.
 */
#include "app/GameQuantityLevelAttribute.h"

#include "engine/core/Reflection.h"
#include "engine/platform/Platform.h"
#include "foundation/EnumExtensions.h"

#include <mutex>

namespace plyfold {
namespace {
// The arguments are positional and several share a type, so a swapped pair in a call still
// compiles.
GameQuantityLevelAttribute Level(float fixedDeltaTime, bool enablePostProcess, bool camDepthTexture, int targetFPS,
                                 float dpiFactor, float memoryRequirement, float renderScale, float maxShadowDistance) {
    GameQuantityLevelAttribute a;
    a.fixedDeltaTime = fixedDeltaTime;
    a.enablePostProcess = enablePostProcess;
    a.camDepthTexture = camDepthTexture;
    a.targetFPS = targetFPS;
    a.DPIFactor = dpiFactor;
    a.memoryRequirement = memoryRequirement;
    a.renderScale = renderScale;
    a.maxShadowDistance = maxShadowDistance;
    return a;
}

// Registered at load time as well, so that code going straight to EnumExtensions::GetAttribute
// finds the records.
const bool g_registered = (GameQuantityLevelAttribute::RegisterAttributes(), true);
}  // namespace

void GameQuantityLevelAttribute::RegisterAttributes() {
    // Shared by the load-time registration and the later lookups, so whichever comes first does
    // the work, on whatever thread.
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::Reflection;
        Reflection::RegisterAttribute(GameQuantityLevel::Low, Level(0.04f, false, false, 30, 0.5f, 0, 0.8f, 200));
        Reflection::RegisterAttribute(GameQuantityLevel::Medium, Level(0.02f, true, true, 30, 0.8f, 3000, 1.0f, 400));
        Reflection::RegisterAttribute(GameQuantityLevel::High, Level(0.02f, true, true, 60, 1.0f, 5500, 1.0f, 800));
    });
}

const GameQuantityLevelAttribute* GameQuantityLevelAttribute::Of(GameQuantityLevel level) {
    (void)g_registered;
    // A static initialiser elsewhere may ask for a level before g_registered has been set.
    RegisterAttributes();
    return EnumExtensions::GetAttribute<GameQuantityLevelAttribute>(level);
}

std::optional<GameQuantityLevel> GameQuantityLevelAttribute::DefaultLevelForMemory(float memoryMB) {
    // Highest requirement first, as the first fit wins: 4096 MB misses High's 5500 and takes
    // Medium at 3000. In the reverse order Low, which asks for 0, would win on every device.
    for (GameQuantityLevel level : {GameQuantityLevel::High, GameQuantityLevel::Medium, GameQuantityLevel::Low}) {
        const GameQuantityLevelAttribute* a = Of(level);
        if (a && a->memoryRequirement <= memoryMB) return level;
    }
    return std::nullopt;
}

std::optional<GameQuantityLevel> GameQuantityLevelAttribute::DefaultLevelForDevice() {
    return DefaultLevelForMemory(static_cast<float>(engine::Platform::SystemMemorySizeMB()));
}

}  // namespace plyfold
