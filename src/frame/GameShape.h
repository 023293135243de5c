// The theater's fixed shape, named once: its showtime slots, its staff
// positions, the management modes and the length of the calendar.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kestrava {

// Showtimes are numbered 1..kShowtimeSlots.
inline constexpr int16_t kShowtimeSlots = 8;

// Staff positions are numbered 1..kPositions; 0 is no position (on call).
inline constexpr int16_t kPositions = 7;

// The calendar: days 0..6 of a week, weeks 0..3 of a month, months 0..11 of a year.
inline constexpr int16_t kDaysPerWeek = 7;
inline constexpr int16_t kWeeksPerMonth = 4;
inline constexpr int16_t kMonthsPerYear = 12;
// Their short names, as the day strip and the month cells show them.
inline constexpr std::array<const char*, kDaysPerWeek> kDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
inline constexpr std::array<const char*, kMonthsPerYear> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The management windows. Their numbers 0..7 are those of the mode buttons
// and of the tuning keys "formcolor0".."formcolor7" and "sndmode0".."sndmode7".
enum class Mode : int16_t { Promos, Employees, Movies, Arcade, Concessions, Loans, Graph, Building };

inline constexpr int16_t kModes = 8;
inline constexpr std::array<Mode, kModes> kAllModes = {Mode::Promos, Mode::Employees,   Mode::Movies,
                                                       Mode::Arcade, Mode::Concessions, Mode::Loans,
                                                       Mode::Graph,  Mode::Building};

constexpr int16_t modeNumber(Mode mode) { return static_cast<int16_t>(mode); }
// A mode window's index in a table of all modes.
constexpr std::size_t modeIndex(Mode mode) { return static_cast<std::size_t>(mode); }
// Whether a number names one of the modes.
constexpr bool isMode(Mode mode) { return modeNumber(mode) >= 0 && modeNumber(mode) < kModes; }

}  // namespace kestrava
