/*
 * Checks that toolkit components can be created by their registered type name and filled from
 * JSON, as content files need. Register has to run first; after that Read looks up the entry,
 * creates the component on a new object and lets the entry read the parsed text into it.
 */
#include "ui/UiToolkitFixture.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/json/Json.h"
#include "ui/LayoutElementValueSwitch.h"
#include "ui/NotificationSwitch.h"
#include "ui/RectTransformAnchorSwitch.h"
#include "ui/UiToolkitTypes.h"

#include <gtest/gtest.h>

using namespace plyfold;
using engine::ComponentTypes;

namespace {

class UiToolkitTypesTest : public ui_toolkit_testing::UiToolkitTest {
protected:
    template <class T>
    T* Read(const std::string& type, const char* json) {
        // An unknown name and an entry that creates another type both give null, so the ASSERT_NE
        // after a call covers the two cases. The JSON is read only once the component has the
        // expected type.
        const ComponentTypes::Entry* entry = ComponentTypes::Find(type);
        if (!entry) return nullptr;
        auto* c = dynamic_cast<T*>(entry->create(*MakeObject(type)));
        if (c) entry->read(*c, engine::json::JsonParser::Parse(json));
        return c;
    }
};

TEST_F(UiToolkitTypesTest, ContentFilesHoldTheSwitchesWithTheirTables) {
    UiToolkitTypes::Register();
    // The keys are the field names as spelled in the code, so renaming a field or correcting its
    // spelling would cut it off from its content.
    auto* badge = Read<NotificationSwitch>("plyfold.NotificationSwitch", R"({"maxStep":9,"showNumber":false,"invarse":true})");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->maxStep, 9);
    EXPECT_FALSE(badge->showNumber);
    EXPECT_TRUE(badge->invarse);

    auto* anchors = Read<RectTransformAnchorSwitch>(
        "plyfold.RectTransformAnchorSwitch",
        R"({"rectAnchorDataList":[{"anchoredPosition":{"x":3,"y":4},"anchorMax":{"x":1,"y":1}}]})");
    ASSERT_NE(anchors, nullptr);
    ASSERT_EQ(anchors->NumOfOptions(), 1);
    EXPECT_EQ(anchors->rectAnchorDataList[0].anchoredPosition, glm::vec2(3, 4));
    EXPECT_EQ(anchors->rectAnchorDataList[0].anchorMax, glm::vec2(1, 1));

    auto* layout = Read<LayoutElementValueSwitch>(
        "plyfold.LayoutElementValueSwitch",
        R"({"LayoutElementDataList":[{"preferredValue":{"x":200,"y":-1},"priority":2}],"setValueToRectTransform":true})");
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->LayoutElementDataList.size(), 1u);
    EXPECT_EQ(layout->LayoutElementDataList[0].preferredValue, glm::vec2(200, -1));
    EXPECT_EQ(layout->LayoutElementDataList[0].priority, 2);
    EXPECT_TRUE(layout->setValueToRectTransform);

    // For these types just the registration is checked; the name is added to the message because
    // the loop would otherwise hide which one failed.
    for (const char* name : {"plyfold.TweenAnimation", "plyfold.CurrencyTextBigInteger", "plyfold.ButtonOnHoldAsClick",
                             "plyfold.TweenUtils.TweenPlayer", "plyfold.SwitchControlAdv", "plyfold.GraphicSwitchTween",
                             "plyfold.SelectToSwitch"})
        EXPECT_NE(ComponentTypes::Find(name), nullptr) << name;
}

}  // namespace
