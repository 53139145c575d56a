#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Material;

// Material files (".material", JSON): the shader by name, values by property name, keywords,
// render queue, override tags and switched-off passes (docs/content.md). Textures are content
// paths, resolved through the content bundles and the built-in resources.
class MaterialFile {
public:
    // The material, or (logged) one with the error shader when the text is not a material file
    // or names a shader that does not exist.
    static std::shared_ptr<Material> Load(std::string_view text, const std::string& name);
};

}  // namespace engine
