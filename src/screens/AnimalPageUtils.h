#pragma once

#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace plyfold {

struct GachaAnimalEffectLevelTableConfig;
struct PlyfoldAnimalConfig;

// Reads the animal pages share: an animal's icon, its level table and card currency, and the
// texts of slots whose words take a number.
class AnimalPageUtils {
public:
    static constexpr int kNoLimit = 2147483647;

    // The `icon` of the animal's asset set; none when the set or its icon is missing.
    static std::shared_ptr<engine::Sprite> Icon(const PlyfoldAnimalConfig& config);
    // The level table its effect names; none for an animal without one (logged by the table).
    static const GachaAnimalEffectLevelTableConfig* LevelTable(const PlyfoldAnimalConfig& config);
    // The number of levels of that table; 0 without one.
    static int LevelCount(const PlyfoldAnimalConfig& config);
    // The card currency a card-priced animal is paid in; empty for other prices.
    static std::string CardKey(const PlyfoldAnimalConfig& config);
    // The balance of that currency as a 32-bit number (capped).
    static int CardsHeld(const PlyfoldAnimalConfig& config);
    // "{0}/{1}".
    static std::string Fraction(long long have, long long of);
    // Gives a localised text its parameter {0}; a plain text shows the value itself.
    static void SetParameter(engine::Text* text, const std::string& value);
    static void Tint(engine::Image* image, bool white);
};

}  // namespace plyfold
