/*
 * Covers values held through a pointer to a base type, where the JSON names the run-time type in a
 * leading "$type" member. The names come from a process-wide TypeRegistry, which maps exact texts
 * to types separately for each base. Writing looks up a name for the type, reading looks up a type
 * for the name, and comparing also needs the type to be registered. The tests cover round trips,
 * refused names, reuse of existing objects and the setting that turns type names off.
 */
#include <gtest/gtest.h>

#include "JsonTestRecords.h"
#include "engine/json/Json.h"

using namespace engine::json;
using namespace jsontest;

namespace {

class JsonPolymorphism : public ::testing::Test {
protected:
    // Runs before each test while the registry is global, so RegisterRewards must bear being
    // called repeatedly in one process.
    void SetUp() override { RegisterRewards(); }
};

}  // namespace

TEST_F(JsonPolymorphism, TypeNameOnlyWhereTheTypeDiffersFromTheDeclaredOne) {
    RewardHolder h;
    auto coin = std::make_unique<CoinReward>();
    coin->amount = 5;
    coin->currency = "GEM";
    h.reward = std::move(coin);
    // This element is exactly the declared type Reward, so it is written without "$type". The card
    // below is derived and gets one, and a null pointer is written as null.
    h.list.push_back(std::make_shared<Reward>());
    h.list.back()->amount = 1;
    auto card = std::make_shared<CardReward>();
    card->card = 9;
    h.list.push_back(card);
    h.list.push_back(nullptr);

    std::string text = Serialize(h);
    EXPECT_EQ(text,
              R"({"reward":{"$type":"Plyfold.Data.CoinReward, Assembly-CSharp","amount":5,"currency":"GEM"},)"
              R"("list":[{"amount":1},{"$type":"Plyfold.Data.CardReward, Assembly-CSharp","amount":0,"card":9},null]})");

    RewardHolder back = Deserialize<RewardHolder>(text);
    ASSERT_NE(dynamic_cast<CoinReward*>(back.reward.get()), nullptr);
    EXPECT_EQ(static_cast<CoinReward&>(*back.reward).currency, "GEM");
    ASSERT_EQ(back.list.size(), 3u);
    // typeid compares the exact type; a dynamic_cast to Reward would also succeed for a derived
    // object.
    EXPECT_EQ(typeid(*back.list[0]), typeid(Reward));
    EXPECT_EQ(static_cast<CardReward&>(*back.list[1]).card, 9);
    EXPECT_EQ(back.list[2], nullptr);
    EXPECT_TRUE(FieldsEqual(h, back));

    // Comparing looks at the run-time types and their own fields.
    static_cast<CardReward&>(*back.list[1]).card = 8;
    EXPECT_FALSE(FieldsEqual(h, back));
    // Now the run-time types differ, which makes the records unequal whatever the fields hold.
    back.list[1] = std::make_shared<CoinReward>();
    EXPECT_FALSE(FieldsEqual(h, back));
}

