/*
 * Ties the string names that content files use for UI components to the C++ classes behind them,
 * in one run of ComponentTypes::Register calls. The long include list serves that run by bringing
 * in the definition of each class named there. No state is kept here and no call reads the result
 * of an earlier one; the names take effect through the engine's registry, so Register belongs
 * ahead of the loading of content that uses them. Vector2JsonTraits.h comes before the component
 * headers so that the JSON form of glm::vec2 is declared before a template there can need it.
 */
#include "ui/UiToolkitTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "ui/Vector2JsonTraits.h"
#include "ui/BehaviourOnOffSwitch.h"
#include "ui/ButtonOnHoldAsClick.h"
#include "ui/CanvasGroupOnOffSwitch.h"
#include "ui/CanvasGroupSwitch.h"
#include "ui/CanvasGroupValueSwitch.h"
#include "ui/ComponentEnableSwitch.h"
#include "ui/ComponentOnOffSwitch.h"
#include "ui/ComponentOnOffTween.h"
#include "ui/ComponentPropertyValueSwitch.h"
#include "ui/ComponentSwitch.h"
#include "ui/CurrencyTextBigInteger.h"
#include "ui/DragUIControl.h"
#include "ui/FillImageSwitch.h"
#include "ui/GraphicAlphaSwitch.h"
#include "ui/GraphicColorSwitch.h"
#include "ui/GraphicGradientSwitch.h"
#include "ui/GraphicRaycastEnableSwitch.h"
#include "ui/GraphicScaleSwitch.h"
#include "ui/GraphicSizeSwitch.h"
#include "ui/GraphicSwitchCombo.h"
#include "ui/GraphicSwitchTween.h"
#include "ui/ImageColorTween.h"
#include "ui/LayoutElementValueSwitch.h"
#include "ui/MaskableEvent.h"
#include "ui/NotificationSwitch.h"
#include "ui/PathMoveTween.h"
#include "ui/PerserveAspectRatioFitter.h"
#include "ui/RectTransformAnchorSwitch.h"
#include "ui/RectTransformAnchorSwitchAnimator.h"
#include "ui/RectTransformChangeAnchorPresets.h"
#include "ui/RectTransformFitOther.h"
#include "ui/RectTransformLerp.h"
#include "ui/RectTransformSizeRefSwitch.h"
#include "ui/RectTransformSizeRefSwitchAnimator.h"
#include "ui/SceneObjectGroupSwitch.h"
#include "ui/SceneObjectOnOffSwitch.h"
#include "ui/SceneObjectSwitch.h"
#include "ui/SelectableInteractSwitch.h"
#include "ui/SetCanvasOverrideSorting.h"
#include "ui/SpriteSwitch.h"
#include "ui/Switch.h"
#include "ui/SwitchAnimatorControl.h"
#include "ui/SwitchControlAdv.h"
#include "ui/SelectToSwitch.h"
#include "ui/SwitchOfSwitch.h"
#include "ui/SyncImage.h"
#include "ui/TextPropertySwitch.h"
#include "ui/TextSizeSwitch.h"
#include "ui/TextSwitch.h"
#include "ui/TextureOffsetAnimation.h"
#include "ui/TransformRotateSwitch.h"
#include "ui/TransformSizeSwitch.h"
#include "ui/TweenAnimation.h"
#include "ui/TweenAnimationsOnOffSwitch.h"
#include "ui/TweenCreater.h"
#include "ui/TweenOnOffSwitch.h"
#include "ui/TweenOnOffSwitchCombo.h"
#include "ui/TweenPathSwitch.h"
#include "ui/TweenPlayer.h"
#include "ui/TweenSequence.h"
#include "ui/TweenSwitch.h"
#include "ui/UIBehaviourEventListener.h"
#include "ui/UIButtonDownEffect.h"
#include "ui/UIButtonTweener.h"
#include "ui/UIKeepInScreen.h"
#include "ui/UIPointToTarget.h"
#include "ui/ValueSwitch.h"
#include "ui/ColorWheel.h"
#include "ui/ColorPickerSwatches.h"
#include "ui/ColorPreview.h"

