/*
 * Turns layer names into indices through the engine's layer table, indices into one-bit masks, and
 * masks into tests for what can be selected or is ground. Nothing is stored between calls, so a
 * single IsSelectable call goes down the whole chain and looks up five names.
 */
#include "app/GlobalVar.h"

#include "engine/scene/LayerMask.h"

namespace plyfold {

using engine::LayerMask;

int GlobalVar::Layers::GroundLayer() { return LayerMask::NameToLayer("Ground"); }
int GlobalVar::Layers::FacilityLayer() { return LayerMask::NameToLayer("Facility"); }
int GlobalVar::Layers::AnimalLayer() { return LayerMask::NameToLayer("Animal"); }
int GlobalVar::Layers::DecoLayer() { return LayerMask::NameToLayer("Deco"); }
int GlobalVar::Layers::PowerupLayer() { return LayerMask::NameToLayer("Powerup"); }
int GlobalVar::Layers::PaintableLayer() { return LayerMask::NameToLayer("Paintable"); }
// The table's name for this layer is "Water", not "Sea".
int GlobalVar::Layers::SeaLayer() { return LayerMask::NameToLayer("Water"); }
int GlobalVar::Layers::UILayer() { return LayerMask::NameToLayer("UI"); }
int GlobalVar::Layers::DoodadLayer() { return LayerMask::NameToLayer("Doodad"); }
int GlobalVar::Layers::ObstacleLayer() { return LayerMask::NameToLayer("Obstacle"); }
int GlobalVar::Layers::AlwaysOnTopLayer() { return LayerMask::NameToLayer("AlwaysOnTop"); }

// Layer 8 gives 256. Layer 31 gives the sign bit, so the result is negative and a mask test has to
// compare with 0 for inequality, not for greater than.
int GlobalVar::LayerMasks::MaskOf(int layer) {
    // As the shift of a 32-bit int by a negative or large count: the count is taken modulo 32.
    return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u));
}

int GlobalVar::LayerMasks::GroundLayerMasks() { return MaskOf(Layers::GroundLayer()); }
int GlobalVar::LayerMasks::FacilityLayerMasks() { return MaskOf(Layers::FacilityLayer()); }
int GlobalVar::LayerMasks::AnimalLayerMasks() { return MaskOf(Layers::AnimalLayer()); }
int GlobalVar::LayerMasks::DecoLayerMasks() { return MaskOf(Layers::DecoLayer()); }
int GlobalVar::LayerMasks::PowerupLayerMasks() { return MaskOf(Layers::PowerupLayer()); }
int GlobalVar::LayerMasks::DoodadLayerMasks() { return MaskOf(Layers::DoodadLayer()); }
int GlobalVar::LayerMasks::PaintableLayerMasks() { return MaskOf(Layers::PaintableLayer()); }
int GlobalVar::LayerMasks::SeaLayerMasks() { return MaskOf(Layers::SeaLayer()); }
int GlobalVar::LayerMasks::UILayerMasks() { return MaskOf(Layers::UILayer()); }
int GlobalVar::LayerMasks::ObstacleLayerMasks() { return MaskOf(Layers::ObstacleLayer()); }

int GlobalVar::LayerMasks::SelectableLayerMask() {
    return FacilityLayerMasks() | AnimalLayerMasks() | DecoLayerMasks() | PowerupLayerMasks() | DoodadLayerMasks();
}

bool GlobalVar::LayerMasks::IsSelectable(int layer) {
    // Kept in a local because it is used twice and costs five name lookups each time.
    int selectable = SelectableLayerMask();
    // Adding a bit that is already there changes nothing: with layers 2 and 3 selectable the mask
    // is 12, layer 2 leaves it at 12, and layer 4 makes it 28, so the test fails.
    return (selectable | MaskOf(layer)) == selectable;
}

// Compares masks, not indices, so indices that are equal modulo 32 count as the same layer: 8 and
// 40 both give 256.
bool GlobalVar::LayerMasks::IsGround(int layer) { return MaskOf(layer) == GroundLayerMasks(); }

}  // namespace plyfold
