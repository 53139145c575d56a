/*
 * Carries out the engine's drawing on a current GL ES 3.0 context. Engine objects hold a
 * GpuResource that leads to a payload in the device's pool; the payload is made at first use and
 * rebuilt or refreshed when the object's version no longer matches the stored one. A frame
 * normally picks a target, clears it, sets the pass constants and the shared dynamic, instance or
 * skin data, then issues draws that read whatever was set last. Each draw resolves mesh, shader
 * variant, material block and textures before it touches the drawing state. Code that binds
 * another framebuffer on the way puts currentFramebuffer_ back.
 */
#include "engine/render/gl/GlGraphicsDevice.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/render/AsyncReadbackRequest.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlPixelConversion.h"
#include "engine/render/gl/GlShaderSource.h"
#include "engine/render/gl/GlTextureUpload.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// The engine's frame block as std140 lays it out (GlShaderSource declares the same).
struct FrameBlock {
    // Only mat4 and vec4 members are used, because std140 gives these the same offsets as C++
    // does. A vec3 or a lone float would bring in padding rules that differ between the two.
    glm::mat4 view;
    glm::mat4 projection;
    glm::mat4 viewProjection;
    glm::mat4 shadowMatrix;
    glm::vec4 cameraPosition;
    glm::vec4 cameraForward;
    glm::vec4 lightDirection;
    glm::vec4 lightColor;
    glm::vec4 ambient;
    glm::vec4 shadowParams;
    glm::vec4 time;
    glm::vec4 targetSize;
};
// Four matrices of 64 bytes and eight vectors of 16 make 384 bytes. A member added here must be
// added to the shader declaration at the same place.
static_assert(sizeof(FrameBlock) == 4 * 64 + 8 * 16);

GLenum BlendOf(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

GLenum CompareOf(CompareFunction f) {
    switch (f) {
        case CompareFunction::Never: return GL_NEVER;
        case CompareFunction::Less: return GL_LESS;
        case CompareFunction::Equal: return GL_EQUAL;
        case CompareFunction::LessEqual: return GL_LEQUAL;
        case CompareFunction::Greater: return GL_GREATER;
        case CompareFunction::NotEqual: return GL_NOTEQUAL;
        case CompareFunction::GreaterEqual: return GL_GEQUAL;
        case CompareFunction::Disabled:
        case CompareFunction::Always: break;
    }
    // Disabled ends up here too, but ApplyState turns the depth test off for it and does not ask
    // for a function.
    return GL_ALWAYS;
}

template <class E>
E EnumOf(float v, int last, E fallback) {
    // Material values arrive as floats, so they are rounded to the nearest index rather than cut
    // off: 4.9999 gives 5. A value past the end, such as 10.7 with last = 10, becomes 11 and takes
    // the fallback.
    int i = static_cast<int>(v + 0.5f);
    return i >= 0 && i <= last ? static_cast<E>(i) : fallback;
}

ResolvedRenderState Resolve(const ShaderRenderState& s, const Material& m) {
    // Each setting may be a constant or come from a material property, so the result holds for
    // this material only. The limits 10, 2 and 8 are the highest values of the enums and must grow
    // with them.
    ResolvedRenderState r;
    r.srcBlend = EnumOf(s.srcBlend.Resolve(&m), 10, BlendFactor::One);
    r.dstBlend = EnumOf(s.dstBlend.Resolve(&m), 10, BlendFactor::Zero);
    r.zWrite = s.zWrite.Resolve(&m) > 0.5f;
    r.cull = EnumOf(s.cull.Resolve(&m), 2, CullMode::Back);
    r.zTest = EnumOf(s.zTest.Resolve(&m), 8, CompareFunction::LessEqual);
    r.offsetFactor = s.offsetFactor.Resolve(&m);
    r.offsetUnits = s.offsetUnits.Resolve(&m);
    r.colorWrite = s.colorWrite;
    return r;
}

bool HasExtension(const char* name) {
    GLint n = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &n);
    for (GLint i = 0; i < n; ++i) {
        // ES 3.0 lists extensions one at a time. Comparing whole names avoids a false match on a
        // name that merely begins with the one sought.
        const char* e = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (e && std::strcmp(e, name) == 0) return true;
    }
    return false;
}

