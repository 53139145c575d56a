/*
 * Builds host objects with marker records and checks what the props loaders do with them: fill
 * pools, take copies out, place them, and hand them back. Plain loader tests go through Host,
 * which records hand-made markers in a holder before the loader wakes. The animated and habitat
 * tests instantiate a host from a template with a model, so their markers come from that model and
 * the props from content keys such as "Props/lamp". The object pools are shared state, and their
 * counts are the main evidence that a copy was returned. Content has to be provided before the
 * host that uses it is played.
 */
#include "WorldSceneTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/model/ModelInstance.h"
#include "world/ModelMarkerDataHolder.h"
#include "world/PlyfoldAnimPropsLoader.h"
#include "world/PlyfoldHabitatPropsLoader.h"
#include "world/PlyfoldPropsLoader.h"

#include <gtest/gtest.h>

using plyfold::ModelMarkerData;
using plyfold::ModelMarkerDataHolder;
using plyfold::ModelMarkerPositionType;
using plyfold::ModelMarkerType;
using plyfold::ObjectPoolManager;
using plyfold::WorldContent;

namespace {

class PropsLoaderTest : public world_test::WorldSceneTest {
protected:
    // A host model object carrying a loader of type T and a holder over markers made by hand.
    template <class T>
    T* Host(const std::vector<std::pair<std::string, std::shared_ptr<engine::ObjectTemplate>>>& markers,
            ModelMarkerPositionType position = ModelMarkerPositionType::Parenting) {
        auto* host = engine::GameObject::Create("host");
        // The host stays inactive until the holder has its records and the loader is attached, so
        // activation comes after the whole setup. Activating earlier would wake the loader beside
        // an empty holder.
        host->SetActive(false);
        auto* holder = host->AddComponent<ModelMarkerDataHolder>();
        for (const auto& [name, props] : markers) {
            auto* marker = engine::GameObject::Create(name);
            marker->transform().SetParent(&host->transform());
            ModelMarkerData record;
            record.parent = marker;
            record.props = props;
            record.type = ModelMarkerType::Props;
            record.positionType = position;
            holder->Add(record);
        }
        T* loader = host->AddComponent<T>();
        host->SetActive(true);
        return loader;
    }
    static std::shared_ptr<engine::ObjectTemplate> Prop(const std::string& name) {
        // The name is spliced into the JSON unescaped, so it must hold no quote or backslash.
        // "tree" gives an object named "tree" inside a template named "tree", which lets a test
        // recognise a created prop by its object name.
        return world_test::MakeTemplate(name, R"({"objects":[{"name":")" + name + R"("}]})");
    }
};

TEST_F(PropsLoaderTest, PreloadingWarmsOnePoolPerTemplateNameSizedByItsMarkers) {
    auto tree = Prop("tree");
    auto treeTwin = Prop("tree");  // another template of the same name: warmed through the first
    auto rock = Prop("rock");
    auto* loader = Host<plyfold::PlyfoldPropsLoader>({{"a_marker", tree}, {"b_marker", treeTwin}, {"c_marker", rock},
                                                     {"d_marker", nullptr}});
    // The capture has to exist before the preload, because the complaint about d_marker's null
    // template is logged during that call.
    engine::LogCapture logs;
    loader->PreloadProps();
    auto& pools = *ObjectPoolManager::Instance();
    ASSERT_NE(pools.PoolOf(tree), nullptr);
    // a_marker and b_marker both count towards the name "tree", giving 2 copies, although they
    // hold different template objects.
    EXPECT_EQ(pools.PoolOf(tree)->Count(), 2);
    // Pools are looked up by template object while warming groups by name, so the twin has no pool
    // of its own.
    EXPECT_EQ(pools.PoolOf(treeTwin), nullptr);
    EXPECT_EQ(pools.PoolOf(rock)->Count(), 1);
    EXPECT_TRUE(logs.Contains("props is null host d_marker"));
}

TEST_F(PropsLoaderTest, AParentedPropFollowsItsMarkerAndACopiedOneStaysPut) {
    for (auto position : {ModelMarkerPositionType::Parenting, ModelMarkerPositionType::CopyPositionOnCreate}) {
        auto* loader = Host<plyfold::PlyfoldPropsLoader>({{"a_marker", Prop("tree")}}, position);
        auto marker = loader->modelMarkerDataHolder->Find("a_marker");
        // The marker is moved before the prop is made, so both position types must start at (1, 0,
        // 0). The later move to (5, 0, 0) is what tells them apart.
        marker->parent->transform().set_position(glm::vec3(1, 0, 0));
        engine::GameObject* prop = loader->CreateProps(*marker);
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->transform().position(), glm::vec3(1, 0, 0));
        marker->parent->transform().set_position(glm::vec3(5, 0, 0));
        bool parented = position == ModelMarkerPositionType::Parenting;
        EXPECT_EQ(prop->transform().position(), parented ? glm::vec3(5, 0, 0) : glm::vec3(1, 0, 0));
        EXPECT_EQ(loader->props.size(), 1u);
    }
}

