/*
 * Binds the string names of the HUD's components to their C++ classes, so that a component named
 * in a scene file can be matched to a type. The work is one static function that makes a straight
 * run of engine::ComponentTypes::Register calls, with no branch, no return value and no state of
 * its own. The class is given as the template argument and the name as a literal, and nothing but
 * the text of the line ties the two together. Adding a component therefore takes two edits here:
 * its header among the includes and its line in Register.
 */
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
#include "modes/AdjustUIControl.h"
#include "modes/AdjustUIControlCircle.h"
#include "modes/AnimalCustomizationPanel.h"
#include "modes/AnimalCustomizationStickerControl.h"
#include "modes/CleaningPanel.h"
#include "modes/PaintToolBox.h"
#include "modes/PaintToolBoxTab.h"
#include "modes/PlyfoldCleaningMode.h"
#include "modes/PlyfoldScratchTicketMode.h"
#include "painting/PlyfoldPainter.h"
#include "screens/ScratchTicketCell.h"
#include "screens/ScratchTicketCellSource.h"
#include "screens/ScratchTicketGroupCell.h"
#include "screens/ScratchTicketPanel.h"
#include "screens/ScratchTicketTablePanel.h"
#include "screens/ScratchTicketView.h"
// The feature pages of the popup layer.
#include "screens/AchievementPopupPanel.h"
#include "screens/AnimalLevelBonusPopupPanel.h"
#include "screens/AnimalSpawnedPopupPanel.h"
#include "screens/CollectionDetailPopupPanel.h"
#include "screens/CollectionPanel.h"
#include "screens/CreatureDetailPopupPanel.h"
#include "screens/CreaturePanel.h"
#include "screens/DailyRewardPopupPanel.h"
#include "screens/ExplorationAreaTableCell.h"
#include "screens/ExplorationDetailPanel.h"
#include "screens/ExplorationPanel.h"
#include "screens/PlyfoldSelectList.h"
#include "screens/GachaInfoPanel.h"
#include "screens/GachaPanel.h"
#include "screens/HabitatDetailPopupPanel.h"
#include "screens/OfflineRewardPopupPanel.h"
#include "screens/QuestPopupPanel.h"
#include "screens/ShopPackagePopupPanel.h"
#include "screens/ShopPanel.h"
#include "screens/ShopPackageCell.h"
#include "screens/ShopPackageCellSource.h"
// Photo mode, the photo studio and the decoration view.
#include "modes/AnimalSelectedPanel.h"
#include "modes/CameraCapture.h"
#include "modes/CameraControlPanel.h"
#include "modes/DecoControlPanel.h"
#include "modes/DecorationView.h"
#include "modes/PhotoStudioManager.h"
#include "modes/StudioPortrait.h"
#include "modes/DecorationController.h"
#include "modes/PhotographyMode.h"
#include "modes/PhotographyView.h"
#include "modes/SelectDecoPanel.h"
#include "services/AdButtonControl.h"
#include "screens/CostButtonHelper.h"
#include "modes/CleaningModeSFX.h"
#include "modes/PlyfoldScratchTicketModeSFX.h"

