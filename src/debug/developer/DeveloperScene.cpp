/*
 * Both names share one file list, so a load by either "MainScene" or "Scenes/MainScene" brings in
 * the same developer objects.
 */
#include "debug/developer/DeveloperScene.h"

#include "engine/assets/SceneFiles.h"

#include <vector>

namespace plyfold::devtools {

void DeveloperScene::AddToMainScene(const std::filesystem::path& content) {
    const std::vector<std::filesystem::path> files{content / "Scenes/MainScene.scene", content / kSceneFile};
    for (const char* name : {"MainScene", "Scenes/MainScene"}) engine::SceneFiles::Register(name, files);
}

}  // namespace plyfold::devtools
