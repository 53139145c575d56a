/*
 * Fills the text once, at start, from the shared version data; an object without a text element is
 * left alone.
 */
#include "ui/BuildInfoText.h"

#include "data/GameVersions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace plyfold {

void BuildInfoText::Start() {
    auto& versions = GameVersions::Instance();
    if (auto* text = GetComponent<engine::Text>()) text->set_text(versions.AppVersion() + "(" + versions.BuildNumber() + ")");
}

}  // namespace plyfold
