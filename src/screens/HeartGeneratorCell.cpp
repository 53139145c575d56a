/*
 * Binds a heart record to its cell: payout text once, collect button by readiness.
 */
#include "screens/HeartGeneratorCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "world/HeartCollectVisualData.h"

namespace plyfold {

void HeartGeneratorCell::Bind(engine::rx::CompositeDisposable& disposable) {
    auto heart = std::dynamic_pointer_cast<HeartCollectVisualData>(itemVisualData);
    if (!heart) return;
    SetText(heart->displayValue, 0);
    // The caller's group ends this subscription when the cell is rebound, collected or torn down.
    disposable.Add(heart->ready.Subscribe([this](bool ready) {
        if (!buttons.empty() && buttons[0]) buttons[0]->gameObject()->SetActive(ready);
        if (ready) SetSwitch(1, 0);
    }));
}

}  // namespace plyfold
