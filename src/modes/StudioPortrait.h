#pragma once

#include "camera/PlyfoldDragPitchYaw.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RawImage.h"

#include <string>
#include <vector>

namespace plyfold {

struct PlyfoldCustomizationIconRenderSettings;

// A live 3D portrait on a page: the photo studio stages one model away from the world and its
// camera draws it into the studio's render texture, which `rawImage` shows. An animal is turned
// by the page's orbit control (`dragPitchYaw`, switched on only while it shows one); a decoration
// or an equipment piece spins about the vertical by itself. The clips of the model whose names
// hold no "_" (idle, walk, not the interaction clips) can be played, each cross-fading in.
class StudioPortrait : public engine::Component {
public:
    // The studio camera's half height for each page that shows a portrait.
    static constexpr float kAnimalDetailSize = 8.0f;
    static constexpr float kCollectionDetailSize = 6.0f;
    static constexpr float kSpinDegreesPerSecond = 45.0f;
    static constexpr float kClipCrossFadeSeconds = 0.1f;

    enum class Motion { Orbit, Spin };

    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<PlyfoldDragPitchYaw> dragPitchYaw;

    // Stages `model` (the studio owns it from here and destroys it with the next portrait),
    // placed by `placement` when given, and shows it. False when the scene has no studio.
    bool Show(engine::GameObject* model, const PlyfoldCustomizationIconRenderSettings* placement, float orthographicSize,
              Motion motion);
    // Stops the studio camera, destroys the staged model and switches the orbit control off.
    void Hide();
    // The staged model while the portrait shows.
    engine::GameObject* model() const { return model_.get(); }

    // The clips a page offers to play, in the model's clip table order.
    std::vector<std::string> PreviewClips() const;
    // Cross-fades the model to preview clip `index`; false when there is no such clip.
    bool PlayClip(size_t index);

    template <class V>
    void Fields(V& v) {
        v.Field("rawImage", rawImage);
        v.Field("dragPitchYaw", dragPitchYaw);
    }

private:
    void SetOrbit(bool on);

    engine::Ref<engine::GameObject> model_;
};

}  // namespace plyfold
