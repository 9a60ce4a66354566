#include "records.h"

#include "core/tables.h"

#include <algorithm>
#include <array>

namespace corvanta::query {

std::string_view stateAbbr(int state)
{
    if (state == kDistrictOfColumbia)
        return "DC";
    const auto states = data::states();
    return state >= 0 && state < int(states.size()) ? states[state].abbr : std::string_view{};
}

std::string_view stateName(int state)
{
    if (state == kDistrictOfColumbia)
        return "District of Columbia";
    const auto states = data::states();
    return state >= 0 && state < int(states.size()) ? states[state].name : std::string_view{};
}

int stateOfAbbr(std::string_view abbr)
{
    if (abbr.size() != 2)
        return -1;
    const auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; };
    const std::array<char, 2> a{upper(abbr[0]), upper(abbr[1])};
    const std::string_view want(a.data(), 2);
    if (want == "DC")
        return kDistrictOfColumbia;
    if (a[0] < 'A' || a[0] > 'Z' || a[1] < 'A' || a[1] > 'Z')
        return -1;
    // Every two-letter code's state, made once: each airport record asks, and a program
    // answering one question should not compare them with fifty codes each.
    static const auto byCode = [] {
        std::array<signed char, 26 * 26> out;
        out.fill(-1);
        const auto states = data::states();
        for (int i = 0; i < int(states.size()); ++i)
            if (const auto c = states[i].abbr;
                c.size() == 2 && c[0] >= 'A' && c[0] <= 'Z' && c[1] >= 'A' && c[1] <= 'Z')
                out[std::size_t((c[0] - 'A') * 26 + (c[1] - 'A'))] = static_cast<signed char>(i);
        return out;
    }();
    return byCode[std::size_t((a[0] - 'A') * 26 + (a[1] - 'A'))];
}

std::pair<std::string_view, int> splitLabel(std::string_view label)
{
    const auto space = label.rfind(' ');
    if (space == std::string_view::npos)
        return {label, -1};
    return {label.substr(0, space), stateOfAbbr(label.substr(space + 1))};
}

int finderPlaceRows(int state, std::span<const data::FinderPlace> where, int first)
{
    // The positions first: they part most places without reading a name.
    std::string_view city;
    int n = 1;
    while (first + n < int(where.size()) && where[first + n].at.lat == where[first].at.lat
           && where[first + n].at.lon == where[first].at.lon) {
        if (city.empty())
            city = data::finderRow(state, std::size_t(first)).city;
        if (data::finderRow(state, std::size_t(first + n)).city != city)
            break;
        ++n;
    }
    return n;
}

AirportRecord AirportList::Records::operator[](std::size_t index) const
{
    const data::Airport a =
        index < data::airportCount() ? data::airport(index) : data::fieldWithoutIata(index - data::airportCount());
    return {a.iata, a.icao, a.name, stateOfAbbr(a.state), {a.lat, a.lon}, a.served, int(index)};
}

std::size_t AirportList::Records::size() const { return data::airportCount() + data::fieldWithoutIataCount(); }

AirportRecord AirportList::Records::Iterator::operator*() const { return Records()[std::size_t(m_index)]; }

std::optional<AirportRecord> AirportList::byIata(std::string_view code) const
{
    const std::size_t at = data::airportIndex(code);
    return at < data::airportCount() && !code.empty() ? std::optional(all()[at]) : std::nullopt;
}

std::optional<AirportRecord> AirportList::byIcao(std::string_view code) const
{
    if (code.empty())
        return std::nullopt;
    // The airports with an IATA code first, then the fields without one.
    for (std::size_t i = 0; i < data::airportCount(); ++i)
        if (data::airport(i).icao == code)
            return all()[i];
    for (std::size_t i = 0; i < data::fieldWithoutIataCount(); ++i)
        if (data::fieldWithoutIata(i).icao == code)
            return all()[data::airportCount() + i];
    return std::nullopt;
}

ZipRecord ZipList::at(int index) const
{
    const data::ZipPlace z = data::zipPlace(std::size_t(index));
    return {z.zip, z.place, stateOfAbbr(z.state), {z.lat, z.lon}};
}

int ZipList::lowerBound(std::string_view zip) const
{
    int lo = 0;
    int hi = size();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (data::zipPlace(std::size_t(mid)).zip < zip)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

}  // namespace corvanta::query
