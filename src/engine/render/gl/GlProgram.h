#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <vector>

namespace engine {

// One linked GLSL ES 3.00 program (a shader variant) with the locations the device sets per
// draw. Samplers and uniform blocks are bound to their fixed units once, at link.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept { *this = std::move(other); }
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false with `log` holding the compiler's message.
    bool Build(const std::string& vertex, const std::string& fragment, const std::vector<std::string>& textureNames,
               std::string& log);

    GLuint id() const { return id_; }
    GLint model = -1;
    GLint receiveShadows = -1;
    GLint skinRow = -1;

private:
    GLuint id_ = 0;
};

}  // namespace engine
