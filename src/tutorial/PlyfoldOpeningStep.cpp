/*
 * Plays a camera flight for the map area with the lowest index while the background is forced to
 * update its distance. RunTask holds back whatever exception ends the flight until the background
 * is switched back, then rethrows it. A cancellation also runs GiveBack in between.
 */
#include "tutorial/PlyfoldOpeningStep.h"

#include "camera/CameraControl.h"
#include "camera/CameraMovementAnimHandler.h"
#include "data/config/GameConfigManager.h"
#include "engine/core/Exception.h"
#include "screens/BGViewController.h"
#include "screens/MainViewController.h"
#include "ui/ViewManager.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldBoxManager.h"
#include "world/PlyfoldLandmark.h"

#include <exception>

namespace plyfold {
namespace {

// The first map area: the lowest index, the first in table order among equals.
std::string FirstBoxId() {
    const BoxConfig* first = nullptr;
    for (const BoxConfig* box : GameConfigManager::Instance().boxConfig.GetValues())
        if (box && (!first || box->index < first->index)) first = box;
    // An empty table gives an empty id, not an error.
    return first ? first->id : std::string();
}

BGViewController* Background() {
    return ViewManager::Exists() ? ViewManager::Instance()->GetBGViewController() : nullptr;
}

// Puts the camera back on the rig, gives the gestures back and shows the HUD.
void GiveBack(const std::string& boxId) {
    // Each part is looked up on its own, so a missing box or landmark does not keep the gestures
    // and the HUD from coming back.
    PlyfoldBox* box = PlyfoldBoxManager::Exists() ? PlyfoldBoxManager::Instance()->GetBox(boxId) : nullptr;
    if (box && box->landmark)
        if (auto* flight = box->landmark->gameObject()->GetComponentInChildren<CameraMovementAnimHandler>())
            flight->StopCameraMovementImmediately();
    if (CameraControl::Exists()) CameraControl::Instance()->EnableControl();
    if (ViewManager::Exists())
        if (MainViewController* hud = ViewManager::Instance()->GetMainViewController())
            hud->Show(true, false);
}

// Gives the flight an answer to return. The id is taken by value, so the coroutine owns its string
// across the await.
engine::Task<bool> Flight(bool stop, std::string boxId) {
    co_await CameraControl::Instance()->PlayBoxCameraMovement(stop, std::move(boxId));
    co_return true;
}

}  // namespace

engine::Task<bool> PlyfoldOpeningStep::RunTask(CancellationSource cancellation) {
    const std::string boxId = FirstBoxId();
    if (BGViewController* bg = Background()) bg->SetForceUpdateBGDistance(true);
    std::exception_ptr failure;
    bool canceled = false;
    try {
        co_await StepWaits::UntilCanceled(Flight(stop, boxId), WaitToken(cancellation));
    } catch (const engine::OperationCanceledException&) {
        canceled = true;
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    // Fetched again, not kept from before the flight, since the view may have changed or gone
    // during the await.
    if (BGViewController* bg = Background()) bg->SetForceUpdateBGDistance(false);
    if (canceled) GiveBack(boxId);
    // Without this the caller would take a failed or cancelled flight for a success.
    if (failure) std::rethrow_exception(failure);
    co_return true;
}

}  // namespace plyfold
