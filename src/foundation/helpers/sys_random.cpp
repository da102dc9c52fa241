/*
 * Draws integers and floats from one shared generator. Each draw takes the lock, asks the script
 * if there is one, and turns to the generator only when the script gives no answer.
 */
#include "foundation/helpers/sys_random.h"

#include <chrono>
#include <mutex>
#include <random>

#include "engine/base/error.h"
#include "engine/base/format.h"

namespace wm::SysRandom {
namespace {

std::mutex gLock;
Script gScript;

// Created at first use; callers must hold gLock, since neither the creation's place in the
// sequence nor the draws are otherwise ordered.
std::mt19937& Generator() {
    using namespace std::chrono;
    static std::mt19937 random(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 1000);
    return random;
}

/// From 0 to `count` - 1, each equally likely. The library's distributions differ between compilers, and a seed must
/// give the same game everywhere.
std::uint32_t Below(std::uint32_t count) {
    // This is 2^32 modulo `count`. For 6 it is 4, so draws of 0 to 3 are repeated and the
    // 4294967292 others divide evenly by 6.
    const std::uint32_t surplus = -count % count;
    for (;;) {
        const auto drawn = static_cast<std::uint32_t>(Generator()());
        if (drawn >= surplus) return drawn % count;
    }
}

}  // namespace

int Range(int min, int max) {
    if (min > max) throw Error(Concat("SysRandom.Range: the bounds ", min, " and ", max, " are out of order"));
    const std::scoped_lock lock(gLock);
    // The script runs under gLock, which is not recursive, so it must not draw itself. Its answer
    // is not checked against the bounds.
    if (const auto scripted = gScript ? gScript(min, max) : std::nullopt) return static_cast<int>(*scripted);
    const auto count = static_cast<std::uint32_t>(std::int64_t{max} - min);
    // Equal bounds use up no draw, and Below must not get 0, by which it would divide.
    return count == 0 ? min : static_cast<int>(std::int64_t{min} + Below(count));
}

int Next(int min, int max) {
    return Range(min, max);
}

float Range(float min, float max) {
    const std::scoped_lock lock(gLock);
    if (const auto scripted = gScript ? gScript(min, max) : std::nullopt) return static_cast<float>(*scripted);
    // Scales the 32-bit draw to a fraction from 0 up to but not including 1.
    const double fraction = static_cast<double>(Generator()()) * 0x1p-32;
    return static_cast<float>(fraction * (max - min) + min);
}

void Seed(std::uint32_t seed) {
    const std::scoped_lock lock(gLock);
    Generator().seed(seed);
}

void SetScript(Script script) {
    const std::scoped_lock lock(gLock);
    gScript = std::move(script);
}

}  // namespace wm::SysRandom
