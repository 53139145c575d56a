/*
 * Binds UI component classes to the text names that scene files and object templates use for them.
 * Each line hands the class to ComponentTypes as a template argument and its name as a string, and
 * no state is kept here. A component has to be registered before a file that names it is loaded.
 * The names are written out by hand, so renaming a class leaves its string, and the files that use
 * it, unchanged.
 */
#include "engine/ui/UiTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/FrameRateCounter.h"
#include "engine/ui/GradientEffect.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PictureText.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIParticleSystem.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// A new component needs its header included above and a line here; a changed string no longer
// matches files saved with the old one.
void UiTypes::Register() {
    ComponentTypes::Register<RectTransform>("engine.RectTransform");
    ComponentTypes::Register<Text>("engine.Text");
    ComponentTypes::Register<PictureText>("engine.PictureText");
    ComponentTypes::Register<Image>("engine.Image");
    ComponentTypes::Register<RawImage>("engine.RawImage");
    ComponentTypes::Register<Polyline>("engine.Polyline");
    ComponentTypes::Register<UIParticleSystem>("engine.UIParticleSystem");
    ComponentTypes::Register<Canvas>("engine.Canvas");
    ComponentTypes::Register<CanvasScaler>("engine.CanvasScaler");
    ComponentTypes::Register<CanvasGroup>("engine.CanvasGroup");
    ComponentTypes::Register<Mask>("engine.Mask");
    ComponentTypes::Register<RectMask>("engine.RectMask");
    ComponentTypes::Register<LayoutElement>("engine.LayoutElement");
    ComponentTypes::Register<HorizontalLayoutGroup>("engine.HorizontalLayoutGroup");
    // The class sets its column direction in its own constructor, so the name alone selects it.
    ComponentTypes::Register<VerticalLayoutGroup>("engine.VerticalLayoutGroup");
    ComponentTypes::Register<GridLayoutGroup>("engine.GridLayoutGroup");
    ComponentTypes::Register<ContentSizeFitter>("engine.ContentSizeFitter");
    ComponentTypes::Register<AspectRatioFitter>("engine.AspectRatioFitter");
    ComponentTypes::Register<GradientEffect>("engine.GradientEffect");
    // Raycast finds its canvas with GetComponent and adds no hits without one, so an object given
    // this component also needs "engine.Canvas".
    ComponentTypes::Register<UiRaycaster>("engine.UiRaycaster");
    ComponentTypes::Register<Button>("engine.Button");
    ComponentTypes::Register<Toggle>("engine.Toggle");
    ComponentTypes::Register<Slider>("engine.Slider");
    ComponentTypes::Register<InputField>("engine.InputField");
    ComponentTypes::Register<ScrollView>("engine.ScrollView");
    ComponentTypes::Register<EventTrigger>("engine.EventTrigger");
    ComponentTypes::Register<UiEventSystem>("engine.UiEventSystem");
    ComponentTypes::Register<FrameRateCounter>("engine.FrameRateCounter");
}

}  // namespace engine
