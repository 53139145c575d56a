/*
 * Makes scene files loadable by name through SceneManager. Registering only stores a loader; the
 * files are opened, parsed and built into the scene when that loader runs. RegisterAll walks a
 * folder tree and registers each scene file under a name taken from its relative path.
 */
#include "engine/assets/SceneFiles.h"

#include "engine/assets/SceneData.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {

void SceneFiles::Register(const std::string& sceneName, const std::filesystem::path& file) {
    Register(sceneName, std::vector<std::filesystem::path>{file});
}

void SceneFiles::Register(const std::string& sceneName, const std::vector<std::filesystem::path>& files) {
    // Captured by value because the loader outlives this call.
    SceneManager::RegisterScene(sceneName, [sceneName, files](Scene& scene) {
        for (const std::filesystem::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                Log::Error("[SceneFiles] Cannot read the scene " + sceneName + " from " + file.string());
                continue;
            }
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            try {
                // Each file is parsed by itself, so its indices count only its own objects. A
                // failure is logged and the next file is still tried.
                SceneData::Parse(text).Build(nullptr, &scene);
            } catch (const std::exception& e) {
                Log::Error("[SceneFiles] The scene " + sceneName + " cannot be read: " + e.what());
            }
        }
    });
}

std::vector<std::string> SceneFiles::RegisterAll(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".scene") continue;
        std::filesystem::path relative = std::filesystem::relative(entry.path(), folder);
        relative.replace_extension();
        // generic_string gives forward slashes on every platform, so names do not vary.
        std::string name = relative.generic_string();
        Register(name, entry.path());
        names.push_back(name);
    }
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> SceneFiles::RegisterAll() { return RegisterAll(Platform::ContentPath()); }

}  // namespace engine
