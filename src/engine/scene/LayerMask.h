#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The project's table of the 32 object layers by name, and masks of layers. The table is the
// project's setting: the engine's own layers and the game's, fixed when the game is built.
class LayerMask {
public:
    // The index of the layer of that name; -1 when the table has none.
    static int NameToLayer(std::string_view name);
    // The name of the layer; empty for an unnamed or out-of-range index.
    static std::string LayerToName(int layer);
    // The mask of the named layers (names the table lacks add nothing).
    static int GetMask(std::initializer_list<std::string_view> names);

    // Renames a layer (an empty name clears it); tests change the table with it.
    static void SetLayerName(int layer, std::string name);
    // Back to the project's table.
    static void ResetToProjectLayers();
};

}  // namespace engine
