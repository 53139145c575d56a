#pragma once

#include "engine/core/Exception.h"

namespace plyfold {

// A run of rows of a table view: the first row and how many.
struct RowRange {
    int first = 0;
    int count = 0;

    // The last row; an empty range has none (throws).
    int Last() const {
        if (count == 0) throw engine::InvalidOperationException("Empty range has no to()");
        return first + count - 1;
    }
    bool Contains(int row) const { return row >= first && row < first + count; }
    friend bool operator==(const RowRange&, const RowRange&) = default;
};

}  // namespace plyfold
