#pragma once

#include "animals/PlyfoldEntity.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneReferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Color.h"
#include "foundation/PlyfoldReactiveProperty.h"

#include <memory>
#include <string>

namespace engine {
class Animator;
}  // namespace engine

namespace plyfold {

class PlaySFX;
class PlyfoldBehaviour;
class PlyfoldIsland;
struct PlyfoldAnimalData;

// The root component of every paper animal in the world: ties the pooled object to its saved
// record and render id, keeps the parts of the model other parts of the game work on, starts the
// per-animal components and builds the unfold played when a new animal first shows.
class PlyfoldAnimalEntity : public PlyfoldEntity {
public:
    // The paper-fold model shown while a new animal unfolds; none means no unfold.
    std::shared_ptr<engine::ObjectTemplate> foldModelTemplate;
    engine::Color foldPaperColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Added to the height of the animal whenever it is placed.
    float attitudeOffset = 0.0f;

    engine::GameObject* modelGO() const { return modelGO_.get(); }
    engine::GameObject* rendererGO() const { return rendererGO_.get(); }
    engine::Animator* animator() const { return animator_.get(); }
    PlyfoldBehaviour* plyfoldBehaviour() const { return plyfoldBehaviour_.get(); }
    void set_plyfoldBehaviour(PlyfoldBehaviour* behaviour);
    const std::shared_ptr<PlyfoldAnimalData>& Data() const { return data_; }
    PlyfoldIsland* island() const { return island_.get(); }
    void set_island(PlyfoldIsland* island);
    const std::string& RenderId() const { return renderId_; }
    PlaySFX* playSFX() const { return playSFX_.get(); }

    // The animal is dirty; the cleaning mode reads and sets it.
    PlyfoldReactiveProperty<bool> dirt{false};

    // Sets the entity up for its record and render id; a pooled object taken again is set up
    // afresh, so nothing of its previous animal stays.
    void Initialize(std::shared_ptr<PlyfoldAnimalData> data, const std::string& renderId);
    // The unfold: the fold sound, the fold model playing its "fold" clip, then the animal. Empty
    // without a fold model. The caller plays it.
    engine::Sequence GetSpawnTween();

    template <class V>
    void Fields(V& v) {
        v.Field("foldModelTemplate", foldModelTemplateRef_);
        v.Field("foldPaperColor", foldPaperColor);
        v.Field("attitudeOffset", attitudeOffset);
    }

protected:
    void OnCreated() override;

private:
    // The parts of the game the model file cannot carry, put on the animator's object.
    static void PrepareModel(engine::Animator& animator);

    // The fold model as a template names it; taken as `foldModelTemplate` when none was set.
    engine::AssetRef<engine::ObjectTemplate> foldModelTemplateRef_;
    engine::Ref<engine::GameObject> modelGO_;
    engine::Ref<engine::GameObject> rendererGO_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<PlyfoldBehaviour> plyfoldBehaviour_;
    std::shared_ptr<PlyfoldAnimalData> data_;
    engine::Ref<PlyfoldIsland> island_;
    std::string renderId_;
    engine::Ref<PlaySFX> playSFX_;
};

}  // namespace plyfold
