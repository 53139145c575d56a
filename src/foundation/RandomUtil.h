#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/NoneOr.h"
#include "foundation/RandomGenerator.h"

namespace plyfold {

// The game's random choices (gacha outcomes, material box, weather, animal idles and wander
// targets, ...). Every operation draws from one shared generator, created on first use and seeded
// from the millisecond tick count; tests and replays install a seeded one (SetSeed, SetRandom).
// The engine's own random values (engine::EngineRandom) are a separate source.
//
// Choices that find nothing give none (NoneOr: nullptr for pointer items, else an empty
// std::optional). Main thread only: the generator is created without a lock.
class RandomUtil {
public:
    // The shared generator; created on first use.
    static RandomGenerator& Random();
    // Replaces the shared generator; nullptr makes the next use create a new one.
    static void SetRandom(std::shared_ptr<RandomGenerator> random);
    // Installs a new generator with that seed.
    static void SetSeed(uint64_t seed);

    static std::vector<uint8_t> SerializeRandom();
    // Rebuilds (does not install) a generator from SerializeRandom's bytes; other bytes throw
    // engine::FormatException.
    static std::shared_ptr<RandomGenerator> DeserializeRandom(std::span<const uint8_t> rngData);

    // Uniform in [minimum, maximum); equal bounds give minimum; minimum > maximum throws
    // std::out_of_range.
    static int GetRandomInt(int minimum, int maximum);
    // minimum + (maximum - minimum) * draw, in single precision; never maximum itself when it is
    // above minimum (single-precision rounding is kept from reaching it).
    static float GetRandomFloat(float minimum, float maximum);
    // True when a draw is below chance: 0 or less never, 1 or more always.
    static bool FlipCoin(double chance);

    // A uniformly chosen item: one draw d, then the items in order with a single-precision running
    // sum of 1/n; the first item whose sum exceeds d. Rounding can leave the final sum just below
    // 1 (it does for 12 items), so a draw at or above it takes the last item: a non-empty sequence
    // always yields an item. `idx` is the chosen position, -1 for none.
    template <std::ranges::forward_range R>
    static NoneOr<std::ranges::range_value_t<R>> GetRandomElement(const R& items, int& idx) {
        using Result = NoneOr<std::ranges::range_value_t<R>>;
        const double draw = Draw();  // drawn before looking at the items, also for an empty one
        idx = -1;
        const auto n = std::ranges::distance(items);
        if (n <= 0) return Result{};
        const float step = 1.0f / static_cast<float>(n);
        float sum = 0;
        int i = 0;
        for (const auto& item : items) {
            sum += step;
            if (draw < static_cast<double>(sum) || i == n - 1) {
                idx = i;
                return Result{item};
            }
            ++i;
        }
        return Result{};
    }

    template <std::ranges::forward_range R>
    static NoneOr<std::ranges::range_value_t<R>> GetRandomElement(const R& items) {
        int idx;
        return GetRandomElement(items, idx);
    }

    // Up to `count` items chosen one by one with the uniform walk, in the order of choosing. With
    // replacement an item can come again and a non-empty input gives exactly `count` items;
    // without, each input position is taken at most once.
    template <std::ranges::forward_range R>
    static std::vector<std::ranges::range_value_t<R>> GetRandomElements(const R& items, int count,
                                                                       bool replacement = false) {
        std::vector<std::ranges::range_value_t<R>> working;
        for (const auto& item : items) working.push_back(item);
        std::vector<std::ranges::range_value_t<R>> result;
        for (int k = 0; k < count && !working.empty(); ++k) {
            int idx;
            GetRandomElement(working, idx);
            result.push_back(working[static_cast<size_t>(idx)]);
            if (!replacement) working.erase(working.begin() + idx);
        }
        return result;
    }

    // A key chosen with probability weight / total, over the entries in the map's own order (an
    // engine::OrderedMap keeps the order the keys were added in).
    template <std::ranges::forward_range Map>
    static auto GetRandomElementWeighted(const Map& weightDict) {
        auto key = [](const auto& entry) { return entry.first; };
        auto weight = [](const auto& entry) { return static_cast<float>(entry.second); };
        return Walk(weightDict, key, weight, Draw(), Total(weightDict, weight), false);
    }

    // An item chosen with probability weightFunc(item) / total. The weighted walk: the total T is
    // summed in double precision and rounded to float; then, with one draw d, the items are walked
    // with a single-precision running sum of weight / T and the first item whose sum exceeds d is
    // chosen. An item of weight 0 is never chosen; a draw at or above the final sum (rounding)
    // takes the last item with a positive weight; an empty input or a total of 0 gives none.
    template <std::ranges::forward_range R, class F>
    static NoneOr<std::ranges::range_value_t<R>> GetRandomElementWeighted(const R& items, F weightFunc) {
        return GetRandomElementWeighted(items, weightFunc, Total(items, weightFunc));
    }

    // The weighted walk with a total supplied by the caller (which must be the sum of the weights).
    template <std::ranges::forward_range R, class F>
    static NoneOr<std::ranges::range_value_t<R>> GetRandomElementWeighted(const R& items, F weightFunc, float sum) {
        return Walk(items, Identity{}, weightFunc, Draw(), sum, false);
    }

    // The weighted walk against the caller's draw `rand` in [0, 1), compared in single precision.
    template <std::ranges::forward_range R, class F>
    static NoneOr<std::ranges::range_value_t<R>> GetElementWeighted(float rand, const R& items, F weightFunc) {
        return Walk(items, Identity{}, weightFunc, rand, Total(items, weightFunc), true);
    }

private:
    struct Identity {
        template <class T>
        const T& operator()(const T& item) const {
            return item;
        }
    };

    static double Draw() { return Random().NextDouble(); }

    template <class R, class W>
    static float Total(const R& items, W& weight) {
        double total = 0;
        for (const auto& item : items) total += static_cast<double>(static_cast<float>(weight(item)));
        return static_cast<float>(total);
    }

    template <class R, class Pick, class W>
    static auto Walk(const R& items, Pick pick, W& weight, double draw, float total, bool single) {
        using Item = std::remove_cvref_t<decltype(pick(*std::ranges::begin(items)))>;
        using Result = NoneOr<Item>;
        if (!(total > 0)) return Result{};
        std::optional<Item> lastPositive;
        float sum = 0;
        for (const auto& entry : items) {
            const float w = static_cast<float>(weight(entry));
            sum += w / total;
            if (w > 0) lastPositive = pick(entry);
            const bool chosen = single ? static_cast<float>(draw) < sum : draw < static_cast<double>(sum);
            if (chosen && w > 0) return Result{pick(entry)};
        }
        return lastPositive ? Result{*lastPositive} : Result{};
    }
};

}  // namespace plyfold
