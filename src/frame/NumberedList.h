// Numbered lists: the entries stand at 1..count, as the rules number them,
// and element 0 is left empty. The count is always the list's own length,
// never a number kept up to date beside it.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <vector>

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

// After a load, records read from the file take the places of the numbered
// list's entries of the same key (a title, a name), the first free one for
// each, as if they had never left the list. A record already in the list,
// or whose key the list no longer holds, stays as it is.
template <class Record, class KeyOf>
void rejoinList(std::vector<std::shared_ptr<Record>>& list, const std::vector<std::shared_ptr<Record>>& read,
                KeyOf keyOf) {
    std::set<const Record*> listed, isRead;
    for (const auto& record : read) isRead.insert(record.get());
    using Key = decltype(keyOf(*read.front()));
    std::map<std::decay_t<Key>, std::deque<std::size_t>> freePlaces;
    for (std::size_t k = 1; k < list.size(); ++k) {
        listed.insert(list[k].get());
        if (!isRead.count(list[k].get())) freePlaces[keyOf(*list[k])].push_back(k);
    }
    for (const auto& record : read) {
        if (listed.count(record.get())) continue;
        auto& places = freePlaces[keyOf(*record)];
        if (places.empty()) continue;
        list[places.front()] = record;
        places.pop_front();
        listed.insert(record.get());
    }
}

}  // namespace kestrava