TEST_F(PropsLoaderTest, ReleasingTwiceGivesThePooledCopyBackOnce) {
    auto tree = Prop("tree");
    auto* loader = Host<plyfold::PlyfoldPropsLoader>({{"a_marker", tree}, {"b_marker", tree}});
    engine::GameObject* first = loader->CreateProps(*loader->modelMarkerDataHolder->Find("a_marker"));
    loader->RemoveProps(first);
    // The second removal of the same prop must change nothing. If it put the copy into the pool
    // twice, the next two creations could receive one and the same object, which the comparison of
    // second and third would reveal.
    loader->RemoveProps(first);
    engine::GameObject* second = loader->CreateProps(*loader->modelMarkerDataHolder->Find("a_marker"));
    engine::GameObject* third = loader->CreateProps(*loader->modelMarkerDataHolder->Find("b_marker"));
    EXPECT_NE(second, third);
    EXPECT_EQ(ObjectPoolManager::Instance()->PoolOf(tree)->CountUsedItems(), 2);
    loader->ClearProps();
    EXPECT_TRUE(loader->props.empty());
    EXPECT_EQ(ObjectPoolManager::Instance()->PoolOf(tree)->CountUsedItems(), 0);
}

// A prop with its own 2 s "idle" made by the host's "fold" event goes back when the idle length
// has passed, or at once when the host's fold reports its end first.
TEST_F(PropsLoaderTest, AnEventPropIsReleasedByTheFirstOfItsClipLengthAndTheHostsClipEnd) {
    WorldContent::Provide("Test/host", world_test::MakeModel("host_model", {{"root", -1}, {"lamp_props_model_marker1", 0}},
                                                             {{"fold", 4.0f, {"lamp_props_model_marker1"}}}));
    WorldContent::Provide("Test/lamp", world_test::MakeModel("lamp", {{"lamp_root", -1}}, {{"idle", 2.0f, {}}}));
    auto lamp = world_test::MakeTemplate("lamp", R"({"objects":[{"name":"lamp","components":[
        {"type":"engine.ModelInstance","fields":{"model":"Test/lamp"}}]}]})");
    // No marker record is written by hand in this test. The model's marker
    // "lamp_props_model_marker1" leads to the key "Props/lamp", so the two names have to agree.
    WorldContent::Provide("Props/lamp", lamp);
    // Both endings run against the same lamp template and therefore the same pool. The used count
    // must be back at 0 after the first pass for the second pass to mean anything.
    for (bool hostEndsFirst : {false, true}) {
        auto* host = engine::Instantiate(*world_test::MakeTemplate("host", R"({"objects":[{"name":"host","components":[
            {"type":"engine.ModelInstance","fields":{"model":"Test/host"}},
            {"type":"plyfold.PlyfoldAnimPropsLoader"},{"type":"plyfold.ModelMarkerDataHolder"}]}]})"));
        auto* loader = host->GetComponent<plyfold::PlyfoldAnimPropsLoader>();
        ASSERT_NE(loader->animator, nullptr);
        loader->animator->Play("fold", 0);
        // Running 2.1 s passes the event by 0.1 s, so the lamp has just been made and nearly all
        // of its 2 s idle is still ahead.
        Seconds(2.1, 0.1);  // the event fires at 2 s
        ASSERT_EQ(loader->props.size(), 1u) << hostEndsFirst;

        if (hostEndsFirst) {
            // The start position is a fraction of the clip, not seconds: 0.99 of the 4 s fold is
            // 3.96 s. A few frames then reach the fold's end while the lamp's own idle has barely
            // begun.
            loader->animator->Play("fold", 0.99f);
            Frames(3);
            EXPECT_TRUE(loader->props.empty());
        } else {
            // This brings the fold to 3.1 s, with the lamp about 1.1 s old and still standing. The
            // next 1.2 s reach 4.3 s, when its 2 s idle, begun at 2 s, is over.
            Seconds(1.0, 0.1);
            EXPECT_EQ(loader->props.size(), 1u);
            Seconds(1.2, 0.1);
            EXPECT_TRUE(loader->props.empty());

        }
        // Released copies stay where they are, so the hosts stay too.
        EXPECT_EQ(ObjectPoolManager::Instance()->PoolOf(lamp)->CountUsedItems(), 0);
    }
}

