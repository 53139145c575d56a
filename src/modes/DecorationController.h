#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/Singleton.h"
#include "modes/ActiveDecoData.h"
#include "modes/DecoDataCollection.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}  // namespace engine

namespace plyfold {

class PlyfoldAnimalEntity;
class PlyfoldDeco;
class PlyfoldPainter;
class TamporaryDecoController;
struct DecoConfig;

// Decoration mode: places owned decorations on the islands and the sea, moves, turns, scales and
// puts them away, picks paper animals out of the world and hands a decoration or an animal to the
// painter. It keeps the mode's state, routes world taps while the mode runs, owns every
// decoration object standing in the world (under the scene object "DecoRoot") and writes the
// placements through DecoManager.
class DecorationController : public Singleton<DecorationController> {
public:
    enum class DecoState : int { None = 0, Select = 1, AddDeco = 2, EditDeco = 3, PrintDeco = 4, SelectAnimal = 5, EditAnimal = 6 };

    // The control panel's buttons, by index.
    enum class ControlButton : int { Cancel = 0, Confirm = 1, Retain = 2, RotateScale = 3, Paint = 4 };

    // The open interval of the surface normal's y under a valid placement.
    static constexpr float deco_normal_min = 0.8f;
    static constexpr float deco_normal_max = 1.2f;

    // What the mode asks of the decoration view; the view fills these in when it is made. Empty
    // members are left out, so the mode runs headless without its pages.
    struct ViewHooks {
        // Shows the view (which switches the camera to its decoration mode) on its selection page.
        std::function<void()> showDecorationView;
        // Back one page, the selection page hidden and the view hidden (camera back to default).
        std::function<void()> hideDecorationView;
        // Back one page.
        std::function<void()> backOnePage;
        // The painting backdrop and back again.
        std::function<void()> showPaintingBG;
        std::function<void()> showDefaultBG;
    };

    // What the mode asks of the painter shared by the close-up modes.
    struct PainterHooks {
        // (painting copy, render id, animal, icon render id): set the copy as the painter's
        // target with the placement settings "IconRenderSettings/" + icon render id and start.
        std::function<void(engine::GameObject*, const std::string&, bool, const std::string&)> startPaint;
        std::function<void()> endPaint;
    };

    engine::rx::Subject<PlyfoldDeco*> onSelectDeco;
    engine::rx::Subject<engine::GameObject*> onSelectAnimal;
    engine::Ref<TamporaryDecoController> tamporaryDecoController;
    // Render id to the decoration standing in the world: placed copies, habitat reward
    // decorations, and a new copy once it has a placement record.
    std::map<std::string, engine::Ref<PlyfoldDeco>> decoDict;
    // The decoration id of a new copy being added; empty otherwise.
    std::string dummyDecoId;
    engine::Ref<engine::GameObject> decoRoot;
    // True while the selection panel shows the animals tab: taps select animals only then, and
    // decorations only while it is false.
    bool SelectingAnimal = true;
    engine::Ref<engine::GameObject> paintingTarget;
    ViewHooks viewHooks;
    // Empty members fall back to the mode's own painter below.
    PainterHooks painterHooks;
    // The painter of decoration mode's close-up view; the pages and the tool box work on it.
    engine::Ref<PlyfoldPainter> plyfoldPainter;
    // The touch area strokes and turns start on (the customisation page's); set by the view.
    engine::Ref<engine::GameObject> paintTouchPad;

    // The scene names the painter; everything else the mode builds at run time.
    template <class V>
    void Fields(V& v) {
        v.Field("plyfoldPainter", plyfoldPainter);
    }

    DecoState State() const { return stateProperty().Value(); }
    engine::rx::ReactiveProperty<DecoState>& StateProperty() { return stateProperty(); }
    // The current state at once, then every change.
    engine::rx::Observable<DecoState> StateChangeAsObservable() const;
    engine::GameObject* SelectedAnimal() const;
    // Picks the animal to edit without the selection flow (no camera follow, no state change).
    void SetSelectedAnimal(engine::GameObject* animal) { selectedAnimal_ = animal; }
    PlyfoldAnimalEntity* SelectedAnimalEntity() const;
    // None once its object is destroyed or waiting to be destroyed at the end of the frame.
    PlyfoldDeco* SelectedDeco() const;

    // A start-up step of the main scene (spelled so by its callers): creates "DecoRoot", puts
    // every placed copy into the world and subscribes the taps.
    void Initialiaze();
    void StartDecoration();
    void EndDecoration();
    // A button of the decoration view's control panel (ControlButton by index).
    void OnClickControlButton(int buttonIndex);
    void OnConfirm(DecoState next);
    void OnRetain();
    void OnCancelEditDeco();
    void ConfirmAndEixtEditDeco();
    void CancelSelect();
    void SelectDeco(engine::GameObject* tapped);
    void SelectAnimal(engine::GameObject* tapped);
    // Starts adding a copy chosen in the list; an empty render id asks for a new one.
    void AddDeco(const std::string& decoId, std::string renderId);
    std::shared_ptr<ActiveDecoData> AddDecoData(PlyfoldDeco* deco, bool active);
    PlyfoldDeco* CreateDecoObject(const std::string& decoId, const std::string& renderId);
    PlyfoldDeco* SetupDecoObject(PlyfoldDeco* deco, const std::string& renderId);
    void LoadActiveDeco(const engine::rx::ReactiveDictionary<std::string, std::shared_ptr<PlyfoldDecoData>>& decos);
    PlyfoldDeco* FindPlyfoldDeco(const std::string& renderId) const;
    std::shared_ptr<ActiveDecoData> AddHabitatDecoData(engine::GameObject* sceneObject);
    static void AddHabitatDecoSceneObject(engine::GameObject* sceneObject);
    // A copy of the decoration's first mesh for previews outside the mode; none when its
    // template is missing.
    engine::GameObject* LoadDecoModel(const std::string& decoId);
    // The world point under the screen point where the decoration would stand, and whether it
    // may stand there.
    glm::vec3 RayCastDecoPosition(const glm::vec2& screen, engine::GameObject* decoObject, const DecoConfig* config,
                                  bool& valid);
    void ActiveAllDecoColliders(bool active);
    void StartPaintDeco();
    void EndPaintDeco();
    void StartEditAnimal();
    void EndEditAnimal();
    std::shared_ptr<engine::Texture2D> GetDefaultTextureOfSelectedAnimal() const;

protected:
    void Teardown() override;

private:
    // The painter takes a copy of the chosen model: the backdrop and the world camera switch with it.
    void BeginPainting(engine::GameObject* copy, const std::string& renderId, bool animal, const std::string& iconRenderId,
                       DecoState state);
    void StartPainter(PlyfoldPainter& painter, engine::GameObject* copy, const std::string& renderId, bool animal,
                      const std::string& iconRenderId);
    void EndPainting();
    engine::rx::ReactiveProperty<DecoState>& stateProperty() const;
    void SetState(DecoState state) { stateProperty().SetValue(state); }
    void OnSelectableTapped(engine::GameObject* tapped);
    void SubscribeHabitatHooks();

    mutable std::unique_ptr<engine::rx::ReactiveProperty<DecoState>> state_;
    engine::Ref<engine::GameObject> selectedAnimal_;
    engine::Ref<PlyfoldDeco> selectedDeco_;
    engine::rx::CompositeDisposable subscriptions_;
};

}  // namespace plyfold
