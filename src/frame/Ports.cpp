#include "frame/Ports.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrava {

int drawInt(Random& random, int n) {
    const double drawn = std::floor(random.next() * n + 1.0);
    // Only a misbehaving source could leave the int range; never convert out of it.
    if (std::isnan(drawn)) return 1;
    return static_cast<int>(std::clamp(drawn, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace kestrava
