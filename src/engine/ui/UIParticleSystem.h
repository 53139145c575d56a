#pragma once

#include "engine/ui/Color.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace engine {

class ParticleSystem;

// Draws the particles of the ParticleSystem on the same object as a graphic of its canvas, so
// they show at the canvas's sorting order: over the pages below it and under the ones above.
// (A ParticleSystemRenderer draws with the cameras, before every canvas, behind all pages.)
//
// The system simulates in its object's own space (Local) in particle units; `unitScale` canvas
// units make one, so a burst looks the same on every screen. Its gravity is this graphic's
// `gravityModifier` (times 9.81 particle units per s², downwards): the system's own would pull in
// screen pixels, and is replaced. Each particle is an upright quad `aspect` times as wide as it
// is high, in the graphic's colour times its own and times one colour of `palette` (picked per
// particle; none: white). With `flutterRate` its width swings like a paper slip turning in the
// air, that many turns a second.
class UIParticleSystem final : public Graphic {
public:
    UIParticleSystem();

    float unitScale = 100;
    float aspect = 1;
    float flutterRate = 0;
    float gravityModifier = 0;
    std::vector<Color> palette;

    ParticleSystem* system() const;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v.Field("unitScale", unitScale);
        v.Field("aspect", aspect);
        v.Field("flutterRate", flutterRate);
        v.Field("gravityModifier", gravityModifier);
        v.Field("palette", palette);
    }

protected:
    void Start() override;
    void OnPopulateMesh(UiMesh& mesh) override;
    // The particles moved in this frame's update: their geometry is made again before drawing.
    void LateUpdate() override;

private:
    // The system pulls in its local units by the world's gravity through its object's scale.
    void ApplyGravity();

    bool drewParticles_ = false;
    bool warnedSpace_ = false;
};

}  // namespace engine
