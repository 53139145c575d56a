#include "support/EngineFixture.h"

#include "engine/scene/FindGameObject.h"
#include "engine/scene/GameObject.h"

#include <string>

using engine::FindGameObject;
using engine::GameObject;

namespace {

class FindGameObjectTest : public testing_support::EngineTest {
protected:
    static GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name);
        if (parent) go->transform().SetParent(&parent->transform(), false);
        return go;
    }
};

// Content names its targets by path: "/UI/Main/Button" from a root, "Main/Button" from any
// depth; only active objects are found, and of two objects of one name the active one is taken.
TEST_F(FindGameObjectTest, PathsFromARootOrFromAnyDepthFindActiveObjectsOnly) {
    GameObject* ui = Make("UI");
    GameObject* main = Make("Main", ui);
    GameObject* button = Make("Button", main);
    GameObject* hiddenPanel = Make("Panel", ui);
    Make("Close", hiddenPanel);
    hiddenPanel->SetActive(false);
    GameObject* shownPanel = Make("Panel", ui);  // same name, after the hidden one
    GameObject* shownClose = Make("Close", shownPanel);
    GameObject* off = Make("Off", main);
    off->SetActive(false);

    struct Case {
        const char* path;
        GameObject* found;
    } cases[] = {
        {"/UI/Main/Button", button},
        {"UI/Main/Button", button},
        {"Main/Button", button},
        {"Button", button},
        {"/Main/Button", nullptr},  // anchored: Main is no root
        {"UI/Panel/Close", shownClose},
        {"Main/Off", nullptr},
        {"/UI/Main/Nothing", nullptr},
        {"", nullptr},
        {"/", nullptr},
        {"UI//Main", nullptr},
        {"UI/Main/", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(FindGameObject(c.path), c.found) << c.path;

    ui->SetActive(false);
    EXPECT_EQ(FindGameObject("Main/Button"), nullptr) << "an inactive parent hides the whole branch";

    // Asked to, the same paths find switched-off objects too, by the same rules; the first of two
    // objects of one name now wins whether it is shown or not.
    const Case hidden[] = {
        {"/UI/Main/Button", button},
        {"Main/Off", off},
        {"UI/Panel/Close", hiddenPanel->transform().children()[0]->gameObject()},
        {"/Main/Button", nullptr},
        {"UI//Main", nullptr},
    };
    for (const Case& c : hidden)
        EXPECT_EQ(FindGameObject(c.path, true), c.found) << c.path << " with the inactive";
}

}  // namespace
