#pragma once

#include "economy/AttributeSet.h"
#include "world/ISimulationEntity.h"

namespace plyfold {

// A simulation entity whose numbers are attributes, so effects reach it. Subclasses fill the set
// with every key in their constructor: the effects in force are routed to the set only at the
// moment the entity joins the simulation.
class BaseSimulationEntity : public ISimulationEntity {
public:
    AttributeSet attributes;
};

}  // namespace plyfold
