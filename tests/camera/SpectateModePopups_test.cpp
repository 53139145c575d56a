// The idle tour holds back while a popup page holds the screen, and starts once it has closed.
#include "../screens/ScreensFixture.h"

#include "camera/CameraControl.h"
#include "camera/SpectateMode.h"

#include <utility>

using namespace plyfold;
using Mode = CameraControl::CameraMode;

namespace {

class SpectateBesidePopupsTest : public screens_testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::GameObject* rigObject = engine::GameObject::Create("CameraRig");
        rigObject->SetActive(false);
        spectate = rigObject->AddComponent<SpectateMode>();
        rig = rigObject->AddComponent<CameraControl>();
        rig->spectateMode = spectate;
        rigObject->SetActive(true);
    }

    SpectateMode* spectate = nullptr;
    CameraControl* rig = nullptr;
};

TEST_F(SpectateBesidePopupsTest, AShowingPopupPageKeepsTheTourBack) {
    // With no islands a tour ends on its first step, so the entries are counted as they happen.
    int entries = 0;
    auto watch = rig->OnCameraModeChange.Subscribe([&](std::pair<Mode, Mode> change) {
        if (change.second == Mode::Spectate) ++entries;
    });
    popup->ShowMsgPopup(PopupViewController::MsgPopupType::Message, "text", nullptr, true);
    Frames(3 * 60);
    ASSERT_TRUE(popup->IsAnyPanelShowing());
    EXPECT_FALSE(spectate->CanEnterSpectateMode());
    EXPECT_EQ(entries, 0);
    popup->GoBack();
    Frames(2 * 60);
    EXPECT_FALSE(popup->IsAnyPanelShowing());
    EXPECT_GE(entries, 1);
    watch.Dispose();
}

}  // namespace
