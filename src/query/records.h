// The records the query layer reads besides the program's own tables: every airport with
// its ICAO code, state and whether it has scheduled passenger service (the set the finder
// rows use), and the US ZIP codes with the position of each code's place.
#pragma once

#include "geodesy.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace corvanta::query {

// The District of Columbia has departure cities, airports and ZIP codes but no state index
// of the tables; the query layer gives it the one after the 50 states.
inline constexpr int kDistrictOfColumbia = 50;

// The postal code and the name of a state index (DC included); empty for any other index.
std::string_view stateAbbr(int state);
std::string_view stateName(int state);
// The state index of a postal code in either case; -1 for anything else.
int stateOfAbbr(std::string_view abbr);
// A label as the tables write it, "Pittsburgh PA": the name, and the state of its code.
std::pair<std::string_view, int> splitLabel(std::string_view label);

// How many rows from `first` on belong to one place of a state's finder table: adjacent rows
// of one name and one position (a state may have two places of one name, each with rows of
// its own). The rows are read in place.
int finderPlaceRows(int state, std::span<const data::FinderPlace> where, int first);

struct AirportRecord
{
    std::string_view iata;  // empty for a field without an IATA code
    std::string_view icao;  // may be empty where the airport has an IATA code
    std::string_view name;
    int state;  // state index, kDistrictOfColumbia, or -1 elsewhere
    Position at;
    bool served;
    int index;  // its place in AirportList::all()

    // The code the airport is shown by: its IATA code, or the ICAO code of a field without one.
    std::string_view code() const { return iata.empty() ? icao : iata; }
};

// The airports with an IATA code sorted by it, each code once; after them the fields without
// one, sorted by ICAO code. A record is read from the packed tables when asked for, so that
// a question about two airports does not convert two thousand: making them all cost a
// hundred page faults of fresh memory, more than the rest of an answer.
class AirportList
{
public:
    // The records in order, as a range of values that can also be indexed.
    class Records
    {
    public:
        class Iterator
        {
        public:
            using value_type = AirportRecord;
            using difference_type = std::ptrdiff_t;

            Iterator() = default;
            explicit Iterator(int index) : m_index(index) { }
            AirportRecord operator*() const;
            Iterator &operator++()
            {
                ++m_index;
                return *this;
            }
            Iterator operator++(int)
            {
                Iterator was = *this;
                ++m_index;
                return was;
            }
            friend bool operator==(Iterator, Iterator) = default;

        private:
            int m_index = 0;
        };

        std::size_t size() const;
        AirportRecord operator[](std::size_t index) const;
        Iterator begin() const { return Iterator(0); }
        Iterator end() const { return Iterator(int(size())); }
    };

    Records all() const { return {}; }
    std::optional<AirportRecord> byIata(std::string_view code) const;
    std::optional<AirportRecord> byIcao(std::string_view code) const;
};

struct ZipRecord
{
    std::string_view zip;  // five digits
    std::string_view place;
    int state;  // state index or kDistrictOfColumbia
    Position at;
};

// Sorted by ZIP code; a record is made when asked for, so that a program answering about
// one ZIP code does not convert forty thousand.
class ZipList
{
public:
    int size() const { return int(data::zipCount()); }
    ZipRecord at(int index) const;
    // The first index whose code is not less than `zip` (size() if none).
    int lowerBound(std::string_view zip) const;
};

}  // namespace corvanta::query
