#pragma once

#include "economy/config/AttributeEffectOperation.h"
#include "engine/core/BigInteger.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

#include <string>

namespace plyfold {

// What an attribute needs of an effect applied to it. An effect is also a change stream: it
// tells a unit whenever its value changes, so the attributes that carry it recompute.
class IAttributeEffect : public engine::rx::ObservableSource<engine::rx::Unit> {
public:
    ~IAttributeEffect() override = default;

    // Effects with equal tag and operation stack as one group.
    virtual const std::string& Tag() const = 0;
    // The key of the attribute the effect changes.
    virtual const std::string& Attribute() const = 0;
    virtual AttributeEffectOperation Operation() const = 0;
    virtual engine::BigInteger BigIntValue() const = 0;
    virtual double Value() const = 0;
};

}  // namespace plyfold
