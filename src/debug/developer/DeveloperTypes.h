#pragma once

namespace plyfold::devtools {

// Registers the component types of the developer tools (menu, command groups, test screens,
// world-authoring helpers) with the scene loader. Built into developer builds only: a release
// build has neither this function nor any type it names, so a scene that asks for one fails
// to load with the loader's unknown-type error.
struct DeveloperTypes {
    static void Register();
};

}  // namespace plyfold::devtools
