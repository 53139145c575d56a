#pragma once

#include "economy/VirtualItem.h"
#include "economy/config/GachaOutcomeContent.h"
#include "engine/rx/Subject.h"
#include "foundation/Singleton.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plyfold {

struct GachaConfig;
struct GachaOutcomeQuantity;
struct GachaPullConfig;

// Draws random rewards. A gacha is a list of pulls; each pull draws at most one outcome by weight,
// then one of the outcome's quantities by weight. The grant routine opens a gacha for every Gacha
// reward, explorations open their loot with a probability modifier, scratch tickets pull without
// granting and the odds page reads the normalised odds. Main thread only: the one shared random
// source is not guarded.
class GachaManager : public Singleton<GachaManager> {
public:
    // An outcome's weight for one pull, in place of its configured probability.
    using ProbabilityModifier = std::function<float(const GachaOutcomeContent&)>;
    // The outcomes drawn so far, shared by the pulls of one opening (or kept by a caller across
    // several openings). Copies, so that a record outlives the tables it was drawn from.
    using PullRecord = std::vector<GachaOutcomeContent>;
    // An outcome with its share of the whole, for display.
    using Odds = std::vector<std::pair<GachaOutcomeContent, float>>;

    // What one opening gave: the drawn items the player received, in draw order (a drawn gacha
    // as what it gave in turn), and the drawn animals the roster refused (their kind at its
    // maximum), which the reveal leaves out.
    struct Opening {
        std::vector<VirtualItem> received;
        std::vector<VirtualItem> refused;
    };

    // The id of the filler outcome of an absolute pull whose weights leave a remainder.
    static constexpr const char* DummyOutcomeId = "dummy";

    // Raised with the gacha id after a gacha was opened and granted.
    engine::rx::Subject<std::string> onGachaPulled;

    // Pulls the gacha and grants what was drawn. Returns the drawn items the player received: an
    // animal that could not be added (its kind at its maximum) is left out, so that a reveal
    // never shows an animal the player did not get. Raises onGachaPulled and sends
    // "gacha_complete" also when nothing was drawn.
    virtual std::vector<VirtualItem> OpenGachaAndSendItems(const GachaConfig* gacha, ProbabilityModifier modifier = {},
                                                           PullRecord* pullRecord = nullptr);
    // The same opening, telling also what could not be granted.
    Opening OpenGacha(const GachaConfig* gacha, const ProbabilityModifier& modifier = {},
                      PullRecord* pullRecord = nullptr);
    // Draws every pull of the gacha its number of times, without granting.
    std::vector<VirtualItem> GachaPull(const GachaConfig* gacha, const ProbabilityModifier& modifier = {},
                                       PullRecord* pullRecord = nullptr);
    // One pull; a drawn outcome joins the record even when no quantity is drawn for it.
    std::vector<VirtualItem> GachaPull(const GachaPullConfig* pullConfig, PullRecord& pullRecord,
                                       const ProbabilityModifier& modifier = {});

    // Whether the outcome may be drawn now: a paint tool only while the player lacks it; under
    // the Distinct condition, an outcome only once per record.
    bool IsGacheOutcomeValid(const GachaPullConfig& pullConfig, const GachaOutcomeContent& outcome,
                             const PullRecord& pullRecord) const;
    // One item of the outcome's reward with the quantity's amount; none for no quantity.
    static std::vector<VirtualItem> CreateVirtualItems(const GachaOutcomeContent& outcome,
                                                       const GachaOutcomeQuantity* quantity);
    // Every outcome of the pull with its configured weight divided by the sum of all, in pull
    // order (an absolute pull's remainder as the outcome "dummy" of type None, last). The record
    // does not change the odds.
    static Odds FindAllGachaPullRewards(const GachaPullConfig* pullConfig, const PullRecord* pullRecord = nullptr);

private:
    // The filler outcome that draws nothing.
    static GachaOutcomeContent DummyOutcome();
};

}  // namespace plyfold
