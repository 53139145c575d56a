#pragma once

#include "pagegen/PageBuilder.h"
#include "pagegen/PageNode.h"
#include "pagegen/PageValue.h"

#include <string>
#include <vector>

namespace plyfold::pagegen::widgets {

// A button that clicks when pressed.
inline PageNode& Clicks(PageNode& button) { return button.With("plyfold.PlayButtonSfx"); }

// A switch that shows `objects` in the states `status` marks (a short table: shown when on).
inline PageNode& ShowSwitch(PageNode& parent, const std::string& name, const std::vector<std::string>& objects,
                            std::vector<PageValue> status = {}) {
    std::vector<PageValue> refs;
    for (const std::string& object : objects) refs.push_back(PageValue::Ref(object));
    PageValue::Members fields{{"sceneObjects", PageValue::List(std::move(refs))}};
    if (!status.empty()) fields.emplace_back("status", PageValue::List(std::move(status)));
    return parent.Child(name).At(0, 0, 0, 0).With("plyfold.SceneObjectOnOffSwitch", std::move(fields));
}

// A live portrait of the photo studio under `parent`, named "Portrait": the raw image that shows the
// studio's picture, the orbit control a drag over it drives and the portrait that stages the model.
inline PageNode& StudioPortrait(PageNode& parent, float x, float y, float width, float height) {
    PageNode& portrait = parent.Child("Portrait").At(x, y, width, height);
    portrait.With("engine.RawImage", {{"color", PageValue::Colour(1, 1, 1)}, {"raycastTarget", true}})
        .With("plyfold.PlyfoldDragPitchYaw")
        .With("plyfold.StudioPortrait", {{"rawImage", PageValue::Ref("Portrait", "engine.RawImage")},
                                         {"dragPitchYaw", PageValue::Ref("Portrait", "plyfold.PlyfoldDragPitchYaw")}});
    return portrait;
}

}  // namespace plyfold::pagegen::widgets
