#pragma once

#include "engine/core/OrderedMap.h"

#include <memory>
#include <string>

namespace plyfold {

// A table's records by stored name, in the order the table asset stores them.
template <class T>
using ConfigRecordMap = engine::OrderedMap<std::string, std::shared_ptr<T>>;

}  // namespace plyfold
