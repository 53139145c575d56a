#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/View.h"

#include <memory>
#include <vector>

namespace plyfold {

// The printed face of a scratch ticket: its camera renders the background picture with one
// reward marker per region into `rt`, which the painter puts on the ticket under the cover.
class ScratchTicketView : public View {
public:
    std::shared_ptr<engine::RenderTexture> rt;
    engine::Ref<engine::Image> bg;
    // One marker: a rect with an image and a text among its children, anchored so that the
    // anchored position (0, 0) is the background's lower-left corner.
    engine::Ref<engine::RectTransform> rewardTemplate;

    std::vector<engine::Ref<engine::RectTransform>> rewards;
    std::vector<engine::Ref<engine::Image>> rewardImages;
    std::vector<engine::Ref<engine::Text>> rewardText;

    template <class V>
    void Fields(V& v) {
        View::Fields(v);
        v.Field("bg", bg);
        v.Field("rewardTemplate", rewardTemplate);
    }
};

}  // namespace plyfold
