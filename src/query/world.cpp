// Beyond the US table: the world's airports with scheduled service (stops of distances and
// routes only) and the metropolitan-area codes that stand for several airports ("NYC",
// "LON"). Both tables are compiled in and read in place; the world's names are folded the
// first time a text is matched against them, never at start-up.
#include "query.h"

#include "core/text.h"
#include "core/fold.h"
#include "nameindex.h"
#include "nameindex_data.h"
#include "worldkeys.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace corvanta::query {

namespace {

constexpr double kMilesPerDegree = 69.05;  // of latitude, for the rough distances below
constexpr double kNearAirportMiles = 25;  // a position this close to a US airport is in the area
constexpr double kNearPostalMiles = 15;  // ... or this close to a US postal place
constexpr std::size_t kShortestWorldName = 3;  // world names are matched from three letters on

// Rough miles between two positions (equirectangular), enough to tell near from far.
double roughMiles(Position a, Position b)
{
    const double dlat = a.lat - b.lat;
    double dlon = std::fmod(std::abs(a.lon - b.lon), 360.0);
    dlon = std::min(dlon, 360 - dlon) * std::cos((a.lat + b.lat) / 2 * M_PI / 180);
    return kMilesPerDegree * std::sqrt(dlat * dlat + dlon * dlon);
}

// Whether a state outline ring (longitudes continued past -180 where Alaska crosses it)
// holds a point.
bool ringHolds(std::span<const data::GeoPoint> pts, Position at)
{
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const double yi = pts[i].lat, yj = pts[j].lat;
        if ((yi > at.lat) == (yj > at.lat))
            continue;
        const double x = pts[j].lon + (at.lat - yj) / (yi - yj) * (pts[i].lon - pts[j].lon);
        if (at.lon < x)
            inside = !inside;
    }
    return inside;
}

bool inStateOutline(Position at)
{
    for (int s = 0; s < int(data::states().size()); ++s) {
        const data::StateOutline map = data::stateOutline(s);
        for (Position p : {at, Position{at.lat, at.lon - 360}}) {
            if (p.lon < map.viewMin.lon || p.lon > map.viewMax.lon || p.lat < map.viewMin.lat
                || p.lat > map.viewMax.lat)
                continue;
            for (std::size_t ring = 0; ring < map.rings; ++ring)
                if (ringHolds(data::stateOutlineRing(s, ring), p))
                    return true;
        }
    }
    return false;
}

std::optional<MatchRank> rankOf(std::string_view key, std::string_view folded)
{
    if (key.empty())
        return std::nullopt;
    if (key == folded)
        return MatchRank::Name;
    if (key.substr(0, folded.size()) == folded)
        return MatchRank::Prefix;
    if (hasWordPrefix(key, folded))
        return MatchRank::Word;
    return std::nullopt;
}

// The metro area a code names, by its own code or another ("QHO"); -1 for none.
int metroOfCode(std::string_view code)
{
    const auto metros = data::metroAreas();
    for (int i = 0; i < int(metros.size()); ++i) {
        if (metros[i].code == code)
            return i;
        for (std::string_view also = metros[i].also; !also.empty();) {
            const auto space = also.find(' ');
            if (also.substr(0, space) == code)
                return i;
            also = space == std::string_view::npos ? std::string_view() : also.substr(space + 1);
        }
    }
    return -1;
}

}  // namespace

std::string_view prebuiltWorldPool() { return {prebuilt::kWorldPool, sizeof prebuilt::kWorldPool - 1}; }

const WorldKey *prebuiltWorldKeys() { return prebuilt::kWorldKeys; }

std::optional<Place> Query::worldAirportByCode(QStringView code) const
{
    const std::string c = upper(code.toString().trimmed().toStdString());
    const std::size_t count = data::worldAirportCount();
    std::size_t at = count;
    if (c.size() == 3 && isLetters(c)) {
        at = data::worldAirportIndex(c);
    } else if (c.size() == 4) {
        for (std::size_t i = 0; i < count && at == count; ++i)
            if (data::worldAirport(i).icao == c)
                at = i;
    }
    if (at == count)
        return std::nullopt;
    return Place{PlaceKind::WorldAirport, int(at)};
}

std::optional<Place> Query::metroByCode(QStringView code) const
{
    const std::string c = upper(code.toString().trimmed().toStdString());
    if (c.size() != 3 || !isLetters(c))
        return std::nullopt;
    const int metro = metroOfCode(c);
    if (metro < 0)
        return std::nullopt;
    return Place{PlaceKind::Metro, metro};
}

std::vector<Place> Query::metroAirports(const Place &metro) const
{
    std::vector<Place> out;
    if (metro.kind != PlaceKind::Metro)
        return out;
    std::string_view codes = data::metroAreas()[std::size_t(metro.ref)].airports;
    while (!codes.empty()) {
        const auto space = codes.find(' ');
        const std::string_view code = codes.substr(0, space);
        if (const auto us = airports_.byIata(code))
            out.push_back({PlaceKind::Airport, us->index, us->state, 0});
        else if (const std::size_t world = data::worldAirportIndex(code); world < data::worldAirportCount())
            out.push_back({PlaceKind::WorldAirport, int(world)});
        codes = space == std::string_view::npos ? std::string_view() : codes.substr(space + 1);
    }
    return out;
}

void Query::addWorldCodeMatches(QStringView code, bool haveUsAirport, std::vector<Match> &out) const
{
    const auto add = [&out](const Place &p) {
        if (std::none_of(out.begin(), out.end(), [&](const Match &m) { return m.place == p; }))
            out.push_back({p, MatchRank::Code});
    };
    std::optional<Place> world;
    if (!haveUsAirport && (world = worldAirportByCode(code)))
        add(*world);
    const auto metro = metroByCode(code);
    if (!metro)
        return;
    add(*metro);
    // A code that is an airport's own as well as its area's (HOU) means the airport; the
    // area's other airports are shown, not offered as what the code means.
    if (haveUsAirport || world)
        return;
    for (const Place &p : metroAirports(*metro))
        add(p);
}

