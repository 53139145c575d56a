#pragma once

namespace plyfold {

// The progress of a cleaning run when the record was made: 0 at its start, 1 once half of the
// initial dirty pixels are clean, up to about 2 when everything is wiped.
struct CleaningResult {
    float progress = 0.0f;
};

}  // namespace plyfold
