/*
 * Builds objects from a JSON template, from live objects and from scene files, and checks that the
 * copies are complete, independent and wired to their own parts. Spinner and Follower name their
 * fields through a Fields visitor, and the fixture registers them under the type names used in the
 * JSON, which has to happen before anything is instantiated. The fixture also changes the content
 * path and the asset resolver, both set through static calls, and resets them after each test.
 * References in the JSON are indices into its object list and, for a component, into that object's
 * component list.
 */
#include "support/BuildPaths.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/SceneReferences.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

#include <fstream>

using namespace engine;

namespace {

// A component with plain fields, a reference to another object of the file and one to a
// component, an asset, and creation hooks that see the finished copy.
class Spinner : public Component {
public:
    // The default differs from the template's 2.5, and is what remains when a "speed" of the wrong
    // kind is skipped.
    float speed = 1;
    std::vector<std::string> labels;
    Ref<GameObject> target;
    AssetRef<Sprite> icon;
    // Shared by all Spinners, so SetUp sets it back to 0 before each test.
    static int created;
    // This and labelsAtCreation stay out of Fields because they record what OnCreated saw. They
    // would be null and empty if the hook ran before the fields and references were filled in.
    GameObject* targetAtCreation = nullptr;
    std::string labelsAtCreation;

    template <class V>
    void Fields(V& v) {
        // The names must match the keys under "fields" in the JSON.
        v.Field("speed", speed);
        v.Field("labels", labels);
        v.Field("target", target);
        v.Field("icon", icon);
    }

protected:
    void OnCreated() override {
        ++created;
        targetAtCreation = target.get();
        labelsAtCreation = labels.empty() ? "" : labels.front();
    }
};
int Spinner::created = 0;

class Follower : public Component {
public:
    // Points at a component, not an object, so the JSON gives both an object index and a component
    // index.
    Ref<Spinner> leader;
    template <class V>
    void Fields(V& v) {
        v.Field("leader", leader);
    }
};

// Has no registered type name, so a live copy leaves it out with a warning.
class Unregistered : public Component {};

// Island's target points forward to object 1 and Palm's leader points back to object 0, so neither
// order of creation alone could settle both references on the way. "test.Missing" has no
// registered class and must cost a warning without stopping the rest.
const char* kTemplate = R"({"objects": [
  {"name": "Island", "layer": 3, "tag": "Island", "position": [1, 2, 3], "components": [
     {"type": "test.Spinner", "fields": {"speed": 2.5, "labels": ["a", "b"], "target": {"object": 1},
                                         "icon": "UI/Icon/COIN"}}]},
  {"name": "Palm", "parent": 0, "active": false, "scale": [2, 2, 2], "components": [
     {"type": "test.Follower", "fields": {"leader": {"object": 0, "component": 0}}},
     {"type": "test.Missing"}]}
]})";

class TemplatesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ComponentTypes::Register<Spinner>("test.Spinner");
        ComponentTypes::Register<Follower>("test.Follower");
        Spinner::created = 0;
        // Has to be read before the path is changed, since TearDown puts this value back.
        previousContent_ = Platform::ContentPath();
        Platform::SetContentPath(testing_support::BuildPaths::ContentDir());
        // The icon path in the JSON differs from the path of the built content, so the resolver
        // maps one to the other. Any other path gives null.
        SceneReferences::SetAssetResolver([](const std::string& path) -> AssetPtr {
            // The sample icon, as a bundle would give it.
            return path == "UI/Icon/COIN" ? Resources::Load("Bundles/ui/icon/COIN") : nullptr;
        });
    }
    void TearDown() override {
        SceneReferences::SetAssetResolver(nullptr);
        Platform::SetContentPath(previousContent_);
        EngineTest::TearDown();
    }
    // Parses anew on each call and hands over ownership. In Instantiate(*Template()) the returned
    // pointer is a temporary that goes away at the end of the statement, so the copy must not lean
    // on it.
    std::shared_ptr<ObjectTemplate> Template() {
        std::string text = kTemplate;
        return ObjectTemplate::Parse("island", std::vector<uint8_t>(text.begin(), text.end()));
    }
    std::filesystem::path previousContent_;
};

}  // namespace

