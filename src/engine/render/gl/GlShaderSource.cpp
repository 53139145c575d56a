/*
 * Builds the full GLSL ES text of one shader variant by joining fixed engine text with the
 * shader's own source. Vertex and Fragment pick the pass named by the key and hand Assemble their
 * stage define, helper block and body. Assemble then fixes the order of the pieces, with Defines
 * turning the key's bits into preprocessor lines. Nothing is cached or compiled here: each call
 * returns a new string made only from its arguments and the constant blocks. Both stages of a
 * program need the same layout and key, since the blocks and varyings they share have to match
 * when linked.
 */
#include "engine/render/gl/GlShaderSource.h"

#include "engine/render/Shader.h"
#include "engine/render/gl/GlMaterialLayout.h"

namespace engine {
namespace {

// The #version directive has to be the very first thing in the source, so the raw string opens
// with it directly and Assemble puts this block before the defines. The precision lines are needed
// because GLSL ES gives fragment shaders no default precision for float, and gives sampler2DShadow
// none in either stage.
constexpr const char* kHead = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;
)";

// What both stages see: the pass's constants, the draw's own uniforms and the lighting helpers.
constexpr const char* kShared = R"(layout(std140) uniform EngineFrame {
    mat4 engine_MatrixV;
    mat4 engine_MatrixP;
    mat4 engine_MatrixVP;
    mat4 engine_ShadowMatrix;
    vec4 engine_CameraPosition;   // w: 1 for an orthographic camera
    vec4 engine_CameraForward;
    vec4 engine_LightDirection;   // towards the light
    vec4 engine_LightColor;
    vec4 engine_Ambient;
    vec4 engine_ShadowParams;     // strength, depth bias, normal bias
    vec4 engine_Time;             // seconds, /20, *2, *3
    vec4 engine_TargetSize;       // width, height, 1/width, 1/height
};
uniform mat4 engine_Model;
uniform float engine_ReceiveShadows;
uniform int engine_SkinRow;
uniform sampler2DShadow engine_ShadowMap;
uniform sampler2D engine_SkinPalette;

vec2 EngineTransformTex(vec2 uv, vec4 st) { return uv * st.xy + st.zw; }

// 1 where the sun reaches the point, down to 1 - strength in the shadow.
float EngineShadow(vec3 n, vec3 worldPos) {
    if (engine_ShadowParams.x <= 0.0 || engine_ReceiveShadows < 0.5) return 1.0;
    vec4 s = engine_ShadowMatrix * vec4(worldPos + n * engine_ShadowParams.z, 1.0);
    vec3 c = s.xyz / s.w;
    float lit = texture(engine_ShadowMap, vec3(c.xy, c.z - engine_ShadowParams.y));
    bool inside = all(greaterThanEqual(c, vec3(0.0))) && all(lessThanEqual(c, vec3(1.0)));
    return inside ? mix(1.0, lit, engine_ShadowParams.x) : 1.0;
}

// Ambient plus the sun's diffuse light with its shadow.
vec3 EngineLambert(vec3 n, vec3 worldPos) {
    float ndl = max(dot(n, engine_LightDirection.xyz), 0.0);
    return engine_Ambient.rgb + engine_LightColor.rgb * ndl * EngineShadow(n, worldPos);
}
)";

// VARYING becomes "out" here and "in" in the fragment block, so a common block can declare the
// interface once for both stages. The attribute locations must agree with GlAttribute in the
// header; a mat4 takes four locations, so a_instanceModel fills 10 to 13 and the colour starts at
// 14. A bone is four texels, one per matrix column: bone 3 reads texels 12 to 15 of the draw's
// row. Dividing by the weight total corrects weights that do not add up to 1, so a sum of 0.8 is
// scaled by 1.25. In UV space, coordinate (0.25, 1) lands at clip position (-0.5, 1).
constexpr const char* kVertex = R"(#define VARYING out
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_tangent;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec2 a_uv0;
layout(location = 5) in vec2 a_uv1;
layout(location = 6) in vec2 a_uv2;
layout(location = 7) in vec2 a_uv3;
layout(location = 8) in uvec4 a_boneIndex;
layout(location = 9) in vec4 a_boneWeight;
layout(location = 10) in mat4 a_instanceModel;
layout(location = 14) in vec4 a_instanceColor;

mat4 EngineModelMatrix() {
#ifdef ENGINE_INSTANCING
    return a_instanceModel;
#else
    return engine_Model;
#endif
}

#ifdef ENGINE_SKINNING
mat4 EngineBone(uint bone) {
    int x = int(bone) * 4;
    return mat4(texelFetch(engine_SkinPalette, ivec2(x, engine_SkinRow), 0),
                texelFetch(engine_SkinPalette, ivec2(x + 1, engine_SkinRow), 0),
                texelFetch(engine_SkinPalette, ivec2(x + 2, engine_SkinRow), 0),
                texelFetch(engine_SkinPalette, ivec2(x + 3, engine_SkinRow), 0));
}
mat4 EngineSkinMatrix() {
    float total = dot(a_boneWeight, vec4(1.0));
    if (total <= 0.0) return mat4(1.0);  // unweighted vertices stay in the bind pose
    mat4 m = EngineBone(a_boneIndex.x) * a_boneWeight.x + EngineBone(a_boneIndex.y) * a_boneWeight.y +
             EngineBone(a_boneIndex.z) * a_boneWeight.z + EngineBone(a_boneIndex.w) * a_boneWeight.w;
    return m * (1.0 / total);
}
#endif

