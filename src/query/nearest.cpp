// Geography: where a place is, the finder's place a ZIP code or departure city stands for,
// the nearest served airports of any position, and distances.
#include "query.h"

#include "core/text.h"
#include "core/fold.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace corvanta::query {

namespace {

constexpr double kSecondAirportMiles = 30;  // a second answer when another airport is this close too
constexpr double kSamePlaceMiles = 10;  // a ZIP's or city's place and the finder's place of that name

}  // namespace

std::optional<Position> parsePosition(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype split = t.indexOf(u',');
    if (split < 0)
        split = t.indexOf(u' ');
    if (split < 0)
        return std::nullopt;
    const auto number = [](QStringView s, double *out) {
        s = s.trimmed();
        if (s.isEmpty() || s.size() > 20)
            return false;
        for (const QChar c : s)
            if (!c.isDigit() && c != u'.' && c != u'-' && c != u'+')
                return false;
        bool ok = false;
        *out = s.toDouble(&ok);
        return ok;
    };
    Position p;
    if (!number(t.left(split), &p.lat) || !number(t.mid(split + 1), &p.lon))
        return std::nullopt;
    if (p.lat < -90 || p.lat > 90 || p.lon < -180 || p.lon > 180)
        return std::nullopt;
    return p;
}

std::optional<Position> Query::position(const Place &place) const
{
    switch (place.kind) {
    case PlaceKind::DepartureCity: {
        const auto &c = data::departureCities()[place.ref];
        return Position{c.lat, c.lon};
    }
    case PlaceKind::FinderPlace: {
        const auto &fp = data::finderPlaces(place.state)[place.ref];
        if (fp.held)
            return std::nullopt;
        return heldPosition(fp.at);
    }
    case PlaceKind::Airport:
        return airports_.all()[place.ref].at;
    case PlaceKind::ZipCode:
        return zips_.at(place.ref).at;
    case PlaceKind::WorldAirport:
    case PlaceKind::Metro:
        return worldPosition(place);
    }
    return std::nullopt;
}

std::vector<NearestRow> Query::nearestTo(Position at, const QString &placeName) const
{
    struct Candidate
    {
        std::size_t index;
        Position at;
        double rough;
        GeodesicLine line{};
    };
    // The served airports' positions, gathered at the first search (about 13 KB): a list of
    // answers asks for the nearest airports of many places.
    struct Served
    {
        double lat;
        double lon;
        std::size_t index;
    };
    static const std::vector<Served> served = [] {
        std::vector<Served> out;
        out.reserve(data::airportCount());  // pages beyond the served ones are never touched
        for (std::size_t i = 0; i < data::airportCount(); ++i)
            if (const data::AirportPoint a = data::airportPoint(i); a.served)
                out.push_back({a.lat, a.lon, i});
        return out;
    }();
    // The equirectangular shortlist is generous: the geodesic decides among its best eight,
    // kept in order as the airports are read.
    std::array<Candidate, 8> best;
    std::size_t kept = 0;
    const double coslat = std::cos(at.lat * M_PI / 180);
    for (const Served &a : served) {
        const double dlat = a.lat - at.lat;
        double dlon = std::abs(a.lon - at.lon);
        if (dlon >= 360)  // never for longitudes within -180..180: no division a candidate
            dlon = std::fmod(dlon, 360.0);
        dlon = std::min(dlon, 360 - dlon) * coslat;
        const double rough = dlat * dlat + dlon * dlon;
        if (kept == best.size() && !(rough < best[kept - 1].rough))
            continue;
        std::size_t slot = kept < best.size() ? kept++ : kept - 1;
        for (; slot > 0 && rough < best[slot - 1].rough; --slot)
            best[slot] = best[slot - 1];
        best[slot] = {a.index, {a.lat, a.lon}, rough};
    }
    const std::span<Candidate> candidates(best.data(), kept);
    const auto before = [](const Candidate &a, const Candidate &b) {
        // Airports come in code order: the lower index, the lower code.
        return a.line.miles != b.line.miles ? a.line.miles < b.line.miles : a.index < b.index;
    };
    for (std::size_t i = 0; i < kept; ++i) {
        Candidate c = best[i];
        c.line = geodesic(c.at, at);
        std::size_t slot = i;
        for (; slot > 0 && before(c, best[slot - 1]); --slot)
            best[slot] = best[slot - 1];
        best[slot] = c;
    }
    std::vector<NearestRow> rows;
    for (std::size_t i = 0; i < candidates.size() && i < 2; ++i) {
        const auto &c = candidates[i];
        if (i == 1 && c.line.miles > kSecondAirportMiles)
            break;
        rows.push_back({placeName, tableMiles(c.line.miles), compassOf(c.line.azimuth), data::airport(c.index).iata});
    }
    return rows;
}

