#pragma once

#include <string>

namespace plyfold {

// The save record's memory of its cloud link.
struct CloudSaveData {
    // The local save has been pushed to or pulled from the cloud.
    bool isLinkedToCloud = false;
    // The linked cloud save's id, a GUID text made on the first push; empty until linked.
    std::string cloudSaveID;
    // The cloud copy's modification time at the last push or pull, in seconds since 1970-01-01.
    double cloudSaveTime = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("isLinkedToCloud", isLinkedToCloud);
        v.Field("cloudSaveID", cloudSaveID);
        v.Field("cloudSaveTime", cloudSaveTime);
    }
};

}  // namespace plyfold
