// The selected-animal page sends one analytics event per accepted press, named by its button.
#include "ModesFixture.h"

#include "modes/AnimalSelectedPanel.h"

using namespace plyfold;

namespace {

class AnimalSelectedPanelTest : public modes_testing::ModesTest {};

// The return value tells whether a press was accepted. The refused press must appear neither in
// the heard indices nor among the events. Indices 1, 2 and 0 send "edit", "retain" and "cancel",
// which also ties each name to its slot.
TEST_F(AnimalSelectedPanelTest, EachAcceptedPressSendsItsButtonName) {
    auto* viewObject = MakeObject("DecorationView", registryObject);
    auto* page = MakePanel<AnimalSelectedPanel>("AnimalSelectedPanel", viewObject);
    page->Initialize();
    std::vector<int> heard;
    auto watch = page->OnClickButtonAsObservable().Subscribe([&](int index) { heard.push_back(index); });

    EXPECT_TRUE(page->OnPanelButtonClick(1));
    EXPECT_FALSE(page->OnPanelButtonClick(2)) << "inside the debounce";
    // Lets the debounce run out; without it the same button would be refused again.
    Run(0.3);
    EXPECT_TRUE(page->OnPanelButtonClick(2));
    Run(0.3);
    EXPECT_TRUE(page->OnPanelButtonClick(0));
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(ButtonEvents("animalselectedpanel"), (std::vector<std::string>{"edit", "retain", "cancel"}));
}

}  // namespace
