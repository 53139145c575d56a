#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Scene files: content files "*.scene" in the scene-file form (SceneData), each a scene that
// SceneManager loads by its name: the file's path below the folder, without the extension
// ("Scenes/Testing/LoadingScene" for <folder>/Scenes/Testing/LoadingScene.scene). The file is
// read when the scene loads, so edits show at the next load.
class SceneFiles {
public:
    // Registers every scene file below the folder (the built-in content by default); returns
    // the names registered.
    static std::vector<std::string> RegisterAll(const std::filesystem::path& folder);
    static std::vector<std::string> RegisterAll();
    static void Register(const std::string& sceneName, const std::filesystem::path& file);
    // A scene made of several files, built one after another into the same scene (a build may
    // add objects of its own to a shipped scene without changing its file).
    static void Register(const std::string& sceneName, const std::vector<std::filesystem::path>& files);
};

}  // namespace engine