// Grows a buffer object to hold `bytes` and fills it.
void Fill(GLenum target, GLuint buffer, size_t& capacity, const void* data, size_t bytes) {
    glBindBuffer(target, buffer);
    if (bytes > capacity) {
        // Doubling keeps slowly growing data from reallocating at every call: with 1000 bytes
        // held, a need of 1200 allocates 2000, and a need of 5000 allocates 5000. The old contents
        // are dropped, which is fine because the data is always written from offset 0. The buffer
        // name stays the same, so vertex arrays that refer to it remain valid.
        capacity = std::max(bytes, capacity * 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    // Empty data skips the write but still leaves the buffer bound to the target.
    if (bytes) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace

GlGraphicsDevice::GlGraphicsDevice(std::unique_ptr<GlContext> context, glm::ivec2 screenSize)
    : context_(std::move(context)), pool_(serial()), screenSize_(glm::max(screenSize, glm::ivec2(1))) {
    // Without the extension maxAniso_ keeps its initial value; asking GL for the limit would be an
    // error then.
    if (HasExtension("GL_EXT_texture_filter_anisotropic"))
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAniso_);
    // Target() passes this on when it creates a render texture.
    halfFloatTargets_ = HasExtension("GL_EXT_color_buffer_half_float") || HasExtension("GL_EXT_color_buffer_float");

    glGenBuffers(1, &frameBlock_);
    glBindBuffer(GL_UNIFORM_BUFFER, frameBlock_);
    // The storage is allocated once at full size, since SetPassConstants only writes into it. This
    // must therefore come before the call below, which gives the block defined contents even if a
    // draw comes before the first pass.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, GlBlockBinding::Frame, frameBlock_);
    SetPassConstants(PassConstants{});

    glGenVertexArrays(1, &dynamicVao_);
    glGenBuffers(1, &dynamicVertices_);
    glGenBuffers(1, &dynamicIndices_);
    // The vertex array records the index buffer binding and, for each attribute, the array buffer
    // bound when its pointer is set. Both buffers must therefore be bound after it and before the
    // pointers.
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIndices_);
    glEnableVertexAttribArray(GlAttribute::Position);
    glVertexAttribPointer(GlAttribute::Position, 3, GL_FLOAT, GL_FALSE, sizeof(DynamicVertex),
                          reinterpret_cast<const void*>(offsetof(DynamicVertex, position)));
    glEnableVertexAttribArray(GlAttribute::Color);
    // Normalized bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(GlAttribute::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DynamicVertex),
                          reinterpret_cast<const void*>(offsetof(DynamicVertex, color)));
    glEnableVertexAttribArray(GlAttribute::Uv0);
    glVertexAttribPointer(GlAttribute::Uv0, 2, GL_FLOAT, GL_FALSE, sizeof(DynamicVertex),
                          reinterpret_cast<const void*>(offsetof(DynamicVertex, uv)));
    // Unbound so that later index buffer bindings do not replace the one recorded in this vertex
    // array.
    glBindVertexArray(0);
    glGenBuffers(1, &instanceBuffer_);

    // What a mesh without a stream reads: white, facing up, unskinned.
    glVertexAttrib4f(GlAttribute::Color, 1, 1, 1, 1);
    glVertexAttrib4f(GlAttribute::Normal, 0, 1, 0, 0);
    glVertexAttrib4f(GlAttribute::Tangent, 1, 0, 0, 1);
    glVertexAttribI4ui(GlAttribute::BoneIndex, 0, 0, 0, 0);
    glVertexAttrib4f(GlAttribute::BoneWeight, 0, 0, 0, 0);
    glVertexAttrib4f(GlAttribute::InstanceColor, 1, 1, 1, 1);

    // Unshadowed passes still sample a comparison texture: one texel at the far plane.
    glGenTextures(1, &noShadowTexture_);
    glBindTexture(GL_TEXTURE_2D, noShadowTexture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, 1, 1);
    // The largest unsigned value is normalized to depth 1.0. With the LEQUAL comparison below, any
    // reference depth from 0 to 1 passes, so the surface counts as lit.
    uint32_t far = 0xFFFFFFFFu;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, &far);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenTextures(1, &paletteTexture_);
    glBindTexture(GL_TEXTURE_2D, paletteTexture_);
    // 32-bit float textures cannot be filtered in plain ES 3.0, and the default minifying filter
    // expects mipmaps. With anything but NEAREST the palette would be incomplete and could not be
    // read.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glm::mat4 identity(1.0f);
    // One identity matrix, a texel per column, so that draws made before any SetSkinPalettes call
    // still have a complete texture bound.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 4, 1, 0, GL_RGBA, GL_FLOAT, &identity);

    if (context_->offscreen()) {
        screen_ = std::make_unique<GlRenderTarget>();
        RenderTextureDescriptor d(screenSize_.x, screenSize_.y, RenderTextureFormat::ARGB32, 24);
        if (!screen_->Create(d, false)) Log::Error("[Graphics] The offscreen screen's framebuffer is incomplete");
        // Creating the target bound its framebuffer. Recording the name here makes later restores
        // return to the offscreen screen instead of framebuffer 0.
        currentFramebuffer_ = screen_->framebuffer();
    }
    // Stays on for the device's lifetime: glClear ignores the viewport and obeys the scissor, so
    // this is what confines Clear to the rectangle given to SetRenderTarget.
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    // The engine's meshes wind their front faces clockwise as the camera sees them (its world is
    // left-handed; the view matrix mirrors it into GL's clip space).
    glFrontFace(GL_CW);
    Log::Info(std::string("[Graphics] GL ES device on ") + context_->description() + ": " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

GlGraphicsDevice::~GlGraphicsDevice() {
    // The context is a member and outlives this body, so these GL deletions still have a context
    // to run in. Engine objects may live on after the device; their payloads are freed here.
    pool_.ForEachLive([this](Payload& p) { Destroy(p); });
    for (auto& [name, t] : defaults_) glDeleteTextures(1, &t);
    glDeleteTextures(1, &noShadowTexture_);
    glDeleteTextures(1, &paletteTexture_);
    glDeleteBuffers(1, &frameBlock_);
    glDeleteBuffers(1, &dynamicVertices_);
    glDeleteBuffers(1, &dynamicIndices_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &dynamicVao_);
    screen_.reset();
}

glm::ivec2 GlGraphicsDevice::drawableSize() const { return context_->offscreen() ? screenSize_ : context_->drawableSize(); }

void GlGraphicsDevice::set_drawableSize(glm::ivec2 size) {
    size = glm::max(size, glm::ivec2(1));
    // A window's size comes from its context, so only an offscreen screen can be resized here. An
    // unchanged size keeps the existing target and its picture.
    if (!context_->offscreen() || size == screenSize_) return;
    screenSize_ = size;
    screen_ = std::make_unique<GlRenderTarget>();
    screen_->Create(RenderTextureDescriptor(size.x, size.y, RenderTextureFormat::ARGB32, 24), false);
    // The old framebuffer went with the old screen, so the recorded name must follow or later
    // restores would bind the old one. The picture is not carried over.
    currentFramebuffer_ = screen_->framebuffer();
}

// Works for each kind of payload, since the parts a kind does not use are empty. Names are zeroed
// so that a second call, or reuse of the payload, does not delete them again.
void GlGraphicsDevice::Destroy(Payload& p) {
    p.mesh.reset();
    p.target.reset();
    p.programs.reset();
    if (p.texture) glDeleteTextures(1, &p.texture);
    if (p.uniformBuffer) glDeleteBuffers(1, &p.uniformBuffer);
    p.texture = 0;
    p.uniformBuffer = 0;
}

void GlGraphicsDevice::Free(uint32_t index, uint32_t generation) {
    pool_.Free(index, generation, [this](Payload& p) { Destroy(p); });
}

LiveGpuObjects GlGraphicsDevice::CountLive() {
    LiveGpuObjects live;
    pool_.ForEachLive([&](const Payload& p) {
        switch (p.kind) {
            case Kind::Mesh: ++live.meshes; break;
            case Kind::Texture: ++live.textures; break;
            case Kind::RenderTarget: ++live.renderTargets; break;
            case Kind::Material: ++live.materials; break;
            case Kind::Shader:
                // Shaders are counted by built programs. A variant that failed is kept as a null
                // entry and adds nothing: three variants with one failure count as two.
                for (auto& [key, program] : p.programs->variants) live.programs += program ? 1 : 0;
                break;
        }
    });
    return live;
}

// --- Targets -------------------------------------------------------------------------------

GlRenderTarget* GlGraphicsDevice::Target(RenderTexture& texture) {
    // An existing target is returned without comparing versions; changed sampling settings are
    // picked up in TextureName through samplingVersion.
    if (Payload* p = pool_.Get(texture.gpu()); p && p->target) return p->target.get();
    auto target = std::make_unique<GlRenderTarget>();
    if (!target->Create(texture.descriptor(), halfFloatTargets_)) {
        glBindFramebuffer(GL_FRAMEBUFFER, currentFramebuffer_);
        // The set only silences the log. Creation is tried again at each call, so a texture that
        // can be made later starts working then.
        if (!failedTargets_.insert(&texture).second) return nullptr;  // said once
        Log::Error("[Graphics] Cannot make render texture " + texture.name() + " (" + std::to_string(texture.width()) +
                   " x " + std::to_string(texture.height()) + "): its framebuffer is incomplete");
        return nullptr;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, currentFramebuffer_);  // making it bound its own
    Payload& p = pool_.Attach(texture.gpu());
    p.kind = Kind::RenderTarget;
    p.target = std::move(target);
    texture.gpu().version = texture.version();
    // This replaces whatever the active texture unit had bound, one reason why DoDraw collects its
    // texture names before binding them.
    glBindTexture(GL_TEXTURE_2D, p.target->texture());
    GlTextureUpload::ApplySampling(texture, texture.mipmaps(), maxAniso_);
    // Kept apart from the resource's version so that a change of filter or wrap mode reapplies
    // parameters without making the target anew.
    p.samplingVersion = texture.version();
    return p.target.get();
}

bool GlGraphicsDevice::CreateRenderTexture(RenderTexture& texture) { return Target(texture) != nullptr; }

void GlGraphicsDevice::SetRenderTarget(RenderTexture* target, const RectInt& viewport) {
    GLuint fbo = 0;
    // Both are reset first, so a failure with one target does not block drawing to the next.
    currentTarget_ = nullptr;
    targetUnusable_ = false;
    if (target) {
        // Has to come before the bind below, because making a target binds the previous
        // framebuffer again when it is done.
        if (GlRenderTarget* t = Target(*target)) {
            fbo = t->framebuffer();
            currentTarget_ = target;
        } else {
            // What was meant for a texture the device cannot make must not land on the screen.
            targetUnusable_ = true;
            return;
        }
    } else if (screen_) {
        fbo = screen_->framebuffer();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    currentFramebuffer_ = fbo;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // The same rectangle as the viewport, in pixels from the bottom left. The viewport alone would
    // not limit clears.
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
}

void GlGraphicsDevice::Clear(bool color, bool depth, const Color& c) {
    if (targetUnusable_) return;
    GLbitfield bits = 0;
    if (color) {
        // glClear obeys the write masks, and the last draw may have turned them off. They need no
        // restoring, because ApplyState sets them for each draw.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(c.r, c.g, c.b, c.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        glClearDepthf(1.0f);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (bits) glClear(bits);
}

void GlGraphicsDevice::GenerateMips(RenderTexture& texture) {
    GlRenderTarget* t = Target(texture);
    // Depth-only targets have no color image to shrink, and a texture with mipmaps off is not
    // sampled through a chain. For the rest this runs after drawing, since the smaller levels are
    // made from the current contents of the largest.
    if (!t || t->depthOnly() || !texture.mipmaps()) return;
    glBindTexture(GL_TEXTURE_2D, t->texture());
    glGenerateMipmap(GL_TEXTURE_2D);
}

// --- Per-pass data -------------------------------------------------------------------------

void GlGraphicsDevice::SetPassConstants(const PassConstants& pc) {
    FrameBlock b;
    b.view = pc.view;
    b.projection = pc.projection;
    // Matrices act on column vectors, so the view applies first and the projection second.
    b.viewProjection = pc.projection * pc.view;
    b.shadowMatrix = pc.shadowMatrix;
    // The w component tells shaders the kind of projection: 1 for orthographic, 0 for perspective.
    b.cameraPosition = glm::vec4(pc.cameraPosition, pc.orthographic ? 1.0f : 0.0f);
    // The view looks down its -z; forward is the world direction of that.
    glm::mat4 toWorld = glm::inverse(pc.view);
    // A w of 0 makes this a direction, so the camera's position in the inverse matrix does not
    // shift it.
    b.cameraForward = glm::vec4(glm::normalize(glm::vec3(toWorld * glm::vec4(0, 0, -1, 0))), 0.0f);
    b.lightDirection = glm::vec4(glm::normalize(pc.lightDirection), 0.0f);
    b.lightColor = glm::vec4(pc.lightColor, 1.0f);
    b.ambient = glm::vec4(pc.ambient, 1.0f);
    bool shadowed = pc.shadowMap && pc.shadowStrength > 0.0f;
    b.shadowParams = glm::vec4(shadowed ? pc.shadowStrength : 0.0f, pc.shadowDepthBias, pc.shadowNormalBias, 0.0f);
    // Ready-made rates for shader animation: at time 10 this holds 10, 0.5, 20 and 30.
    b.time = glm::vec4(pc.time, pc.time / 20.0f, pc.time * 2.0f, pc.time * 3.0f);
    // Clamping to one pixel keeps the reciprocals below finite. A target of 1280 by 720 gives
    // 1280, 720, 0.00078125 and about 0.00139.
    glm::vec2 size = glm::max(pc.targetSize, glm::vec2(1.0f));
    b.targetSize = glm::vec4(size, 1.0f / size.x, 1.0f / size.y);
    glBindBuffer(GL_UNIFORM_BUFFER, frameBlock_);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof b, &b);
    glBindBufferBase(GL_UNIFORM_BUFFER, GlBlockBinding::Frame, frameBlock_);
    // Cleared first so that a map from an earlier pass is not reused. If the shadow map cannot be
    // made or is not depth-only, this stays 0 and DoDraw binds the one-texel texture, which leaves
    // everything lit.
    shadowMapTexture_ = 0;
    if (shadowed)
        if (GlRenderTarget* t = Target(*pc.shadowMap); t && t->depthOnly()) shadowMapTexture_ = t->texture();
}

void GlGraphicsDevice::SetDynamicGeometry(std::span<const DynamicVertex> vertices, std::span<const uint32_t> indices) {
    glBindVertexArray(0);
    Fill(GL_ARRAY_BUFFER, dynamicVertices_, dynamicVertexCapacity_, vertices.data(), vertices.size_bytes());
    glBindVertexArray(dynamicVao_);
    // The index buffer binding belongs to the bound vertex array, so dynamicVao_ must be bound
    // here; otherwise another array's index buffer would be replaced. Each call replaces the
    // previous geometry, and the draws' dynamicIndexOffset counts from its start.
    Fill(GL_ELEMENT_ARRAY_BUFFER, dynamicIndices_, dynamicIndexCapacity_, indices.data(), indices.size_bytes());
    glBindVertexArray(0);
}

void GlGraphicsDevice::SetInstanceData(std::span<const InstanceData> instances) {
    // Replaces the instances of earlier calls; a draw picks its share through instanceOffset.
    Fill(GL_ARRAY_BUFFER, instanceBuffer_, instanceCapacity_, instances.data(), instances.size_bytes());
}

void GlGraphicsDevice::SetSkinPalettes(std::span<const glm::mat4> matrices, int bonesPerRow) {
    // With nothing to upload the previous palette stays in place.
    if (bonesPerRow <= 0 || matrices.empty()) return;
    // With 30 bones per row, 60 matrices give two rows and a texture 120 texels wide. A draw's
    // skinRow selects the row, so each renderer's matrices must fill a whole row even if it has
    // fewer bones.
    int rows = static_cast<int>(matrices.size() / static_cast<size_t>(bonesPerRow));
    glBindTexture(GL_TEXTURE_2D, paletteTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Four texels per matrix (its columns), one row per skinned renderer.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, bonesPerRow * 4, rows, 0, GL_RGBA, GL_FLOAT, matrices.data());
}

// --- Objects -------------------------------------------------------------------------------

GlMeshBuffers* GlGraphicsDevice::MeshBuffers(const Mesh& mesh) {
    Payload* p = pool_.Get(mesh.gpu());
    if (p && mesh.gpu().version == mesh.version()) return p->mesh.get();
    // A mesh whose streams were released after upload keeps drawing from its copy.
    if (p && mesh.vertexCount() == 0) return p->mesh.get();
    // No vertices and no earlier copy: the caller gets null and skips the draw.
    if (mesh.vertexCount() == 0) return nullptr;
    if (!p) {
        p = &pool_.Attach(mesh.gpu());
        p->kind = Kind::Mesh;
        p->mesh = std::make_unique<GlMeshBuffers>();
    }
    // An existing buffer object is refilled, not replaced, when the mesh changes. The version is
    // stored afterwards, so the next draw returns early.
    p->mesh->Upload(mesh);
    mesh.gpu().version = mesh.version();
    return p->mesh.get();
}

GlGraphicsDevice::ShaderPrograms& GlGraphicsDevice::Programs(const Shader& shader) {
    Payload* p = pool_.Get(shader.gpu());
    if (p && shader.gpu().version == shader.version()) return *p->programs;
    if (!p) {
        p = &pool_.Attach(shader.gpu());
        p->kind = Kind::Shader;
    }
    // A changed shader drops all its built variants at once, and they are built again as draws ask
    // for them. The set is held by pointer, so the returned reference does not depend on where the
    // pool keeps the payload; it lasts until the shader is rebuilt or freed.
    p->programs = std::make_unique<ShaderPrograms>(shader);
    shader.gpu().version = shader.version();
    return *p->programs;
}

GlProgram* GlGraphicsDevice::Program(const Shader& shader, const ShaderVariantKey& key) {
    ShaderPrograms& programs = Programs(shader);
    auto it = programs.variants.find(key);
    // May return null for a variant that failed before.
    if (it != programs.variants.end()) return it->second.get();
    auto program = std::make_unique<GlProgram>();
    std::vector<std::string> textureNames;
    // The order matters: DoDraw binds textures to consecutive units in this same order, starting
    // at FirstMaterial.
    for (const ShaderProperty* t : programs.layout.textures()) textureNames.push_back(t->name);
    std::string log;
    if (!program->Build(GlShaderSource::Vertex(shader, programs.layout, key),
                        GlShaderSource::Fragment(shader, programs.layout, key), textureNames, log)) {
        Log::Error("[Graphics] Shader " + shader.name() + " pass " + shader.passes().at(key.pass).name +
                   " does not compile; drawing it with the error shader. " + log);
        program.reset();
    }
    GlProgram* raw = program.get();
    // Failures are stored as null too, so a broken shader is compiled and logged once per variant
    // and version rather than at each draw.
    programs.variants.emplace(key, std::move(program));
    return raw;
}

void GlGraphicsDevice::BindMaterialBlock(const Material& material, const Shader& shader,
                                         const GlMaterialLayout& layout) {
    Payload* p = pool_.Get(material.gpu());
    if (!p) {
        p = &pool_.Attach(material.gpu());
        p->kind = Kind::Material;
        glGenBuffers(1, &p->uniformBuffer);
    }
    // The packed bytes depend on the layout as well as the values. A material drawn once with its
    // own shader and once with the error shader has to be packed again, even though its own
    // version did not change.
    if (material.gpu().version != material.version() || p->blockShader != &shader ||
        p->blockVersion != shader.version()) {
        layout.Pack(material, scratch_);
        glBindBuffer(GL_UNIFORM_BUFFER, p->uniformBuffer);
        // Allocates anew each time because another shader's layout can have a different size.
        glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(scratch_.size()), scratch_.data(), GL_DYNAMIC_DRAW);
        material.gpu().version = material.version();
        p->blockShader = &shader;
        p->blockVersion = shader.version();
    }
    // Needed even when nothing was packed, since the previous draw may have left another
    // material's buffer at this binding point.
    glBindBufferBase(GL_UNIFORM_BUFFER, GlBlockBinding::Material, p->uniformBuffer);
}

GLuint GlGraphicsDevice::DefaultTexture(const std::string& name) {
    if (auto it = defaults_.find(name); it != defaults_.end()) return it->second;
    // Opaque white is the answer for "white" and for any name not listed below. "bump" is a flat
    // normal: 128, 128, 255 decodes to about 0, 0, 1.
    uint8_t px[4] = {255, 255, 255, 255};
    if (name == "black") px[0] = px[1] = px[2] = 0;
    else if (name == "gray") px[0] = px[1] = px[2] = 128;
    else if (name == "bump") px[0] = px[1] = 128, px[2] = 255;
    else if (name == "clear") px[0] = px[1] = px[2] = px[3] = 0;
    GLuint t = GlTextureUpload::Create(1, 1, px, false);
    // Acts on the texture Create has just made, which is still bound.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    defaults_[name] = t;
    return t;
}

GLuint GlGraphicsDevice::TextureName(const Texture* texture, const std::string& fallback) {
    if (!texture) return DefaultTexture(fallback);
    if (auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
        // Sampling the target being drawn into is undefined in GL: the default stands in.
        if (rt == currentTarget_) return DefaultTexture(fallback);
        // A render texture that has not been drawn into yet gets its target here. Target takes a
        // non-const reference, hence the cast.
        auto* target = Target(const_cast<RenderTexture&>(*rt));
        if (!target) return DefaultTexture(fallback);
        // Not null, because Target has just found or attached this payload.
        Payload* p = pool_.Get(rt->gpu());
        if (p->samplingVersion != rt->version()) {
            glBindTexture(GL_TEXTURE_2D, target->texture());
            GlTextureUpload::ApplySampling(*rt, rt->mipmaps(), maxAniso_);
            p->samplingVersion = rt->version();
        }
        return target->texture();
    }
    Payload* p = pool_.Get(texture->gpu());
    // The usual path: nothing changed since the last upload.
    if (p && texture->gpu().version == texture->version()) return p->texture;
    auto* image = dynamic_cast<const Texture2D*>(texture);
    bool hasPixels = image && !image->pixels().empty() && image->width() > 0 && image->height() > 0;
    // An image whose pixels were released after upload keeps its copy.
    if (p && !hasPixels) return p->texture;
    // Never uploaded and without pixels, so the default stands in; no payload is attached, and a
    // later call can still upload.
    if (!hasPixels) return DefaultTexture(fallback);
    if (!p) {
        p = &pool_.Attach(texture->gpu());
        p->kind = Kind::Texture;
    }
    // The old texture is replaced, not rewritten, since the new image may differ in size or
    // mipmaps.
    if (p->texture) glDeleteTextures(1, &p->texture);
    p->texture = GlTextureUpload::Create(image->width(), image->height(), image->pixels(), image->mipmaps());
    GlTextureUpload::ApplySampling(*image, image->mipmaps(), maxAniso_);
    texture->gpu().version = texture->version();
    return p->texture;
}

// --- Drawing -------------------------------------------------------------------------------

void GlGraphicsDevice::ApplyState(const Shader& shader, int pass, const Material& material, bool uvSpace) {
    // Sets every piece of state it covers on or off explicitly, so a draw does not inherit these
    // from the one before. The pass index is not checked here; DoDraw does that first.
    ResolvedRenderState s = Resolve(shader.passes()[static_cast<size_t>(pass)].state, material);
    if (s.blending()) {
        glEnable(GL_BLEND);
        // Alpha blending composes coverage as "over" (1 - (1 - a)(1 - b)), so the screen and
        // render textures stay opaque where something opaque was behind.
        bool over = s.srcBlend == BlendFactor::SrcAlpha && s.dstBlend == BlendFactor::OneMinusSrcAlpha;
        // With source alpha 0.5 over an opaque pixel, a source factor of ONE gives 0.5 + 0.5 = 1.
        // Using SrcAlpha for alpha as well would give 0.25 + 0.5 = 0.75 and leave a hole in the
        // coverage.
        glBlendFuncSeparate(BlendOf(s.srcBlend), BlendOf(s.dstBlend), over ? GL_ONE : BlendOf(s.srcBlend),
                            BlendOf(s.dstBlend));
    } else {
        glDisable(GL_BLEND);
    }
    glDepthMask(s.zWrite ? GL_TRUE : GL_FALSE);
    if (s.zTest == CompareFunction::Disabled) {
        // In GL this stops depth writes as well, whatever the depth mask says.
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(CompareOf(s.zTest));
    }
    // Triangles laid out by texture coordinates can wind either way, for instance where a layout
    // is mirrored, so culling would drop some of them.
    CullMode cull = uvSpace ? CullMode::Off : s.cull;
    if (cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);
    }
    if (s.offsetFactor != 0.0f || s.offsetUnits != 0.0f) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(s.offsetFactor, s.offsetUnits);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    GLboolean c = s.colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(c, c, c, c);
}

