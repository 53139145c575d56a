#pragma once

namespace plyfold {

// Makes the components of the animals' behaviour, locomotion, clips, interactables and scene
// movers known to scene files and object templates.
class AnimalBehaviourTypes {
public:
    static void Register();
};

}  // namespace plyfold
