#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Ref.h"
#include "ui/UIElementCell.h"

#include <memory>

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace plyfold {

class HabitatCurrencyGenerator;
class TweenAnimation;

// One coin marker over an owned habitat: the income progress bar, or the collect button while
// payouts wait. The bar runs on a local clock between the simulation's 0.2 s steps so that it
// moves smoothly.
class CoinGeneratorCell : public UIElementCell {
public:
    // Switch 0: the state.
    static constexpr int kShowBar = 0;
    static constexpr int kShowCollect = 1;

    // ---- authored ----
    engine::Ref<engine::RectTransform> anchorTransform;
    engine::Ref<engine::Image> barValueImage;
    engine::Ref<TweenAnimation> collectAnimation;
    engine::Ref<engine::CanvasGroup> progressBarCanvasGroup;

    // ---- state ----
    std::shared_ptr<HabitatCurrencyGenerator> targetHabitat;
    // The habitat's collect point; none while its island is not spawned.
    engine::Transform* currencyPoint() const;

    void Initialize(UICellContainer* container, int index) override;
    void OnCellButtonClicked(int buttonIndex) override;
    // Puts the anchor on the screen point of the habitat's collect point.
    void UpdatePosition();
    // The local clock of the bar, in seconds into the interval; tests read it.
    double barClock() const { return clock_; }

    template <class V>
    void Fields(V& v) {
        UIElementCell::Fields(v);
        v.Field("anchorTransform", anchorTransform);
        v.Field("barValueImage", barValueImage);
        v.Field("collectAnimation", collectAnimation);
        v.Field("progressBarCanvasGroup", progressBarCanvasGroup);
    }

protected:
    void LateUpdate() override;
    void Teardown() override;

private:
    void ShowState(bool collect);
    void PlayCollectAnimation();
    void OnGeneratorTime(double t);

    engine::rx::CompositeDisposable disposable_;
    engine::Ref<engine::GameObject> currencyPoint_;
    double clock_ = 0;
    bool bound_ = false;
};

}  // namespace plyfold
