#pragma once

#include "economy/Currency.h"
#include "economy/ResearchDataCollection.h"
#include "engine/core/OrderedMap.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plyfold {

class PlyfoldAttributeEffect;
struct ResearchConfig;
struct ResearchSequenceConfig;

// The research tree. Research items are grouped into tiers: within the current tier each listed
// research rises level by level up to the tier's cap, each level paid with a flat currency price,
// and every research keeps one attribute effect whose "Level" follows its level. Once the levels
// add up to the caps of everything listed so far, the player may pay to advance a tier, which
// raises the caps and opens more research. Nothing here writes the save file: the change is saved
// with the game's next save. Main thread only.
class ResearchManager : public Singleton<ResearchManager> {
public:
    // The saved tier and levels, read through the current save record (the pages observe them).
    static PlyfoldReactiveProperty<int32_t>& currentTier();
    static engine::rx::ReactiveDictionary<std::string, int32_t>& researchLevel();

    // Research id to the effect made for it; rebuilt by Initialize, never saved.
    engine::OrderedMap<std::string, std::shared_ptr<PlyfoldAttributeEffect>> researchEffects;

    // Start-up step: re-creates the effect of every saved research.
    void Initialize();

    // The first tier record in table order describing the tier; none when there is none.
    const ResearchSequenceConfig* GetResearchSequenceAtTier(int32_t tier) const;
    // The records of the research the tier lists, in listed order; empty without a tier record.
    std::vector<const ResearchConfig*> GetAvailableResearhesAtTier(int32_t tier) const;
    // The saved level, 0 when the research was never raised.
    int32_t GetResearchLevel(const std::string& id) const;
    // -1 without a tier record, 0 when the tier does not list the research, else its cap.
    int32_t GetResearchMaxLevelAtTier(const std::string& id, int32_t tier) const;
    // Whether the research has reached its cap at the current tier.
    bool IsResearchLevelMax(const std::string& id, int32_t& maxLevel, int32_t& currentLevel) const;
    bool IsResearchLevelMax(const std::string& id) const;
    // The price of the next level and whether the wallet covers it.
    bool IsResearchUpgradeAffordable(const std::string& id, Currency& cost) const;
    // The tier price and whether the wallet covers it; at the last described tier the price is
    // empty and the answer false.
    bool IsResearchTierUpgradeAffordable(Currency& cost) const;
    // The number of tier records.
    int32_t GetMaxResearchTier() const;
    // The sum of the caps of every research listed at the tier or below, each research counted
    // with the cap of the highest such tier that lists it.
    int32_t GetResearchUpgradedNeededForTier(int32_t tier) const;
    // The sum of all saved levels.
    int32_t GetCurrentResearchUpgradedCount() const;
    bool CanUpgradeResearchTier() const;

    // Raises the research by one level and pays for it; false (nothing changed) when the current
    // tier does not list it, it is at its cap or the price is not covered.
    bool UpgradeResearch(const std::string& id);
    // Advances one tier and pays for it; false (nothing changed) at the highest reachable tier,
    // before the tier's research is complete, or when the price is not covered.
    bool UpgradeResearchTier();

    // Creates the research's effect at its level, or brings the existing effect to that level.
    void UpdateEffect(const std::string& researchId);
    // The strength of the research's effect at a level, for the pages; 0 without a record.
    double GetResearchValueAtLevel(const std::string& id, int32_t level) const;

private:
    static ResearchDataCollection& researchData();
};

}  // namespace plyfold
