/*
 * Finds a page by path, optionally waits until it shows, then sets one of its switches to the
 * given value. A missing object or page answers false, while a bad index throws.
 */
#include "tutorial/ViewPanelSwitchStep.h"

#include "engine/core/Exception.h"
#include "engine/rx/FromEvent.h"
#include "engine/rx/ToAwaitable.h"
#include "engine/scene/FindGameObject.h"
#include "engine/scene/GameObject.h"
#include "ui/ViewPanel.h"

namespace plyfold {

engine::Task<bool> ViewPanelSwitchStep::Run(CancellationSource cancellation) {
    // Looked up before the start delay, so a wrong path fails at once.
    engine::Ref<engine::GameObject> object = engine::FindGameObject(PanelPath);
    if (!object) co_return false;
    const engine::CancellationToken token = WaitToken(cancellation);
    co_await StepWaits::Realtime(startDelay, token);
    // The object may have been destroyed during the delay, so its Ref is tested again.
    engine::Ref<ViewPanel> page = object ? object->GetComponent<ViewPanel>() : nullptr;
    if (!page) co_return false;
    if (waitForShow && !page->IsShowing()) {
        auto shownEvents = engine::rx::FromEvent(page->ViewPanelShown, [page] { return static_cast<bool>(page); });
        auto shown = engine::rx::ToAwaitable(shownEvents, token, true);
        co_await shown;
    }
    // With three switches the valid indexes are 0 to 2; 3 or -1 throws.
    if (switchIndex < 0 || static_cast<size_t>(switchIndex) >= page->panelSwitches.size())
        throw engine::ArgumentOutOfRangeException("ViewPanelSwitchStep : switchIndex " + std::to_string(switchIndex));
    // An empty slot is passed over and the step still succeeds.
    if (GraphicSwitch* graphicSwitch = page->panelSwitches[static_cast<size_t>(switchIndex)].get())
        graphicSwitch->Switch(switchValue);
    co_await StepWaits::Realtime(finishDelay, token);
    co_return true;
}

}  // namespace plyfold
