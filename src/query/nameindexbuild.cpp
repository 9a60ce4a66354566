// The name index made from the tables: run by tools/indexgen at build time, and by the test
// that compares what it makes with the arrays the program holds.
#include "nameindex.h"

#include "core/fold.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace corvanta::query {

namespace {

template<typename Field>
Field fitted(std::size_t value, const char *what)
{
    if (value > std::size_t(std::numeric_limits<Field>::max()))
        throw std::length_error(std::string("the name index's ") + what + " does not fit its field");
    return Field(value);
}

// data/sizes.tsv read: (kind, state, name) -> size.
std::map<std::tuple<std::string, std::string, std::string>, long long> readSizes(std::string_view tsv)
{
    std::map<std::tuple<std::string, std::string, std::string>, long long> sizes;
    bool header = true;
    while (!tsv.empty()) {
        const auto end = std::min(tsv.find('\n'), tsv.size());
        const std::string_view line = tsv.substr(0, end);
        tsv.remove_prefix(std::min(end + 1, tsv.size()));
        if (std::exchange(header, false) || line.empty())
            continue;
        std::string_view f[4];
        std::string_view rest = line;
        for (int i = 0; i < 4; ++i) {
            const auto tab = rest.find('\t');
            if ((tab == std::string_view::npos) != (i == 3))
                throw std::invalid_argument("sizes: not four columns: " + std::string(line));
            f[i] = rest.substr(0, tab);
            rest.remove_prefix(i == 3 ? rest.size() : tab + 1);
        }
        long long size = 0;
        const auto [ptr, ec] = std::from_chars(f[3].data(), f[3].data() + f[3].size(), size);
        if (ec != std::errc() || ptr != f[3].data() + f[3].size() || size <= 0)
            throw std::invalid_argument("sizes: not a size: " + std::string(line));
        sizes[{std::string(f[0]), std::string(f[1]), std::string(f[2])}] = size;
    }
    return sizes;
}

}  // namespace

std::uint16_t sizeWeight(long long size)
{
    if (size <= 0)
        return 0;
    return std::uint16_t(std::clamp(std::lround(1000 * std::log10(double(size))), 1L, 65535L));
}

std::uint32_t letterMask(std::string_view folded)
{
    std::uint32_t mask = 0;
    for (const char c : folded) {
        if (c >= 'a' && c <= 'z')
            mask |= 1U << (c - 'a');
        else if (c >= '0' && c <= '9')
            mask |= 1U << 26;
        else if (c != ' ')
            mask |= 1U << 27;
    }
    return mask;
}

NameIndexData buildNameIndex(const AirportList &airportList, const ZipList &zips, std::string_view sizesTsv)
{
    NameIndexData ix;
    const auto sizes = readSizes(sizesTsv);
    const auto sizeOf = [&sizes](std::string_view kind, std::string_view state, std::string_view name) {
        const auto it = sizes.find({std::string(kind), std::string(state), std::string(name)});
        return it == sizes.end() ? 0LL : it->second;
    };
    const auto airportWeight = [&](std::string_view iata) {
        const auto a = iata.empty() ? std::nullopt : airportList.byIata(iata);
        return a ? sizeWeight(sizeOf("airport", stateAbbr(a->state), iata)) : std::uint16_t(0);
    };
    const auto add = [&ix](std::string_view folded, PlaceKind kind, int ref, int state, int rows,
                           std::uint16_t weight) {
        ix.entries.push_back({fitted<std::uint32_t>(ix.pool.size(), "pool"),
                              fitted<std::uint32_t>(std::size_t(ref), "ref"),
                              fitted<std::uint8_t>(folded.size(), "key length"), kind,
                              std::int8_t(fitted<std::uint8_t>(std::size_t(state + 1), "state") - 1),
                              fitted<std::uint8_t>(std::size_t(rows), "rows")});
        ix.pool.append(folded);
        ix.compactAt.push_back(fitted<std::uint32_t>(ix.compactPool.size(), "compact pool"));
        for (const char c : folded)
            if (c != ' ')
                ix.compactPool.push_back(c);
        ix.weights.push_back(weight);
        ix.letters.push_back(letterMask(folded));
    };
    const auto states = data::states();
    for (int s = 0; s <= kDistrictOfColumbia; ++s)
        ix.stateKeys.push_back(foldText(stateName(s)));

    const auto cities = data::departureCities();
    for (int i = 0; i < int(cities.size()); ++i) {
        const auto [name, state] = splitLabel(cities[i].label);
        // A departure city is as large as its people (where the place data counts them) or its
        // airport's boardings, whichever is more: a city of many people and a small airport
        // (Columbus GA) still comes before a smaller namesake with a busier one (Columbus MS).
        const long long people = sizeOf("place", stateAbbr(state), name);
        add(foldText(name), PlaceKind::DepartureCity, i, state, 0,
            std::max(sizeWeight(people), airportWeight(cities[i].iata)));
    }
    std::set<std::pair<std::string, int>> finderNames;
    for (int s = 0; s < int(states.size()); ++s) {
        const auto rows = data::finderTable(s);
        const auto where = data::finderPlaces(s);
        for (int r = 0; r < int(rows.size());) {
            const int n = finderPlaceRows(s, where, r);
            std::string key = foldText(rows[r].city);
            add(key, PlaceKind::FinderPlace, r, s, n, sizeWeight(sizeOf("place", stateAbbr(s), rows[r].city)));
            finderNames.emplace(std::move(key), s);
            r += n;
        }
    }
    const auto airports = airportList.all();
    for (int i = 0; i < int(airports.size()); ++i)
        add(foldText(airports[i].name), PlaceKind::Airport, i, airports[i].state, 0, airportWeight(airports[i].iata));
    // A ZIP code's place is found by name only where the finder has no place of that name.
    for (int i = 0; i < zips.size(); ++i) {
        const ZipRecord z = zips.at(i);
        std::string key = foldText(z.place);
        if (finderNames.emplace(key, z.state).second)
            add(key, PlaceKind::ZipCode, i, z.state, 0, 0);
    }
    return ix;
}

}  // namespace corvanta::query
