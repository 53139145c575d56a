/*
 * Defines the records that the JSON tests write and read: two enums, nested save data and two
 * small polymorphic families. Each record lists its members in a Fields template, which hands a
 * visitor the key and the member, so one list serves both reading and writing. RegisterRewards
 * enters the polymorphic types, except SecretReward, in the global type registry under fixed
 * names.
 */
#pragma once

// Records shaped like the game's save sections, shared by the JSON tests.

#include "engine/core/BigInteger.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/OrderedMap.h"
#include "engine/json/Json.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jsontest {

// Sleepy is 5 although it stands third, so a mix-up of value and position shows in a test. The
// names reach the JSON code through ENGINE_DESCRIBE_ENUM at the end.
enum class Mood { Calm = 0, Happy = 1, Sleepy = 5 };
// Not described, so it can be read from numbers only; uint8_t limits these to 0 to 255.
enum class Plain : uint8_t { A = 0, B = 1 };

struct QuestData {
    std::string id;
    int questIdx = 0;
    std::vector<std::string> done;
    template <class V>
    void Fields(V& v) {
        v.Field("id", id);
        v.Field("questIdx", questIdx);
        v.Field("done", done);
    }
};

struct HabitatData {
    std::string habitatId;
    int incomeLevel = 0;
    double timer = 0;
    bool unlocked = false;
    Mood mood = Mood::Calm;
    engine::BigInteger income;
    template <class V>
    void Fields(V& v) {
        v.Field("habitatId", habitatId);
        v.Field("incomeLevel", incomeLevel);
        v.Field("timer", timer);
        v.Field("unlocked", unlocked);
        v.Field("mood", mood);
        v.Field("income", income);
    }
};

struct SaveData {
    bool isNewSave = true;
    std::vector<HabitatData> habitatData;
    QuestData questData;
    engine::OrderedMap<std::string, engine::BigInteger> currency;
    std::map<int, std::string> names;
    std::optional<int> maybe;
    std::unique_ptr<QuestData> extra;
    template <class V>
    void Fields(V& v) {
        v.Field("isNewSave", isNewSave);
        v.Field("habitatData", habitatData);
        v.Field("questData", questData);
        v.Field("currency", currency);
        v.Field("names", names);
        v.Field("maybe", maybe);
        v.Field("extra", extra);
    }
};

// A polymorphic family, as the game's rewards are.
struct Reward {
    // Needed because derived records are deleted through Reward pointers; it also lets typeid and
    // dynamic_cast see the real type.
    virtual ~Reward() = default;
    int amount = 0;
    template <class V>
    void Fields(V& v) {
        v.Field("amount", amount);
    }
};
struct CoinReward : Reward {
    std::string currency = "COIN";
    template <class V>
    void Fields(V& v) {
        // Fields is a template and so cannot be virtual: a derived record has to call the base
        // version itself, or amount would be missing. Calling it first puts amount before
        // currency.
        Reward::Fields(v);
        v.Field("currency", currency);
    }
};
struct CardReward : Reward {
    int card = 0;
    template <class V>
    void Fields(V& v) {
        Reward::Fields(v);
        v.Field("card", card);
    }
};
// Derives from Reward but is never registered.
struct SecretReward : Reward {
    template <class V>
    void Fields(V& v) {
        Reward::Fields(v);
    }
};

struct RewardHolder {
    std::unique_ptr<Reward> reward;
    std::vector<std::shared_ptr<Reward>> list;
    template <class V>
    void Fields(V& v) {
        v.Field("reward", reward);
        v.Field("list", list);
    }
};

// Another polymorphic base, for names registered under one base only.
struct Condition {
    virtual ~Condition() = default;
    int id = 0;
    template <class V>
    void Fields(V& v) {
        v.Field("id", id);
    }
};

// Registering again is harmless.
inline void RegisterRewards() {
    auto& registry = engine::json::TypeRegistry::Global();
    registry.Register<Reward, Reward>("Plyfold.Data.Reward, Assembly-CSharp");
    registry.Register<Reward, CoinReward>("Plyfold.Data.CoinReward, Assembly-CSharp");
    registry.Register<Reward, CardReward>("Plyfold.Data.CardReward, Assembly-CSharp");
    registry.Register<Condition, Condition>("Plyfold.Data.Condition, Assembly-CSharp");
}

}  // namespace jsontest

ENGINE_DESCRIBE_ENUM(jsontest::Mood, Calm, Happy, Sleepy)