namespace plyfold {

// A new component needs two edits: its header among the includes and a line here. The string is
// the class's qualified name with dots in place of the double colons, so plyfold::SpriteSwitch
// becomes plyfold.SpriteSwitch. There is no guard against a second run, which would hand the same
// names to the registry again.
void UiToolkitTypes::Register() {
    using engine::ComponentTypes;
    // The compiler checks the class in the angle brackets but not the string, so a mistyped or
    // wrongly copied name still builds. Compare both halves when adding or moving a line.
    ComponentTypes::Register<GraphicAlphaSwitch>("plyfold.GraphicAlphaSwitch");
    ComponentTypes::Register<GraphicColorSwitch>("plyfold.GraphicColorSwitch");
    ComponentTypes::Register<GraphicGradientSwitch>("plyfold.GraphicGradientSwitch");
    ComponentTypes::Register<GraphicRaycastEnableSwitch>("plyfold.GraphicRaycastEnableSwitch");
    ComponentTypes::Register<GraphicScaleSwitch>("plyfold.GraphicScaleSwitch");
    ComponentTypes::Register<GraphicSizeSwitch>("plyfold.GraphicSizeSwitch");
    ComponentTypes::Register<TransformSizeSwitch>("plyfold.TransformSizeSwitch");
    ComponentTypes::Register<TransformRotateSwitch>("plyfold.TransformRotateSwitch");
    ComponentTypes::Register<SpriteSwitch>("plyfold.SpriteSwitch");
    ComponentTypes::Register<TextSwitch>("plyfold.TextSwitch");
    ComponentTypes::Register<TextSizeSwitch>("plyfold.TextSizeSwitch");
    ComponentTypes::Register<TextPropertySwitch>("plyfold.TextPropertySwitch");
    ComponentTypes::Register<FillImageSwitch>("plyfold.FillImageSwitch");
    // ValueSwitch adds maxStep, minValue and maxValue to the fields of its base, GraphicSwitch.
    // currentValue is not among them, as Switch(int) computes it: with the defaults 100, 0 and 1,
    // index 25 gives 0.25, and index 250 is stored as 100 and gives 1. GraphicSwitch itself has no
    // line in this list.
    ComponentTypes::Register<ValueSwitch>("plyfold.ValueSwitch");
    ComponentTypes::Register<NotificationSwitch>("plyfold.NotificationSwitch");
    ComponentTypes::Register<CanvasGroupSwitch>("plyfold.CanvasGroupSwitch");
    ComponentTypes::Register<CanvasGroupOnOffSwitch>("plyfold.CanvasGroupOnOffSwitch");
    ComponentTypes::Register<CanvasGroupValueSwitch>("plyfold.CanvasGroupValueSwitch");
    ComponentTypes::Register<BehaviourOnOffSwitch>("plyfold.BehaviourOnOffSwitch");
    ComponentTypes::Register<ComponentOnOffSwitch>("plyfold.ComponentOnOffSwitch");
    ComponentTypes::Register<ComponentEnableSwitch>("plyfold.ComponentEnableSwitch");
    ComponentTypes::Register<ComponentSwitch>("plyfold.ComponentSwitch");
    ComponentTypes::Register<ComponentPropertyValueSwitch>("plyfold.ComponentPropertyValueSwitch");
    ComponentTypes::Register<SceneObjectSwitch>("plyfold.SceneObjectSwitch");
    ComponentTypes::Register<SceneObjectOnOffSwitch>("plyfold.SceneObjectOnOffSwitch");
    ComponentTypes::Register<SceneObjectGroupSwitch>("plyfold.SceneObjectGroupSwitch");
    ComponentTypes::Register<SelectableInteractSwitch>("plyfold.SelectableInteractSwitch");
    // This name is also the beginning of the next one, and the RectTransformSizeRefSwitch pair
    // below is built the same way. They are separate classes with separate entries, so a search
    // and replace on the shorter name also changes the longer one.
    ComponentTypes::Register<RectTransformAnchorSwitch>("plyfold.RectTransformAnchorSwitch");
    ComponentTypes::Register<RectTransformAnchorSwitchAnimator>("plyfold.RectTransformAnchorSwitchAnimator");
    ComponentTypes::Register<RectTransformSizeRefSwitch>("plyfold.RectTransformSizeRefSwitch");
    ComponentTypes::Register<RectTransformSizeRefSwitchAnimator>("plyfold.RectTransformSizeRefSwitchAnimator");
    ComponentTypes::Register<LayoutElementValueSwitch>("plyfold.LayoutElementValueSwitch");
    ComponentTypes::Register<GraphicSwitchCombo>("plyfold.GraphicSwitchCombo");
    ComponentTypes::Register<SwitchAnimatorControl>("plyfold.SwitchAnimatorControl");
    ComponentTypes::Register<SwitchControlAdv>("plyfold.SwitchControlAdv");
    ComponentTypes::Register<SwitchOfSwitch>("plyfold.SwitchOfSwitch");
    // Switch here is the class plyfold::Switch, as UiToolkitTypes has no member of that name.
    // Inside a class such as ValueSwitch the bare name finds the Switch method instead.
    ComponentTypes::Register<Switch>("plyfold.Switch");
    ComponentTypes::Register<SelectToSwitch>("plyfold.SelectToSwitch");
    ComponentTypes::Register<TweenSwitch>("plyfold.TweenSwitch");
    ComponentTypes::Register<TweenOnOffSwitch>("plyfold.TweenOnOffSwitch");
    ComponentTypes::Register<TweenOnOffSwitchCombo>("plyfold.TweenOnOffSwitchCombo");
    ComponentTypes::Register<TweenAnimationsOnOffSwitch>("plyfold.TweenAnimationsOnOffSwitch");
    ComponentTypes::Register<TweenPathSwitch>("plyfold.TweenPathSwitch");
    ComponentTypes::Register<GraphicSwitchTween>("plyfold.GraphicSwitchTween");
    ComponentTypes::Register<ComponentOnOffTween>("plyfold.ComponentOnOffTween");
    ComponentTypes::Register<TweenAnimation>("plyfold.TweenAnimation");
    ComponentTypes::Register<TweenSequence>("plyfold.TweenSequence");
    ComponentTypes::Register<PathMoveTween>("plyfold.PathMoveTween");
    // The spelling TweenCreater is part of the name content files use. Renaming the class alone
    // leaves them working as long as the string stays as it is; changing the string means changing
    // the content with it.
    ComponentTypes::Register<TweenCreater>("plyfold.TweenCreater");
    ComponentTypes::Register<ImageColorTween>("plyfold.ImageColorTween");
    ComponentTypes::Register<CurrencyTextBigInteger>("plyfold.CurrencyTextBigInteger");
    ComponentTypes::Register<RectTransformLerp>("plyfold.RectTransformLerp");
    ComponentTypes::Register<RectTransformChangeAnchorPresets>("plyfold.RectTransformChangeAnchorPresets");
    ComponentTypes::Register<RectTransformFitOther>("plyfold.RectTransformFitOther");
    ComponentTypes::Register<UIKeepInScreen>("plyfold.UIKeepInScreen");
    ComponentTypes::Register<UIPointToTarget>("plyfold.UIPointToTarget");
    // As with TweenCreater, the string has to keep this exact spelling for content that names it.
    ComponentTypes::Register<PerserveAspectRatioFitter>("plyfold.PerserveAspectRatioFitter");
    ComponentTypes::Register<DragUIControl>("plyfold.DragUIControl");
    ComponentTypes::Register<UIButtonTweener>("plyfold.UIButtonTweener");
    ComponentTypes::Register<UIButtonDownEffect>("plyfold.UIButtonDownEffect");
    ComponentTypes::Register<ButtonOnHoldAsClick>("plyfold.ButtonOnHoldAsClick");
    ComponentTypes::Register<MaskableEvent>("plyfold.MaskableEvent");
    ComponentTypes::Register<TextureOffsetAnimation>("plyfold.TextureOffsetAnimation");
    ComponentTypes::Register<SetCanvasOverrideSorting>("plyfold.SetCanvasOverrideSorting");
    ComponentTypes::Register<SyncImage>("plyfold.SyncImage");
    ComponentTypes::Register<UIBehaviourEventListener>("plyfold.UIBehaviourEventListener");
    // TweenPlayer lives in the scope TweenUtils, so its name has one more part than the others.
    // Shortening it to plyfold.TweenPlayer would make it a different name for content.
    ComponentTypes::Register<TweenUtils::TweenPlayer>("plyfold.TweenUtils.TweenPlayer");
    ComponentTypes::Register<ColorWheel>("plyfold.ColorWheel");
    ComponentTypes::Register<ColorPickerSwatches>("plyfold.ColorPickerSwatches");
    ComponentTypes::Register<ColorPreview>("plyfold.ColorPreview");
}

}  // namespace plyfold
