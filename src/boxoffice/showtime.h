// One of the theater's daily showtimes (slots 1..8 of MovieManager::showtimes).
#pragma once

#include <cstdint>
#include <string>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class showtime {
public:
    // index is the slot's place in the table, which a slot that was never
    // set up (num 0) still has.
    showtime(Game& game, int16_t index) : game_(game), index_(index) {}

    int16_t getNum() const { return num; }
    void setNum(int16_t n) { num = n; }

    int16_t getMoviePopularity() const;
    void init(int16_t number, bool isMatinee);
    // Back to a slot that was never set up: no number, film, ads or takings.
    void clear();
    void setName(const std::string& n) { name = n; }
    const std::string& getName() const { return name; }
    void setAds(int16_t n);
    int16_t getAds() const { return ads; }
    void saveSelf(LineWriter& out) const;
    void loadSelf(LineReader& in, int16_t number);
    // The slot's name label (colour and caption) and its ads label.
    void showLabel();
    void setMyMovie(int16_t m);
    int16_t getMyMovie() const { return movie; }
    void setMatinee(bool b);
    void toggleMatinee();
    bool getMatinee() const { return matinee; }
    double getMyPrice() const;
    // The day's sales with the building's seats.
    void doBusiness();
    // The day's sales with the given seats.
    void doBusiness(int16_t seats);
    int16_t getTodaysTicketSales() const { return todaysTicketSales; }
    double getTodaysIncome() const { return todaysIncome; }

    int16_t num = 0;
    bool matinee = false;
    int16_t movie = 0;
    int16_t todaysTicketSales = 0;
    double todaysIncome = 0;
    int16_t ads = 0;
    std::string name;

private:
    void colorLabel();
    int16_t ownedFilmField(const std::string& value) const;
    void sellTickets(int16_t tickets, double demandPrice);

    Game& game_;
    int16_t index_;
};

}  // namespace kestrava
