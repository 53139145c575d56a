#pragma once

#include "engine/core/Exception.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Shader;

// Thrown for text that is not a shader file; the message names the line.
class ShaderFileException : public FormatException {
public:
    ShaderFileException(int line, const std::string& message)
        : FormatException("line " + std::to_string(line) + ": " + message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// Reads the engine's shader files: a header of directives (name, queue, tags, keywords,
// properties, passes with their render state) and GLSL ES 3.00 stages between "Vertex" /
// "Fragment" / "Common" and "End" lines (docs/content.md). Files come from content and bundles,
// so everything that reaches GLSL as a name is checked to be an identifier, and sizes are capped.
class ShaderFile {
public:
    static constexpr size_t kMaxFileBytes = 1u << 20;
    static constexpr size_t kMaxProperties = 128;
    static constexpr size_t kMaxPasses = 16;

    // The shader the text describes; throws ShaderFileException.
    static std::shared_ptr<Shader> Parse(std::string_view text);
    // Parse, else (logged with the reason) the error shader under `name`. A file that declares
    // another name than the one it was asked for keeps the asked one; with an empty `name` the
    // declared one stays (and `fallbackName` names the error shader).
    static std::shared_ptr<Shader> Load(std::string_view text, const std::string& name,
                                        const std::string& fallbackName = {});
    // The magenta stand-in under `name`.
    static std::shared_ptr<Shader> MakeErrorShader(std::string name);
};

}  // namespace engine
