#pragma once

namespace plyfold {

// Something that finishes setting itself up once its stored fields are filled: a configuration
// record runs it when its table builds the record map.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace plyfold
