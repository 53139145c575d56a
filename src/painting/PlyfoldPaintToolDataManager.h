#pragma once

#include "foundation/Singleton.h"
#include "painting/CollectablePaintToolDataCollection.h"

#include <string>

namespace plyfold {

// The collectable paint tools the player owns.
// Stub: the full version adds the tool lists of the painting panel and the tool rewards.
class PlyfoldPaintToolDataManager : public Singleton<PlyfoldPaintToolDataManager> {
public:
    // The save section, read through the save manager at every access.
    static CollectablePaintToolDataCollection& paintToolDataCollection();

    // Creates the tool's record when missing and makes it available; does not save.
    void AddPaintTool(const std::string& paintToolId);
};

}  // namespace plyfold
