/*
 * Runs the base switch first, then calls the events in list order, skipping empty ones, which
 * would throw when called.
 */
#include "ui/EventSwitch.h"

namespace plyfold {

void EventSwitch::Switch(int idx) {
    GraphicSwitch::Switch(idx);
    for (auto& e : events)
        if (e) e();
}

}  // namespace plyfold
