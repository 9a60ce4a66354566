// The name index: every name the query layer finds by (departure cities, the finder's places
// of every state, airports, the ZIP codes' places the finder does not list), folded, with
// the place each stands for, and how a typed text ranks against them.
//
// It is made at build time (tools/indexgen, into constant arrays beside the tables) by
// buildNameIndex(), the same code a test runs to show that the arrays are what it makes;
// nothing of it is built when the program runs.
#pragma once

#include "place.h"
#include "records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta::query {

// One name: its folded key in the pool, and its place.
struct IndexEntry
{
    std::uint32_t keyAt;
    std::uint32_t ref;  // Place::ref
    std::uint8_t keyLength;
    PlaceKind kind;
    std::int8_t state;  // Place::state
    std::uint8_t rows;  // Place::rows

    friend bool operator==(const IndexEntry &, const IndexEntry &) = default;
};

// The index as made: the keys one after another in `pool`, the entries grouped by kind in
// PlaceKind order, and the folded state names by state index (DC last). `compactPool` holds
// the same keys without their spaces, entry i's from compactAt[i], so that "LaGuardia" and
// "La Guardia" are found alike; `weights` tells how large each entry's place or airport is
// (see sizeWeight()).
struct NameIndexData
{
    std::string pool;
    std::vector<IndexEntry> entries;
    std::vector<std::string> stateKeys;
    std::string compactPool;
    std::vector<std::uint32_t> compactAt;
    std::vector<std::uint16_t> weights;
    std::vector<std::uint32_t> letters;  // letterMask() of each key
};

// The letters a folded text holds, one bit each (a-z, then any digit, then any other byte):
// a key that holds n letters a text lacks, or lacks n it holds, is n edits from it or more.
std::uint32_t letterMask(std::string_view folded);

// A size (people, or boardings a year) on a scale that fits 16 bits: 1000 log10(size), 0
// for none; 5000 is 100,000.
std::uint16_t sizeWeight(long long size);
inline constexpr std::uint16_t kLargePlaceWeight = 5000;  // a place of 100,000 people or more

// Makes the index from the tables and `sizesTsv`, the text of data/sizes.tsv (kind, state,
// name, size: the population of the larger places, the boardings of the primary airports).
// Throws std::length_error when an entry does not fit its fields, std::invalid_argument
// when the sizes are not in that form.
NameIndexData buildNameIndex(const AirportList &airports, const ZipList &zips, std::string_view sizesTsv);

class NameIndex
{
public:
    NameIndex(std::string_view pool, std::span<const IndexEntry> entries, std::span<const std::string_view> stateKeys,
              std::string_view compactPool, std::span<const std::uint32_t> compactAt,
              std::span<const std::uint16_t> weights, std::span<const std::uint32_t> letters);

    // The index made at build time.
    static const NameIndex &prebuilt();

    std::string_view pool() const { return pool_; }
    std::span<const IndexEntry> entries() const { return entries_; }
    std::span<const std::string_view> stateKeys() const { return stateKeys_; }
    std::string_view compactPool() const { return compactPool_; }
    std::span<const std::uint32_t> compactAt() const { return compactAt_; }
    std::span<const std::uint16_t> weights() const { return weights_; }
    std::span<const std::uint32_t> letters() const { return letters_; }

    // The best `room` names for a folded text, best first (see rankOrder in nameindex.cpp):
    // the departure cities, primary airports and large places the text names, the airports
    // of the departure cities it names, those whose name holds its words, then exact names,
    // prefixes and word matches of the rest; larger before smaller within each. Spaces inside a name do not matter
    // ("laguardia" finds "La Guardia"). A trailing state code or name ("Freedom, PA", "Freedom Pennsylvania") keeps to
    // that state where it finds anything. `asTyped` is the text folded without expanding short words. `stopsOnly` keeps
    // to departure cities and airports.
    std::vector<Match> find(std::string_view folded, std::string_view asTyped, bool stopsOnly, std::size_t room) const;

    // The names nearest a folded text in spelling (spaces aside), nearest first, and among
    // those equally near the better known first; at most `count` distinct names (a name
    // with its state), each with its edit distance. ZIP codes' places only when
    // `withZipPlaces`; departure cities and airports only when `stopsOnly`. `state` >= 0
    // keeps to one state.
    struct Near
    {
        Place place;
        int distance;
    };
    // `most` >= 0: no name more edits away than that.
    std::vector<Near> nearNames(std::string_view folded, bool stopsOnly, std::size_t count, int state = -1,
                                bool withZipPlaces = false, bool statesApart = true, int most = -1) const;

    // A folded text's name and the state it ends with ("freedom pa", "freedom pennsylvania"),
    // -1 for none: the name's words and the state.
    std::pair<std::size_t, int> trailingState(std::span<const std::string_view> tokens,
                                              std::span<const std::string_view> rawTokens) const;

    // The one name a misspelt text most likely means: the only name (in the state typed, if
    // one is) within one edit of a name of five to eight letters, or two of a longer one,
    // spaces aside; none when two names are as near, or the text is itself a name. The
    // entry's place, and whether the text named a state.
    struct Fix
    {
        Place place;
        int state;  // the state typed, -1 for none
    };
    std::optional<Fix> clearFix(std::string_view folded, std::string_view asTyped, bool stopsOnly) const;

private:
    std::string_view key(const IndexEntry &e) const { return pool_.substr(e.keyAt, e.keyLength); }
    std::string_view compactKey(std::uint32_t i) const
    {
        const std::uint32_t end = i + 1 < compactAt_.size() ? compactAt_[i + 1] : std::uint32_t(compactPool_.size());
        return compactPool_.substr(compactAt_[i], end - compactAt_[i]);
    }
    static Place place(const IndexEntry &e);
    // A departure city, a primary airport or a large place.
    bool wellKnown(std::uint32_t i) const;
    // The entry of a departure city's airport; none where the index holds no airport of its code.
    std::optional<std::uint32_t> airportEntryOf(std::uint32_t cityEntry) const;
    // The entries whose key has a word starting with one of `words`, spaces inside the key
    // aside ("lag" starts "La Guardia"), in index order; only departure cities and airports
    // when `stopsOnly`.
    std::vector<std::uint32_t> entriesStartingAWordWith(std::span<const std::string_view> words, bool stopsOnly) const;

    std::string_view pool_;
    std::span<const IndexEntry> entries_;
    std::span<const std::string_view> stateKeys_;
    std::string_view compactPool_;
    std::span<const std::uint32_t> compactAt_;
    std::span<const std::uint16_t> weights_;
    std::span<const std::uint32_t> letters_;
    std::array<std::pair<std::uint32_t, std::uint32_t>, 4> kindRange_{};  // [first, end) of each kind
};

}  // namespace corvanta::query
