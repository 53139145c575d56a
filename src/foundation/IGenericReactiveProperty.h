#pragma once

#include <any>

namespace plyfold {

// A reactive value read by code that does not know its type (the save-record JSON writer).
class IGenericReactiveProperty {
public:
    virtual ~IGenericReactiveProperty() = default;
    // The current value; an empty std::any for a null pointer value.
    virtual std::any GetGenericValue() const = 0;

protected:
    IGenericReactiveProperty() = default;
    IGenericReactiveProperty(const IGenericReactiveProperty&) = default;
    IGenericReactiveProperty& operator=(const IGenericReactiveProperty&) = default;
};

}  // namespace plyfold
