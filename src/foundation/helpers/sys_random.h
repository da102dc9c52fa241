#pragma once

#include <cstdint>
#include <functional>
#include <optional>

/// The one source of chance of the rules, the abilities and the profile. Any thread.
namespace wm::SysRandom {

/// From `min` up to but not including `max`; `min` when they are equal, and an Error when `min` is the greater.
int Range(int min, int max);
int Next(int min, int max);
/// From `min` towards `max`, which rounding can reach.
float Range(float min, float max);

/// Makes the draws repeatable. Without a call the seed is the clock's millisecond at first use.
void Seed(std::uint32_t seed);

/// For tests: asked first at every draw, with its bounds. No answer leaves the draw to the generator.
using Script = std::function<std::optional<double>(double min, double max)>;
void SetScript(Script script);

}  // namespace wm::SysRandom
