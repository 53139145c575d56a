#include "ui/UiToolkitTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "ui/Vector2JsonTraits.h"
#include "ui/BehaviourOnOffSwitch.h"
#include "ui/CanvasGroupOnOffSwitch.h"
#include "ui/CanvasGroupSwitch.h"
#include "ui/CanvasGroupValueSwitch.h"
#include "ui/ComponentEnableSwitch.h"
#include "ui/ComponentOnOffSwitch.h"
#include "ui/ComponentPropertyValueSwitch.h"
#include "ui/ComponentSwitch.h"
#include "ui/FillImageSwitch.h"
#include "ui/GraphicAlphaSwitch.h"
#include "ui/GraphicColorSwitch.h"
#include "ui/GraphicGradientSwitch.h"
#include "ui/GraphicRaycastEnableSwitch.h"
#include "ui/GraphicScaleSwitch.h"
#include "ui/GraphicSizeSwitch.h"
#include "ui/NotificationSwitch.h"
#include "ui/SceneObjectGroupSwitch.h"
#include "ui/SceneObjectOnOffSwitch.h"
#include "ui/SceneObjectSwitch.h"
#include "ui/SelectableInteractSwitch.h"
#include "ui/SpriteSwitch.h"
#include "ui/TextPropertySwitch.h"
#include "ui/TextSizeSwitch.h"
#include "ui/TextSwitch.h"
#include "ui/TransformRotateSwitch.h"
#include "ui/TransformSizeSwitch.h"
#include "ui/ValueSwitch.h"

namespace plyfold {

void UiToolkitTypes::Register() {
    using engine::ComponentTypes;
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
}

}  // namespace plyfold
