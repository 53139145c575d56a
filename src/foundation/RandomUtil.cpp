#include "foundation/RandomUtil.h"

#include <chrono>
#include <cmath>

namespace plyfold {

namespace {

std::shared_ptr<RandomGenerator>& Shared() {
    static std::shared_ptr<RandomGenerator> random;
    return random;
}

uint64_t MillisecondTicks() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

RandomGenerator& RandomUtil::Random() {
    auto& random = Shared();
    if (!random) random = std::make_shared<RandomGenerator>(MillisecondTicks());
    return *random;
}

void RandomUtil::SetRandom(std::shared_ptr<RandomGenerator> random) { Shared() = std::move(random); }

void RandomUtil::SetSeed(uint64_t seed) { SetRandom(std::make_shared<RandomGenerator>(seed)); }

std::vector<uint8_t> RandomUtil::SerializeRandom() { return Random().Serialize(); }

std::shared_ptr<RandomGenerator> RandomUtil::DeserializeRandom(std::span<const uint8_t> rngData) {
    return RandomGenerator::Deserialize(rngData);
}

int RandomUtil::GetRandomInt(int minimum, int maximum) { return Random().Next(minimum, maximum); }

float RandomUtil::GetRandomFloat(float minimum, float maximum) {
    // In single precision a draw just below 1 narrows to 1, and minimum + span * draw can round up
    // to maximum; keep the result below maximum like every other draw's upper end.
    float draw = static_cast<float>(Draw());
    if (draw >= 1.0f) draw = std::nextafter(1.0f, 0.0f);
    float value = minimum + (maximum - minimum) * draw;
    if (minimum < maximum && value >= maximum) value = std::nextafter(maximum, minimum);
    return value;
}

bool RandomUtil::FlipCoin(double chance) { return Draw() < chance; }

}  // namespace plyfold
