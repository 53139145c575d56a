/*
 * Provides the painting code with temporary render textures, seeded random numbers, look rotations
 * and full-texture draws. The generator and its stack of saved states are static, so all users
 * draw from one sequence and each BeginSeed needs a matching EndSeed, nested pairs included. Copy
 * runs through Blit, which draws with a single shared material.
 */
#include "painting/daubwork/DaubHelper.h"

#include "engine/assets/Texture2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

#include <cmath>
#include <vector>

namespace plyfold {
namespace {

std::mt19937& Generator() {
    // The fixed seed gives the same sequence on every run, as long as the calls come in the same
    // order.
    static std::mt19937 generator{12345u};
    return generator;
}

std::vector<std::mt19937>& SavedStates() {
    static std::vector<std::mt19937> saved;
    return saved;
}

}  // namespace

std::shared_ptr<engine::RenderTexture> DaubHelper::GetRenderTexture(const engine::RenderTextureDescriptor& descriptor) {
    return engine::RenderTexture::GetTemporary(descriptor);
}

void DaubHelper::ReleaseRenderTexture(std::shared_ptr<engine::RenderTexture>& texture) {
    if (!texture) return;
    engine::RenderTexture::ReleaseTemporary(texture);
    texture.reset();
}

void DaubHelper::BeginSeed(int seed) {
    // The whole generator state is saved, not just a seed, so after EndSeed the outer sequence
    // continues as if nothing had been drawn in between.
    SavedStates().push_back(Generator());
    Generator().seed(static_cast<uint32_t>(seed));
}

void DaubHelper::EndSeed() {
    auto& saved = SavedStates();
    if (saved.empty()) return;
    Generator() = saved.back();
    saved.pop_back();
}

std::mt19937& DaubHelper::Random() { return Generator(); }

float DaubHelper::Random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator()); }

float DaubHelper::DampenFactor(float dampening, float elapsed) {
    if (dampening < 0.0f) return 1.0f;
    // With dampening 10 and 0.1 elapsed this is 1 - e^-1, about 0.63 of the way; zero dampening
    // gives 0, so no movement at all.
    return 1.0f - std::exp(-dampening * elapsed);
}

glm::quat DaubHelper::LookRotation(const glm::vec3& direction, const glm::vec3& up) {
    if (glm::length(direction) < 1e-6f) return glm::quat(1, 0, 0, 0);
    glm::vec3 dir = glm::normalize(direction);
    glm::vec3 u = glm::length(up) < 1e-6f ? glm::vec3(0, 1, 0) : glm::normalize(up);
    // An up nearly parallel to the direction leaves the sideways axis undefined, so another axis
    // steps in: looking along (0, 1, 0) with the same up uses (0, 0, 1).
    if (std::abs(glm::dot(dir, u)) > 0.9999f) u = std::abs(dir.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
    return glm::quatLookAtLH(dir, u);
}

const std::shared_ptr<engine::Texture2D>& DaubHelper::WhiteTexture() {
    static std::shared_ptr<engine::Texture2D> white =
        std::make_shared<engine::Texture2D>("DaubWhite", 1, 1, std::vector<uint8_t>{255, 255, 255, 255});
    return white;
}

std::shared_ptr<engine::Texture> DaubHelper::OrWhite(const std::shared_ptr<engine::Texture>& texture) {
    if (texture) return texture;
    return WhiteTexture();
}

engine::Material& DaubHelper::ReplaceMaterial() {
    static std::shared_ptr<engine::Material> material = [] {
        auto shader = engine::Shader::Find("Daub/Replace");
        return std::make_shared<engine::Material>(shader ? shader : engine::Shader::ErrorShader(), "DaubReplace");
    }();
    return *material;
}

void DaubHelper::Blit(engine::RenderTexture* dest, const engine::Texture* source, const engine::Color& tint,
                      DaubConversion conversion) {
    if (!dest) return;
    engine::Material& m = ReplaceMaterial();
    // Both values are set on every call because the shared material still holds those of the
    // previous draw.
    m.SetColor("_Color", tint);
    m.SetInt("_Conversion", static_cast<int>(conversion));
    engine::Graphics::Blit(source ? source : WhiteTexture().get(), dest, &m, 0);
}

void DaubHelper::Copy(engine::RenderTexture* dest, const engine::Texture* source) {
    Blit(dest, source, engine::Color{1, 1, 1, 1}, DaubConversion::None);
}

}  // namespace plyfold
