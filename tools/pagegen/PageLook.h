#pragma once

#include "pagegen/PageBuilder.h"
#include "pagegen/PageValue.h"

#include <string>
#include <vector>

namespace plyfold::pagegen {

// The paper look the generated pages share.
namespace look {

inline const PageValue kInk = PageValue::Colour(0.24f, 0.2f, 0.17f);
inline const PageValue kPaper = PageValue::Colour(0.98f, 0.95f, 0.88f);
inline const PageValue kCard = PageValue::Colour(0.93f, 0.88f, 0.78f);
inline const PageValue kDim = PageValue::Colour(0.05f, 0.05f, 0.1f, 0.45f);
inline const PageValue kWhite = PageValue::Colour(1, 1, 1);
inline const PageValue kGreen = PageValue::Colour(0.42f, 0.74f, 0.45f);
inline const PageValue kBlue = PageValue::Colour(0.36f, 0.55f, 0.85f);
inline const PageValue kGold = PageValue::Colour(0.93f, 0.73f, 0.3f);
inline const PageValue kGrey = PageValue::Colour(0.62f, 0.64f, 0.68f);
inline const PageValue kBarBack = PageValue::Colour(0.82f, 0.77f, 0.68f);
inline const PageValue kClear = PageValue::Colour(1, 1, 1, 0);

// A darkened screen behind the page that takes the taps meant for what lies below.
inline void AddDim(PageBuilder& page) { page.root().Panel("Dim", kDim).Fill().Set("engine.Image", "raycastTarget", true); }

// The close button in the frame's top right corner, outside the frame's column.
inline PageNode& AddCloseButton(PageNode& frame, float x, float y) {
    return frame.Child("CloseButton")
        .At(x, y, 96, 96)
        .With("engine.Image", {{"sprite", "ui/frames/button_close"}, {"color", kWhite}, {"raycastTarget", true}})
        .With("engine.Button")
        .With("engine.LayoutElement", {{"ignoreLayout", true}});
}

// Every button of the generated pages clicks when pressed.
inline PageNode& Clicks(PageNode& button) { return button.With("plyfold.PlayButtonSfx"); }

// A switch object that shows `objects` in the states `status` marks (a short table: shown when on).
inline PageNode& ShowSwitch(PageNode& parent, const std::string& name, const std::vector<std::string>& objects,
                            std::vector<PageValue> status = {}) {
    std::vector<PageValue> refs;
    for (const std::string& object : objects) refs.push_back(PageValue::Ref(object));
    PageValue::Members fields{{"sceneObjects", PageValue::List(std::move(refs))}};
    if (!status.empty()) fields.emplace_back("status", PageValue::List(std::move(status)));
    return parent.Child(name).At(0, 0, 0, 0).With("plyfold.SceneObjectOnOffSwitch", std::move(fields));
}

}  // namespace look
}  // namespace plyfold::pagegen
