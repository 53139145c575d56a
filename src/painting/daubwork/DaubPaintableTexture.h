#pragma once

#include "engine/core/Event.h"
#include "engine/render/RenderTextureDescriptor.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "painting/daubwork/DaubGroup.h"
#include "painting/daubwork/DaubSlot.h"
#include "painting/daubwork/DaubTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Material;
class RenderTexture;
class Texture;
class Texture2D;
}  // namespace engine

namespace plyfold {

class DaubCommand;
class DaubModel;
class DaubPaintable;
class DaubPaintableState;

// The paint of one material slot and paint group of a paintable: a render texture that commands
// draw into and the material shows, with an undo history of full copies of earlier pictures.
class DaubPaintableTexture : public engine::Component {
public:
    DaubPaintableTexture();
    ~DaubPaintableTexture() override;

    DaubSlot slot{0, "_MainTex"};
    DaubCoord coord = DaubCoord::First;
    DaubGroup group{0};
    DaubUndoRedo undoRedo = DaubUndoRedo::None;
    int stateLimit = 10;
    DaubSaveLoad saveLoad = DaubSaveLoad::Manual;
    std::string saveName;
    int width = 512;
    int height = 512;
    // The picture the paint is cleared to on activation and by Clear().
    std::shared_ptr<engine::Texture> texture;
    engine::Color color{1, 1, 1, 1};
    engine::RenderTextureFormat format = engine::RenderTextureFormat::ARGB32;
    DaubMipMaps mipMaps = DaubMipMaps::Auto;
    // Sampler settings; kDaubAuto takes the start picture's.
    int filter = kDaubAuto;
    int aniso = kDaubAuto;
    int wrapU = kDaubAuto;
    int wrapV = kDaubAuto;
    DaubExisting existing = DaubExisting::UseAndKeep;
    DaubConversion conversion = DaubConversion::None;
    std::shared_ptr<engine::Texture> localMaskTexture;
    DaubChannel localMaskChannel = DaubChannel::Red;
    std::string shaderKeyword;
    // Painted but never bound into the material.
    bool isDummy = false;
    std::string output;
    bool IsForFrontFace = true;

    engine::Event<DaubCommand*> OnAddCommand;
    // false after real paint, activation, undo and redo; true after preview paint.
    engine::Event<bool> OnModified;

    // Every enabled paint texture, in enabling order: the only ones undo and redo touch.
    static const std::vector<DaubPaintableTexture*>& instances();

    bool activated() const { return activated_; }
    const std::shared_ptr<engine::RenderTexture>& current() const { return current_; }
    const std::shared_ptr<engine::RenderTexture>& preview() const { return preview_; }
    DaubPaintable* paintable() const { return paintable_; }
    const std::shared_ptr<engine::Texture>& oldTexture() const { return oldTexture_; }
    // The material at slot.Index of the paintable's renderer, looked up once.
    std::shared_ptr<engine::Material> Material();

    void Activate();
    void Deactivate();

    // Copies the picture into `current` (only when activated): tinted for no conversion (a
    // missing picture gives the colour alone), tinted and premultiplied, or as a normal map.
    void Clear(const engine::Texture* picture, const engine::Color& tint, bool updateMips = true);
    // Clears to the start picture tinted by `color`.
    void Clear();
    // Resizes `current` to the picture (to width x height without one) and clears to it.
    void Replace(const engine::Texture* picture, const engine::Color& tint);

    // A CPU-readable RGBA8 copy of the paint; the caller owns it. nullptr when none could be made.
    std::shared_ptr<engine::Texture2D> GetReadableCopy(bool convertBack = false);
    // PNG of GetReadableCopy; empty when there was no copy.
    std::vector<uint8_t> GetPngData(bool convertBack = false);
    // Makes the decoded picture the start picture; nothing is drawn until activation or Clear().
    void LoadDataIntoTexture(std::span<const uint8_t> data, bool allowResize = false);

    // The paint textures of the model's paintable in that group, in the paintable's order, in a
    // shared list that the next call overwrites.
    static const std::vector<DaubPaintableTexture*>& FilterAll(const DaubModel* model, DaubGroup group);

    // Undo history.
    void StoreState();
    void Undo();
    void Redo();
    void ClearStates();
    bool CanUndo() const;
    bool CanRedo() const;
    int StateIndex() const { return stateIndex_; }
    int StateCount() const { return static_cast<int>(paintableStates_.size()); }

    // Queues a command for the next execution (preview commands separately).
    void AddCommand(std::unique_ptr<DaubCommand> command);
    int PendingPaintCount() const { return static_cast<int>(paintCommands_.size()); }
    int PendingPreviewCount() const { return static_cast<int>(previewCommands_.size()); }
    // Drops every command waiting for execution.
    void ClearCommands();
    // Draws the pending commands: real paint into `current`, preview paint into `preview`; shows
    // the result in the material. Called once per frame by the executor.
    void ExecuteCommands();
    // The description `current` is made with.
    engine::RenderTextureDescriptor Descriptor() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Teardown() override;

private:
    void ReleaseAll();
    void DrawCommands(std::vector<std::unique_ptr<DaubCommand>>& commands, engine::RenderTexture& target);
    void ShowInMaterial();
    void AddStateOfCurrent();
    void RemoveStateAt(size_t index);

    bool activated_ = false;
    std::shared_ptr<engine::RenderTexture> current_;
    std::shared_ptr<engine::RenderTexture> preview_;
    DaubPaintable* paintable_ = nullptr;
    std::shared_ptr<engine::Material> material_;
    bool materialLooked_ = false;
    std::shared_ptr<engine::Texture> oldTexture_;
    // Sampler settings of the start picture at activation.
    std::optional<engine::RenderTextureDescriptor> activeDescriptor_;
    std::vector<std::unique_ptr<DaubPaintableState>> paintableStates_;
    int stateIndex_ = 0;
    std::vector<std::unique_ptr<DaubCommand>> paintCommands_;
    std::vector<std::unique_ptr<DaubCommand>> previewCommands_;
    std::vector<std::unique_ptr<DaubCommand>> localCommands_;
};

}  // namespace plyfold
