#pragma once

#include "engine/core/OrderedMap.h"

#include <string>

namespace plyfold {

// What a deep link says: "plyfold://shop:8080/offers/today?id=7&from=mail" gives the authority
// "shop:8080", the path "/offers/today" and the queries id = 7 and from = mail (decoded, one
// entry per key, the last value of a repeated key).
struct DeepLinkEventArgs {
    std::string Authority;
    std::string Path;
    engine::OrderedMap<std::string, std::string> Queries;
};

}  // namespace plyfold
