#pragma once

#include "foundation/PlyfoldReactiveProperty.h"
#include "foundation/Singleton.h"
#include "modes/CleaningResult.h"

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Color.h"
#include "painting/PlyfoldPaintableSetupSettings.h"
#include "painting/TextureAssetJson.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Mesh;
class Texture;
class Transform;
struct RaycastHit;
}  // namespace engine

namespace plyfold {

class DaubChangeCounter;
class DaubPaintableTexture;
class PlyfoldAnimalEntity;
class PlyfoldPaintableSetup;
class PlyfoldPainter;
class PlyfoldHitScreen;

// Dirt on one paper animal and the close-up run in which the player wipes it off. The dirt lives
// in two textures of the animal (front and back faces), counted by one pixel counter each; the
// photo-mission reward is scaled by the progress of the run.
class PlyfoldCleaningMode : public Singleton<PlyfoldCleaningMode> {
public:
    // One counter's last readback: pixels inside its mask and those matching the clean colour.
    struct PixelCount {
        int64_t total = 0;
        int64_t count = 0;
    };

    // ---- content ----
    // The painter that draws the close-up copy.
    engine::Ref<PlyfoldPainter> plyfoldPainter;
    // Dirt decals, one drawn at random per stamp; set by the scene that places the mode.
    std::vector<std::shared_ptr<engine::Texture>> dirtTexList;
    bool filterTriangles = true;
    int32_t dirtCount = 100;
    float completePercentage = 0.95f;
    float rubberSize = 0.2f;
    std::string cleanToolId = "tool_erase";
    std::string dirtToolId = "tool_dirt";

    // ---- streams and state ----
    engine::rx::Subject<CleaningResult> OnCleanStarted;
    // Once per run, when the progress passes completePercentage.
    engine::rx::Subject<CleaningResult> OnCleanTargetReached;
    engine::rx::Subject<CleaningResult> OnCleanFinished;
    // Dirty pixels of both textures at the start of the run; -1 while the first readback is awaited.
    int32_t initDirtCount = 0;
    PlyfoldReactiveProperty<float> progress{0.0f};
    engine::Ref<engine::GameObject> targetModel;
    bool targetReached = false;
    // May the triangle (by index) receive dirt.
    std::map<int, bool> suitableTriangles;

    std::vector<engine::Ref<DaubChangeCounter>> changeCounters;

    engine::GameObject* paintingTarget() const { return paintingTarget_.get(); }

    // The two dirt textures of a paintable copy: front and back faces of material slot 0.
    static PlyfoldPaintableSetupSettings dirtSetup();
    static PlyfoldPaintableSetupSettings dirtBackSetup();

    // Texture cache names of the animal's dirt copies.
    static std::string GetFrontDirtTexName(const std::string& renderId) { return renderId + "_dirt_front"; }
    static std::string GetBackDirtTexName(const std::string& renderId) { return renderId + "_dirt_back"; }

    // Dirty pixels over all counters: total - count of each.
    static int64_t DirtyPixels(std::span<const PixelCount> counts);
    // Progress from the initial and current dirty pixels over `counterCount` textures. The divisor
    // is the initial count shared out per texture in whole numbers (an odd count is halved
    // downwards), so clearing half of the dirt gives 1 and clearing all of it about 2. A divisor
    // of 0 (fewer dirty pixels than textures) counts as 1, so the result is always a number.
    static float ComputeProgress(int64_t initDirtCount, int64_t dirtyNow, size_t counterCount);

    // Makes the animal dirty: random dirt stamped on a copy of its model for about one frame and
    // kept as two cached textures that its world material shows.
    engine::Task<void> ApplyDirt(engine::GameObject* target);
    engine::Task<void> ApplyDirt() { return ApplyDirt(targetModel.get()); }
    // Starts a cleaning run on the animal's world object; the run goes on by itself.
    void StartCleaning(engine::GameObject* target);
    // A readback of every counter of the run, in counter order. The first one fixes the initial
    // dirt and sends "start_cleaning"; the later ones move the progress.
    void OnCountsRead(std::span<const PixelCount> counts);
    // Counter `index` has read back; `counts` holds every counter's last readback. Nothing counts
    // until every counter has answered once.
    void OnCounterRead(size_t index, std::span<const PixelCount> counts);
    // Ends the run: the animal is clean whatever the progress, and the result goes to the waiters.
    void EndCleaning();
    void RestartCleaning();
    // The render id comes from the save and becomes part of a path: only "<GUID>" and
    // "<decoId>_<GUID>" are let through.
    static std::string FrontDirtCacheKey(const std::string& renderId) { return DirtCacheKey(renderId, true); }
    static std::string BackDirtCacheKey(const std::string& renderId) { return DirtCacheKey(renderId, false); }
    // Takes the dirt off the animal's world model; nothing when it is not dirty.
    void RemoveDirt(PlyfoldAnimalEntity* entity);

    template <class V>
    void Fields(V& v) {
        v.Field("plyfoldPainter", plyfoldPainter);
        v.Field("dirtTexList", dirtTexList);
        v.Field("filterTriangles", filterTriangles);
        v.Field("dirtCount", dirtCount);
        v.Field("completePercentage", completePercentage);
        v.Field("rubberSize", rubberSize);
        v.Field("cleanToolId", cleanToolId);
        v.Field("dirtToolId", dirtToolId);
    }

protected:
    void Teardown() override;

private:
    void OnCountChanged(std::span<const PixelCount> counts);
    // A copy of the animal's model on the paintable layer, sharing its current materials.
    void SetupPaintable(engine::GameObject* target);
    void RandomDirt(engine::GameObject* dirtToolObject);
    void CalculateSuitableTrianglesForDirt(const engine::Mesh& mesh, const engine::Transform& transform);
    void SetChangeCounter(DaubPaintableTexture* texture);
    void OnCounterUpdated(size_t index);
    // The paintable setup of both dirt modes; `start` tints the start picture.
    static void SetupDirtTextures(PlyfoldPaintableSetup& setup, const engine::Color& start);
    // The texture cache keys (full paths in the data folder) of the animal's dirt copies; empty,
    // with a log line, for a render id that is not one the game makes.
    static std::string DirtCacheKey(const std::string& renderId, bool front);

    engine::Ref<engine::GameObject> paintingTarget_;
    // The eraser is shared with the scratch tickets, whose hit veto refuses every stroke while no
    // ticket is played: it is set aside for a cleaning run and put back after it.
    engine::Ref<PlyfoldHitScreen> eraserHitScreen_;
    std::function<bool(const engine::RaycastHit&)> eraserVeto_;
    size_t counterCount_ = 0;
    std::vector<bool> countersRead_;
    std::unique_ptr<engine::rx::CompositeDisposable> disposables_ = std::make_unique<engine::rx::CompositeDisposable>();
};

}  // namespace plyfold
