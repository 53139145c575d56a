/*
 * Fills the engine's component registry with the start-up, view and panel types, pairing each C++
 * class with the name scene files use for it. The class is a template argument and the name a
 * separate string, which the compiler cannot compare, so the two have to be kept in step by hand.
 * Nothing is stored here: the entries go to ComponentTypes, and have to be there before a scene
 * that names them is read.
 */
#include "app/AppComponentTypes.h"

#include "app/AppController.h"
#include "app/AppInitialization.h"
#include "app/GameQualityLevelListener.h"
#include "app/GameInitialization.h"
#include "app/LoadingScene.h"
#include "app/SafeAreaAdjuster.h"
#include "app/SafeAreaUISizeAdjuster.h"
#include "app/TestGameController.h"
#include "app/UILoadingBar.h"
#include "engine/assets/ComponentTypes.h"
#include "screens/BGView.h"
#include "screens/GameView.h"
#include "screens/MainView.h"
#include "screens/MiniMapView.h"
#include "screens/PopupView.h"
#include "screens/VisualEffectView.h"
#include "screens/AdRewardPopupPanel.h"
#include "screens/SettingViewPanel.h"
#include "screens/FlyingCurrencyEffectPanel.h"
#include "screens/RewardPopupPanel.h"
#include "screens/TOSPopupPanel.h"
#include "screens/ToastNotificationPanel.h"
#include "screens/ToastView.h"
#include "services/AppAnalyticsIntegration.h"
#include "screens/HabitatPanel.h"
#include "tutorial/TutorialView.h"
#include "ui/BuildInfoText.h"
#include "ui/DimViewPanel.h"
#include "ui/GraphicSwitch.h"
#include "ui/TitleView.h"
#include "ui/UiToolkitTypes.h"
#include "ui/ViewManager.h"
#include "ui/ViewPanel.h"
#include "ui/ViewPanelVisibilityListener.h"

namespace plyfold {

// A new component needs its header included above and a line here. Forgetting the line still
// compiles; the gap shows only when a scene asks for that name.
void AppComponentTypes::Register() {
    using engine::ComponentTypes;
    // Scenes refer to the string and not to the class. Renaming the class in C++ leaves stored
    // scenes readable while the string stays the same, but a changed string no longer matches
    // scenes that hold the old one.
    ComponentTypes::Register<AppInitialization>("plyfold.AppInitialization");
    ComponentTypes::Register<GameQualityLevelListener>("plyfold.GameQualityLevelListener");
    ComponentTypes::Register<AppController>("plyfold.AppController");
    ComponentTypes::Register<GameInitialization>("plyfold.GameInitialization");
    ComponentTypes::Register<TestGameController>("plyfold.TestGameController");
    ComponentTypes::Register<LoadingScene>("plyfold.LoadingScene");
    ComponentTypes::Register<UILoadingBar>("plyfold.UILoadingBar");
    ComponentTypes::Register<SafeAreaAdjuster>("plyfold.SafeAreaAdjuster");
    ComponentTypes::Register<SafeAreaUISizeAdjuster>("plyfold.SafeAreaUISizeAdjuster");
    ComponentTypes::Register<AppAnalyticsIntegration>("plyfold.AppAnalyticsIntegration");
    ComponentTypes::Register<ViewManager>("plyfold.ViewManager");
    ComponentTypes::Register<ViewPanel>("plyfold.ViewPanel");
    ComponentTypes::Register<DimViewPanel>("plyfold.DimViewPanel");
    ComponentTypes::Register<HabitatPanel>("plyfold.HabitatPanel");
    ComponentTypes::Register<ViewPanelVisibilityListener>("plyfold.ViewPanelVisibilityListener");
    ComponentTypes::Register<BuildInfoText>("plyfold.BuildInfoText");
    ComponentTypes::Register<TutorialView>("plyfold.TutorialView");
    ComponentTypes::Register<GraphicSwitch>("plyfold.GraphicSwitch");
    ComponentTypes::Register<TitleView>("plyfold.TitleView");
    // The toolkit's types are registered by a function of their own, so this list is not the full
    // set of names that this call makes known.
    UiToolkitTypes::Register();
    ComponentTypes::Register<PopupView>("plyfold.PopupView");
    ComponentTypes::Register<MainView>("plyfold.MainView");
    ComponentTypes::Register<GameView>("plyfold.GameView");
    ComponentTypes::Register<MiniMapView>("plyfold.MiniMapView");
    ComponentTypes::Register<BGView>("plyfold.BGView");
    ComponentTypes::Register<VisualEffectView>("plyfold.VisualEffectView");
    ComponentTypes::Register<FlyingCurrencyEffectPanel>("plyfold.FlyingCurrencyEffectPanel");
    ComponentTypes::Register<RewardPopupPanel>("plyfold.RewardPopupPanel");
    ComponentTypes::Register<AdRewardPopupPanel>("plyfold.AdRewardPopupPanel");
    ComponentTypes::Register<SettingViewPanel>("plyfold.SettingViewPanel");
    ComponentTypes::Register<TOSPopupPanel>("plyfold.TOSPopupPanel");
    ComponentTypes::Register<ToastView>("plyfold.ToastView");
    // No include above carries this class's name; its declaration arrives through one of the other
    // headers, so removing an include that seems unneeded can break this line.
    ComponentTypes::Register<ToastMessagePanel>("plyfold.ToastMessagePanel");
    ComponentTypes::Register<ToastNotificationPanel>("plyfold.ToastNotificationPanel");
}

}  // namespace plyfold
