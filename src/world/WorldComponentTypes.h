#pragma once

namespace plyfold {

// The world's components that scene files and templates may name.
class WorldComponentTypes {
public:
    static void Register();
};

}  // namespace plyfold
