#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "ui/ViewPanel.h"

#include <memory>
#include <string>

namespace engine {
class RawImage;
}

namespace plyfold {

struct PlyfoldAnimalConfig;
class PlyfoldCustomizationIconRenderSettings;
class StudioPortrait;

// The detail page of one animal kind: a live portrait of its model from the photo studio, its
// name, owned count, effect or unlock requirement, its price or card progress toward the next
// level, and the buttons by ButtonIndex. The page reports which button was pressed for which kind;
// the popup layer acts. It sets itself up again after Activate and Deactivate.
class CreatureDetailPopupPanel : public ViewPanel {
public:
    enum class ButtonIndex : int { Main = 0, Activate = 1, Deactivate = 2, Locate = 3, Info = 4, Locked = 5 };
    struct DetailButtonArgs {
        const PlyfoldAnimalConfig* config = nullptr;
        ButtonIndex index = ButtonIndex::Main;
    };

    // Shows the studio's texture; the portrait stages the model.
    engine::Ref<engine::RawImage> creatureImage;
    engine::Ref<StudioPortrait> portrait;

    CreatureDetailPopupPanel();

    void Setup(const PlyfoldAnimalConfig& config);
    // Hiding stops the studio camera first, however the page is hidden.
    engine::Sequence Show(bool isShow, bool callEvent) override;
    engine::rx::Observable<DetailButtonArgs> ClickDetailButtonAsObservable() const {
        return clickDetailButton_.AsObservable();
    }
    // Image 0, where the upgrade confetti starts.
    engine::Image* icon() { return GetImage(0); }
    const std::string& configId() const { return configId_; }
    int setupCount() const { return setupCount_; }

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("creatureImage", creatureImage);
        v.Field("portrait", portrait);
    }

private:
    void ShowPortrait(const PlyfoldAnimalConfig& config);
    void ShowButton(ButtonIndex index, bool shown);
    void SetButtonLook(ButtonIndex index, bool on);

    engine::rx::Subject<DetailButtonArgs> clickDetailButton_;
    // The portrait's placement, kept while the portrait shows.
    std::shared_ptr<PlyfoldCustomizationIconRenderSettings> placement_;
    std::string configId_;
    int setupCount_ = 0;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::CreatureDetailPopupPanel::ButtonIndex, Main, Activate, Deactivate, Locate, Info, Locked)
