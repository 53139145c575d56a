/*
 * Gives an event pass its saved mission entry, starting at mission 0.
 */
#include "economy/EventMissionManager.h"

#include "data/GameSaveManager.h"

#include <memory>

namespace plyfold {

void EventMissionManager::ActivateEventMissionPass(const std::string& eventPassKey) {
    auto& missions = GameSaveManager::Instance().gameSave->eventMissionData.missionData;
    // Replacing an existing entry would throw away the pass's progress.
    if (missions.contains(eventPassKey)) return;
    missions.Set(eventPassKey, std::make_shared<EventMissionData>());
}

}  // namespace plyfold
