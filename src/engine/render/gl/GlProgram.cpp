/*
 * Compiles a vertex and a fragment source, links them and fixes the wiring that stays the same
 * between draws: block bindings and sampler units. Build replaces the held program only after a
 * successful link, so a failure leaves the old program and its locations in place and the reason
 * in the log. The object owns its GL program, and a move hands that ownership over.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/render/gl/GlShaderSource.h"

#include <utility>

namespace engine {
namespace {

GLuint Compile(GLenum stage, const std::string& source, std::string& log) {
    GLuint s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = GL_FALSE;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return s;
    GLint length = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
    std::string message(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(s, length, nullptr, message.data());
    // Going through c_str() cuts the text at the terminator, which GL counts in the log length.
    log = std::string(stage == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ") + message.c_str();
    glDeleteShader(s);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        // Leaving 0 behind keeps the other object's destructor from deleting the program now held
        // here.
        id_ = std::exchange(other.id_, 0u);
        model = other.model;
        receiveShadows = other.receiveShadows;
        skinRow = other.skinRow;
    }
    return *this;
}

bool GlProgram::Build(const std::string& vertex, const std::string& fragment,
                      const std::vector<std::string>& textureNames, std::string& log) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, log);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, log);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // GL keeps attached shaders alive until the program goes, so deleting them here ties their
    // lifetime to it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &length);
        std::string message(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(p, length, nullptr, message.data());
        log = "link: " + std::string(message.c_str());
        glDeleteProgram(p);
        return false;
    }
    if (id_) glDeleteProgram(id_);
    id_ = p;
    // A block or uniform the linked program does not use gives GL_INVALID_INDEX or -1. Bindings
    // are skipped then, and glUniform calls ignore a location of -1.
    GLuint frame = glGetUniformBlockIndex(p, "EngineFrame");
    if (frame != GL_INVALID_INDEX) glUniformBlockBinding(p, frame, GlBlockBinding::Frame);
    GLuint material = glGetUniformBlockIndex(p, "EngineMaterial");
    if (material != GL_INVALID_INDEX) glUniformBlockBinding(p, material, GlBlockBinding::Material);
    model = glGetUniformLocation(p, "engine_Model");
    receiveShadows = glGetUniformLocation(p, "engine_ReceiveShadows");
    skinRow = glGetUniformLocation(p, "engine_SkinRow");
    // glUniform1i writes to the current program, hence this call; the program stays current
    // afterwards.
    glUseProgram(p);
    if (GLint l = glGetUniformLocation(p, "engine_ShadowMap"); l >= 0) glUniform1i(l, GlTextureUnit::ShadowMap);
    if (GLint l = glGetUniformLocation(p, "engine_SkinPalette"); l >= 0) glUniform1i(l, GlTextureUnit::SkinPalette);
    // The position in textureNames decides the unit, used or not: the third name gets
    // FirstMaterial + 2 even when the second is absent from the program.
    for (size_t i = 0; i < textureNames.size(); ++i)
        if (GLint l = glGetUniformLocation(p, textureNames[i].c_str()); l >= 0)
            glUniform1i(l, GlTextureUnit::FirstMaterial + static_cast<int>(i));
    return true;
}

}  // namespace engine
