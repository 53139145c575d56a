/*
 * Fills the menu with independent commands and holds the text helpers that some of them log with.
 * The managers are fetched inside the lambdas, so building the menu touches none of them and a
 * press works on the instance current at that moment. The condition follower is the one command
 * that leaves something behind in the group, a subscription in disposables.
 */
#include "debug/developer/DebugButtons.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "debug/developer/ConditionProgressLog.h"
#include "economy/OfflineRewardManager.h"
#include "economy/PlyfoldAttributeEffect.h"
#include "economy/PlyfoldAttributeEffectManager.h"
#include "economy/QuestManager.h"
#include "economy/VirtualItem.h"
#include "engine/core/BigInteger.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "foundation/NumberUtil.h"
#include "modes/PlyfoldScratchTicketMode.h"
#include "services/VideoRewardManager.h"
#include "services/VxQuestionnaireBridge.h"
#include "world/PlyfoldCollectableManager.h"

#include <cstdio>
#include <vector>

namespace plyfold::devtools {

namespace {

// Joins the items as type name, metadata and quantity with a blank between entries; an empty list
// gives an empty text.
std::string ItemsText(const std::vector<VirtualItem>& items) {
    std::string text;
    for (const VirtualItem& item : items) {
        if (!text.empty()) text += " ";
        text += engine::Enum::GetName(item.type) + " " + item.metadataString + " " + item.quantity.ToString();
    }
    return text;
}

// Publishes an outcome straight on the finished stream, so its subscribers react without an advert
// having been played.
void RaiseAdvertOutcome(VideoRewardManager::VideoRewardResult result) {
    VideoRewardManager::Instance()->OnRewardedVideoAdFinished.OnNext({std::string(), result});
}

}  // namespace

// Works on the decimal digits, so nothing is lost through a floating-point number. For example,
// 12996 keeps 1299, is rounded to 1300 because of the 6, and comes out as 1.3E+004.
std::string DebugButtons::ScientificText(const engine::BigInteger& value) {
    std::string digits = value.ToString();
    std::string sign;
    // The sign is set aside first, which makes the digit rounding below go away from zero for
    // negative values too: -12345 becomes -1.235E+004.
    if (!digits.empty() && digits[0] == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    // One digit stands before the point, so the exponent is the digit count less one: 1200 has
    // four digits and gives 3.
    long exponent = static_cast<long>(digits.size()) - 1;
    // Rounded half away from zero at the fourth significant digit, as the format rounds.
    std::string kept = digits.substr(0, std::min<size_t>(4, digits.size()));
    // The fifth digit alone settles the rounding, since an exact half goes up as well. The carry
    // turns trailing nines into zeros until it meets a lower digit.
    if (digits.size() > 4 && digits[4] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
        // All four kept digits were nines: 99995 has become 0000 here, so a leading 1 makes it
        // 1000 and the exponent goes from 4 to 5, giving 1E+005.
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        } else {
            ++kept[static_cast<size_t>(i)];
        }
    }
    std::string mantissa(1, kept[0]);
    std::string decimals = kept.substr(1);
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    if (!decimals.empty()) mantissa += "." + decimals;
    char power[24];
    // The width is a minimum, so an exponent of 2000 prints whole as E+2000. The plus is fixed
    // text because a value with at least one digit has no negative exponent here.
    std::snprintf(power, sizeof power, "E+%03ld", exponent);
    return sign + mantissa + power;
}

void DebugButtons::Init() {
    AddMenuButton([] {
        const AttributeEffectConfig* config = GameConfigManager::Instance().attributeEffectConfig["plyfoldCommonBuff1"];
        PlyfoldAttributeEffectManager::Instance()->AddEffect(PlyfoldAttributeEffect::CreateEffectFromConfig(config, 1, 1));
    }, "ApplyEffect");
    AddMenuButton([] { GameSaveManager::Instance().Load(); }, "LOAD");
    AddMenuButton([] { OfflineRewardManager::Instance()->CollectOfflineReward(false); }, "Test");
    AddMenuButton([] {
        engine::Log::Info(ScientificText(NumberUtil::ScaleByPowOf(engine::BigInteger(10), 1.2f, 2000)));
    }, "Big int scale test");
    AddMenuButton([] { VxQuestionnaireBridge::Instance()->InitQuestionnaire(); }, "InitQuestionnaire");
    AddMenuButton([] { VxQuestionnaireBridge::Instance()->FreshQuestionnaireAsync(); }, "FreshQuestionnaireAsync");
    AddMenuButton([] { VxQuestionnaireBridge::Instance()->ShowQuestionnaireDialog(); }, "ShowQuestionnaireDialog");
    AddMenuButton([] { VxQuestionnaireBridge::Instance()->DebugDoFreshQuestionnaire(); }, "[Debug]FreshQuestionnaire");
    AddMenuButton([] { VxQuestionnaireBridge::Instance()->DebugDoFinishQuestionnaire(); }, "[Debug]FinishQuestionnaire");
    AddMenuButton([] {
        // Taken by reference, because changes to a copy would not reach the save. All three flags
        // are cleared before the single Save, so the complete reset is written at once.
        auto& player = GameSaveManager::Instance().gameSave->playerData;
        player.questionnaireFinished = false;
        player.questionnaireShown = false;
        player.questionnaireRewarded = false;
        GameSaveManager::Instance().Save();
    }, "[Debug]ResetQuestionnaire");
    AddMenuButton([] { engine::Log::Info(ItemsText(PlyfoldCollectableManager::Instance()->CollectReward("plyfold1"))); },
                  "collect collectable reward");
    // Each press follows the condition once more; the group ends those subscriptions when it goes.
    AddMenuButton([this] {
        disposables.Add(ConditionProgressLog::Follow("collectable_stk1", [](const engine::BigInteger& value) {
            if (value > engine::BigInteger(0)) engine::Log::Info("test");
        }));
    }, "ob");
    AddMenuButton([] {
        std::vector<VirtualItem> rewards;
        // Only the returned flag is logged; the rewards list serves the call and ends with the
        // lambda.
        engine::Log::Info(QuestManager::Instance()->CompleteQuest("ad", rewards, false) ? "True" : "False");
    }, "Quset Complete");
    AddMenuButton([] { RaiseAdvertOutcome(VideoRewardManager::VideoRewardResult::Success); }, "Quest ad success");
    AddMenuButton([] { RaiseAdvertOutcome(VideoRewardManager::VideoRewardResult::FailToConfirmReward); }, "Quest ad fail");
    AddMenuButton([] { engine::Log::Info(QuestManager::Instance()->GetQuestProgress("ad").ToString()); },
                  "Quest ad progress");
    AddMenuButton([] {
        const ScratchTicketConfig* ticket = GameConfigManager::Instance().scratchTicketConfig["ticket01"];
        // An id missing from the table starts nothing.
        if (ticket) PlyfoldScratchTicketMode::Instance()->StartScratchTicket(*ticket, true);
    }, "ScratchTicket");
    AddMenuButton([] { PlyfoldScratchTicketMode::Instance()->EndScratchTicket(); }, "ScratchTicketReset");
}

}  // namespace plyfold::devtools
