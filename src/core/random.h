// The program's one random generator: uniform numbers in [0, 1) for random vertex positions.
#pragma once

#include <cstdint>

// Seeds from the high-resolution clock, so that positions differ from run to run.
void seed_random_from_clock();

// Seeds with a fixed value, for tests and reproducible tool runs.
void seed_random(uint64_t seed);

// Uniform in [0, 1).
double random_uniform();
