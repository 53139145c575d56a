/*
 * Builds a hit from a ray cast result, taking over the struck transform and the UVs of both
 * channels.
 */
#include "painting/daubwork/DaubHit.h"

#include "engine/physics/RaycastHit.h"

namespace plyfold {

DaubHit::DaubHit(const engine::RaycastHit& hit) : DaubHit(hit, true) {}

DaubHit::DaubHit(const engine::RaycastHit& hit, bool hitFrontFace)
    : Root(hit.transform()), First(hit.textureCoord), Second(hit.textureCoord2), HitFrontFace(hitFrontFace) {}

}  // namespace plyfold
