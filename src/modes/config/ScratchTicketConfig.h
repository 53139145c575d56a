/*
 * Holds one scratch ticket's settings as plain data, with Fields pairing each member with its
 * config key for whatever visitor is passed in.
 */
#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <cstdint>
#include <string>

namespace plyfold {

// A kind of daily scratch ticket.
struct ScratchTicketConfig : public StaticGameConfig {
    bool available = false;
    std::string gachaId;  // the GachaConfig whose pulls fill the ticket
    std::string unlockConditionId;
    int32_t pickCount = 0;
    int32_t ticketCount = 0;  // tickets per daily refresh
    int32_t videoPickCount = 0;
    int32_t videoTicketCount = 0;
    std::string group;
    int32_t order = 0;
    std::string icon;
    int32_t colorIndex = 0;
    std::string bg;
    std::string map;
    std::string cover;

    // A member added above takes part only once it has a line here. The key strings belong to the
    // data format, so renaming one cuts it off from existing config data.
    template <class V>
    void Fields(V& v) {
        // The base struct's fields are visited first, ahead of the ticket's own.
        StaticGameConfig::Fields(v);
        v.Field("available", available);
        v.Field("gachaId", gachaId);
        v.Field("unlockConditionId", unlockConditionId);
        v.Field("pickCount", pickCount);
        v.Field("ticketCount", ticketCount);
        v.Field("videoPickCount", videoPickCount);
        v.Field("videoTicketCount", videoTicketCount);
        v.Field("group", group);
        v.Field("order", order);
        v.Field("icon", icon);
        v.Field("colorIndex", colorIndex);
        v.Field("bg", bg);
        v.Field("map", map);
        v.Field("cover", cover);
    }
};

using ScratchTicketConfigAsset = DataAsset<ScratchTicketConfig>;

}  // namespace plyfold
