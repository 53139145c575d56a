#pragma once

#include <cstdint>

namespace plyfold {

// The saved state of one scratch-ticket kind.
struct ScratchTicketData {
    // Tickets used since the last refresh.
    int32_t scratchedTicketCount = 0;
    // Device time of the last refresh, in seconds since 1970-01-01 UTC.
    double lastRefreshTime = 0;
    // Tickets granted since the last refresh.
    int32_t ticketCount = 0;
    int32_t watchedVideoTicketCount = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("scratchedTicketCount", scratchedTicketCount);
        v.Field("lastRefreshTime", lastRefreshTime);
        v.Field("ticketCount", ticketCount);
        v.Field("watchedVideoTicketCount", watchedVideoTicketCount);
    }
};

}  // namespace plyfold