TEST_F(TemplatesTest, InstantiatingTwiceGivesTwoIndependentCopiesWithTheirOwnReferences) {
    auto tmpl = Template();
    ASSERT_NE(tmpl, nullptr);
    GameObject* holder = GameObject::Create("holder");
    GameObject* a = Instantiate(*tmpl, &holder->transform());
    GameObject* b = Instantiate(*tmpl);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->transform().parent(), &holder->transform());
    EXPECT_EQ(b->transform().parent(), nullptr);
    EXPECT_EQ(a->layer(), 3);
    EXPECT_EQ(a->tag(), "Island");
    EXPECT_EQ(a->transform().localPosition(), glm::vec3(1, 2, 3));

    auto* sa = a->GetComponent<Spinner>();
    auto* sb = b->GetComponent<Spinner>();
    ASSERT_NE(sa, nullptr);
    ASSERT_NE(sb, nullptr);
    EXPECT_NE(sa, sb);
    EXPECT_FLOAT_EQ(sa->speed, 2.5f);
    EXPECT_EQ(sa->labels, (std::vector<std::string>{"a", "b"}));
    GameObject* palmA = a->transform().Find("Palm")->gameObject();
    // Both targets come from the same index 1 in the JSON, so each has to be turned into the Palm
    // of its own copy.
    EXPECT_EQ(sa->target.get(), palmA);
    EXPECT_EQ(sb->target.get(), b->transform().Find("Palm")->gameObject());
    EXPECT_FALSE(palmA->activeSelf());
    EXPECT_EQ(palmA->transform().localScale(), glm::vec3(2, 2, 2));
    auto* follower = palmA->GetComponent<Follower>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->leader.get(), sa);
    ASSERT_TRUE(sa->icon);
    EXPECT_EQ(sa->icon->width(), 16);
    EXPECT_EQ(sa->icon.get(), sb->icon.get()) << "the template resolves an asset path once";

    // Hooks ran once per copy, after the copy was complete.
    EXPECT_EQ(Spinner::created, 2);
    EXPECT_EQ(sa->targetAtCreation, palmA);
    EXPECT_EQ(sa->labelsAtCreation, "a");
    EXPECT_TRUE(log.Contains("Unknown component type test.Missing", LogLevel::Warning));

    // Changes one copy after the other was made. If the label list were shared, clearing it here
    // would empty it in b as well.
    sa->speed = 9;
    sa->labels.clear();
    EXPECT_FLOAT_EQ(sb->speed, 2.5f);
    EXPECT_EQ(sb->labels.size(), 2u);
}

TEST_F(TemplatesTest, AnInactiveParentDelaysTheHooksUntilItIsActive) {
    GameObject* holder = GameObject::Create("holder");
    // Spinner sits on Island, which is active itself, so the holder alone keeps the hook back.
    holder->SetActive(false);
    GameObject* copy = Instantiate(*Template(), &holder->transform());
    EXPECT_EQ(Spinner::created, 0);
    EXPECT_FALSE(copy->activeInHierarchy());
    holder->SetActive(true);
    EXPECT_EQ(Spinner::created, 1);
}

TEST_F(TemplatesTest, ALiveCopyRemapsReferencesInsideTheTreeAndKeepsThoseOutside) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* original = Instantiate(*Template());
    auto* spinner = original->GetComponent<Spinner>();
    // Differs from the default 1 and from the template's 2.5, so a copy that shows 7 must have
    // taken it from the live component.
    spinner->speed = 7;
    original->AddComponent<Unregistered>();
    GameObject* palm = original->transform().Find("Palm")->gameObject();
    palm->GetComponent<Follower>()->leader = spinner;
    GameObject* extra = GameObject::Create("extra");
    // Puts extra two levels below the root, so the copy has to go deeper than direct children. Its
    // reference leads to an object with no counterpart in the copied tree and must keep pointing
    // at the original.
    extra->transform().SetParent(&palm->transform(), false);
    auto* pointingOut = extra->AddComponent<Spinner>();
    pointingOut->target = outside;

    GameObject* copy = Instantiate(original, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    auto* copied = copy->GetComponent<Spinner>();
    EXPECT_FLOAT_EQ(copied->speed, 7);
    GameObject* copiedPalm = copy->transform().Find("Palm")->gameObject();
    EXPECT_EQ(copied->target.get(), copiedPalm);
    EXPECT_EQ(copiedPalm->GetComponent<Follower>()->leader.get(), copied);
    EXPECT_EQ(copy->transform().Find("Palm/extra")->gameObject()->GetComponent<Spinner>()->target.get(), outside);
    EXPECT_EQ(copy->GetComponent<Unregistered>(), nullptr);
    EXPECT_TRUE(log.Contains("Not copied, its class is not registered", LogLevel::Warning));
    EXPECT_EQ(copy->scene(), original->scene());
}

