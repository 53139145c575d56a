#pragma once

#include "engine/scene/Ref.h"
#include "ui/ViewPanel.h"

#include <memory>
#include <string>

namespace engine {
class RawImage;
namespace rx {
class CompositeDisposable;
}
}  // namespace engine

namespace plyfold {

struct CollectableConfig;
struct StaticGameConfig;
class PlyfoldCustomizationIconRenderSettings;
class PlyfoldDragPitchYaw;
class StudioPortrait;
class UIElementCellContainer;

// One collectable of the book in 3D: the animal, decoration or equipment piece it stands for,
// drawn live by the photo studio, with its name and (when written) its detail text. An animal is
// turned by dragging and plays its previewable clips from numbered buttons; a decoration or an
// equipment piece spins by itself. Hiding the page clears the studio's stage.
class CollectionDetailPopupPanel : public ViewPanel {
public:
    enum PanelSwitch : int { TabSwitch = 0, TargetKindSwitch = 1 };
    static constexpr int kAnimalKind = 1;
    static constexpr int kObjectKind = 0;

    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<PlyfoldDragPitchYaw> dragPitchYaw;
    engine::Ref<UIElementCellContainer> animButtons;
    engine::Ref<UIElementCellContainer> tabs;
    // The studio stage behind `rawImage`.
    engine::Ref<StudioPortrait> portrait;
    bool autoRotate = false;

    void Initialize() override;
    // Stages and shows the collectable's target; the caller then pushes the page.
    void Setup(const CollectableConfig& collectable);
    engine::Sequence Show(bool isShow, bool callEvent) override;

    // The record a collectable stands for: the animal, decoration or paint tool its unlock
    // condition names; none for other conditions.
    static const StaticGameConfig* GetTargetConfig(const CollectableConfig& collectable);
    // The placement of a render id: its "_idle" form first, else the plain one; none when neither.
    static std::shared_ptr<PlyfoldCustomizationIconRenderSettings> LoadPlacement(const std::string& renderId);

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("rawImage", rawImage);
        v.Field("dragPitchYaw", dragPitchYaw);
        v.Field("animButtons", animButtons);
        v.Field("tabs", tabs);
        v.Field("portrait", portrait);
    }

private:
    void SetupAnimButtons();
    void ScalePropsToModel();
    void ShowTexts(const StaticGameConfig& target);

    // The portrait's placement, kept while the portrait shows.
    std::shared_ptr<PlyfoldCustomizationIconRenderSettings> placement_;
    std::shared_ptr<engine::rx::CompositeDisposable> clipButtons_;
};

}  // namespace plyfold
