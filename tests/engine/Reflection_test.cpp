/*
 * Drives the reflection registry with a small class hierarchy: objects become type-and-pointer
 * references, members are looked up by name through registered bases, and values and arguments
 * travel as std::any. The registrations are static and shared by the tests of the suite, while
 * each test makes its own objects. Swan stays unregistered on purpose, to show what happens to
 * unknown classes.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Reflection.h"

using engine::Reflection;

namespace {

struct Animal {
    // The virtual destructor makes the class polymorphic; without it typeid on an Animal reference
    // would give Animal even for a Bird.
    virtual ~Animal() = default;
    std::string name = "crane";
};

struct Bird : Animal {
    const int legs = 2;
    int Fold(int times) const { return times * 2; }
    void Rename(std::string value) { name = std::move(value); }
};

// Not registered: it is seen through its closest registered static type.
struct Swan : Bird {};

class ReflectionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Reflection::RegisterField("name", &Animal::name);
        Reflection::RegisterBase<Bird, Animal>();
        Reflection::RegisterField("legs", &Bird::legs);
        Reflection::RegisterMethod("Fold", &Bird::Fold);
        Reflection::RegisterMethod("Rename", &Bird::Rename);
        Reflection::RegisterAttribute<Animal>("name", std::string("display"));
    }
};

}  // namespace

TEST_F(ReflectionTest, ObjectsAreSeenAsTheirRegisteredDynamicClass) {
    Bird bird;
    Animal& animal = bird;
    Reflection::ObjectRef ref = Reflection::Ref(animal);
    EXPECT_EQ(ref.type, std::type_index(typeid(Bird)));
    EXPECT_EQ(ref.ptr, static_cast<void*>(&bird));

    Swan swan;
    Animal& swanAnimal = swan;
    // The fallback is the static type of the reference, here Animal, even though Bird is a nearer
    // registered base of Swan.
    EXPECT_EQ(Reflection::Ref(swanAnimal).type, std::type_index(typeid(Animal)));
}

TEST_F(ReflectionTest, LookupMovesTheReferenceToTheDeclaringClass) {
    Bird bird;
    Reflection::ObjectRef ref = Reflection::Ref(bird);
    const Reflection::FieldInfo* field = Reflection::FindField(ref, "name", true);
    ASSERT_NE(field, nullptr);
    // The lookup changes the reference passed in. The getter must receive this updated pointer,
    // since the field belongs to Animal and not to Bird.
    EXPECT_EQ(ref.type, std::type_index(typeid(Animal)));
    EXPECT_EQ(std::any_cast<std::string>(field->get(ref.ptr)), "crane");

    Reflection::ObjectRef own = Reflection::Ref(bird);
    EXPECT_EQ(Reflection::FindField(own, "name", false), nullptr);
    EXPECT_EQ(own.type, std::type_index(typeid(Bird)));  // unchanged when nothing is found
}

TEST_F(ReflectionTest, ConstFieldsReadButRefuseWrites) {
    Bird bird;
    Reflection::ObjectRef ref = Reflection::Ref(bird);
    const auto* legs = Reflection::FindField(ref, "legs", false);
    ASSERT_NE(legs, nullptr);
    EXPECT_EQ(std::any_cast<int>(legs->get(ref.ptr)), 2);
    // The setter exists even for a const field and throws when called, so callers cannot test it
    // for null to detect read-only fields.
    EXPECT_THROW(legs->set(ref.ptr, std::any(4)), engine::ArgumentException);
}

TEST_F(ReflectionTest, MethodsCheckTheirArgumentsAndReturnTheirResult) {
    Bird bird;
    Reflection::ObjectRef ref = Reflection::Ref(bird);
    const auto* fold = Reflection::FindMethod(ref, "Fold", true);
    ASSERT_NE(fold, nullptr);
    std::vector<std::any> args{std::any(3)};
    EXPECT_EQ(std::any_cast<int>(fold->invoke(ref.ptr, args)), 6);
    // 3L is a long and Fold takes an int: argument types must match exactly, with no numeric
    // conversion.
    std::vector<std::any> wrongType{std::any(3L)};
    EXPECT_THROW(fold->invoke(ref.ptr, wrongType), engine::ArgumentException);
    std::vector<std::any> none;
    EXPECT_THROW(fold->invoke(ref.ptr, none), engine::ArgumentException);

    const auto* rename = Reflection::FindMethod(ref, "Rename", true);
    std::vector<std::any> name{std::any(std::string("heron"))};
    // A void method gives back an empty any, so callers must check has_value before casting.
    EXPECT_FALSE(rename->invoke(ref.ptr, name).has_value());
    EXPECT_EQ(bird.name, "heron");
}

TEST_F(ReflectionTest, AttributesNeedADeclaredMember) {
    const std::string* display = Reflection::FindAttribute<std::string>(typeid(Bird), "name");
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(*display, "display");
    EXPECT_EQ(Reflection::FindAttribute<std::string>(typeid(Bird), "legs"), nullptr);
    // Null means that no such member is declared, while a member without attributes gives a
    // non-null result, as the next check shows.
    EXPECT_EQ(Reflection::FindAttributes(typeid(Bird), "wings"), nullptr);
    EXPECT_NE(Reflection::FindAttributes(typeid(Bird), "legs"), nullptr);  // a member, without attributes
    EXPECT_EQ(Reflection::Find(typeid(Swan)), nullptr);
}
