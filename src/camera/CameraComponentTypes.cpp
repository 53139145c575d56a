/*
 * Binds each camera and world-input component class to the string under which scene files name it.
 * The strings are written out by hand and do not follow from the class names, so a class can be
 * renamed while its string stays, but a changed string no longer matches the scenes that use it.
 */
#include "camera/CameraComponentTypes.h"

#include "camera/AttachToMainCamera.h"
#include "camera/CameraControl.h"
#include "camera/CameraMovementAnimHandler.h"
#include "camera/CameraSettingManager.h"
#include "camera/CameraSynchronizer.h"
#include "camera/CanvasGesture.h"
#include "camera/FollowTouch.h"
#include "camera/MeshRendererLOD.h"
#include "camera/MinimapMode.h"
#include "camera/ParticleLOD.h"
#include "camera/PlyfoldDragPitchYaw.h"
#include "camera/PlyfoldLODManager.h"
#include "camera/SelectionControl.h"
#include "camera/SpectateMode.h"
#include "camera/SkinnedMeshRendererLOD.h"
#include "camera/UIAdjustScaleToZoomLevel.h"
#include "engine/assets/ComponentTypes.h"
#include "screens/MiniMapPanel.h"

namespace plyfold {

// Register is a template over the component class, so the full class definition has to be visible
// here. A new component therefore needs its include above as well as its line below.
void CameraComponentTypes::Register() {
    using engine::ComponentTypes;
    ComponentTypes::Register<CanvasGesture>("plyfold.CanvasGesture");
    ComponentTypes::Register<CameraControl>("plyfold.CameraControl");
    ComponentTypes::Register<CameraSettingManager>("plyfold.CameraSettingManager");
    ComponentTypes::Register<MinimapMode>("plyfold.MinimapMode");
    ComponentTypes::Register<SpectateMode>("plyfold.SpectateMode");
    ComponentTypes::Register<SelectionControl>("plyfold.SelectionControl");
    ComponentTypes::Register<PlyfoldLODManager>("plyfold.PlyfoldLODManager");
    ComponentTypes::Register<MeshRendererLOD>("plyfold.MeshRendererLOD");
    ComponentTypes::Register<SkinnedMeshRendererLOD>("plyfold.SkinnedMeshRendererLOD");
    ComponentTypes::Register<ParticleLOD>("plyfold.ParticleLOD");
    ComponentTypes::Register<AttachToMainCamera>("plyfold.AttachToMainCamera");
    ComponentTypes::Register<UIAdjustScaleToZoomLevel>("plyfold.UIAdjustScaleToZoomLevel");
    ComponentTypes::Register<CameraSynchronizer>("plyfold.CameraSynchronizer");
    ComponentTypes::Register<FollowTouch>("plyfold.FollowTouch");
    ComponentTypes::Register<PlyfoldDragPitchYaw>("plyfold.PlyfoldDragPitchYaw");
    ComponentTypes::Register<CameraMovementAnimHandler>("plyfold.CameraMovementAnimHandler");
    // The one entry from the screens folder; it is a page of the interface, listed here with the
    // minimap it belongs to.
    ComponentTypes::Register<MiniMapPanel>("plyfold.MiniMapPanel");
}

}  // namespace plyfold
