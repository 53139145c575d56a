#pragma once

namespace plyfold {

// What the configuration manager can ask of any of its tables.
class LazyGameConfigBase {
public:
    virtual ~LazyGameConfigBase() = default;
    virtual void Validate() {}
    virtual void Preload() {}
};

}  // namespace plyfold
