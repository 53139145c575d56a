#pragma once

#include "debug/developer/DebugTestButtonGroup.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class BigInteger;
}

namespace plyfold::devtools {

// Submenu "Currency" ("plyfold.DebugCurrency"): adds coins, hearts, research points and gems
// and zeroes balances. Every write goes through the wallet's add routine, so the HUD and
// everything else that follows the wallet's published keys sees the change.
class DebugCurrency : public DebugTestButtonGroup {
public:
    // Unit letter of the one-unit commands: "a" adds a thousand, "b" a million (the letters of
    // the friendly amount texts); only the first character counts.
    std::string addCoinUnit = "a";
    std::string addHeartUnit = "a";
    SharedLabel addCoinUnitText = MakeLabel("");
    SharedLabel addHeartUnitText = MakeLabel("");
    int32_t coinButtonCount = 3;
    int32_t heartButtonCount = 3;
    // Power step of the power-of-ten commands: command n adds 10^(pow x n); never below 1.
    int32_t coinUnitPow = 1;
    int32_t heartUnitPow = 1;
    std::vector<SharedLabel> addCoinUnitTextList;
    std::vector<SharedLabel> addHeartUnitTextList;

    std::string submenuTag() const override { return "Currency"; }
    void Init() override;

    // 10^(3 x (letter - 'a' + 1)); none (logged) for a unit that is no lower-case letter.
    static bool UnitAmount(const std::string& unit, engine::BigInteger& amount);

    template <class V>
    void Fields(V& v) {
        v.Field("addCoinUnit", addCoinUnit);
        v.Field("addHeartUnit", addHeartUnit);
        v.Field("coinButtonCount", coinButtonCount);
        v.Field("heartButtonCount", heartButtonCount);
        v.Field("coinUnitPow", coinUnitPow);
        v.Field("heartUnitPow", heartUnitPow);
    }

protected:
    void Update() override;

private:
    // The commands of one currency, in menu order: its unit command, the two power steps, its
    // zeroing and its power commands. The pointers reach fields of this group.
    struct Commands {
        std::string key;
        const std::string* unit;
        SharedLabel unitLabel;
        std::string up;
        std::string down;
        std::function<void()> zero;
        std::string zeroLabel;
        std::string powerPrefix;
        int32_t count;
        int32_t* pow;
        std::vector<SharedLabel>* powerLabels;
    };
    void AddCurrencyCommands(const Commands& commands);

    static void Add(const std::string& key, const engine::BigInteger& amount);
    static void Zero(const std::string& key);
    static void AddUnit(const std::string& key, const std::string& unit);
    static void Relabel(std::vector<SharedLabel>& labels, const std::string& prefix, int32_t pow);
    void RefreshUnitLabels();
    void LogBigNumbers();

    // The unit texts the labels were last made from: the per-frame check then costs two string
    // compares, and the labels are rebuilt only when an author changed a unit.
    std::string shownCoinUnit_;
    std::string shownHeartUnit_;
    bool unitLabelsMade_ = false;
};

}  // namespace plyfold::devtools
