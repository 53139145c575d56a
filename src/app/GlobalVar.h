#pragma once

#include <string>

namespace plyfold {

// Names and numbers many subsystems share: the object layers by name, masks built from them, and
// the rewarded-advert placement names.
class GlobalVar {
public:
    // Layer indices, looked up in the engine's layer table at every read (never cached, so a
    // changed table is seen at once); -1 for a name the table lacks.
    struct Layers {
        static int GroundLayer();
        static int FacilityLayer();
        static int AnimalLayer();
        static int DecoLayer();
        static int PowerupLayer();
        static int PaintableLayer();
        static int SeaLayer();
        static int UILayer();
        static int DoodadLayer();
        static int ObstacleLayer();
        static int AlwaysOnTopLayer();
        // The layer no camera draws (level-of-detail switching hides objects with it).
        static constexpr int NotRenderingLayer = 31;
    };

    // Masks of one layer each: 1 shifted left by the layer index taken modulo 32, so a missing
    // layer (-1) gives the bit of layer 31.
    struct LayerMasks {
        static int GroundLayerMasks();
        static int FacilityLayerMasks();
        static int AnimalLayerMasks();
        static int DecoLayerMasks();
        static int PowerupLayerMasks();
        static int DoodadLayerMasks();
        static int PaintableLayerMasks();
        static int SeaLayerMasks();
        static int UILayerMasks();
        static int ObstacleLayerMasks();
        // What a world tap may select: Facility, Animal, Deco, Powerup and Doodad.
        static int SelectableLayerMask();

        // The layer is one of the five selectable layers.
        static bool IsSelectable(int layer);
        static bool IsGround(int layer);

        static int MaskOf(int layer);
    };

    // The placements under which the rewarded-advert service loads, shows and reports adverts.
    struct AdPlacementId {
        static inline const std::string Test = "test";
        static inline const std::string Offline = "offline";
        static inline const std::string ExplorationBonus = "explorationBonus";
        static inline const std::string ExplorationSpeedUp = "explorationSpeedUp";
        static inline const std::string FreeGacha = "freeGacha";
        static inline const std::string PaperCraneBonus = "paperCraneBonus";
        static inline const std::string SeaMonsterBonus = "seaMonsterBonus";
        static inline const std::string FreeGems = "freeGems";
        static inline const std::string ScratchTicketSlot = "scratchTicketSlot";
        static inline const std::string ScratchTicketNew = "scratchTicketNew";
        static inline const std::string CoinToken = "CoinToken";
        static inline const std::string PlyfoldToken = "PlyfoldToken";
        static inline const std::string RefreshEvent = "RefreshEvent";
    };
};

}  // namespace plyfold
