#pragma once

#include "economy/VirtualItem.h"
#include "engine/core/BigInteger.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/rx/CompositeDisposable.h"
#include "foundation/Singleton.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plyfold {

struct EventMissionConfig;

// Mission chains of the event passes. A pass (a key such as "event1") becomes active when the player
// receives its pass item; its missions form a chain by index, the current mission's goal is counted
// in the pass's own record system (the key), and completing the mission grants its reward and moves
// the chain on. The completion is saved at once, so that a crash can neither lose the reward nor
// let it be claimed again. Main thread only.
class EventMissionManager : public Singleton<EventMissionManager> {
public:
    // The pass key, when the current mission's progress moves and after a completion. Listeners are
    // scene content; a failing one is logged and does not stop the others' caller.
    engine::Event<const std::string&> onEventMissionChange;
    // Pass key to the subscriptions of its current mission's progress.
    std::map<std::string, engine::rx::CompositeDisposable> recordDisposable;
    // Pass key to its missions sorted by index.
    engine::OrderedMap<std::string, std::vector<const EventMissionConfig*>> missionTypeLookup;

    // The start-up step: builds the chains and resumes every activated pass.
    void Initialize();

    bool IsEventMissionPassActivated(const std::string& key);
    // Activates a pass once, at its first mission; a pass already active stays where it is. Does not
    // save (the grant's caller does).
    void ActivateEventMissionPass(const std::string& key);
    // Element idx of the pass's chain; none past the end or for a pass without missions.
    const EventMissionConfig* GetEventMissionConfig(const std::string& key, int idx);
    // The current mission of an activated pass; none otherwise or once the chain is finished.
    const EventMissionConfig* GetCurrentEventMissionConfig(const std::string& key);
    // The current mission's progress; 0 without a current mission.
    engine::BigInteger GetEventMissionProgress(const std::string& key);
    // False without a current mission; a mission whose condition record is missing counts as done.
    bool IsEventMissionCompleted(const std::string& key);
    // Completes the current mission when its goal holds (or with debug) and hands back the granted
    // items; false with no items, and nothing changed, otherwise. A finished chain answers false
    // also with debug.
    bool CompleteEventMission(const std::string& key, std::optional<std::vector<VirtualItem>>& rewardItems,
                              bool debug = false);
    // Starts counting the current mission's goal and follows its progress.
    void HandleEventMissionPass(const std::string& key);
    void SubscribeMissionEvent(const std::string& key);
};

}  // namespace plyfold
