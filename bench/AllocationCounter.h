#pragma once

#include <atomic>

// The benchmark binary's count of allocations (operator new is replaced once, in
// tween_bench.cpp): a benchmark arms g_counting around its timed loop and reads g_allocations.
namespace bench_support {
extern std::atomic<bool> g_counting;
extern std::atomic<long long> g_allocations;
}  // namespace bench_support
