/*
 * Builds the components that make one model paintable, driven by a list of entries that each name
 * a material slot and a texture property. Setup() extends that list with the standard entries,
 * then creates a paint texture for each entry whose slot holds a material. Entries in the
 * special-paint group also get a target component, recorded in a mapping that the save loader
 * reads back through SpecialPaintTargetOf(). Saved paint is therefore loaded only after all
 * textures and mappings exist, and activation follows the load.
 */
#include "painting/PlyfoldPaintableSetup.h"

#include "engine/assets/Texture2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "painting/PaintFile.h"
#include "painting/PlyfoldPaintableTextureCache.h"
#include "painting/PlyfoldPaintableTextureSaveLoader.h"
#include "painting/PlyfoldSpecialPaintModeSettingsCollection.h"
#include "painting/PlyfoldSpecialPaintTarget.h"
#include "painting/daubwork/DaubPaintable.h"
#include "painting/daubwork/DaubPaintableTexture.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <memory>
#include <utility>
#include <vector>

namespace plyfold {

namespace {

// Special-paint maps start empty: slot 0 everywhere, meaning no special paint.
std::shared_ptr<engine::Texture> PlainBlackTexture() {
    // Built on the first call and shared by all later ones: 4 * 4 texels of four bytes each, 64
    // zero bytes in total.
    static const auto black =
        std::make_shared<engine::Texture2D>("black", 4, 4, std::vector<uint8_t>(4 * 4 * 4, 0));
    return black;
}

// A skinned renderer takes precedence, and its answer is final: if it has no mesh, the mesh filter
// is not consulted.
std::shared_ptr<engine::Mesh> RendererMesh(const engine::GameObject& object) {
    if (auto* skinned = object.GetComponent<engine::SkinnedMeshRenderer>()) return skinned->sharedMesh();
    if (auto* filter = object.GetComponent<engine::MeshFilter>()) return filter->sharedMesh();
    return nullptr;
}

}  // namespace

PlyfoldPaintableSetupSettings PlyfoldPaintableSetup::FrontEntry() { return {}; }

// Uses slot 0 like the front entry, but with its own property and group 1, so both faces of one
// material get separate paint textures.
PlyfoldPaintableSetupSettings PlyfoldPaintableSetup::BackEntry() {
    PlyfoldPaintableSetupSettings entry;
    entry.textureName = "_PaintableBackTex";
    entry.group = 1;
    entry.isFrontFace = false;
    return entry;
}

PlyfoldPaintableSetupSettings PlyfoldPaintableSetup::SpecialPaintEntry() {
    PlyfoldPaintableSetupSettings entry;
    entry.textureName = "_SpecialPaintMap";
    entry.group = SpecialPaintGroup();
    entry.defaultTextureGetter = PlainBlackTexture;
    return entry;
}

// Copies the front special entry, so group and black start picture stay the same; only the
// property and the face differ.
PlyfoldPaintableSetupSettings PlyfoldPaintableSetup::SpecialPaintBackEntry() {
    PlyfoldPaintableSetupSettings entry = SpecialPaintEntry();
    entry.textureName = "_SpecialPaintMapBack";
    entry.isFrontFace = false;
    return entry;
}

int PlyfoldPaintableSetup::SpecialPaintGroup() { return PlyfoldSpecialPaintTarget::Settings().specialPaintGroup; }

glm::ivec2 PlyfoldPaintableSetup::PaintTextureSize(int sourceWidth, int sourceHeight, bool isSpecialPaint) {
    // Without a usable source size the result stays 256 x 256, which also keeps the division below
    // away from a zero width.
    glm::ivec2 size(kMinWidth, kMinWidth);
    if (sourceWidth > 0 && sourceHeight > 0) {
        // The width grows to the minimum and the height follows: 100 x 300 becomes 256 x 768,
        // while 1024 x 512 stays as it is.
        size.x = std::max(kMinWidth, sourceWidth);
        // 64-bit so that a tall picture cannot overflow on its way to the truncating division.
        size.y = static_cast<int>(int64_t{size.x} * sourceHeight / sourceWidth);
    }
    if (isSpecialPaint) {
        // Each side is raised on its own, so the aspect may change: 1024 x 512 becomes 2048 x
        // 2048.
        size.x = std::max(size.x, kMinSpecialPaintSide);
        size.y = std::max(size.y, kMinSpecialPaintSide);
    }
    return size;
}

PlyfoldSpecialPaintTarget* PlyfoldPaintableSetup::SpecialPaintTargetOf(const DaubPaintableTexture* texture) const {
    auto it = specialPaintTargetMapping.find(texture);
    return it == specialPaintTargetMapping.end() ? nullptr : it->second;
}

namespace {

}  // namespace

void PlyfoldPaintableSetup::Start() {
    if (autoSetup) Setup();
}

void PlyfoldPaintableSetup::Setup() {
    engine::GameObject* object = gameObject();
    if (!object) return;
    // Standard entries go behind any the owner configured beforehand. With the default flags the
    // list gains a front and a back entry; with specialPaint on as well it gains four.
    if (frontface) setupSettings.push_back(FrontEntry());

    // A renderer without a mesh gets a collider without one: paint rays then miss it.
    auto* collider = object->GetComponent<engine::MeshCollider>();
    if (!collider) collider = object->AddComponent<engine::MeshCollider>();
    if (auto mesh = RendererMesh(*object)) collider->set_sharedMesh(std::move(mesh));

    auto* paintable = object->AddComponent<DaubPaintable>();
    // Manual activation leaves the start to the Activate() call at the end, once the textures are
    // in place and the saved paint is loaded.
    paintable->activation = DaubActivation::Manual;
    paintable->useMesh = DaubUseMesh::AutoSeamFix;

    if (backface) setupSettings.push_back(BackEntry());
    if (specialPaint) {
        setupSettings.push_back(SpecialPaintEntry());
        if (backface) setupSettings.push_back(SpecialPaintBackEntry());
    }

    PlyfoldPaintableTextureSaveLoader* loader = nullptr;
    if (saveLoad) {
        loader = object->AddComponent<PlyfoldPaintableTextureSaveLoader>();
        // Must be set before the texture loop, where the loader builds file paths from this name
        // to see whether saved paint exists.
        loader->saveFileName = saveFileName;
    }

    const int specialGroup = SpecialPaintGroup();
    std::vector<std::pair<DaubPaintableTexture*, PlyfoldSpecialPaintTarget*>> specialTargets;
    if (auto* renderer = object->GetComponent<engine::Renderer>()) {
        const std::vector<std::shared_ptr<engine::Material>>& materials = renderer->materials();
        for (size_t i = 0; i < materials.size(); ++i) {
            const std::shared_ptr<engine::Material>& material = materials[i];
            if (!material) continue;
            // Several entries may share one slot, and each gets its own texture component. An
            // entry whose index matches no material creates nothing.
            for (const PlyfoldPaintableSetupSettings& entry : setupSettings) {
                if (entry.index != static_cast<int32_t>(i)) continue;
                // The shader is swapped only when its name differs, and a shader that cannot be
                // found leaves the material's own in place. This comes before the property lookup
                // below, which then works on the final shader.
                if (!entry.shaderName.empty() && (!material->shader() || material->shader()->name() != entry.shaderName))
                    if (auto shader = engine::Shader::Find(entry.shaderName)) material->set_shader(std::move(shader));

                auto* texture = object->AddComponent<DaubPaintableTexture>();
                if (entry.defaultTextureGetter) texture->texture = entry.defaultTextureGetter();

                std::shared_ptr<engine::Texture> source = material->GetTexture(entry.textureName);
                // The main texture stands in for the size when the entry's own property holds no
                // picture; with neither, the size falls back to the minimum.
                if (!source) source = material->mainTexture();
                const bool isSpecial = entry.group == specialGroup;
                const glm::ivec2 size =
                    PaintTextureSize(source ? source->width() : 0, source ? source->height() : 0, isSpecial);
                texture->width = size.x;
                texture->height = size.y;
                // Slot index and property name also form the saved file's name, so the slot has to
                // be set before the loader is asked whether that file exists.
                texture->slot = DaubSlot(static_cast<int>(i), entry.textureName);
                texture->undoRedo = DaubUndoRedo::FullTextureCopy;
                texture->stateLimit = 20;
                texture->group = DaubGroup(entry.group);
                texture->shaderKeyword = entry.shaderKeyword;
                texture->IsForFrontFace = entry.isFrontFace;

                // An explicit tint wins over everything else. Otherwise the texture starts white
                // when saving is off or a saved file exists, and fully transparent when saving is
                // on but nothing was saved yet.
                if (overridedColor.r != -1)
                    texture->color = overridedColor;
                else if (!loader || loader->DoesPaintableTextureExists(*texture))
                    texture->color = engine::Color{1, 1, 1, 1};
                else
                    texture->color = engine::Color{0, 0, 0, 0};  // the paper shows through

                if (isSpecial) {
                    texture->mipMaps = DaubMipMaps::Off;
                    auto* target = object->AddComponent<PlyfoldSpecialPaintTarget>();
                    // The loader finds the target through this mapping, so it must be filled
                    // before Load() runs or the saved special-paint data would not be applied.
                    specialPaintTargetMapping[texture] = target;
                    specialTargets.emplace_back(texture, target);
                    // Out of painting and of the undo history until a special tool is chosen.
                    texture->set_enabled(false);
                }
            }
        }
    }

    if (loader) loader->Load();
    paintable->Activate();
    // Targets receive their material last, since Material() is read only after the paintable has
    // been activated.
    for (auto& [texture, target] : specialTargets) target->material = texture->Material();
}

}  // namespace plyfold