namespace plyfold {

// A name can be resolved only once its line has run, so this call belongs before the first scene
// load that uses one of these names. It takes nothing, reports nothing and tests for no earlier
// call.
void ScreenComponentTypes::Register() {
    // The name is a plain literal and does not follow the class. Renaming MainPagePanel in C++
    // while leaving the string alone keeps existing scene files valid; changing the string cuts
    // off every scene file that still holds the old one.
    engine::ComponentTypes::Register<MainPagePanel>("plyfold.MainPagePanel");
    // The part before the dot repeats the C++ namespace in lower case, and the part after it
    // repeats the class name exactly, including its capitals.
    engine::ComponentTypes::Register<GachaVisualController>("plyfold.GachaVisualController");
    // The world markers.
    engine::ComponentTypes::Register<CoinGeneratorCell>("plyfold.CoinGeneratorCell");
    // A cell and its container are two classes and need two names. Registering
    // CoinGeneratorCellContainer does nothing for CoinGeneratorCell, and the same holds for the
    // heart and power-up pairs below.
    engine::ComponentTypes::Register<CoinGeneratorCellContainer>("plyfold.CoinGeneratorCellContainer");
    engine::ComponentTypes::Register<HabitatCoinGeneratorPanel>("plyfold.HabitatCoinGeneratorPanel");
    engine::ComponentTypes::Register<HeartGeneratorCell>("plyfold.HeartGeneratorCell");
    engine::ComponentTypes::Register<HeartGeneratorCellContainer>("plyfold.HeartGeneratorCellContainer");
    engine::ComponentTypes::Register<InGameItemCollectPanel>("plyfold.InGameItemCollectPanel");
    engine::ComponentTypes::Register<PowerupRewardCollectorCell>("plyfold.PowerupRewardCollectorCell");
    engine::ComponentTypes::Register<PowerupRewardCollectorCellContainer>("plyfold.PowerupRewardCollectorCellContainer");
    // Customisation and cleaning.
    engine::ComponentTypes::Register<AnimalCustomizationPanel>("plyfold.AnimalCustomizationPanel");
    // The header's folder is no part of the name. This class comes from modes/ and
    // CoinGeneratorCell from screens/, yet both names are just the prefix and the class, so moving
    // a header to another folder needs a new include path and no new name.
    engine::ComponentTypes::Register<AnimalCustomizationStickerControl>("plyfold.AnimalCustomizationStickerControl");
    engine::ComponentTypes::Register<PaintToolBox>("plyfold.PaintToolBox");
    engine::ComponentTypes::Register<PaintToolBoxTab>("plyfold.PaintToolBoxTab");
    engine::ComponentTypes::Register<AdjustUIControl>("plyfold.AdjustUIControl");
    // This name starts with the whole of the one before it. A text replacement of
    // plyfold.AdjustUIControl would change this line too, so edit such pairs by the full quoted
    // string. ScratchTicketCell with ScratchTicketCellSource is another such pair.
    engine::ComponentTypes::Register<AdjustUIControlCircle>("plyfold.AdjustUIControlCircle");
    engine::ComponentTypes::Register<CleaningPanel>("plyfold.CleaningPanel");
    // The word appears twice on purpose of the naming rule: first as the lower-case namespace,
    // then as the start of the class name PlyfoldCleaningMode. Neither half may be dropped from
    // the string.
    engine::ComponentTypes::Register<PlyfoldCleaningMode>("plyfold.PlyfoldCleaningMode");
    // The scratch-ticket pages.
    engine::ComponentTypes::Register<ScratchTicketPanel>("plyfold.ScratchTicketPanel");
    engine::ComponentTypes::Register<ScratchTicketTablePanel>("plyfold.ScratchTicketTablePanel");
    engine::ComponentTypes::Register<ScratchTicketCellSource>("plyfold.ScratchTicketCellSource");
    engine::ComponentTypes::Register<ScratchTicketCell>("plyfold.ScratchTicketCell");
    engine::ComponentTypes::Register<ScratchTicketGroupCell>("plyfold.ScratchTicketGroupCell");
    engine::ComponentTypes::Register<ScratchTicketView>("plyfold.ScratchTicketView");
    // The feature pages of the popup layer.
    engine::ComponentTypes::Register<AchievementPopupPanel>("plyfold.AchievementPopupPanel");
    // The compiler does not compare the two halves of a line. A copied line in which only the type
    // or only the string was changed still builds, and then ties a name to the wrong class, so
    // check both when adding a page.
    engine::ComponentTypes::Register<AnimalLevelBonusPopupPanel>("plyfold.AnimalLevelBonusPopupPanel");
    engine::ComponentTypes::Register<AnimalSpawnedPopupPanel>("plyfold.AnimalSpawnedPopupPanel");
    engine::ComponentTypes::Register<CollectionDetailPopupPanel>("plyfold.CollectionDetailPopupPanel");
    engine::ComponentTypes::Register<CollectionPanel>("plyfold.CollectionPanel");
    engine::ComponentTypes::Register<CreatureDetailPopupPanel>("plyfold.CreatureDetailPopupPanel");
    engine::ComponentTypes::Register<CreaturePanel>("plyfold.CreaturePanel");
    engine::ComponentTypes::Register<DailyRewardPopupPanel>("plyfold.DailyRewardPopupPanel");
    engine::ComponentTypes::Register<ExplorationDetailPanel>("plyfold.ExplorationDetailPanel");
    engine::ComponentTypes::Register<ExplorationPanel>("plyfold.ExplorationPanel");
    // No call in this function uses the result of another, so the order of the lines, like the
    // grouping under the comments, serves the reader only.
    engine::ComponentTypes::Register<ExplorationAreaTableCell>("plyfold.ExplorationAreaTableCell");
    engine::ComponentTypes::Register<PlyfoldSelectList>("plyfold.PlyfoldSelectList");
    engine::ComponentTypes::Register<GachaInfoPanel>("plyfold.GachaInfoPanel");
    engine::ComponentTypes::Register<GachaPanel>("plyfold.GachaPanel");
    engine::ComponentTypes::Register<HabitatDetailPopupPanel>("plyfold.HabitatDetailPopupPanel");
    engine::ComponentTypes::Register<OfflineRewardPopupPanel>("plyfold.OfflineRewardPopupPanel");
    engine::ComponentTypes::Register<QuestPopupPanel>("plyfold.QuestPopupPanel");
    engine::ComponentTypes::Register<ShopPackagePopupPanel>("plyfold.ShopPackagePopupPanel");
    engine::ComponentTypes::Register<ShopPanel>("plyfold.ShopPanel");
    engine::ComponentTypes::Register<ShopPackageCell>("plyfold.ShopPackageCell");
    // Three classes here share the ShopPackage stem: the popup page, the cell and the cell source.
    // Each has its own line, because a name stands for exactly the one type in its template
    // argument.
    engine::ComponentTypes::Register<ShopPackageCellSource>("plyfold.ShopPackageCellSource");
    // Photo mode, the photo studio and the decoration view.
    engine::ComponentTypes::Register<PhotographyView>("plyfold.PhotographyView");
    engine::ComponentTypes::Register<CameraControlPanel>("plyfold.CameraControlPanel");
    engine::ComponentTypes::Register<CameraCapture>("plyfold.CameraCapture");
    engine::ComponentTypes::Register<PhotographyMode>("plyfold.PhotographyMode");
    engine::ComponentTypes::Register<PhotoStudioManager>("plyfold.PhotoStudioManager");
    engine::ComponentTypes::Register<StudioPortrait>("plyfold.StudioPortrait");
    engine::ComponentTypes::Register<AnimalSelectedPanel>("plyfold.AnimalSelectedPanel");
    engine::ComponentTypes::Register<DecoControlPanel>("plyfold.DecoControlPanel");
    engine::ComponentTypes::Register<DecorationView>("plyfold.DecorationView");
    engine::ComponentTypes::Register<SelectDecoPanel>("plyfold.SelectDecoPanel");
    // Buttons priced in rewarded videos.
    engine::ComponentTypes::Register<AdButtonControl>("plyfold.AdButtonControl");
    // The price buttons of the shop, gacha, exploration and advert pages.
    engine::ComponentTypes::Register<CostButtonHelper>("plyfold.CostButtonHelper");
    // The scratch-ticket play, with its painter and ticket model from the scene.
    engine::ComponentTypes::Register<PlyfoldScratchTicketMode>("plyfold.PlyfoldScratchTicketMode");
    // Decoration mode, with the painter of its close-up view from the scene.
    engine::ComponentTypes::Register<DecorationController>("plyfold.DecorationController");
    // The cleaning and scratch-ticket plays' sound players.
    engine::ComponentTypes::Register<CleaningModeSFX>("plyfold.CleaningModeSFX");
    // As with the cells, the sound player is registered apart from the play it belongs to:
    // PlyfoldScratchTicketMode and PlyfoldScratchTicketModeSFX are separate types, and the longer
    // name contains the shorter.
    engine::ComponentTypes::Register<PlyfoldScratchTicketModeSFX>("plyfold.PlyfoldScratchTicketModeSFX");
}

}  // namespace plyfold
