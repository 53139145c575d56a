#include "screens/ScreenComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "screens/GachaVisualController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/GraphicSwitch.h"
#include "ui/TweenAnimation.h"
#include "screens/CoinGeneratorCell.h"
#include "screens/CoinGeneratorCellContainer.h"
#include "screens/HabitatCoinGeneratorPanel.h"
#include "screens/HeartGeneratorCell.h"
#include "screens/HeartGeneratorCellContainer.h"
#include "screens/InGameItemCollectPanel.h"
#include "screens/MainPagePanel.h"
#include "screens/PowerupRewardCollectorCell.h"
#include "screens/PowerupRewardCollectorCellContainer.h"
// Photo mode, the photo studio and the decoration view.
#include "modes/AnimalSelectedPanel.h"
#include "modes/CameraCapture.h"
#include "modes/CameraControlPanel.h"
#include "modes/DecoControlPanel.h"
#include "modes/DecorationView.h"
#include "modes/PhotoStudioManager.h"
#include "modes/PhotographyMode.h"
#include "modes/PhotographyView.h"
#include "modes/SelectDecoPanel.h"

namespace plyfold {

void ScreenComponentTypes::Register() {
    engine::ComponentTypes::Register<MainPagePanel>("plyfold.MainPagePanel");
    engine::ComponentTypes::Register<GachaVisualController>("plyfold.GachaVisualController");
    // The world markers.
    engine::ComponentTypes::Register<CoinGeneratorCell>("plyfold.CoinGeneratorCell");
    engine::ComponentTypes::Register<CoinGeneratorCellContainer>("plyfold.CoinGeneratorCellContainer");
    engine::ComponentTypes::Register<HabitatCoinGeneratorPanel>("plyfold.HabitatCoinGeneratorPanel");
    engine::ComponentTypes::Register<HeartGeneratorCell>("plyfold.HeartGeneratorCell");
    engine::ComponentTypes::Register<HeartGeneratorCellContainer>("plyfold.HeartGeneratorCellContainer");
    engine::ComponentTypes::Register<InGameItemCollectPanel>("plyfold.InGameItemCollectPanel");
    engine::ComponentTypes::Register<PowerupRewardCollectorCell>("plyfold.PowerupRewardCollectorCell");
    engine::ComponentTypes::Register<PowerupRewardCollectorCellContainer>("plyfold.PowerupRewardCollectorCellContainer");
    // Photo mode, the photo studio and the decoration view.
    engine::ComponentTypes::Register<PhotographyView>("plyfold.PhotographyView");
    engine::ComponentTypes::Register<CameraControlPanel>("plyfold.CameraControlPanel");
    engine::ComponentTypes::Register<CameraCapture>("plyfold.CameraCapture");
    engine::ComponentTypes::Register<PhotographyMode>("plyfold.PhotographyMode");
    engine::ComponentTypes::Register<PhotoStudioManager>("plyfold.PhotoStudioManager");
    engine::ComponentTypes::Register<AnimalSelectedPanel>("plyfold.AnimalSelectedPanel");
    engine::ComponentTypes::Register<DecoControlPanel>("plyfold.DecoControlPanel");
    engine::ComponentTypes::Register<DecorationView>("plyfold.DecorationView");
    engine::ComponentTypes::Register<SelectDecoPanel>("plyfold.SelectDecoPanel");
}

}  // namespace plyfold
