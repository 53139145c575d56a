#pragma once

#include "engine/ui/RectTransform.h"
#include "ui/ViewPanel.h"

namespace plyfold {

// One toast: its moving part slides from enterY to stayY while the page fades in, and on to
// exitY while it fades out (heights as multiples of the page's height). A toast never takes a
// touch from what lies below it, so its canvas group never blocks raycasts.
class ToastMessagePanel : public ViewPanel {
public:
    engine::Ref<engine::RectTransform> content;
    float duration = 0.1f;
    float enterY = 0;
    float stayY = 0;
    float exitY = 0;
    // The shortest time a toast stays up.
    float autoHideDelay = 1;
    // The page's own rectangle when not set; gives the height the positions are measured in.
    engine::Ref<engine::RectTransform> panelTransform;

    bool CanvasBlocksRaycasts() override;
    void SetCanvasBlocksRaycasts(bool value) override;
    engine::RectTransform* PanelTransformForHeight();
    engine::Sequence PlayTween(bool show) override;

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("content", content);
        v.Field("duration", duration);
        v.Field("enterY", enterY);
        v.Field("stayY", stayY);
        v.Field("exitY", exitY);
        v.Field("autoHideDelay", autoHideDelay);
        v.Field("panelTransform", panelTransform);
    }

protected:
    void AddShowTween(engine::Sequence& sequence) override;
    void AddHideTween(engine::Sequence& sequence) override;

private:
    void AddSlide(engine::Sequence& sequence, float fromY, float toY, float alpha);
};

}  // namespace plyfold
