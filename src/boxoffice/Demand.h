// The ticket-demand formula: percent of the seats a showing sells.
#pragma once

#include <cstdint>

namespace kestrava {

struct TuningValues;

// Everything the formula reads besides the tuning values.
struct DemandInputs {
    int16_t slot = 0;           // 1..8: picks the time-of-day demand
    int16_t popularity = 0;     // the film's popularity less the slot's ads
    double price = 0;           // dollars, as the slot's buyer sees it
    int16_t promoLevel = 0;
    int16_t rating = 0;
    int16_t sameFilmSlots = 0;  // other slots showing the same film
};

// 1..100, not rounded; 0 when nothing is left of the demand.
double getDemand(const TuningValues& tuning, const DemandInputs& in);

}  // namespace kestrava
