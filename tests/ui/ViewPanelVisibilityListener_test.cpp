// Objects that follow their page's completed shows and hides, and the build-info text.
#include "ToolkitFixture.h"

#include "data/GameVersions.h"
#include "engine/ui/Text.h"
#include "ui/BuildInfoText.h"
#include "ui/ViewPanelVisibilityListener.h"

using namespace plyfold;

namespace {

using ViewPanelVisibilityListenerTest = toolkit_testing::ToolkitTest;

// The badge starts inactive, so only a completed show can turn it on. Each change of the page is
// followed by 0.6 s of clock time, which is longer than its tween.
TEST_F(ViewPanelVisibilityListenerTest, TargetsFollowCompletedShowsAndHidesAndTheListenerLetsGo) {
    View* view = MakeView("Layer", 1);
    ViewPanel* page = view->GetPanel(0);
    auto* listener = page->gameObject()->AddComponent<ViewPanelVisibilityListener>();
    auto* badge = engine::GameObject::Create("badge");
    badge->SetActive(false);
    listener->targets = {badge};
    Frame();  // the listener finds its page before its first frame
    page->Show(true, false);
    EXPECT_FALSE(badge->activeSelf());  // only once the show has completed
    Run(0.6);
    EXPECT_TRUE(badge->activeSelf());
    page->Show(false, false);
    Run(0.6);
    EXPECT_FALSE(badge->activeSelf());

    // The page is hidden and the badge off at this point. A listener still subscribed would switch
    // the badge on at the next completed show, so the badge staying off proves that destroying the
    // component ended the subscription.
    engine::DestroyImmediate(listener);
    page->Show(true, false);
    Run(0.6);
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(ViewPanelVisibilityListenerTest, TheBuildInfoTextShowsTheVersionAndBuildNumber) {
    auto& versions = GameVersions::Instance();
    // GameVersions is one instance shared with other tests, so the values found here are kept and
    // put back at the end.
    const std::string app = versions.AppVersion(), build = versions.BuildNumber();
    versions.AppVersion("1.4.2");
    versions.BuildNumber("77");
    auto* go = engine::GameObject::Create("version");
    go->AddComponent<engine::RectTransform>();
    auto* text = go->AddComponent<engine::Text>();
    go->AddComponent<BuildInfoText>();
    Frame();
    EXPECT_EQ(text->text(), "1.4.2(77)");
    versions.AppVersion(app);
    versions.BuildNumber(build);
}

}  // namespace
