/*
 * Both engine hooks go through the instance overload, which skips empty references and hands each
 * live target to the static one; that one reads no members, so it works on two cameras of the
 * caller's choice.
 */
#include "camera/CameraSynchronizer.h"

#include "engine/scene/Transform.h"

namespace plyfold {

void CameraSynchronizer::Synchronize() {
    engine::Camera* from = source.get();
    if (!from) return;
    for (auto& target : targets)
        if (engine::Camera* cam = target.get()) Synchronize(*cam, *from);
}

void CameraSynchronizer::Synchronize(engine::Camera& cam, const engine::Camera& source) {
    cam.set_cullingMask(source.cullingMask());
    cam.set_fieldOfView(source.fieldOfView());
    cam.set_farClipPlane(source.farClipPlane());
    cam.set_nearClipPlane(source.nearClipPlane());
    cam.set_backgroundColor(source.backgroundColor());
    // Position and rotation go through the transform's non-local setters, while scale is copied as
    // the local value.
    cam.transform().set_position(source.transform().position());
    cam.transform().set_rotation(source.transform().rotation());
    cam.transform().set_localScale(source.transform().localScale());
}

void CameraSynchronizer::Start() {
    if (synchronizeOnStart) Synchronize();
}

void CameraSynchronizer::LateUpdate() {
    if (synchronizeAfterUpdate) Synchronize();
}

}  // namespace plyfold
