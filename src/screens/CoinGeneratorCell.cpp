/*
 * Binds a marker to one habitat generator and shows its income, its progress and whether payouts
 * wait. Initialize fetches the generator and its collect point from the container, then subscribes
 * to the generator's streams. The time stream corrects a local clock that LateUpdate advances and
 * draws as the bar. The subscriptions share one disposable, emptied on every new Initialize and on
 * Teardown. The marker follows its habitat on screen through calls to UpdatePosition.
 */
#include "screens/CoinGeneratorCell.h"

#include "camera/SelectionControl.h"
#include "economy/AttrBigInt.h"
#include "engine/core/Time.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/NumberUtil.h"
#include "screens/CoinGeneratorCellContainer.h"
#include "ui/TweenAnimation.h"
#include "world/HabitatCurrencyGenerator.h"

#include <cmath>

namespace plyfold {

engine::Transform* CoinGeneratorCell::currencyPoint() const {
    // Resolved anew on each call through a Ref, so a point destroyed along with its island reads
    // as null.
    engine::GameObject* go = currencyPoint_.get();
    return go ? &go->transform() : nullptr;
}

void CoinGeneratorCell::Initialize(UICellContainer* container, int index) {
    // A reload sets every cell up again; the old generator's streams must not reach this cell.
    disposable_.Clear();
    // Cleared before the early return below, so a cell without a generator stays idle in
    // LateUpdate.
    bound_ = false;
    UIElementCell::Initialize(container, index);
    auto* coins = dynamic_cast<CoinGeneratorCellContainer*>(container);
    engine::Transform* point = coins ? coins->GetCurrencyPoint(index) : nullptr;
    currencyPoint_ = point ? point->gameObject() : nullptr;
    targetHabitat = coins ? coins->GetPlyfoldHabitat(index) : nullptr;
    if (!targetHabitat) return;

    // The income callback is stored in a stream of the generator itself; a shared pointer there
    // would keep the generator alive through its own subscription.
    std::weak_ptr<HabitatCurrencyGenerator> weak = targetHabitat;
    HabitatCurrencyGenerator& habitat = *targetHabitat;
    bool autoCollect = habitat.AutoCollect();
    // The bar shows for a generator that collects by itself or can still generate; otherwise the
    // collect button does.
    ShowState(!(autoCollect || habitat.CanGenerateCurrency()));
    if (engine::CanvasGroup* group = progressBarCanvasGroup.get()) group->set_alpha(autoCollect ? 0.5f : 1.0f);

    clock_ = habitat.time.Value();
    disposable_.Add(habitat.time.Subscribe([this](double t) { OnGeneratorTime(t); }));
    // The collection stream tells its count at once; only changes move the marker.
    disposable_.Add(habitat.CurrencyPendingCollectList.ObserveCountChanged().Subscribe([this](std::size_t n) {
        ShowState(n != 0);
        PlayCollectAnimation();
    }));
    auto showIncome = [this, weak] {
        if (auto h = weak.lock()) SetText(NumberUtil::ToFriendlyString(h->finalIncome()), 0);
    };
    // Shown once by hand, since the income attribute may be absent and then sends no updates.
    showIncome();
    if (const auto& income = habitat.AttrFinalIncome()) disposable_.Add(income->Subscribe([showIncome](engine::rx::Unit) { showIncome(); }));
    bound_ = true;
}

void CoinGeneratorCell::OnGeneratorTime(double t) {
    double interval = targetHabitat ? targetHabitat->interval() : 0;
    // A step that lands a little behind the local clock is the clock running ahead between steps:
    // it stays; a real jump (a wrap, a load) is followed.
    bool far = interval > 0 && std::abs(t - clock_) / interval > 0.1;
    // A step ahead of the clock is taken at once. With a 10 s interval, a clock at 4.3 ignores a
    // step to 4.2 (0.01 of the interval), while a clock at 9.9 follows a wrap to 0.1 (0.98).
    // Without a positive interval the clock does not move back.
    if (clock_ < t || far) clock_ = t;
}

void CoinGeneratorCell::LateUpdate() {
    if (!bound_ || !targetHabitat) return;
    // The clock may pass the interval before the next step arrives; the clamp below then holds the
    // bar at full.
    clock_ += engine::Time::deltaTime();
    double interval = targetHabitat->interval();
    if (engine::Image* bar = barValueImage.get())
        bar->set_fillAmount(interval > 0 ? static_cast<float>(std::clamp(clock_ / interval, 0.0, 1.0)) : 0.0f);
}

void CoinGeneratorCell::ShowState(bool collect) { SetSwitch(collect ? kShowCollect : kShowBar, 0); }

void CoinGeneratorCell::PlayCollectAnimation() {
    TweenAnimation* animation = collectAnimation.get();
    if (!animation) return;
    animation->gameObject()->SetActive(true);
    animation->DORestart();
    engine::Ref<TweenAnimation> ref = animation;
    // The object is hidden again after the animation's length in real time. The Ref covers an
    // animation destroyed before the timer fires.
    disposable_.Add(engine::rx::Timer(animation->duration(), engine::rx::FrameTime::Unscaled).Subscribe([ref](std::int64_t) {
        if (TweenAnimation* a = ref.get()) a->gameObject()->SetActive(false);
    }));
}

void CoinGeneratorCell::UpdatePosition() {
    if (!initialized()) return;
    engine::Transform* point = currencyPoint();
    engine::RectTransform* anchor = anchorTransform.get();
    if (!point || !anchor ) return;
    SelectionControl* selection = SelectionControl::Instance();
    if (!selection) return;
    glm::vec3 screen = selection->WorldToScreenPoint(point->position());
    // Depth is dropped: the marker takes the screen x and y and stays at z 0.
    anchor->transform().set_position({screen.x, screen.y, 0});
}

void CoinGeneratorCell::OnCellButtonClicked(int buttonIndex) { UIElementCell::OnCellButtonClicked(buttonIndex); }

void CoinGeneratorCell::Teardown() {
    // The callbacks capture this cell, so they are cut before the base class tears it down.
    disposable_.Clear();
    UIElementCell::Teardown();
}

}  // namespace plyfold
