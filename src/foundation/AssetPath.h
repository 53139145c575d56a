#pragma once

#include <string>

namespace plyfold {

// One file path in three forms: absolute, relative to the project ("Assets/..."), and relative
// to the built-in resources folder without extension. Content tooling only.
class AssetPath {
public:
    std::string absolutePath;

    static AssetPath CreateWithAbsolutePath(const std::string& path);
    static AssetPath CreateWithAssetPath(const std::string& path);
    static AssetPath CreateWithResourcePath(const std::string& path);

    std::string assetPath() const;
    std::string resourcePath() const;
    std::string fileNameWithoutExtension() const;

    static bool DirectoryExists(const std::string& projectRelative);
    static bool FileExist(const std::string& projectRelative);
    static void CreateDirectory(const std::string& projectRelative);

    // The content folder stands in for the engine's asset folder; its parent is the project.
    static const std::string& assetFolderPath();
    static const std::string& projectPath();
};

}  // namespace plyfold
