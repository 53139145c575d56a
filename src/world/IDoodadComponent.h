#pragma once

namespace plyfold {

// A part of a doodad that must be made ready again each time the pooled copy is handed out.
class IDoodadComponent {
public:
    virtual ~IDoodadComponent() = default;
    // Called by the spawner on every spawn of the doodad.
    virtual void Setup() = 0;
};

}  // namespace plyfold
