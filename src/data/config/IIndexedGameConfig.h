#pragma once

#include <cstdint>

namespace plyfold {

// A configuration record with an ordering number: quests are ordered by it, event missions
// within their pass.
class IIndexedGameConfig {
public:
    virtual ~IIndexedGameConfig() = default;
    virtual int32_t Index() const = 0;
};

}  // namespace plyfold
