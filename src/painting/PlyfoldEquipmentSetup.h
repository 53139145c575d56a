#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "painting/PlyfoldRenderData.h"

#include <memory>
#include <vector>

namespace plyfold {

// Hangs the record's equipment on a model: for each marker name of `equipmentDict`, a copy of
// "Equipments/" + the equipment's template under the marker of that name, rebuilt from scratch
// at every setup.
class PlyfoldEquipmentSetup : public engine::Component {
public:
    static constexpr const char* kEquipmentFolder = "Equipments/";

    // The model's root.
    engine::Ref<engine::GameObject> target;
    std::shared_ptr<PlyfoldRenderData> renderData;
    std::vector<engine::Ref<engine::GameObject>> equips;

    bool visibility() const { return visibility_; }
    void set_visibility(bool visible) { visibility_ = visible; }

    void SetupEquipment();
    // The painter hides equipment while painting.
    void SetEquipmentVisibility(bool visible);

protected:
    void Teardown() override;

private:
    void ClearEquips();
    bool visibility_ = true;
};

}  // namespace plyfold
