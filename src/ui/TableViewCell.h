#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plyfold {

// Base of every cell of a table view. A cell that leaves the view waits among the idle cells
// of its reuse id until a row asks for that id again; a cell without one is destroyed.
class TableViewCell : public engine::Component {
public:
    std::string reuseId = "default";

    template <class V>
    void Fields(V& v) {
        v.Field("reuseId", reuseId);
    }

private:
    friend class TableViewBase;
    // Waiting among the idle cells of its view.
    bool idle_ = false;
};

}  // namespace plyfold
