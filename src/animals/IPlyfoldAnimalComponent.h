#pragma once

namespace plyfold {

// A per-animal component on an animal's root object. The animal entity calls Initialize on each
// of them, in component order, every time it is set up with a record, also after a pooled object
// is taken again, so that nothing of the object's previous animal stays behind.
class IPlyfoldAnimalComponent {
public:
    virtual ~IPlyfoldAnimalComponent() = default;
    virtual void Initialize() = 0;
};

}  // namespace plyfold
