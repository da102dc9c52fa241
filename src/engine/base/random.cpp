#include "engine/base/random.h"

#include <random>

namespace wm::Random {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

}  // namespace

void Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

// The standard distributions differ between libraries, and a seed must give the same game everywhere.
float Value() {
    return static_cast<float>(Generator()() >> 40) * 0x1p-24f;
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Generator()() % span));
}

}  // namespace wm::Random
