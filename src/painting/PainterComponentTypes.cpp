/*
 * Ties the painting classes to the fixed names under which the engine's type registries know them.
 * A single call to Register fills two registries, one for components and one for renderer
 * features, and further calls do nothing. Registration is by explicit list, so a new class needs
 * both its header above and a line in the lambda.
 */
#include "painting/PainterComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/render/RendererFeatureTypes.h"
#include "painting/BlitRenderFeature.h"
#include "painting/ClearDepthRenderFeature.h"
#include "painting/EnableRenderFeature.h"
#include "painting/OutlineRenderFeature.h"
#include "painting/PlyfoldHitScreen.h"
#include "painting/PlyfoldHitScreenFillPoly.h"
#include "painting/PlyfoldPaintDecal.h"
#include "painting/PlyfoldPaintDynamicTextDecal.h"
#include "painting/PlyfoldPaintFill.h"
#include "painting/PlyfoldPaintParticle.h"
#include "painting/PlyfoldPaintPreview.h"
#include "painting/PlyfoldPaintSpecial.h"
#include "painting/PlyfoldPaintSphere.h"
#include "painting/PlyfoldPaintableSetup.h"
#include "painting/PlyfoldPainter.h"
#include "painting/PlyfoldParticlePowderMover.h"
#include "painting/PlyfoldReadScreenPixel.h"
#include "painting/PlyfoldSpecialPaintTarget.h"
#include "painting/SceneRenderPipeline.h"
#include "painting/ScreenSpaceSnow.h"
#include "painting/ToggleCameraPostProcess.h"

#include <mutex>

namespace plyfold {

// Can be called from several places and threads: std::call_once runs the list for the first caller
// and makes concurrent callers wait until it is done, so on return the types are registered. If a
// registration throws, the flag stays unset and the next call runs the list again from the top.
void PainterComponentTypes::Register() {
    static std::once_flag once;
    // Nothing registered here may call Register() in turn, because re-entering call_once on the
    // same flag can deadlock.
    std::call_once(once, [] {
        // The name is a separate string, not derived from the class, so renaming a class in C++
        // leaves its registered name as it was until the string is edited too.
        engine::ComponentTypes::Register<PlyfoldPainter>("plyfold.PlyfoldPainter");
        engine::ComponentTypes::Register<PlyfoldPaintableSetup>("plyfold.PlyfoldPaintableSetup");
        engine::ComponentTypes::Register<PlyfoldHitScreen>("plyfold.PlyfoldHitScreen");
        engine::ComponentTypes::Register<PlyfoldHitScreenFillPoly>("plyfold.PlyfoldHitScreenFillPoly");
        engine::ComponentTypes::Register<PlyfoldPaintSphere>("plyfold.PlyfoldPaintSphere");
        engine::ComponentTypes::Register<PlyfoldPaintDecal>("plyfold.PlyfoldPaintDecal");
        engine::ComponentTypes::Register<PlyfoldPaintDynamicTextDecal>("plyfold.PlyfoldPaintDynamicTextDecal");
        engine::ComponentTypes::Register<PlyfoldPaintFill>("plyfold.PlyfoldPaintFill");
        engine::ComponentTypes::Register<PlyfoldPaintParticle>("plyfold.PlyfoldPaintParticle");
        engine::ComponentTypes::Register<PlyfoldPaintPreview>("plyfold.PlyfoldPaintPreview");
        engine::ComponentTypes::Register<PlyfoldPaintSpecial>("plyfold.PlyfoldPaintSpecial");
        engine::ComponentTypes::Register<PlyfoldReadScreenPixel>("plyfold.PlyfoldReadScreenPixel");
        engine::ComponentTypes::Register<PlyfoldParticlePowderMover>("plyfold.PlyfoldParticlePowderMover");
        engine::ComponentTypes::Register<PlyfoldSpecialPaintTarget>("plyfold.PlyfoldSpecialPaintTarget");
        // Render features of the renderer asset, and the components that switch rendering.
        engine::RendererFeatureTypes::Register<BlitRenderFeature>("plyfold.BlitRenderFeature");
        engine::RendererFeatureTypes::Register<ScreenSpaceSnow>("plyfold.ScreenSpaceSnow");
        engine::RendererFeatureTypes::Register<ClearDepthRenderFeature>("plyfold.ClearDepthRenderFeature");
        engine::RendererFeatureTypes::Register<OutlineRenderFeature>("plyfold.OutlineRenderFeature");
        // Despite its name this goes to the component registry, like the two after it, and not to
        // the renderer feature registry used just above.
        engine::ComponentTypes::Register<EnableRenderFeature>("plyfold.EnableRenderFeature");
        engine::ComponentTypes::Register<ToggleCameraPostProcess>("plyfold.ToggleCameraPostProcess");
        engine::ComponentTypes::Register<SceneRenderPipeline>("plyfold.SceneRenderPipeline");
    });
}

}  // namespace plyfold
