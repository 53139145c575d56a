#pragma once

#include "economy/AttributeSet.h"
#include "economy/PlyfoldBuff.h"
#include "engine/rx/ReactiveDictionary.h"
#include "foundation/Singleton.h"

#include <memory>
#include <string>

namespace plyfold {

class PlyfoldAttributeEffect;

// Owner of the game's global attributes: the numbers that belong to no habitat or animal (the
// offline-earnings cap, the double-heart chance, reward and cost multipliers, the currencies that
// are never short). Global effects change them. Also runs the timed world buffs: saved records
// that keep one attribute effect active until their timer completes.
class PlyfoldWorld : public Singleton<PlyfoldWorld> {
public:
    AttributeSet globalAttributes;
    // The effect created for each applied buff, keyed by the buff's identity.
    engine::rx::ReactiveDictionary<std::shared_ptr<PlyfoldBuff>, std::shared_ptr<PlyfoldAttributeEffect>>
        buffEffectLookup;

    void SingletonInitialize() override;

    // A start-up step: applies every saved buff, in order.
    void Initialize();
    // Saves the buff, applies it and writes the save at once.
    void AddBuff(const std::shared_ptr<PlyfoldBuff>& buff);
    // The first saved buff of that effect id, or none.
    std::shared_ptr<PlyfoldBuff> FindBuff(const std::string& attributeEffectId) const;

private:
    // Builds the nine global attributes from the tuning record, once.
    void SetupGlobalAttributes();
    void ApplyBuff(const std::shared_ptr<PlyfoldBuff>& buff);
    void EndBuff(const std::shared_ptr<PlyfoldBuff>& buff);
};

}  // namespace plyfold
