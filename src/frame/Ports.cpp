#include "frame/Ports.h"

#include <cmath>

#include "frame/Numbers.h"

namespace kestrava {

int drawInt(Random& random, int n) {
    const double drawn = std::floor(random.next() * n + 1.0);
    // Only a misbehaving source could leave the int range; never convert out of it.
    if (std::isnan(drawn)) return 1;
    return numbers::saturate<int>(drawn);
}

}  // namespace kestrava
