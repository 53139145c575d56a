#pragma once

namespace plyfold {

// The animal entity's components that scene files and templates may name, with the appearance
// setup every spawned animal carries.
class AnimalEntityComponentTypes {
public:
    static void Register();
};

}  // namespace plyfold
