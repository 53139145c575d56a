#include "animals/AnimalEntityComponentTypes.h"

#include "animals/AutoAjustModelScale.h"
#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "animals/PlyfoldModelBoneCache.h"
#include "engine/assets/ComponentTypes.h"
#include "painting/PlyfoldRenderingSetup.h"

namespace plyfold {

void AnimalEntityComponentTypes::Register() {
    using engine::ComponentTypes;
    ComponentTypes::Register<PlyfoldAnimalEntity>("plyfold.PlyfoldAnimalEntity");
    ComponentTypes::Register<PlyfoldAnimalController>("plyfold.PlyfoldAnimalController");
    ComponentTypes::Register<PlyfoldModelBoneCache>("plyfold.PlyfoldModelBoneCache");
    ComponentTypes::Register<AutoAjustModelScale>("plyfold.AutoAjustModelScale");
    ComponentTypes::Register<PlyfoldRenderingSetup>("plyfold.PlyfoldRenderingSetup");
}

}  // namespace plyfold
