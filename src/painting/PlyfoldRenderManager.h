#pragma once

#include "engine/rx/Subject.h"
#include "foundation/Singleton.h"
#include "painting/PlyfoldRenderDataCollection.h"

#include <memory>
#include <string>

namespace plyfold {

// The appearance records of the animal instances and placed copies, kept in the save. This form
// holds the records and reports changes; painting them onto models belongs to the painting modes.
class PlyfoldRenderManager : public Singleton<PlyfoldRenderManager> {
public:
    // The saved records, read through the save manager at every access.
    static PlyfoldRenderDataCollection& renderDataCollection();

    // Raised with the render id whenever its record is made or changed.
    engine::rx::Subject<std::string> OnRenderDataChanged;

    // Makes the empty, active record of a new instance and stores it under id (replacing any
    // record of that id), then tells OnRenderDataChanged.
    std::shared_ptr<PlyfoldRenderData> AddNewRenderData(const std::string& id);
    // The record of id, or none.
    static std::shared_ptr<PlyfoldRenderData> GetRenderData(const std::string& id);
    // True when id has a record whose `active` flag is set.
    static bool IsActive(const std::string& id);
};

}  // namespace plyfold
