#pragma once

namespace plyfold {

// Registers the UI toolkit's authored components (switches, tween components, layout helpers and
// common components) by the type names content files use.
class UiToolkitTypes {
public:
    static void Register();
};

}  // namespace plyfold
