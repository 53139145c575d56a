#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <vector>

namespace plyfold {

// The pseudo-random generator behind RandomUtil: a 64-bit Mersenne Twister, so that a seed gives
// the same draws on every device (tests and replays depend on it). NextDouble is virtual so that
// a test can install a generator with scripted draws.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed);
    virtual ~RandomGenerator() = default;
    RandomGenerator(const RandomGenerator&) = default;
    RandomGenerator& operator=(const RandomGenerator&) = default;

    // Uniform in [0, 1) from 53 random bits; 1 is never drawn.
    virtual double NextDouble();
    // Uniform in [minimum, maximum); equal bounds give minimum. minimum > maximum throws
    // std::out_of_range.
    int Next(int minimum, int maximum);

    // The generator's whole state; Deserialize rebuilds an equal generator from it and throws
    // engine::FormatException for bytes that did not come from Serialize.
    std::vector<uint8_t> Serialize() const;
    static std::shared_ptr<RandomGenerator> Deserialize(std::span<const uint8_t> bytes);

private:
    std::mt19937_64 engine_;
};

}  // namespace plyfold