TEST_F(TemplatesTest, TheFileFormRoundTripsAndBadFilesAreRefused) {
    auto tmpl = Template();
    SceneData again = SceneData::Parse(tmpl->data().ToJson());
    ASSERT_EQ(again.objects.size(), 2u);
    // Comparing the whole texts also covers the fields that the checks below don't name.
    EXPECT_EQ(again.ToJson(), tmpl->data().ToJson());
    EXPECT_EQ(again.objects[1].parent, 0);
    EXPECT_EQ(again.objects[1].components[0].type, "test.Follower");

    // Refused in turn: text that is not JSON, an array at the root, an object whose parent index
    // is its own, and a component without a type.
    for (const char* bad : {"not json", "[]", R"({"objects": [{"name": "a", "parent": 0}]})",
                            R"({"objects": [{"name": "a", "components": [{"fields": {}}]}]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(SceneData::Parse(bad), FormatException);
    }
    // A field of the wrong kind is logged and skipped; the rest of the object is read.
    std::string text = R"({"objects": [{"name": "x", "components": [{"type": "test.Spinner",
                          "fields": {"speed": "fast", "labels": ["kept"]}}]}]})";
    auto odd = ObjectTemplate::Parse("odd", std::vector<uint8_t>(text.begin(), text.end()));
    GameObject* copy = Instantiate(*odd);
    EXPECT_FLOAT_EQ(copy->GetComponent<Spinner>()->speed, 1);
    EXPECT_EQ(copy->GetComponent<Spinner>()->labels, (std::vector<std::string>{"kept"}));
    EXPECT_TRUE(log.Contains("speed", LogLevel::Warning));
}

TEST_F(TemplatesTest, SceneFilesRegisterByTheirPathAndBuildTheirObjects) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Scenes" / "Testing");
    std::ofstream(dir.path() / "MainScene.scene") << kTemplate;
    std::ofstream(dir.path() / "Scenes" / "Testing" / "LoadingScene.scene") << R"({"objects": [{"name": "bar"}]})";
    std::ofstream(dir.path() / "Scenes" / "notes.txt") << "not a scene";
    auto names = SceneFiles::RegisterAll(dir.path());
    // A scene's name is its path below the folder, with forward slashes and without the extension.
    // The .txt file is passed over.
    EXPECT_EQ(names, (std::vector<std::string>{"MainScene", "Scenes/Testing/LoadingScene"}));
    EXPECT_TRUE(SceneManager::HasScene("Scenes/Testing/LoadingScene"));

    Scene* main = SceneManager::LoadScene("MainScene", LoadSceneMode::Single);
    ASSERT_NE(main, nullptr);
    auto roots = main->GetRootGameObjects();
    // Palm has a parent, so the template's two objects make one root.
    ASSERT_EQ(roots.size(), 1u);
    auto* spinner = roots[0]->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(Spinner::created, 1);
    EXPECT_EQ(spinner->targetAtCreation, roots[0]->transform().Find("Palm")->gameObject());
    Scene* loading = SceneManager::LoadScene("Scenes/Testing/LoadingScene", LoadSceneMode::Additive);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->GetRootGameObjects().at(0)->name(), "bar");
}

TEST_F(TemplatesTest, ASceneOfSeveralFilesBuildsThemInOrderAndSkipsAMissingOne) {
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "first.scene") << R"({"objects": [{"name": "a"}, {"name": "b"}]})";
    std::ofstream(dir.path() / "second.scene") << R"({"objects": [{"name": "c"}]})";
    // The file that was never written comes between the two real ones, so finding "c" shows that
    // building went on past it.
    SceneFiles::Register("Joined", {dir.path() / "first.scene", dir.path() / "missing.scene", dir.path() / "second.scene"});
    Scene* joined = SceneManager::LoadScene("Joined", LoadSceneMode::Single);
    ASSERT_NE(joined, nullptr);
    // Roots are expected file by file, and within a file in the order of its object list.
    std::vector<std::string> names;
    for (GameObject* root : joined->GetRootGameObjects()) names.push_back(root->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(log.Contains("Cannot read the scene Joined", LogLevel::Error));
}