void Query::addWorldNameMatches(std::string_view folded, int limit, std::vector<Match> &out) const
{
    if (folded.size() < kShortestWorldName || isDigits(folded))
        return;
    // A code means its airport: the world's names are not searched for it.
    if (std::any_of(out.begin(), out.end(), [](const Match &m) { return m.rank == MatchRank::Code; }))
        return;
    // Every rank needs the text inside a key: one search through the pool finds the keys.
    const std::string_view pool = prebuiltWorldPool();
    const WorldKey *keys = prebuiltWorldKeys();
    const WorldKey *end = keys + data::worldAirportCount();
    std::vector<Match> found;
    const std::boyer_moore_horspool_searcher searcher(folded.begin(), folded.end());
    for (auto at = pool.begin();;) {
        const auto hit = std::search(at, pool.end(), searcher);
        if (hit == pool.end())
            break;
        const auto offset = std::uint32_t(hit - pool.begin());
        const WorldKey *k =
            std::upper_bound(keys, end, offset, [](std::uint32_t o, const WorldKey &key) { return o < key.at; }) - 1;
        const auto byName = rankOf(pool.substr(k->at, k->nameLength), folded);
        const auto byCity = rankOf(pool.substr(k->at + k->nameLength, k->cityLength), folded);
        if (byName || byCity) {
            const MatchRank rank = std::min(byCity.value_or(MatchRank::Word), byName.value_or(MatchRank::Word));
            found.push_back({{PlaceKind::WorldAirport, int(k - keys)}, rank});
        }
        // On to the next airport's keys.
        at = pool.begin() + (k + 1 < end ? (k + 1)->at : pool.size());
    }
    // A city of several airports abroad is named by its metro area ("Tokyo": HND and NRT,
    // whose municipality OurAirports gives as Narita). The US areas' names stay the US
    // tables' ("Chicago" is the departure city, as it always was).
    const auto metros = data::metroAreas();
    for (int m = 0; m < int(metros.size()); ++m) {
        const Place area{PlaceKind::Metro, m};
        if (!outsideUsArea(area))
            continue;
        const std::string_view name = metros[std::size_t(m)].name;
        if (foldText(name.substr(0, name.find(','))) != folded)
            continue;
        for (const Place &p : metroAirports(area)) {
            const auto had = std::find_if(found.begin(), found.end(), [&](const Match &f) { return f.place == p; });
            if (had == found.end())
                found.push_back({p, MatchRank::Name});
            else
                had->rank = MatchRank::Name;
        }
    }
    // Best first, then by code (the table's order); each after the US matches as good.
    std::stable_sort(found.begin(), found.end(), [](const Match &a, const Match &b) {
        return a.rank != b.rank ? a.rank < b.rank : a.place.ref < b.place.ref;
    });
    for (const Match &m : found) {
        if (std::any_of(out.begin(), out.end(), [&](const Match &o) { return o.place == m.place; }))
            continue;
        // After the last US match as good (the US matches are ranked by what a person means,
        // not by rank alone), else before the first one that is not a code.
        const auto asGood = std::find_if(out.rbegin(), out.rend(), [&](const Match &o) { return o.rank <= m.rank; });
        const auto after =
            asGood != out.rend()
                ? asGood.base()
                : std::find_if(out.begin(), out.end(), [](const Match &o) { return o.rank != MatchRank::Code; });
        out.insert(after, m);
    }
    if (out.size() > std::size_t(std::max(0, limit)))
        out.resize(std::size_t(std::max(0, limit)));
}

std::optional<Position> Query::worldPosition(const Place &place) const
{
    if (place.kind != PlaceKind::WorldAirport)
        return std::nullopt;
    const data::WorldAirport a = data::worldAirport(std::size_t(place.ref));
    return Position{a.lat, a.lon};
}

QString Query::worldText(const Place &place, bool full) const
{
    if (place.kind == PlaceKind::WorldAirport) {
        const data::WorldAirport a = data::worldAirport(std::size_t(place.ref));
        if (!full)
            return toQString(a.iata);
        return QStringLiteral("%1 - %2, %3").arg(toQString(a.iata), toQString(a.name), toQString(a.country));
    }
    if (place.kind == PlaceKind::Metro) {
        const data::MetroArea &m = data::metroAreas()[std::size_t(place.ref)];
        if (!full)
            return toQString(m.code);
        QString codes = toQString(m.airports);
        codes.replace(u' ', QStringLiteral(", "));
        return QStringLiteral("%1 - %2 area: %3").arg(toQString(m.code), toQString(m.name), codes);
    }
    return {};
}

bool Query::inUsArea(Position at) const
{
    if (inStateOutline(at))
        return true;
    for (const AirportRecord &a : airports_.all())
        if (roughMiles(a.at, at) <= kNearAirportMiles)
            return true;
    for (std::size_t i = 0; i < data::zipCount(); ++i) {
        const data::ZipPlace z = data::zipPlace(i);
        if (roughMiles({z.lat, z.lon}, at) <= kNearPostalMiles)
            return true;
    }
    return false;
}

bool Query::outsideUsArea(const Place &place) const
{
    switch (place.kind) {
    case PlaceKind::WorldAirport:
        return true;
    case PlaceKind::Metro: {
        const auto airports = metroAirports(place);
        return std::all_of(airports.begin(), airports.end(),
                           [](const Place &p) { return p.kind == PlaceKind::WorldAirport; });
    }
    default:
        return false;
    }
}

}  // namespace corvanta::query
