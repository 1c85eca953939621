#include "core/random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937_64& generator() {
    static std::mt19937_64 engine(5489u);
    return engine;
}
}  // namespace

void seed_random_from_clock() {
    seed_random(static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void seed_random(uint64_t seed) { generator().seed(seed); }

double random_uniform() {
    // 53 random bits make every double in [0, 1) on the 2^-53 grid equally likely; never 1.0.
    return static_cast<double>(generator()() >> 11) * 0x1.0p-53;
}
