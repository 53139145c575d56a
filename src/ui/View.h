#pragma once

#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "ui/DimViewPanel.h"
#include "ui/ViewPanel.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace plyfold {

// One UI layer: a canvas with its canvas group, faded in and out as a whole, and an ordered list
// of pages whose position is the page id; owns the layer's dim panel, which view controllers
// place just under the top page.
class View : public engine::Component {
public:
    static constexpr int INIT_PAGE = 0;

    // The pages; an entry may be missing (a page id the layer does not author).
    std::vector<engine::Ref<ViewPanel>> ViewPanels;
    // The dim and touch-blocking page of the layer; optional.
    engine::Ref<DimViewPanel> DimPanel;
    // The view itself, when a layer show or hide has completed.
    engine::rx::Subject<View*> ViewShown;
    engine::rx::Subject<View*> ViewHidden;
    bool isScreenSpaceCameraWithMainCamera = false;
    int canvasPlaneDistance = 10;
    // The view controller opens INIT_PAGE when it starts.
    bool gotoInitViewOnStart = true;

    // Found on the view's own object when not set.
    engine::Canvas* Canvas();
    engine::CanvasGroup* CanvasGroup();

    // The object is active in the hierarchy and the canvas enabled.
    virtual bool Visible();
    // The canvas is enabled at full alpha.
    bool IsShowing();

    // Starts the layer fade and does not wait for it.
    virtual void Show(bool show, bool immediate);
    // Completes when the fade has ended (or was replaced by a newer one).
    engine::Task<void> ShowAsync(bool show, bool immediate);

    // nullptr for an index without a page.
    ViewPanel* GetPanel(int index) const;
    // Initialises the page when it is not yet, then shows or hides it; an empty tween for a
    // missing page.
    virtual engine::Sequence ShowPanel(int index, bool show, bool callEvent);
    // Kills the page's running switch tween and plays a new one; a hide switches the page's
    // canvas off at once.
    virtual engine::Sequence PlayTween(int index, bool show);

    // Darkens (dim) and/or blocks what lies below the top page; nothing without a dim panel.
    virtual void DimBG(bool dim, bool blockUI);
    bool dimTweenRunning() const { return dimTween_.IsActive(); }

    // Hooks for layers drawn in front of a camera.
    virtual void SwitchCanvasCameraSetting() {}
    virtual void SwitchCanvasCameraSetting(engine::Camera* camera);

    void Dispose() { Dispose(false); }
    virtual void Dispose(bool immediate) { (void)immediate; }

    template <class V>
    void Fields(V& v) {
        v.Field("ViewPanels", ViewPanels);
        v.Field("DimPanel", DimPanel);
        v.Field("isScreenSpaceCameraWithMainCamera", isScreenSpaceCameraWithMainCamera);
        v.Field("canvasPlaneDistance", canvasPlaneDistance);
        v.Field("gotoInitViewOnStart", gotoInitViewOnStart);
    }

protected:
    std::function<engine::Sequence(bool)> GetTweenFunction(int index);
    // The layer fade: to alpha 1 or 0 over 0.5 s, or at the next step when immediate.
    virtual engine::Tween PlayTween(bool show, bool immediate);
    void Teardown() override;

private:
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    engine::Tween dimTween_;
    // Stands for the canvas and its alpha on a layer authored without them.
    bool shownWithoutCanvas_ = false;
};

}  // namespace plyfold
