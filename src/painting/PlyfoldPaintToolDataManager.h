#pragma once

#include "foundation/Singleton.h"
#include "painting/CollectablePaintToolDataCollection.h"
#include "painting/config/PaintToolConfig.h"
#include "painting/config/PaintToolType.h"

#include <memory>
#include <string>
#include <vector>

namespace plyfold {

// Owner of the collectable paint tools (stickers, paper patterns, equipment): keeps the save
// section in step with the "PaintToolConfig" table and answers the tool box's queries. It never
// saves by itself; the section is written with the game save.
class PlyfoldPaintToolDataManager : public Singleton<PlyfoldPaintToolDataManager> {
public:
    using ToolList = std::vector<std::shared_ptr<CollectablePaintToolData>>;

    // The table record of a saved tool, looked up on every access so that a table loaded later is
    // seen; none when the table lacks it (the lookup logs its missing-key line).
    static const PaintToolConfig* ConfigOf(const CollectablePaintToolData& tool);

    // The save section, read through the save manager at every access.
    static CollectablePaintToolDataCollection& paintToolDataCollection();

    // Gives every configured tool a saved record and makes the free ones available. Records the
    // table cannot resolve now are kept (and skipped by the queries): a missing bundle or a
    // failed table load must not cost the player their collected tools.
    void SingletonInitialize() override;

    // A new record of `id` (available only when the tool is free), stored under `id` in place of
    // any record there; none when the table has no record of `id`.
    std::shared_ptr<CollectablePaintToolData> CreateNewData(const std::string& id);

    // Makes the tool available, creating its record when missing. An id the loaded table does not
    // know changes nothing; while the table cannot be loaded at all, the grant is still recorded so
    // that a reward is never lost.
    void AddPaintTool(const std::string& id);

    // The saved tools whose configuration exists and has `type` (and that are available, when
    // asked), by configured display order; equal orders keep the saved order.
    ToolList GetPaintToolDataForType(PaintToolType type, bool checkAvailability);
    // The same, restricted to equipment worn at the marker `position`.
    ToolList GetEquipmentPaintToolDataForType(PaintToolType type, const std::string& position,
                                              bool checkAvailability);
};

}  // namespace plyfold
