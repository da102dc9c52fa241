#pragma once

#include <cstdint>

/// Chance for what is only seen or heard. Drawing from it never changes what the rules draw.
namespace wm::Random {

/// Without a call the seed differs from run to run.
void Seed(std::uint64_t seed);

/// From 0 up to but not including 1.
float Value();
float Range(float min, float max);
/// `max` is excluded; an empty range gives `min`.
int Range(int min, int max);

}  // namespace wm::Random
