#include "engine/ui/UiTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureText.h"
#include "engine/ui/Text.h"

namespace engine {

void UiTypes::Register() {
    ComponentTypes::Register<Text>("engine.Text");
    ComponentTypes::Register<PictureText>("engine.PictureText");
    ComponentTypes::Register<Image>("engine.Image");
}

}  // namespace engine
