#pragma once

#include <string>

namespace plyfold {

// The reuse id of a cell object that an element container with a data source recycles; cells
// carry a component that answers it.
class IReusableCell {
public:
    virtual ~IReusableCell() = default;
    virtual std::string GetReusableId() const = 0;
};

}  // namespace plyfold
