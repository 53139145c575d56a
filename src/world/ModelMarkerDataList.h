#pragma once

#include "world/ModelMarkerData.h"

#include <memory>
#include <vector>

namespace plyfold {

// The markers of one kind, in authoring order. The records are shared with the holder's lookup by
// name, so both tables hand out the same record.
struct ModelMarkerDataList {
    std::vector<std::shared_ptr<ModelMarkerData>> list;
};

}  // namespace plyfold
