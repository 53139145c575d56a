#pragma once

namespace plyfold {

// Makes the game's own types known to the engine's closed registries: the data-asset types that
// content may store (engine::AssetObjectTypes), the component types of scene files and templates
// (engine::ComponentTypes) and the polymorphic record types of the JSON layer. Content can only
// create what is listed here. Called once at start-up by the game, the tools and the tests that
// load content; calling it again does nothing.
class GameTypeRegistry {
public:
    static void RegisterAll();
};

}  // namespace plyfold
