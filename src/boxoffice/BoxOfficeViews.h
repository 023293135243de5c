// What the box office's rules push to its windows.
// Each base class is also the null view: every operation does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrava {

// The movies window frmMovies.
class MoviesView {
public:
    virtual ~MoviesView() = default;
};

// The promotions window frmPromo.
class PromoView {
public:
    virtual ~PromoView() = default;
};

// The theater rating bar and the rating history on the main window.
class RatingView {
public:
    virtual ~RatingView() = default;
};

}  // namespace kestrava
