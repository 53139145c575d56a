#pragma once

#include "ui/ViewPanel.h"

#include "engine/core/EnumInfo.h"
#include "engine/text/FormatArg.h"
#include "modes/AnimalCustomizationStickerControl.h"
#include "modes/PaintToolBox.h"
#include "painting/PaintToolData.h"
#include "painting/PlyfoldPainter.h"

#include <memory>

#include <string>
#include <vector>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace plyfold {

class AnimalCustomizationStickerControl;
class PaintToolBox;
class PlyfoldPainter;
struct CollectablePaintToolData;

// The page on which the player paints an animal or a decoration in the close-up view. It turns
// the tool box's and the sticker control's choices into painter calls, runs the undo, redo, reset,
// mirror, occlusion and collapse buttons, shows short notices and reports usage. Confirm, Cancel
// and Tutorial belong to the decoration view, which listens to the button stream.
class AnimalCustomizationPanel : public ViewPanel {
public:
    enum class ButtonIndex { Confirm = 0, Cancel = 1, Undo = 2, Redo = 3, Reset = 4, Mirror = 5, Occlusion = 6, Collapse = 7, ToolSwitch = 8, Tutorial = 9 };
    enum class SwitchIndex {
        ToolsPanel = 0,
        TouchPad = 1,
        ToolButton = 2,
        SaveButton = 3,
        UndoButton = 4,
        RedoButton = 5,
        Collapse = 6,
        Highlight = 7,
        TutorialButton = 8
    };

    engine::Ref<PaintToolBox> paintToolBox;
    engine::Ref<AnimalCustomizationStickerControl> stickerControl;
    // Marker names on the model, in the order of the tool box's position grid.
    std::vector<std::string> equipmentSlotNames;
    engine::Ref<engine::GameObject> TouchPad;
    // The painter decoration mode holds; set by the decoration view.
    engine::Ref<PlyfoldPainter> plyfoldPainter;
    // Tools of the tab opened last.
    std::vector<std::shared_ptr<PaintToolData>> paintToolData;
    int equipmentPositionIdx = 0;

    // The painter's answer: the work differs from the saved record.
    bool NeedSave() const;

    void Initialize() override;
    engine::Sequence Show(bool isShow, bool callEvent) override;
    bool OnPanelButtonClick(int index) override;

    // Slides the notice in, holds it for a second and slides it out; a newer notice replaces it.
    void ShowNotice(const std::string& key, std::vector<engine::FormatArg> parameters = {});
    void OnFlipSticker(bool mirrored);
    // Refreshes the save, undo and redo buttons; the decoration view calls it whenever the painter
    // reports a changed paint texture.
    void OnPaintablTextureModified();
    // Empty hook; the decoration view subscribes it to the painter's tool changes.
    void UpdateCurrentTool(const std::shared_ptr<PaintToolData>&) {}
    void OnChangeToolType(PaintToolData::ToolTab tab);
    void OnPaintToolSelected(const std::shared_ptr<PaintToolData>& tool);
    void SetStickerTexture(const std::shared_ptr<engine::Texture>& texture);
    void SetPaperTexture(const std::shared_ptr<engine::Sprite>& sprite);
    void SetEquipment(const std::shared_ptr<CollectablePaintToolData>& item);
    void UpdateEquipmentPositionSelected();
    void ShowStickerPage();
    // A stroke starts: folds the tool box unless the finger is on the UI or the tool keeps it open.
    void OnStartDraw(bool pointerOverGui);
    // What a one-finger drag over the model does: paint it with the current tool (the touch area
    // folded away, the orbit's input off) or turn it (the touch area's gestures drive the orbit,
    // the tool put down). Choosing a tool paints; the tool switch button flips between the two.
    void SetPaintOnDrag(bool paint);
    bool PaintsOnDrag() const { return paintOnDrag_; }
    // Minutes since the showing began, as sent with "customization_elapsedtime".
    int ElapsedMinutes() const { return elapsedSeconds_ / 60; }

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("paintToolBox", paintToolBox);
        v.Field("stickerControl", stickerControl);
        v.Field("equipmentSlotNames", equipmentSlotNames);
        v.Field("TouchPad", TouchPad);
        v.Field("plyfoldPainter", plyfoldPainter);
    }

private:
    void SetSwitchIndex(SwitchIndex index, bool on) { SetSwitch(on, static_cast<int>(index)); }
    void StartElapsedTimer();
    static std::string OnOffText(bool on);

    int elapsedSeconds_ = 0;
    bool paintOnDrag_ = false;
    engine::Sequence showNoticeSequence_;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::AnimalCustomizationPanel::ButtonIndex, Confirm, Cancel, Undo, Redo, Reset, Mirror, Occlusion, Collapse,
                     ToolSwitch, Tutorial)
