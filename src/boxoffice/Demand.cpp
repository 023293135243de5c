#include "boxoffice/Demand.h"

#include "frame/Arith16.h"
#include "frame/GameShape.h"
#include "frame/TuningTable.h"

namespace kestrava {

double getDemand(const TuningValues& t, const DemandInputs& in) {
    double d = in.popularity * t.demandpop + t.demandbase;
    d = d - (t.demandprice * in.price) * 100;
    if (in.slot >= 1 && in.slot <= kShowtimeSlots) d = d + t.demandShowtime[in.slot];
    d = d + in.promoLevel * t.demandpromotion;
    d = d + in.rating * t.demandrating;
    if (in.sameFilmSlots > 0) {
        // One cut, taken from the demand before any cut, once per other slot.
        const int16_t cut = numbers::floor16(t.demanddupe * d / 100);
        d = d - numbers::mul16(in.sameFilmSlots, cut);
    }
    // At a price that leaves no demand at all nobody comes; otherwise a
    // showing draws at least one in a hundred.
    if (d <= 0) return 0;
    if (d < 1) d = 1;
    if (d > 100) d = 100;
    return d;
}

}  // namespace kestrava