bool GlGraphicsDevice::DoDraw(const DrawCommand& command) {
    // Returns true only if a draw call was issued; each false path leaves the target's pixels
    // untouched.
    if (targetUnusable_) return false;
    const Material& material = *command.material;
    const Shader* shader = material.shader().get();
    if (!shader || command.pass < 0 || command.pass >= shader->passCount()) return false;

    GlMeshBuffers* buffers = nullptr;
    if (command.mesh) {
        buffers = MeshBuffers(*command.mesh);
        // Also turns away a negative subMesh, which becomes a huge value in the cast.
        if (!buffers || static_cast<size_t>(command.subMesh) >= buffers->runs().size()) return false;
    }

    ShaderVariantKey key = ShaderVariantKey::Of(*shader, material, command);
    const Shader* drawn = shader;
    GlProgram* program = Program(*shader, key);
    if (!program) {
        // A broken variant draws magenta, so the fault shows instead of vanishing.
        drawn = Shader::ErrorShader().get();
        ShaderVariantKey errorKey = key;
        // The error shader is asked for its first pass without keywords, while the rest of the key
        // is kept so that it still suits the same kind of draw.
        errorKey.keywords = 0;
        errorKey.pass = 0;
        program = drawn ? Program(*drawn, errorKey) : nullptr;
        if (!program) return false;
    }
    glUseProgram(program->id());
    // The layout must be that of the shader really drawn, since both the material block and the
    // texture list follow it.
    ShaderPrograms& programs = Programs(*drawn);
    BindMaterialBlock(material, *drawn, programs.layout);

    // Names first: an upload on the way binds on the active unit.
    const auto& textures = programs.layout.textures();
    textureNames_.clear();
    for (const ShaderProperty* t : textures)
        textureNames_.push_back(TextureName(material.GetTexture(t->name).get(), t->defaultTexture));
    for (size_t i = 0; i < textureNames_.size(); ++i) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(GlTextureUnit::FirstMaterial) + static_cast<GLenum>(i));
        glBindTexture(GL_TEXTURE_2D, textureNames_[i]);
    }
    glActiveTexture(GL_TEXTURE0 + GlTextureUnit::ShadowMap);
    // While casters are drawn the shadow map is the render target, and sampling it then would be
    // undefined.
    glBindTexture(GL_TEXTURE_2D, shadowMapTexture_ && !command.shadowCaster ? shadowMapTexture_ : noShadowTexture_);
    glActiveTexture(GL_TEXTURE0 + GlTextureUnit::SkinPalette);
    glBindTexture(GL_TEXTURE_2D, paletteTexture_);
    glActiveTexture(GL_TEXTURE0);

    // For the error shader the command's pass index has no meaning, so pass 0 supplies the state.
    ApplyState(*drawn, drawn == shader ? command.pass : 0, material, command.uvSpaceChannel >= 0);
    // A location of -1 means the program does not use that uniform.
    if (program->model >= 0) glUniformMatrix4fv(program->model, 1, GL_FALSE, &command.model[0][0]);
    if (program->receiveShadows >= 0) glUniform1f(program->receiveShadows, command.receiveShadows ? 1.0f : 0.0f);
    if (program->skinRow >= 0) glUniform1i(program->skinRow, command.skinRow < 0 ? 0 : command.skinRow);

    if (buffers) {
        const GlMeshBuffers::Run& run = buffers->runs()[static_cast<size_t>(command.subMesh)];
        if (run.indexCount == 0) return false;
        glBindVertexArray(buffers->vao());
        // GL wants a byte offset: first index 300 with 2-byte indices starts at byte 600.
        const void* offset = reinterpret_cast<const void*>(static_cast<size_t>(run.firstIndex) * buffers->indexSize());
        auto count = static_cast<GLsizei>(run.indexCount);
        if (command.instanceCount > 0) {
            // Instance attributes are recorded in the bound vertex array, so this follows the bind
            // above. An instanceCount of 0 means an ordinary draw using the model matrix.
            buffers->BindInstances(instanceBuffer_, command.instanceOffset);
            glDrawElementsInstanced(run.mode, count, buffers->indexType(), offset,
                                    static_cast<GLsizei>(command.instanceCount));
        } else {
            glDrawElements(run.mode, count, buffers->indexType(), offset);
        }
    } else {
        glBindVertexArray(dynamicVao_);
        // Dynamic indices are 32-bit, hence 4 bytes each: offset 36 starts at byte 144.
        const void* offset = reinterpret_cast<const void*>(static_cast<size_t>(command.dynamicIndexOffset) * 4);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.dynamicIndexCount), GL_UNSIGNED_INT, offset);
    }
    glBindVertexArray(0);
    return true;
}

