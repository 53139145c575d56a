#pragma once

#include <memory>

namespace engine {
class RenderPipelineAsset;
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

    // The renderers of the painter's icon pictures (an outline around the model), for paper
    // animals and for decorations.
    static constexpr const char* kAnimalIconPath = "RenderSettings/PlyfoldIconRenderer";
    static constexpr const char* kDecoIconPath = "RenderSettings/DecoIconRenderer";
    // A pipeline with the current one's settings and the renderer at `path`; nullptr (logged)
    // when that renderer is missing or unreadable.
    static std::shared_ptr<engine::RenderPipelineAsset> LoadIconPipeline(const char* path);
};

}  // namespace plyfold
