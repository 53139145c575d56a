#pragma once

#include "engine/scene/Component.h"

namespace plyfold {

// Marks a section header of the ticket table; the data source fills the header's element cell.
class ScratchTicketGroupCell : public engine::Component {
public:
    template <class V>
    void Fields(V&) {}
};

}  // namespace plyfold