TEST_F(JsonPolymorphism, TheStoredNameMustBeRegisteredForTheDeclaredBase) {
    // The first name is not registered, the second lacks the part after the comma, and the third
    // is not a string. None may fall back to a plain Reward.
    const std::string unknownNames[] = {
        R"({"reward":{"$type":"System.Diagnostics.Process, System","amount":1}})",
        R"({"reward":{"$type":"Plyfold.Data.CoinReward","amount":1}})",  // the exact text is the key
        R"({"reward":{"$type":7}})",
    };
    for (const std::string& text : unknownNames) {
        try {
            Deserialize<RewardHolder>(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const JsonSerializationException& e) {
            EXPECT_EQ(e.Path(), "reward") << e.what();
        }
    }
    // Registered under another base only: still rejected for this one.
    EXPECT_THROW(Deserialize<RewardHolder>(R"({"reward":{"$type":"Plyfold.Data.Condition, Assembly-CSharp"}})"),
                 JsonSerializationException);

    // A "$type" that is not the first member is an ordinary unknown member.
    RewardHolder h = Deserialize<RewardHolder>(R"({"reward":{"amount":2,"$type":"Plyfold.Data.CoinReward, Assembly-CSharp"}})");
    // By the time the late "$type" is met the member is just unknown, so the declared type is
    // created.
    EXPECT_EQ(typeid(*h.reward), typeid(Reward));

    // An unregistered derived value cannot be written or compared either.
    RewardHolder secret;
    secret.reward = std::make_unique<SecretReward>();
    EXPECT_THROW(Serialize(secret), JsonSerializationException);
    RewardHolder other;
    other.reward = std::make_unique<SecretReward>();
    // Both sides hold the same type, yet comparing throws: without a registration the derived
    // fields cannot be visited, and calling the two equal would hide that.
    EXPECT_THROW(FieldsEqual(secret, other), JsonSerializationException);

    // One name per type and one type per name, for each base.
    EXPECT_THROW((TypeRegistry::Global().Register<Reward, SecretReward>("Plyfold.Data.CoinReward, Assembly-CSharp")),
                 engine::InvalidOperationException);
    // CoinReward already has a name under Reward, so a second one is refused. The extra
    // parentheses keep the comma between the template arguments from splitting the macro's
    // arguments.
    EXPECT_THROW((TypeRegistry::Global().Register<Reward, CoinReward>("Plyfold.Data.OtherName, Assembly-CSharp")),
                 engine::InvalidOperationException);
}

TEST_F(JsonPolymorphism, ExistingObjectsAreFilledWhenTheTypeMatches) {
    RewardHolder h;
    h.reward = std::make_unique<CoinReward>();
    Reward* before = h.reward.get();
    // The pointer is compared before and after because code may hold on to the object. It is kept
    // when "$type" is absent or names its run-time type, and members not in the JSON keep their
    // values.
    Populate(R"({"reward":{"amount":3}})", h);  // no "$type": the object as it is
    EXPECT_EQ(h.reward.get(), before);
    EXPECT_EQ(h.reward->amount, 3);
    Populate(R"({"reward":{"$type":"Plyfold.Data.CoinReward, Assembly-CSharp","currency":"HEART"}})", h);
    EXPECT_EQ(h.reward.get(), before);
    EXPECT_EQ(static_cast<CoinReward&>(*h.reward).currency, "HEART");
    EXPECT_EQ(h.reward->amount, 3);
    // A different type cannot be filled in place, so a CardReward replaces the coin and the amount
    // of 3 is lost with it.
    Populate(R"({"reward":{"$type":"Plyfold.Data.CardReward, Assembly-CSharp","card":4}})", h);
    ASSERT_NE(dynamic_cast<CardReward*>(h.reward.get()), nullptr);
    EXPECT_EQ(h.reward->amount, 0);  // a new object
    // The base has a registered name too, so naming it turns the derived object into a plain
    // Reward.
    Populate(R"({"reward":{"$type":"Plyfold.Data.Reward, Assembly-CSharp"}})", h);
    EXPECT_EQ(typeid(*h.reward), typeid(Reward));
}

TEST_F(JsonPolymorphism, TypeNamesNone) {
    JsonSettings none;
    none.typeNames = JsonTypeNameHandling::None;
    RewardHolder h;
    h.reward = std::make_unique<CardReward>();
    // The derived fields are still written, only the name is left out, so this text no longer says
    // which type it came from.
    EXPECT_EQ(Serialize(h, none), R"({"reward":{"amount":0,"card":0},"list":[]})");
    RewardHolder back = Deserialize<RewardHolder>(R"({"reward":{"$type":"Plyfold.Data.CardReward, Assembly-CSharp","card":1}})", none);
    // With type names off, "$type" and card are both unknown members of Reward and are ignored.
    EXPECT_EQ(typeid(*back.reward), typeid(Reward));
}
