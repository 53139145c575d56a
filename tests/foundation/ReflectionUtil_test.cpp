/*
 * Checks name-based access to fields and properties, and dotted paths such as "inner.value",
 * against a small class chain in which Outer derives from Base and holds an Inner by value. The
 * suite setup fills the Reflection registry once, and the tests then look members up through it by
 * string. Nothing resolves by name until it has been registered, so setup has to run before the
 * first lookup.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/Exception.h"
#include "engine/core/Reflection.h"
#include "foundation/ReflectionUtil.h"

using engine::Reflection;
using plyfold::ReflectionUtil;

namespace {

struct Inner {
    int value = 7;
};

struct Base {
    virtual ~Base() = default;
    int baseField = 1;
    int sets = 0;
    int Level() const { return level_; }
    // Counts each call, so a test can see how often a property write reached the setter and not
    // just which value ended up stored.
    void SetLevel(int level) {
        level_ = level;
        ++sets;
    }

private:
    int level_ = 0;
};

struct Outer : Base {
    Inner inner;
    std::string label = "outer";
};

class ReflectionUtilTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Reflection::RegisterField("value", &Inner::value);
        Reflection::RegisterField("baseField", &Base::baseField);
        Reflection::RegisterProperty("Level", &Base::Level, &Base::SetLevel);
        // Links Outer to Base; lookups of "baseField" and "Level" on an Outer depend on this link,
        // because both are registered on Base alone.
        Reflection::RegisterBase<Outer, Base>();
        Reflection::RegisterField("inner", &Outer::inner);
        Reflection::RegisterField("label", &Outer::label);
    }
};

}  // namespace

TEST_F(ReflectionUtilTest, FieldsAndPropertiesAlongTheClassChain) {
    Outer outer;
    // any_cast needs the exact stored type, so this checks that the field comes back as an int as
    // well as its value.
    EXPECT_EQ(std::any_cast<int>(ReflectionUtil::GetFieldValue(outer, "baseField")), 1);
    EXPECT_EQ(std::any_cast<std::string>(ReflectionUtil::GetFieldValue(outer, "label")), "outer");
    EXPECT_FALSE(ReflectionUtil::GetFieldValue(outer, "nothing").has_value());

    ReflectionUtil::SetPropertyValue(outer, "Level", std::any(4));
    EXPECT_EQ(std::any_cast<int>(ReflectionUtil::GetPropertyValue(outer, "Level")), 4);
    EXPECT_EQ(outer.sets, 2);  // seen from Outer and from Base: set once per level
    ReflectionUtil::SetPropertyValue(outer, "Missing", std::any(4));
    EXPECT_FALSE(ReflectionUtil::GetPropertyValue(outer, "Missing").has_value());
}

TEST_F(ReflectionUtilTest, PathsWalkIntoFieldsHeldByValue) {
    Outer outer;
    outer.inner.value = 42;
    const auto* field = ReflectionUtil::GetFieldInfoFromPath(Reflection::Ref(outer), "inner.value");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->name, "value");
    EXPECT_EQ(field->fieldType, std::type_index(typeid(int)));
    EXPECT_EQ(ReflectionUtil::GetFieldInfoFromPath(Reflection::Ref(outer), "inner.value"), field);  // remembered
    EXPECT_EQ(ReflectionUtil::GetFieldInfoFromPath(Reflection::Ref(outer), "inner.missing"), nullptr);
    // Compares pointers: the path lookup from Outer must yield the very record registered on Base.
    EXPECT_EQ(ReflectionUtil::GetFieldInfoFromPath(Reflection::Ref(outer), "baseField"),
              Reflection::FindField(typeid(Base), "baseField", false));

    // The type argument goes in as the root's type and comes out as the type of the value found,
    // here Outer to int. A failed walk leaves it empty, so it is set again before the second call.
    std::optional<std::type_index> type = std::type_index(typeid(Outer));
    EXPECT_EQ(std::any_cast<int>(ReflectionUtil::GetFieldValueFromPath(Reflection::Ref(outer), type, "inner.value")), 42);
    EXPECT_EQ(type, std::type_index(typeid(int)));
    type = std::type_index(typeid(Outer));
    EXPECT_FALSE(ReflectionUtil::GetFieldValueFromPath(Reflection::Ref(outer), type, "inner.nope").has_value());
    EXPECT_FALSE(type.has_value());

    Reflection::ObjectRef parent = ReflectionUtil::GetParentObject("inner.value", Reflection::Ref(outer));
    ASSERT_TRUE(parent);
    // The parent refers to the member inside `outer`, not to a copy, so it is usable only while
    // `outer` lives.
    EXPECT_EQ(parent.ptr, &outer.inner);
    EXPECT_EQ(ReflectionUtil::GetParentObject("label", Reflection::Ref(outer)).ptr, &outer);
    EXPECT_FALSE(ReflectionUtil::GetParentObject("missing.value", Reflection::Ref(outer)));
}

TEST_F(ReflectionUtilTest, FieldPathNamesTheSelectedMembers) {
    EXPECT_EQ(ReflectionUtil::GetFieldPath(&Outer::inner, &Inner::value), "inner.value");
    EXPECT_EQ(ReflectionUtil::GetFieldPath(&Outer::label), "label");
    // `sets` is not registered in SetUpTestSuite, so no name can be found for its member pointer.
    EXPECT_THROW(ReflectionUtil::GetFieldPath(&Base::sets), engine::ArgumentException);
}
