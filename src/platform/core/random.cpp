/*
 * Feeds integers and floats from one per-run generator, so every draw shifts the ones after it.
 */
#include "platform/core/random.h"

#include <random>

#include "platform/core/per_run.h"

namespace tinsel {
namespace {

PerRun<std::mt19937_64> generator;

}  // namespace

void Random::Seed(std::uint64_t seed) { generator->seed(seed); }

float Random::Value() {
  // A float holds 24 bits exactly, so no quotient rounds up to 1.
  constexpr int kFloatBits = 24;
  return static_cast<float>((*generator)() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int Random::Range(int low, int high) {
  return high > low ? std::uniform_int_distribution(low, high - 1)(*generator) : low;
}

float Random::Range(float low, float high) { return low + Value() * (high - low); }

}  // namespace tinsel
