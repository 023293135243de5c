// Numbered lists: the entries stand at 1..count, as the rules number them,
// and element 0 is left empty. The count is always the list's own length,
// never a number kept up to date beside it.
#pragma once

#include <cstdint>

namespace kestrava {

// The entries of a numbered list; every list that uses it stays below the
// 16-bit limit, so the count fits.
template <class List>
int16_t numberedCount(const List& list) {
    return list.empty() ? int16_t{0} : static_cast<int16_t>(list.size() - 1);
}

// A list's count as a member that reads like the number it names
// (employeeManager.numEmps, MovieManager.myCount), following its list.
template <class List>
class ListCount {
public:
    explicit ListCount(const List& list) : list_(list) {}
    ListCount(const ListCount&) = delete;
    ListCount& operator=(const ListCount&) = delete;

    operator int16_t() const { return numberedCount(list_); }

private:
    const List& list_;
};

}  // namespace kestrava