// The finder's place of the same name in the same state, if it has one near `near` (a
// state may have two places of one name, miles apart); a held place has no position
// and is taken by its name.
std::optional<Place> Query::finderPlaceNamed(std::string_view name, int state, Position near) const
{
    if (state < 0 || state >= int(data::states().size()))
        return std::nullopt;
    const std::string key = foldText(name);
    const auto where = data::finderPlaces(state);
    std::optional<Place> found;
    double best = 0;
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    for (int r = 0; r < int(where.size());) {
        const int n = finderPlaceRows(state, where, r);
        // Folding keeps an ASCII first letter (lower-cased), so most rows are passed over unfolded.
        const std::string_view city = data::finderRow(state, std::size_t(r)).city;
        const char first = city.empty() ? 0 : city.front();
        const bool mayMatch =
            !key.empty() && (static_cast<unsigned char>(first) >= 0x80 || lower(first) == key.front());
        if (mayMatch && foldText(city) == key) {
            const double d = where[r].held ? 0 : geodesic(heldPosition(where[r].at), near).miles;
            if (d <= kSamePlaceMiles && (!found || d < best)) {
                found = Place{PlaceKind::FinderPlace, r, state, n};
                best = d;
            }
        }
        r += n;
    }
    return found;
}

Place Query::located(const Place &place) const
{
    if (place.finderRow != Place::kNotLocated
        || (place.kind != PlaceKind::ZipCode && place.kind != PlaceKind::DepartureCity))
        return place;
    std::optional<Place> found;
    if (place.kind == PlaceKind::ZipCode) {
        const ZipRecord z = zips_.at(place.ref);
        found = finderPlaceNamed(z.place, z.state, z.at);
    } else {
        const auto &c = data::departureCities()[place.ref];
        const auto [name, state] = splitLabel(c.label);
        found = finderPlaceNamed(name, state, {c.lat, c.lon});
    }
    Place out = place;
    out.finderRow = found ? found->ref : Place::kNoFinderPlace;
    out.rows = found ? found->rows : 0;
    return out;
}

std::optional<Place> Query::finderPlace(const Place &place) const
{
    switch (place.kind) {
    case PlaceKind::FinderPlace:
        return place;
    case PlaceKind::ZipCode:
    case PlaceKind::DepartureCity: {
        const Place at = located(place);
        if (at.finderRow < 0)
            return std::nullopt;
        return Place{PlaceKind::FinderPlace, at.finderRow, at.state, at.rows};
    }
    case PlaceKind::Airport:
    case PlaceKind::WorldAirport:
    case PlaceKind::Metro:
        break;
    }
    return std::nullopt;
}

std::vector<NearestRow> Query::nearest(const Place &place) const
{
    if (const auto fp = finderPlace(place)) {
        std::vector<NearestRow> rows;
        const QString name = label(place);
        for (int r = fp->ref; r < fp->ref + fp->rows; ++r) {
            const data::FinderRow row = data::finderRow(fp->state, std::size_t(r));
            rows.push_back({name, row.miles, row.direction, row.airport});
        }
        return rows;
    }
    if (place.kind == PlaceKind::Airport) {
        const auto &a = airports_.all()[place.ref];
        if (a.served)
            return {{label(place), 0, std::nullopt, a.iata}};
    }
    const auto at = position(place);
    return at ? nearestTo(*at, label(place)) : std::vector<NearestRow>{};
}

int Query::distance(const Place &a, const Place &b) const
{
    const auto pa = position(a);
    const auto pb = position(b);
    if (!pa || !pb)
        return -1;
    // A place to itself is no distance (two places held at one point still show a mile).
    return a == b ? 0 : tableMiles(geodesic(*pa, *pb).miles);
}

}  // namespace corvanta::query
