/*
 * Opens gachas in two stages: first every pull is drawn, then the drawn items are granted one by
 * one. OpenGacha drives both, using the GachaPull overload for a whole gacha, which calls the
 * single-pull overload once per repetition. One pull record runs through all of these draws, and
 * IsGacheOutcomeValid reads it to refuse repeats. FindAllGachaPullRewards stands apart: it works
 * from the configured weights alone, with no validity check, modifier or random draw.
 */
#include "economy/GachaManager.h"

#include "data/config/GameConfigManager.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/GachaConfig.h"
#include "economy/config/GachaOutcomeQuantity.h"
#include "economy/config/GachaPullConfig.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "foundation/RandomUtil.h"
#include "painting/PlyfoldPaintToolDataManager.h"
#include "services/SorrelUtils.h"

namespace plyfold {

namespace {

// An outcome in the running with its weight for this pull. The pointer leads into the pull's
// configuration or to the local filler outcome, so a candidate must not outlive the pull.
struct Candidate {
    const GachaOutcomeContent* outcome;
    float weight;
};

}  // namespace

// Type None is what marks the filler as "nothing": the single pull tests the type, not the id.
GachaOutcomeContent GachaManager::DummyOutcome() {
    GachaOutcomeContent dummy;
    dummy.id = DummyOutcomeId;
    dummy.virtualItemType = VirtualItemType::None;
    return dummy;
}

std::vector<VirtualItem> GachaManager::OpenGachaAndSendItems(const GachaConfig* gacha, ProbabilityModifier modifier,
                                                             PullRecord* pullRecord) {
    return OpenGacha(gacha, modifier, pullRecord).received;
}

GachaManager::Opening GachaManager::OpenGacha(const GachaConfig* gacha, const ProbabilityModifier& modifier,
                                              PullRecord* pullRecord) {
    // Drawing finishes before the first grant, so the validity checks of all pulls see the
    // player's tools as they were before this opening.
    std::vector<VirtualItem> drawn = GachaPull(gacha, modifier, pullRecord);
    // Each drawn item goes through the grant routine on its own, in order (the routine grants a
    // list item by item, so this is the same grant), so that an animal the roster refuses is known
    // and left out of what the reveal shows. An animal is a reward here: given, never bought. The
    // other kinds are shown as drawn: some of them (paint tools, passes) are granted without the
    // grant reporting an item for them.
    Opening opening;
    VirtualItemManager* items = VirtualItemManager::Instance();
    for (const VirtualItem& item : drawn) {
        std::vector<VirtualItem> granted = items->UseVirtualItems({item});
        if (item.type == VirtualItemType::Animal && granted.empty()) {
            engine::Log::Warning("Gacha animal " + item.metadataString + " not granted: its kind is at its maximum");
            opening.refused.push_back(item);
        } else if (item.type == VirtualItemType::Gacha) {
            // A drawn gacha is replaced by what its own grant returned, so one that gave three
            // items adds three entries here and none for itself.
            opening.received.insert(opening.received.end(), granted.begin(), granted.end());
        } else {
            opening.received.push_back(item);
        }
    }
    // A null gacha draws nothing but still raises the event and sends the analytics entry, with a
    // default string as id.
    const std::string id = gacha ? gacha->id : std::string();
    onGachaPulled.OnNext(id);
    SorrelUtils::LogEvent("gacha_complete", AnalyticsParameters{{"id", id}});
    return opening;
}

std::vector<VirtualItem> GachaManager::GachaPull(const GachaConfig* gacha, const ProbabilityModifier& modifier,
                                                 PullRecord* pullRecord) {
    std::vector<VirtualItem> items;
    PullRecord ownRecord;
    // Without a caller's record, a local one still spans all pulls of this opening, so the
    // Distinct condition holds across them but is forgotten afterwards.
    PullRecord& record = pullRecord ? *pullRecord : ownRecord;
    if (!gacha) return items;
    // Each entry maps a pull id to its number of repetitions; a count of zero or less draws
    // nothing.
    for (const auto& entry : gacha->gachaPullDict) {
        const std::string& pullId = entry.first;
        const int32_t count = entry.second;
        for (int32_t i = 0; i < count; ++i) {
            std::vector<VirtualItem> pulled = GachaPull(GameConfigManager::Instance().gachaPullConfig[pullId], record, modifier);
            items.insert(items.end(), pulled.begin(), pulled.end());
        }
    }
    return items;
}

std::vector<VirtualItem> GachaManager::GachaPull(const GachaPullConfig* pullConfig, PullRecord& pullRecord,
                                                 const ProbabilityModifier& modifier) {
    // A null or empty pull gives no items, so the caller can pass on a table lookup unchecked.
    if (!pullConfig || pullConfig->contentSettings.empty()) return {};

    std::vector<Candidate> candidates;
    float sum = 0;
    for (const GachaOutcomeContent& outcome : pullConfig->contentSettings) {
        // A refused outcome adds nothing to the sum. In an absolute pull its share therefore goes
        // to the filler; in other pulls the remaining outcomes divide it by their weights.
        if (!IsGacheOutcomeValid(*pullConfig, outcome, pullRecord)) continue;
        const float weight = modifier ? modifier(outcome) : outcome.probability;
        candidates.push_back({&outcome, weight});
        sum += weight;
    }
    // Has to live as long as the candidates, which may hold its address.
    const GachaOutcomeContent dummy = DummyOutcome();
    // Weights of 0.3 and 0.5 leave the filler 0.2; if the second outcome is refused, the filler
    // gets 0.7. A sum of 1 or more adds no filler, and the weights are then merely relative.
    if (pullConfig->absoluteProbability && sum < 1) candidates.push_back({&dummy, 1 - sum});

    std::string text = "<color=red>GachaPull</color> pickedGachaOutcomeContent - " + pullConfig->id + "\n";
    for (const Candidate& candidate : candidates)
        text += engine::Format("Content:{0} probability:{1}\n", candidate.outcome->id, candidate.weight);

    auto weightOf = [](const Candidate& candidate) { return candidate.weight; };
    std::optional<Candidate> picked = RandomUtil::GetRandomElementWeighted(candidates, weightOf);
    // Having no pick and picking an outcome of type None end alike: no item, and nothing joins the
    // record.
    if (!picked || picked->outcome->virtualItemType == VirtualItemType::None) {
        engine::Log::Debug(text + "result : none");
        return {};
    }

    const GachaOutcomeContent& outcome = *picked->outcome;
    // Recorded before the quantity is drawn, so a later Distinct pull sharing this record refuses
    // the outcome whatever amount comes out.
    pullRecord.push_back(outcome);
    text += "pickedGachaOutcomeQuantity \n";
    for (const GachaOutcomeQuantity& quantity : outcome.quantitySettings)
        text += engine::Format("Quantity:{0} probability:{1}\n", quantity.quantity.Value(), quantity.probability);
    auto quantityWeight = [](const GachaOutcomeQuantity& quantity) { return quantity.probability; };
    // The second draw, independent of the first: the modifier has no influence on the quantities.
    std::optional<GachaOutcomeQuantity> quantity =
        RandomUtil::GetRandomElementWeighted(outcome.quantitySettings, quantityWeight);
    text += engine::Format("result :{0} - {1}\n", outcome.id,
                           quantity ? quantity->quantity.Value() : engine::BigInteger(0));
    engine::Log::Debug(text);
    return CreateVirtualItems(outcome, quantity ? &*quantity : nullptr);
}

bool GachaManager::IsGacheOutcomeValid(const GachaPullConfig& pullConfig, const GachaOutcomeContent& outcome,
                                       const PullRecord& pullRecord) const {
    if (outcome.virtualItemType == VirtualItemType::PaintTool) {
        const auto& tools = PlyfoldPaintToolDataManager::Instance()->paintToolDataCollection().collectablePaintToolData;
        const auto* tool = tools.Find(outcome.currencyType);
        // The tool may be drawn when it has no entry, a null entry or an entry not marked
        // available.
        return !tool || !*tool || !(*tool)->available.Value();
    }
    if (pullConfig.condition == OutcomeCondition::Distinct) {
        // Compares ids rather than addresses, because the record holds copies.
        for (const GachaOutcomeContent& drawn : pullRecord)
            if (drawn.id == outcome.id) return false;
    }
    return true;
}

std::vector<VirtualItem> GachaManager::CreateVirtualItems(const GachaOutcomeContent& outcome,
                                                          const GachaOutcomeQuantity* quantity) {
    std::vector<VirtualItem> items;
    if (!quantity) return items;
    items.emplace_back(outcome.virtualItemType, outcome.currencyType, quantity->quantity.Value());
    return items;
}

GachaManager::Odds GachaManager::FindAllGachaPullRewards(const GachaPullConfig* pullConfig, const PullRecord*) {
    Odds odds;
    if (!pullConfig || pullConfig->contentSettings.empty()) return odds;
    float sum = 0;
    for (const GachaOutcomeContent& outcome : pullConfig->contentSettings) {
        odds.emplace_back(outcome, outcome.probability);
        sum += outcome.probability;
    }
    if (pullConfig->absoluteProbability && sum < 1) {
        odds.emplace_back(DummyOutcome(), 1 - sum);
        // With the filler added the shares already total 1, so the division below leaves them as
        // configured: 0.2 and 0.3 stay, next to a filler of 0.5.
        sum = 1;
    }
    // Weights of 1 and 3 become 0.25 and 0.75. If the weights sum to zero, every share is 0
    // instead of a division by zero.
    for (auto& entry : odds) entry.second = sum > 0 ? entry.second / sum : 0;
    return odds;
}

}  // namespace plyfold
