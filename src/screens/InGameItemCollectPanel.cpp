/*
 * Turns cell clicks from two marker containers into the panel's own click streams and hands
 * position updates on to both. Initialize finds the containers and wires them through Relay.
 */
#include "screens/InGameItemCollectPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "screens/HeartGeneratorCellContainer.h"
#include "screens/PowerupRewardCollectorCellContainer.h"

namespace plyfold {

namespace {

// The handler keeps plain references to the panel, container and subject, so its subscription is
// held in the panel's own disposable group.
template <class Container>
void Relay(ViewPanel& panel, Container* container, const char* buttonName,
           engine::rx::Subject<InGameItemCollectPanel::CollectClick>& out) {
    if (!container) return;
    panel.Disposable().Add(container->CellButtonClicked.Subscribe([&panel, container, buttonName, &out](const ButtonUICellContainer::ButtonEventArgs& args) {
        panel.LogUIButtonEvent(buttonName);
        auto* cell = container->template GetCell<InGameItemCollectorCell>(args.cellIndex);
        engine::Image* icon = cell ? cell->GetImage(0) : nullptr;
        // The icon is null when the cell or its image 0 is absent; the click still goes out, so
        // listeners must accept a null object.
        out.OnNext({args.cellIndex, icon ? icon->gameObject() : nullptr});
    }));
}

}  // namespace

void InGameItemCollectPanel::Initialize() {
    ViewPanel::Initialize();
    // An assigned container wins; the child search only fills an empty reference.
    if (!heartCollectorList) heartCollectorList = gameObject()->GetComponentInChildren<HeartGeneratorCellContainer>(true);
    if (!powerupCollectorList) powerupCollectorList = gameObject()->GetComponentInChildren<PowerupRewardCollectorCellContainer>(true);
    Relay(*this, heartCollectorList.get(), "collect_heart", onClickCollectHeart);
    Relay(*this, powerupCollectorList.get(), "collect_powerup", onClickCollectPowerup);
}

void InGameItemCollectPanel::UpdatePosition() {
    if (auto* hearts = heartCollectorList.get()) hearts->UpdatePosition();
    if (auto* powerups = powerupCollectorList.get()) powerups->UpdatePosition();
}

}  // namespace plyfold
