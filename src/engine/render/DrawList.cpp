/*
 * Collects the draws of one pass as flat items and puts them in drawing order. Reset starts a list
 * for a view; each Add function then prepares one item and hands it to Push, which adds a copy per
 * shader pass to be drawn, or none. Vertices, indices and instances go into shared arrays that
 * items address by offset, and are copied only if Push added something. Sort comes last and moves
 * items only, so those offsets stay valid.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinPalettes.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Multiplicative hash of an address that keeps the top bits of the product. bits must not be 0, as
// a 64-bit shift by 64 is undefined. A collision only mixes two groups in the sort.
uint64_t HashBits(const void* p, int bits) {
    auto v = reinterpret_cast<uintptr_t>(p) >> 4;
    return (static_cast<uint64_t>(v) * 0x9E3779B97F4A7C15ull) >> (64 - bits);
}

// Clamps instead of wrapping, so an extreme value can't spill into neighbouring bits of the key.
// With bias 2048 and 12 bits, sortingOrder -1 becomes 2047 and 0 becomes 2048; everything from
// 2047 up shares 4095.
uint64_t Field(long value, long bias, int bits) {
    long max = (1L << bits) - 1;
    return static_cast<uint64_t>(std::clamp(value + bias, 0L, max));
}

bool PassEnabled(const Material& material, const ShaderPass& pass) {
    return material.GetShaderPassEnabled(pass.lightMode) && material.GetShaderPassEnabled(pass.name);
}

}  // namespace

void DrawList::Reset(const CameraView& view, SkinPalettes* palettes) {
    view_ = view;
    palettes_ = palettes;
    current_ = nullptr;
    items_.clear();
    vertices_.clear();
    indices_.clear();
    instances_.clear();
    sequence_ = 0;
}

// Callers compare the item count before and after to learn whether anything was added. The item is
// a by-value template whose pass is overwritten for each copy.
void DrawList::Push(DrawItem item, const glm::vec3& worldCenter, const DrawOptions& options) {
    const Material* material = item.material;
    const Shader* shader = material ? material->shader().get() : nullptr;
    if (!shader) return;
    bool cast = options.castShadows.value_or(!current_ || current_->shadowCastingMode() != ShadowCastingMode::Off);
    bool shadowsOnly = current_ && current_->shadowCastingMode() == ShadowCastingMode::ShadowsOnly;
    item.queue = material->renderQueue();
    item.sortingOrder = options.sortingOrder.value_or(current_ ? current_->sortingOrder() : 0);
    item.receiveShadows = options.receiveShadows.value_or(!current_ || current_->receiveShadows());
    item.depth = options.sortDepth.value_or(glm::dot(worldCenter - view_.position, view_.forward));

    const auto& passes = shader->passes();
    auto add = [&](int passIndex) {
        item.pass = passIndex;
        items_.push_back(item);
    };
    if (view_.shadowPass) {
        if (!cast) return;
        // Only the first enabled caster pass is drawn, and options.pass plays no part here.
        for (size_t p = 0; p < passes.size(); ++p)
            if (passes[p].lightMode == kShadowCasterLightMode && PassEnabled(*material, passes[p])) {
                add(static_cast<int>(p));
                return;
            }
        return;
    }
    if (shadowsOnly) return;
    // A pass asked for by number is drawn even if the material has it disabled; a number past the
    // end draws nothing.
    if (options.pass >= 0) {
        if (options.pass < static_cast<int>(passes.size())) add(options.pass);
        return;
    }
    for (size_t p = 0; p < passes.size(); ++p)
        if (passes[p].lightMode != kShadowCasterLightMode && PassEnabled(*material, passes[p])) add(static_cast<int>(p));
}

void DrawList::AddMesh(const Mesh& mesh, int subMesh, const Material* material, const glm::mat4& model,
                       const DrawOptions& options) {
    if (subMesh < 0 || subMesh >= mesh.subMeshCount()) return;
    DrawItem item;
    item.mesh = &mesh;
    item.subMesh = subMesh;
    item.material = material;
    item.model = model;
    glm::vec3 center = glm::vec3(model * glm::vec4(mesh.GetSubMesh(subMesh).bounds.center, 1.0f));
    Push(item, center, options);
}

void DrawList::AddMeshInstances(const Mesh& mesh, int subMesh, const Material* material,
                                std::span<const InstanceData> instances, const DrawOptions& options) {
    if (subMesh < 0 || subMesh >= mesh.subMeshCount() || instances.empty()) return;
    DrawItem item;
    item.mesh = &mesh;
    item.subMesh = subMesh;
    item.material = material;
    item.instanceOffset = static_cast<uint32_t>(instances_.size());
    item.instanceCount = static_cast<uint32_t>(instances.size());
    size_t before = items_.size();
    glm::vec3 center(0.0f);
    for (const auto& i : instances) center += glm::vec3(i.model[3]);
    // One draw has one depth, so instances sort by the mean of their origins: x = 0 and x = 4 sort
    // as x = 2.
    center /= static_cast<float>(instances.size());
    Push(item, center, options);
    if (items_.size() != before) instances_.insert(instances_.end(), instances.begin(), instances.end());
}

void DrawList::AddVertices(std::span<const DynamicVertex> vertices, std::span<const uint32_t> indices,
                           const Material* material, const glm::mat4& model, const DrawOptions& options) {
    if (vertices.empty() || indices.size() < 3) return;
    uint32_t base = static_cast<uint32_t>(vertices_.size());
    DrawItem item;
    item.material = material;
    item.model = model;
    item.dynamicIndexOffset = static_cast<uint32_t>(indices_.size());
    // An incomplete last triangle is dropped: 8 indices give 6.
    item.dynamicIndexCount = static_cast<uint32_t>(indices.size() - indices.size() % 3);
    glm::vec3 lo(vertices[0].position), hi(lo);
    for (const auto& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    size_t before = items_.size();
    Push(item, glm::vec3(model * glm::vec4((lo + hi) * 0.5f, 1.0f)), options);
    if (items_.size() == before) return;
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    uint32_t count = static_cast<uint32_t>(vertices.size());
    // Rebased onto the shared array: with 10 vertices already there, index 2 becomes 12.
    for (size_t i = 0; i < item.dynamicIndexCount; ++i)
        indices_.push_back(indices[i] < count ? base + indices[i] : base);  // a bad index draws a sliver, not garbage
}

void DrawList::AddSkinnedMesh(const SkinnedMeshRenderer& renderer, const Mesh& mesh, int subMesh,
                              const Material* material, const glm::mat4& model, const DrawOptions& options) {
    if (subMesh < 0 || subMesh >= mesh.subMeshCount()) return;
    DrawItem item;
    item.mesh = &mesh;
    item.subMesh = subMesh;
    item.material = material;
    item.model = model;
    size_t before = items_.size();
    Push(item, renderer.bounds().center, options);
    if (items_.size() == before || !palettes_ || !mesh.isSkinned()) return;
    int row = palettes_->RowFor(renderer);
    // The row is fetched after Push, so it has to be written into the copies that Push made.
    for (size_t i = before; i < items_.size(); ++i) items_[i].skinRow = row;
}

void DrawList::Sort() {
    order_.clear();
    order_.reserve(items_.size());
    for (uint32_t i = 0; i < items_.size(); ++i) {
        DrawItem& it = items_[i];
        // Queue fills bits 52 to 63 and sortingOrder bits 40 to 51, so the 40 bits below decide
        // only between equals.
        uint64_t key = Field(it.queue, 0, 12) << 52 | Field(it.sortingOrder, 2048, 12) << 40;
        if (view_.overlay) {
            key |= i;  // submission order
        } else if (it.queue <= RenderQueue::GeometryLast) {
            // Front to back in coarse steps, and within a step grouped by material and mesh so
            // that repeated objects sit next to each other and can be drawn instanced.
            float d = std::max(it.depth, 0.0f);
            // Steps widen with distance: depth 1 gives 20, 3 gives 40 and 7 gives 60; beyond about
            // 6900 all share step 255.
            uint64_t bucket = Field(static_cast<long>(std::log2(1.0f + d) * 20.0f), 0, 8);
            key |= bucket << 32 | HashBits(it.material, 16) << 16 | HashBits(it.mesh, 12) << 4 |
                   static_cast<uint64_t>(it.pass & 15);
        } else {
            // Back to front: positive floats order as their bits do.
            float d = std::max(it.depth, 0.0f);
            uint32_t bits = std::bit_cast<uint32_t>(d);
            // Inverted so that the farther draw gets the smaller key: depth 2 (0x40000000) becomes
            // 0xBFFFFFFF, ahead of depth 1 with 0xC07FFFFF. The clamp to 0 matters, as a negative
            // float has its top bit set.
            key |= static_cast<uint64_t>(~bits) << 8 | static_cast<uint64_t>(it.pass & 15);
        }
        it.key = key;
        order_.emplace_back(key, i);
    }
    // Equal keys compare by index, so ties keep submission order although std::sort isn't stable.
    std::sort(order_.begin(), order_.end());
    sorted_.clear();
    sorted_.reserve(items_.size());
    for (auto& [key, index] : order_) sorted_.push_back(items_[index]);
    items_.swap(sorted_);
}

}  // namespace engine
