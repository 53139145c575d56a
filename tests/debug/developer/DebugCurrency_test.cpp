/*
 * Presses the commands of the currency debug group by their labels and checks the balances, labels
 * and published keys that follow. SetUp subscribes to the wallet's update subject, so published
 * lists the announced keys in order. Most balances are compared as differences around a press,
 * since the starting amount is not fixed; after the zeroing command exact amounts can be expected.
 */
#include "debug/developer/DebugCurrency.h"
#include "economy/CurrencyManager.h"
#include "engine/core/BigInteger.h"

#include "CommandGroupTest.h"

#include <string>
#include <vector>

namespace {

using engine::BigInteger;
using plyfold::CurrencyManager;
using plyfold::devtools::DebugCurrency;

class DebugCurrencyTest : public developer_test::CommandGroupTest {
protected:
    void SetUp() override {
        CommandGroupTest::SetUp();
        // The handler also records changes made while a test prepares its balances, so published
        // has to be cleared right before the presses being judged.
        CurrencyManager::Instance()->updateCurrencySubject.Subscribe([this](const std::string& key) { published.push_back(key); });
    }
    static BigInteger Balance(const std::string& key) { return CurrencyManager::Instance()->GetCurrency(key)->Value(); }
    static BigInteger TenToThe(unsigned long n) { return BigInteger::Pow(10, n); }

    std::vector<std::string> published;
};

TEST_F(DebugCurrencyTest, PowerCommandsFollowTheUnitPower) {
    auto* group = AddGroup<DebugCurrency>();
    auto coinPowers = [group] {
        std::vector<std::string> labels;
        for (const auto& label : group->addCoinUnitTextList) labels.push_back(label->value);
        return labels;
    };
    // The exponents are the unit power times 1, 2 and 3, and a letter stands for three digits.
    // Power 1 gives 10, 100 and 1000, written 1a; power 2 gives 10^2, 10^4 and 10^6, written 100,
    // 10a and 1b.
    EXPECT_EQ(coinPowers(), (std::vector<std::string>{"coin +10", "coin +100", "coin +1a"}));
    const BigInteger before = Balance("COIN");
    Press("coin +100");
    EXPECT_EQ(Balance("COIN") - before, BigInteger(100));

    Press("coin unit ++");
    EXPECT_EQ(coinPowers(), (std::vector<std::string>{"coin +100", "coin +10a", "coin +1b"}));
    Press("coin +1b");
    EXPECT_EQ(Balance("COIN") - before, BigInteger(100) + TenToThe(6)) << "the power is read at the press";

    // The power is 2 here, so the first press brings it to 1 and the second must leave it there.
    Press("coin unit --");
    Press("coin unit --");
    EXPECT_EQ(group->coinUnitPow, 1) << "never below 1";
    EXPECT_EQ(coinPowers().front(), "coin +10");

    const auto commands = Commands("Currency");
    EXPECT_EQ(commands.front(), "coin + 1a");
    EXPECT_EQ(commands.back(), "big int test");
    EXPECT_EQ(commands.size(), 18u) << "four coin commands and three powers, as many of hearts, four more";
}

TEST_F(DebugCurrencyTest, UnitCommandsAddThreeDigitsPerLetterThroughTheWallet) {
    struct Case {
        const char* unit;
        unsigned long exponent;
    };
    // The last case shows that the first letter alone sets the amount: cz adds 10^9 just as c
    // does, though the label prints the whole unit.
    const Case cases[] = {{"a", 3}, {"b", 6}, {"c", 9}, {"cz", 9}};
    auto* group = AddGroup<DebugCurrency>();
    for (const Case& c : cases) {
        group->addCoinUnit = c.unit;
        group->addHeartUnit = c.unit;
        Frame();  // the labels follow the units every frame
        const std::string letter(1, c.unit[0]);
        EXPECT_EQ(group->addCoinUnitText->value, std::string("coin + 1") + c.unit);
        const BigInteger coins = Balance("COIN");
        const BigInteger hearts = Balance("HEART");
        published.clear();
        Press(group->addCoinUnitText->value);
        Press(group->addHeartUnitText->value);
        EXPECT_EQ(Balance("COIN") - coins, TenToThe(c.exponent)) << c.unit;
        EXPECT_EQ(Balance("HEART") - hearts, TenToThe(c.exponent)) << c.unit;
        EXPECT_EQ(published, (std::vector<std::string>{"COIN", "HEART"})) << "the HUD hears each change";
    }

    // An upper-case letter is refused: the press leaves the balance alone and logs the reason.
    group->addCoinUnit = "A";
    Frame();
    const BigInteger coins = Balance("COIN");
    log.Clear();
    Press("coin + 1A");
    EXPECT_EQ(Balance("COIN"), coins);
    EXPECT_TRUE(log.Contains("no letter from a to z"));
}

TEST_F(DebugCurrencyTest, ZeroingClearsTheMainBalancesOnlyAndIsPublished) {
    AddGroup<DebugCurrency>();
    auto* wallet = CurrencyManager::Instance();
    for (const char* key : {"COIN", "HEART", "RESEARCHPOINT", "GEM", "card_crane", "ticket_goldChest"})
        wallet->GetCurrency(key)->SetValue(BigInteger(77));
    published.clear();
    Press("Currency = 0");
    for (const char* key : {"COIN", "HEART", "RESEARCHPOINT", "GEM"}) EXPECT_EQ(Balance(key), BigInteger(0)) << key;
    EXPECT_EQ(Balance("card_crane"), BigInteger(77));
    EXPECT_EQ(Balance("ticket_goldChest"), BigInteger(77));
    EXPECT_EQ(published, (std::vector<std::string>{"COIN", "HEART", "RESEARCHPOINT", "GEM"}));

    // These start from the zero left by the command above, so the balance equals the amount one
    // press adds.
    Press("+gem");
    Press("+research");
    EXPECT_EQ(Balance("GEM"), BigInteger(10000));
    EXPECT_EQ(Balance("RESEARCHPOINT"), BigInteger(100));
    Press("research = 0");
    Press("heart +10");
    Press("heart = 0");
    EXPECT_EQ(Balance("RESEARCHPOINT"), BigInteger(0));
    EXPECT_EQ(Balance("HEART"), BigInteger(0));
}

TEST_F(DebugCurrencyTest, BigNumberTestLogsEveryFriendlyText) {
    AddGroup<DebugCurrency>();
    log.Clear();
    Press("big int test");
    EXPECT_TRUE(log.Contains("1\n1a\n1b\n"));
    // After zz the text stops using letters and continues with a plus sign and a number.
    EXPECT_TRUE(log.Contains("1zz\n1+702\n"));
}

}  // namespace
