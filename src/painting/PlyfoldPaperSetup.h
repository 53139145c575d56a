#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "painting/PlyfoldRenderData.h"

#include <memory>

namespace plyfold {

// Puts the record's paper patterns ("Textures/PaperPattern/" + id) on the paper materials of a
// model, front and back; a face without a pattern gets none.
class PlyfoldPaperSetup : public engine::Component {
public:
    static constexpr const char* kPaperPatternFolder = "Textures/PaperPattern";

    // The painter's close-up copy: only the shared material of the renderer on `target` itself.
    bool isCustomization = false;
    engine::Ref<engine::GameObject> target;
    std::shared_ptr<PlyfoldRenderData> renderData;

    void SetupPaper();
};

}  // namespace plyfold
