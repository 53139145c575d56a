#pragma once

#include "animals/PlyfoldAnimalDataCollection.h"
#include "data/CloudSaveData.h"
#include "data/CommonSettingDataCollection.h"
#include "data/GameVersion.h"
#include "data/PlayerDataCollection.h"
#include "economy/AchievementDataCollection.h"
#include "economy/CraftingDataCollection.h"
#include "economy/DailyRewardDataCollection.h"
#include "economy/EventMissionDataCollection.h"
#include "economy/GameTimeDataCollection.h"
#include "economy/OfflineRewardDataCollection.h"
#include "economy/PlyfoldWorldEffectDataCollection.h"
#include "economy/PoweupRewardDataCollection.h"
#include "economy/QuestDataCollection.h"
#include "economy/ResearchDataCollection.h"
#include "economy/ShopDataCollection.h"
#include "economy/UnlockConditionRecordCollection.h"
#include "engine/core/BigInteger.h"
#include "engine/core/OrderedMap.h"
#include "foundation/PlyfoldReactiveProperty.h"
#include "foundation/ReactiveJsonTraits.h"
#include "foundation/ReactiveJsonTraits.h"
#include "modes/DecoDataCollection.h"
#include "modes/ScratchTicketDataCollection.h"
#include "painting/CollectablePaintToolDataCollection.h"
#include "painting/CustomizationDataCollection.h"
#include "painting/PlyfoldRenderDataCollection.h"
#include "services/AttributionEventRecordDataCollection.h"
#include "tutorial/TutorialDataCollection.h"
#include "world/CollectableDataCollection.h"
#include "world/ExplorationDataCollection.h"
#include "world/HabitatDataCollection.h"
#include "world/MaterialBoxDataCollection.h"

#include <memory>
#include <string>

namespace plyfold {

// The one save record: one section per feature, each owned and interpreted by its feature's
// manager. A new record is complete (every section made empty by its own constructor), so a
// member missing from a stored save keeps its new value: a section added in a later version
// starts empty. The save-file JSON settings write and read it; members go in this order under
// these names.
//
// Reach the record through the save manager each time: a cloud pull replaces it whole, so keep no
// reference to a section beyond the life of the main scene.
struct GameSave {
    using CurrencyBalance = PlyfoldReactiveProperty<engine::BigInteger>;

    // Cleared when the start coins are given.
    bool isNewSave = true;
    // The version of the last application that loaded the record.
    GameVersion gameVersion;
    CloudSaveData cloudSaveData;
    PlayerDataCollection playerData;
    // Currency key to its balance (a key is absent until the currency is first used).
    engine::OrderedMap<std::string, std::shared_ptr<CurrencyBalance>> currency;
    HabitatDataCollection habitatData;
    PlyfoldAnimalDataCollection plyfoldAnimalData;
    ResearchDataCollection researchData;
    PoweupRewardDataCollection poweupRewardData;
    GameTimeDataCollection gameTimeData;
    OfflineRewardDataCollection offlineRewardData;
    QuestDataCollection questData;
    AchievementDataCollection achievementData;
    MaterialBoxDataCollection materialBoxData;
    CraftingDataCollection craftingData;
    UnlockConditionRecordCollection unlockConditionRecord;
    ShopDataCollection shopData;
    PlyfoldWorldEffectDataCollection plyfoldWorldEffectData;
    DecoDataCollection decoData;
    TutorialDataCollection tutorialData;
    PlyfoldRenderDataCollection renderDataCollection;
    CommonSettingDataCollection commonSettingData;
    DailyRewardDataCollection dailyRewardData;
    EventMissionDataCollection eventMissionData;
    ExplorationDataCollection explorationData;
    CollectablePaintToolDataCollection collectablePaintToolData;
    CollectableDataCollection collectableData;
    CustomizationDataCollection customizationData;
    ScratchTicketDataCollection scratchTicketData;
    AttributionEventRecordDataCollection attributionEventRecordData;

    template <class V>
    void Fields(V& v) {
        v.Field("isNewSave", isNewSave);
        v.Field("gameVersion", gameVersion);
        v.Field("cloudSaveData", cloudSaveData);
        v.Field("playerData", playerData);
        v.Field("currency", currency);
        v.Field("habitatData", habitatData);
        v.Field("plyfoldAnimalData", plyfoldAnimalData);
        v.Field("researchData", researchData);
        v.Field("poweupRewardData", poweupRewardData);
        v.Field("gameTimeData", gameTimeData);
        v.Field("offlineRewardData", offlineRewardData);
        v.Field("questData", questData);
        v.Field("achievementData", achievementData);
        v.Field("materialBoxData", materialBoxData);
        v.Field("craftingData", craftingData);
        v.Field("unlockConditionRecord", unlockConditionRecord);
        v.Field("shopData", shopData);
        v.Field("plyfoldWorldEffectData", plyfoldWorldEffectData);
        v.Field("decoData", decoData);
        v.Field("tutorialData", tutorialData);
        v.Field("renderDataCollection", renderDataCollection);
        v.Field("commonSettingData", commonSettingData);
        v.Field("dailyRewardData", dailyRewardData);
        v.Field("eventMissionData", eventMissionData);
        v.Field("explorationData", explorationData);
        v.Field("collectablePaintToolData", collectablePaintToolData);
        v.Field("collectableData", collectableData);
        v.Field("customizationData", customizationData);
        v.Field("scratchTicketData", scratchTicketData);
        v.Field("adjustEventRecordData", attributionEventRecordData);
    }
};

}  // namespace plyfold
