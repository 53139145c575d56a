#pragma once

#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/TweenAnimation.h"
#include "ui/ViewPanel.h"

#include <glm/vec2.hpp>

#include <string>

namespace plyfold {

struct HabitatConfig;

// The world-anchored unlock marker (page 0 of the game view): the next habitat's icons and
// unlock cost over its island with the unlock button, and the add-animal button over the point
// where new animals appear. The page only publishes its clicks; the game view controller decides
// what they do.
class HabitatUnlockPanel : public ViewPanel {
public:
    enum class ButtonIndex : int { Unlock = 0, UnlockPointer = 1, Animal = 2 };
    static constexpr int kUnlockEnableSwitch = 0;
    static constexpr int kAnimalEnableSwitch = 1;
    static constexpr int kUnlockPointerSwitch = 2;

    engine::rx::Subject<const HabitatConfig*> onClickUnlockButton;
    engine::rx::Subject<engine::rx::Unit> onClickAnimalButton;
    // The marker's and the animal button's screen anchors.
    engine::Ref<engine::RectTransform> anchorTransform;
    engine::Ref<engine::RectTransform> animalPointAnchorTransform;
    // The authored reveal of the marker; played forwards to show, backwards to hide.
    engine::Ref<TweenAnimation> showTween;

    // The habitat, its island and the add-animal point; the unlock button shows.
    void Setup(const HabitatConfig& habitat, engine::Transform* island, engine::Transform* animalPoint);
    // No habitat: the unlock button hides and only the add-animal button stays.
    void Setup(engine::Transform* animalPoint);
    // Forgets the island it follows.
    void Reset() override;
    void ShowUnlockHabitatButton(bool show);
    // Cost text and affordability of the habitat offered.
    void UpdateCost();
    // Moves the anchors to the screen points of the island and the animal point (while showing).
    void UpdatePosition();
    void UpdatePosition(const glm::vec2& screenPosition);
    glm::vec2 GetAnchorPosition() const;
    // The add-animal button's pulse, once the first animal's tutorial is done.
    void PlayAnimalButtonTween();
    void StopAnimalButtonTween();

    // The habitat offered, looked up in the table each time (tables may be reloaded); none when
    // only the animal button shows.
    const HabitatConfig* habitatConfig() const;
    const std::string& habitatId() const { return habitatId_; }
    engine::GameObject* targetHabitat() const { return targetHabitat_.get(); }
    engine::GameObject* animalCreatePoint() const { return animalCreatePoint_.get(); }
    bool unlockButtonShown() const { return unlockButtonShown_; }
    bool animalButtonPulsing() const { return animalBtnTween_.IsPlaying(); }

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("anchorTransform", anchorTransform);
        v.Field("animalPointAnchorTransform", animalPointAnchorTransform);
        v.Field("showTween", showTween);
    }

    bool OnPanelButtonClick(int btnIdx) override;

protected:
    void HandleCanvasGroup(bool isShow, bool callEvent) override;
    void AddShowTween(engine::Sequence& sequence) override;
    void AddHideTween(engine::Sequence& sequence) override;
    void Teardown() override;

private:
    void AddRevealTween(engine::Sequence& sequence, bool show);

    std::string habitatId_;
    engine::Ref<engine::GameObject> targetHabitat_;
    engine::Ref<engine::GameObject> animalCreatePoint_;
    bool unlockButtonShown_ = false;
    engine::Tween animalBtnTween_;
};

}  // namespace plyfold
