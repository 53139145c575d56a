#pragma once

#include <filesystem>

namespace plyfold::devtools {

// Developer builds place the developer menu and its command groups in the main scene. The
// shipped main scene names none of them (a release build could not load it), so the objects
// live in Scenes/Testing/DeveloperTools and are built into the main scene after its own file.
struct DeveloperScene {
    static constexpr const char* kSceneFile = "Scenes/Testing/DeveloperTools.scene";

    // Registers the main scene, under both of its names, as its file followed by the
    // developer scene's file, both in the content folder.
    static void AddToMainScene(const std::filesystem::path& content);
};

}  // namespace plyfold::devtools
