#include <benchmark/benchmark.h>

#include "engine/core/BigInteger.h"
#include "foundation/NumberUtil.h"

using engine::BigInteger;
using plyfold::NumberUtil;

namespace {

// Every amount on screen goes through ToFriendlyString each time its label refreshes; exact powers
// of ten are the slow case (they sit on a digit boundary), so the amounts are 10^k and 10^k * 1.2345.
void BM_ToFriendlyString(benchmark::State& state) {
    const auto k = static_cast<unsigned long>(state.range(0));
    const bool boundary = state.range(1) == 0;
    const BigInteger amount =
        boundary ? BigInteger::Pow(10, k) : BigInteger::Pow(10, k - 4) * BigInteger(12345);
    for (auto _ : state) benchmark::DoNotOptimize(NumberUtil::ToFriendlyString(amount));
}
BENCHMARK(BM_ToFriendlyString)
    ->ArgNames({"pow10", "offBoundary"})
    ->Args({3, 0})
    ->Args({80, 0})
    ->Args({300, 0})
    ->Args({2000, 0})
    ->Args({80, 1})
    ->Args({300, 1})
    ->Args({2000, 1});

void BM_ToFriendlyStringWithFormat(benchmark::State& state) {
    const BigInteger amount = BigInteger::Pow(10, 296) * BigInteger(12345);
    for (auto _ : state) benchmark::DoNotOptimize(NumberUtil::ToFriendlyString(amount, "0.00"));
}
BENCHMARK(BM_ToFriendlyStringWithFormat);

BigInteger Amount1024Bits() {
    return BigInteger::Pow(3, 646);
}  // 1024 bits

void BM_Scale1024(benchmark::State& state) {
    const BigInteger amount = Amount1024Bits();
    double factor = 1.0 / 3.7;
    for (auto _ : state) benchmark::DoNotOptimize(NumberUtil::Scale(amount, factor));
}
BENCHMARK(BM_Scale1024);

void BM_ScaleByPowOf1024(benchmark::State& state) {
    const BigInteger amount = Amount1024Bits();
    const auto pow = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(NumberUtil::ScaleByPowOf(amount, 1.1f, pow));
}
BENCHMARK(BM_ScaleByPowOf1024)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

// The idle loop's most frequent pair: an amount grows by 7 % and its label is redrawn. Measured
// together, since the scaled amount is what the text then reads. The amount is 10^k.
void BM_ScaleThenFriendlyString(benchmark::State& state) {
    const BigInteger amount = BigInteger::Pow(10, static_cast<unsigned long>(state.range(0)));
    for (auto _ : state) {
        BigInteger grown = NumberUtil::Scale(amount, 1.07);
        benchmark::DoNotOptimize(NumberUtil::ToFriendlyString(grown));
    }
}
BENCHMARK(BM_ScaleThenFriendlyString)->ArgName("pow10")->Arg(3)->Arg(300)->Arg(2000);
