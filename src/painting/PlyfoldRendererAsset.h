#pragma once

#include <memory>

namespace engine {
class ScriptableRenderer;
}  // namespace engine

namespace plyfold {

// The game's renderer content: the features every camera's drawing may run, each named and
// switched off until a render toggle switches it on.
class PlyfoldRendererAsset {
public:
    static constexpr const char* kPath = "RenderSettings/PlyfoldRenderer";

    // The renderer of the built-in content; nullptr (logged) when it is missing or unreadable.
    static std::shared_ptr<engine::ScriptableRenderer> Load();
    // Gives the current pipeline asset the game's renderer unless it has one. Start-up calls it
    // before it records the default pipeline.
    static void InstallIntoCurrentPipeline();
};

}  // namespace plyfold
