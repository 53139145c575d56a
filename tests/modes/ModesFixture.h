#pragma once

#include "../screens/ScreensFixture.h"

#include "services/SorrelUtils.h"

#include <string>
#include <vector>

namespace modes_testing {

// The screens' layers with an analytics recorder, for the pages of the close-up modes.
class ModesTest : public screens_testing::ScreensTest {
protected:
    // The "button" values of the panel's "<name>_button_click" events, in order.
    std::vector<std::string> ButtonEvents(const std::string& panelObjectName) const {
        std::vector<std::string> buttons;
        for (const auto& e : analytics.Events())
            if (e.name == panelObjectName + "_button_click" && e.parameters)
                if (const std::string* button = e.parameters->find("button")) buttons.push_back(*button);
        return buttons;
    }

    plyfold::AnalyticsRecorder analytics;
};

}  // namespace modes_testing