// --- Reading -------------------------------------------------------------------------------

bool GlGraphicsDevice::BindForReading(RenderTexture* source, const RectInt& rect, bool& halfFloat) {
    halfFloat = false;
    glm::ivec2 size = source ? glm::ivec2(source->width(), source->height()) : drawableSize();
    // The rectangle must lie wholly inside the source and is not clipped: in a width of 256, x =
    // 200 with width 57 reaches 257 and is refused.
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.width > size.x ||
        rect.y + rect.height > size.y)
        return false;
    GLuint fbo = screen_ ? screen_->framebuffer() : 0;
    if (source) {
        GlRenderTarget* t = Target(*source);
        if (!t || t->depthOnly()) return false;
        fbo = t->framebuffer();
        halfFloat = t->halfFloat();
    }
    // Only the read binding changes, and only on success. The caller has to bind
    // currentFramebuffer_ again once it has started or finished reading.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    return true;
}

std::vector<uint8_t> GlGraphicsDevice::ReadPixels(RenderTexture* source, const RectInt& rect) {
    bool halfFloat = false;
    if (!BindForReading(source, rect, halfFloat)) {
        Log::Warning("[Graphics] ReadPixels: nothing readable there");
        return {};
    }
    size_t count = static_cast<size_t>(rect.width) * static_cast<size_t>(rect.height);
    std::vector<uint8_t> pixels;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (halfFloat) {
        // ES reads floating-point color buffers as floats, so these are fetched at 16 bytes per
        // pixel and converted to 4 afterwards.
        std::vector<float> floats(count * 4);
        glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_FLOAT, floats.data());
        pixels = GlPixelConversion::FloatsToRgba8(floats.data(), count);
    } else {
        pixels.resize(count * 4);
        glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    // GL_FRAMEBUFFER sets the read and the draw binding together, which undoes the change made for
    // reading.
    glBindFramebuffer(GL_FRAMEBUFFER, currentFramebuffer_);
    // GL delivers the bottom row first, while the returned pixels start with the top row.
    GlPixelConversion::FlipRows(pixels, rect.width, rect.height);
    return pixels;
}

void GlGraphicsDevice::StartReadback(const std::shared_ptr<AsyncReadbackRequest>& request) {
    bool halfFloat = false;
    if (!BindForReading(request->source(), request->rect(), halfFloat)) {
        request->Fail("nothing readable in that rectangle");
        return;
    }
    // Must run while the source is still bound for reading, so the framebuffer is restored after
    // it. A refused request fails above at once and never reaches the queue.
    readbacks_.Start(request, halfFloat);
    glBindFramebuffer(GL_FRAMEBUFFER, currentFramebuffer_);
}

void GlGraphicsDevice::PollReadbacks(bool wait) { readbacks_.Poll(wait); }

// Blocks until the GPU has completed every command issued so far.
void GlGraphicsDevice::Finish() { glFinish(); }

void GlGraphicsDevice::Present() { context_->Present(); }

}  // namespace engine