vec3 EngineObjectPosition() {
#ifdef ENGINE_SKINNING
    return (EngineSkinMatrix() * vec4(a_position, 1.0)).xyz;
#else
    return a_position;
#endif
}
vec3 EngineObjectNormal() {
#ifdef ENGINE_SKINNING
    return mat3(EngineSkinMatrix()) * a_normal;
#else
    return a_normal;
#endif
}
vec3 EngineObjectToWorld(vec3 p) { return (EngineModelMatrix() * vec4(p, 1.0)).xyz; }
vec3 EngineObjectToWorldNormal(vec3 n) { return normalize(mat3(EngineModelMatrix()) * n); }
vec4 EngineWorldToClip(vec3 worldPos) {
#ifdef ENGINE_UV_SPACE
    // Drawing into the mesh's own texture: each vertex lands at its texture coordinate.
    return vec4(ENGINE_UV_SPACE * 2.0 - 1.0, 0.0, 1.0);
#else
    return engine_MatrixVP * vec4(worldPos, 1.0);
#endif
}
vec4 EngineInstanceColor() {
#ifdef ENGINE_INSTANCING
    return a_instanceColor;
#else
    return vec4(1.0);
#endif
}
)";

// The common block is compiled into both stages; the vertex helpers it may call have stand-ins
// here (they are only meaningful in the vertex stage).
constexpr const char* kFragment = R"(#define VARYING in
layout(location = 0) out vec4 FragColor;
vec3 EngineObjectPosition() { return vec3(0.0); }
vec3 EngineObjectNormal() { return vec3(0.0, 1.0, 0.0); }
vec3 EngineObjectToWorld(vec3 p) { return (engine_Model * vec4(p, 1.0)).xyz; }
vec3 EngineObjectToWorldNormal(vec3 n) { return normalize(mat3(engine_Model) * n); }
vec4 EngineWorldToClip(vec3 worldPos) { return engine_MatrixVP * vec4(worldPos, 1.0); }
vec4 EngineInstanceColor() { return vec4(1.0); }
)";

// Bit i of key.keywords switches on the shader's keyword i, so the order of keywords() gives the
// bits their meaning: a mask of 5 defines keywords 0 and 2 and leaves 1 undefined.
std::string Defines(const Shader& shader, const ShaderVariantKey& key, const char* stage) {
    std::string s = std::string("#define ") + stage + " 1\n";
    const auto& keywords = shader.keywords();
    // Keywords past kMaxKeywords get no define; the shift below needs i to stay under 64.
    for (size_t i = 0; i < keywords.size() && i < Shader::kMaxKeywords; ++i)
        if (key.keywords & (uint64_t{1} << i)) s += "#define " + keywords[i] + " 1\n";
    // These flags are defined in both stages, though among the engine's helpers only the vertex
    // block tests them.
    if (key.flags & ShaderVariantKey::Skinning) s += "#define ENGINE_SKINNING 1\n";
    if (key.flags & ShaderVariantKey::Instancing) s += "#define ENGINE_INSTANCING 1\n";
    // The define expands to an attribute name, which exists only in the vertex stage; the fragment
    // version of EngineWorldToClip does not use it. The mask keeps the channel within a_uv0 to
    // a_uv3, so channel 5 would select a_uv1.
    if (key.flags & ShaderVariantKey::UvSpace)
        s += "#define ENGINE_UV_SPACE a_uv" + std::to_string(key.uvChannel & 3) + "\n";
    return s;
}

// GLSL needs names declared before use, which sets the order: the defines come before the #ifdefs
// that test them, the shared uniforms before the stage helpers that read them, and those helpers
// before the common block and body that may call them.
std::string Assemble(const Shader& shader, const GlMaterialLayout& layout, const ShaderVariantKey& key,
                     const char* stageDefine, const char* stagePrelude, const std::string& body, int bodyLine) {
    std::string s = kHead;
    s += Defines(shader, key, stageDefine);
    s += kShared;
    s += layout.glsl();
    s += stagePrelude;
    // An empty common block adds neither text nor a #line of its own.
    if (!shader.commonSource().empty()) {
        s += "#line " + std::to_string(shader.commonLine()) + "\n";
        s += shader.commonSource();
    }
    s += "#line " + std::to_string(bodyLine) + "\n";
    s += body;
    return s;
}

}  // namespace

std::string GlShaderSource::Vertex(const Shader& shader, const GlMaterialLayout& layout, const ShaderVariantKey& key) {
    // The pass is looked up with the checked at(), so key.pass must name an existing pass of this
    // shader.
    const ShaderPass& pass = shader.passes().at(key.pass);
    return Assemble(shader, layout, key, "ENGINE_VERTEX", kVertex, pass.vertexSource, pass.vertexLine);
}

std::string GlShaderSource::Fragment(const Shader& shader, const GlMaterialLayout& layout,
                                     const ShaderVariantKey& key) {
    const ShaderPass& pass = shader.passes().at(key.pass);
    return Assemble(shader, layout, key, "ENGINE_FRAGMENT", kFragment, pass.fragmentSource, pass.fragmentLine);
}

}  // namespace engine