TEST_F(PropsLoaderTest, HabitatLoaderFoldsOnlyWhatThePredicateTakesAndAtFullSpeedShowsEndStates) {
    WorldContent::Provide("Test/host", world_test::MakeModel("host_model",
                                                             {{"root", -1}, {"lamp_props_model_marker1", 0}, {"bush_props_model_marker1", 0}},
                                                             {{"fold", 1.0f, {"lamp_props_model_marker1", "bush_props_model_marker1"}},
                                                              {"fold2", 1.0f, {}}}));
    WorldContent::Provide("Props/lamp", Prop("lamp"));
    WorldContent::Provide("Props/bush", Prop("bush"));
    auto* host = engine::Instantiate(*world_test::MakeTemplate("host", R"({"objects":[{"name":"host","components":[
        {"type":"engine.ModelInstance","fields":{"model":"Test/host"}},
        {"type":"plyfold.PlyfoldHabitatPropsLoader"},{"type":"plyfold.ModelMarkerDataHolder"}]}]})"));
    auto* loader = host->GetComponent<plyfold::PlyfoldHabitatPropsLoader>();
    // A habitat's props outlive the fold that made them, unlike the lamp in the previous test,
    // which goes back when the host's fold ends.
    EXPECT_FALSE(loader->destroyPropsAfterAnimFinished);
    // Searching backwards from position 0 makes this a prefix test: "lamp_props_model_marker1" is
    // found at 0 and taken, while the bush marker gives npos and is refused.
    auto onlyLamps = [](const ModelMarkerData& m) { return m.parent->name().rfind("lamp", 0) == 0; };
    EXPECT_TRUE(loader->ShouldPlayFoldAnimation("fold", onlyLamps));
    // With a predicate, a clip is worth playing when the predicate takes a marker the clip refers
    // to. "fold2" refers to none and is refused, yet a null predicate lets it through.
    EXPECT_FALSE(loader->ShouldPlayFoldAnimation("fold2", onlyLamps));
    EXPECT_TRUE(loader->ShouldPlayFoldAnimation("fold2", nullptr));
    loader->PlayFoldAnimation("", onlyLamps, plyfold::FoldClips::kInstant, false);
    // The 2 counts the events sent, not the props made. The bush event is included, but the
    // predicate handed to PlayFoldAnimation still applies, so the lamp alone appears.
    EXPECT_EQ(loader->SendAnimationEventsImmediately("fold", 1e9f), 2);
    ASSERT_EQ(loader->props.size(), 1u);
    EXPECT_EQ(loader->props[0]->name(), "lamp");
    engine::LogCapture logs;
    // An unknown clip yields a short 0.02 s and a log line instead of zero or a failure, so a
    // caller waiting for that length still goes on.
    EXPECT_FLOAT_EQ(loader->GetFoldAnimationDuration("fold9", 1.0f), 0.02f);
    EXPECT_TRUE(logs.Contains("Anim fold9 on host not found"));
    // The length is divided by the speed: 1 s at speed 2 takes 0.5 s.
    EXPECT_FLOAT_EQ(loader->GetFoldAnimationDuration("fold", 2.0f), 0.5f);
}

}  // namespace
