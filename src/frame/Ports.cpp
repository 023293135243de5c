#include "frame/Ports.h"

#include <cmath>

#include "frame/Numbers.h"

namespace kestrava {

int drawInt(Random& random, int n) {
    const double scaled = random.next() * n + 1.0;
    // A draw of 1..n: for a positive number the integer part is its cut.
    if (scaled >= 1.0 && scaled < 2147483647.0) return static_cast<int>(scaled);
    const double drawn = std::floor(scaled);
    // Only a misbehaving source could leave the int range; never convert out of it.
    if (std::isnan(drawn)) return 1;
    return numbers::saturate<int>(drawn);
}

// splitmix64 spreads one seed over the four words (never all zero).
void ClockRandom::seed(uint64_t value) {
    for (uint64_t& word : state_) {
        value += 0x9E3779B97F4A7C15u;
        uint64_t z = value;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        word = z ^ (z >> 31);
    }
}

}  // namespace kestrava
