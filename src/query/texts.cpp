// What a place is called: its label, its title, its kind, its name in the trip list, and its
// answer in one line.
#include "query.h"

#include "core/text.h"
#include "core/fold.h"

#include <algorithm>

namespace corvanta::query {

namespace {

// A town and a departure city of one name and state this close are one place: a departure
// city stands at its airport, which may lie well outside the town (STL is 13 miles from
// St. Louis).
constexpr double kSameCityMiles = 30;

// The label of a town of the finder's or the ZIP codes' tables: the departure city's label
// where the town is a departure city (one name, one state, within kSameCityMiles), so that
// a place reads the same in every answer ("St Louis MO", never also "St. Louis MO"); else
// its name and state (a territory's postal code for a place outside the states).
QString townLabel(std::string_view name, int state, std::string_view abbr, std::optional<Position> at)
{
    std::string key;
    const std::string_view code = stateAbbr(state);
    // A label ends in its state's code, in either case ("Portland Me").
    const auto inState = [&](std::string_view label) {
        if (code.size() != 2 || label.size() < 4 || label[label.size() - 3] != ' ')
            return false;
        const auto upperChar = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; };
        return upperChar(label[label.size() - 2]) == code[0] && upperChar(label.back()) == code[1];
    };
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    for (const data::DepartureCity &c : data::departureCities()) {
        if (!inState(c.label))
            continue;
        if (key.empty())
            key = foldText(name);
        // Folding keeps an ASCII first letter (lower-cased): most labels are passed over unfolded.
        const char first = c.label.front();
        if (key.empty() || (static_cast<unsigned char>(first) < 0x80 && lower(first) != key.front()))
            continue;
        if (foldText(c.label.substr(0, c.label.size() - 3)) != key)
            continue;
        if (at && geodesic(*at, {c.lat, c.lon}).miles > kSameCityMiles)
            continue;
        return toQString(c.label);
    }
    return toQString(name) + u' ' + toQString(abbr);
}

}  // namespace

QString Query::airportName(std::string_view iata) const
{
    // The airport list holds every code of the decoder under the decoder's name (a table
    // test holds them to it), so the decoder's table, a thousand pointers relocated at each
    // start of a program that links it, is not read here.
    const auto record = iata.size() == 4 ? airports_.byIcao(iata) : airports_.byIata(iata);
    return record ? toQString(record->name) : QString();
}

QString Query::label(const Place &place) const
{
    switch (place.kind) {
    case PlaceKind::DepartureCity:
        return toQString(data::departureCities()[place.ref].label);
    case PlaceKind::FinderPlace:
        return townLabel(data::finderRow(place.state, std::size_t(place.ref)).city, place.state, stateAbbr(place.state),
                         position(place));
    case PlaceKind::Airport:
        return toQString(airports_.all()[place.ref].code());
    case PlaceKind::ZipCode: {
        // A ZIP code's town reads as the finder's town it stands for, where there is one.
        const Place at = located(place);
        if (at.finderRow >= 0)
            return label(Place{PlaceKind::FinderPlace, at.finderRow, at.state, at.rows});
        const data::ZipPlace z = data::zipPlace(std::size_t(place.ref));
        return townLabel(z.place, place.state, z.state, Position{z.lat, z.lon});
    }
    case PlaceKind::WorldAirport:
    case PlaceKind::Metro:
        return worldText(place, false);
    }
    return {};
}

QString Query::kindText(const Place &place) const
{
    switch (place.kind) {
    case PlaceKind::DepartureCity:
        return QStringLiteral("departure city");
    case PlaceKind::FinderPlace:
        return QStringLiteral("place");
    case PlaceKind::Airport:
        return QStringLiteral("airport");
    case PlaceKind::ZipCode:
        return QStringLiteral("ZIP code");
    case PlaceKind::WorldAirport:
        return QStringLiteral("airport");
    case PlaceKind::Metro:
        return QStringLiteral("metro area");
    }
    return {};
}

QString Query::title(const Place &place) const
{
    switch (place.kind) {
    case PlaceKind::DepartureCity: {
        const auto &c = data::departureCities()[place.ref];
        return label(place) + QStringLiteral(" - departure city")
               + (c.iata.empty() ? QString() : QStringLiteral(" (%1)").arg(toQString(c.iata)));
    }
    case PlaceKind::FinderPlace:
        return label(place) + QStringLiteral(" - place in ") + toQString(stateName(place.state));
    case PlaceKind::Airport: {
        const auto &a = airports_.all()[place.ref];
        return toQString(a.code()) + QStringLiteral(" - ") + (a.iata.empty() ? toQString(a.name) : airportName(a.iata));
    }
    case PlaceKind::ZipCode: {
        return toQString(zips_.at(place.ref).zip) + QStringLiteral(" - ZIP code of ") + label(place);
    }
    case PlaceKind::WorldAirport:
    case PlaceKind::Metro:
        return worldText(place, true);
    }
    return {};
}

QString Query::tripLabel(const Place &place) const
{
    if (place.kind == PlaceKind::DepartureCity)
        return label(place);
    if (place.kind == PlaceKind::Airport) {
        const auto iata = airports_.all()[place.ref].iata;
        const auto cities = data::departureCities();
        const auto it =
            std::find_if(cities.begin(), cities.end(), [&](const auto &c) { return !iata.empty() && c.iata == iata; });
        if (it != cities.end())
            return toQString(it->label);
    }
    return label(place);
}

QString compassString(const std::optional<data::Compass> &direction)
{
    return direction ? toQString(data::compassText(*direction)) : QString();
}

QString Query::answer(const Place &place) const
{
    switch (place.kind) {
    case PlaceKind::DepartureCity: {
        const auto &c = data::departureCities()[place.ref];
        return label(place) + QStringLiteral(" - departure city")
               + (c.iata.empty() ? QString() : QStringLiteral(", %1, %2").arg(toQString(c.iata), airportName(c.iata)));
    }
    case PlaceKind::Airport:
    case PlaceKind::WorldAirport:
    case PlaceKind::Metro:
        return title(place);
    case PlaceKind::FinderPlace:
    case PlaceKind::ZipCode:
        return townAnswer(place, nearest(place));
    }
    return {};
}

QString Query::positionAnswer(Position at) const
{
    const QString name = positionText(at);
    return rowsAnswer(name, nearestTo(at, name));
}

QString Query::townAnswer(const Place &place, const std::vector<NearestRow> &rows) const
{
    return rowsAnswer(place.kind == PlaceKind::ZipCode ? toQString(zips_.at(place.ref).zip) + u' ' + label(place)
                                                       : label(place),
                      rows);
}

QString Query::rowsAnswer(const QString &name, const std::vector<NearestRow> &rows) const
{
    QString text = name;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const NearestRow &r = rows[i];
        const QString airport = toQString(r.airport);
        text += (i == 0 ? QStringLiteral(" - ") : QStringLiteral("; "))
                + (r.direction ? QStringLiteral("%1 mi %2 of %3, %4")
                                     .arg(r.miles)
                                     .arg(compassString(r.direction), airport, airportName(r.airport))
                               : QStringLiteral("%1, %2").arg(airport, airportName(r.airport)));
    }
    return text;
}

QString positionText(Position at) { return QStringLiteral("%1,%2").arg(at.lat, 0, 'f', 5).arg(at.lon, 0, 'f', 5); }

tz::Zone Query::zone(const Place &place) const
{
    switch (place.kind) {
    case PlaceKind::DepartureCity: {
        const auto &c = data::departureCities()[place.ref];
        if (!c.iata.empty())
            return tz::Zone::ofAirport(c.iata);
        const auto [name, state] = splitLabel(c.label);
        return tz::Zone::ofPlace(state, name);
    }
    case PlaceKind::FinderPlace:
        return tz::Zone::ofFinderRow(place.state, std::size_t(place.ref));
    case PlaceKind::Airport:
        return tz::Zone::ofAirport(airports_.all()[place.ref].code());
    case PlaceKind::ZipCode:
        return tz::Zone::ofZip(zips_.at(place.ref).zip);
    case PlaceKind::WorldAirport:
        return tz::Zone::ofAirport(data::worldAirport(std::size_t(place.ref)).iata);
    case PlaceKind::Metro:
        break;  // a metro's airports may keep different clocks
    }
    return {};
}

QString Query::timeNote(const Place &place, std::string_view airport, const QDateTime &instant) const
{
    const tz::Zone here = zone(place);
    const tz::Zone there = tz::Zone::ofAirport(airport);
    const tz::ClockAt a = tz::clockAt(here, instant);
    const tz::ClockAt b = tz::clockAt(there, instant);
    if (!a.valid || !b.valid || a.offsetSeconds == b.offsetSeconds)
        return {};
    QString ours = tz::usZoneName(a.standardOffsetSeconds);
    QString theirs = tz::usZoneName(b.standardOffsetSeconds);
    if (ours.isEmpty() || theirs.isEmpty()) {
        ours = a.abbreviation;
        theirs = b.abbreviation;
    } else if (ours == theirs) {
        // One zone, one keeping daylight saving time and the other not (the Navajo Nation
        // inside Arizona).
        const auto kind = [](const tz::ClockAt &c) {
            return c.daylightTime ? QStringLiteral(" daylight") : QStringLiteral(" standard");
        };
        ours += kind(a);
        theirs += kind(b) + QStringLiteral(" time");
    }
    return QStringLiteral("%1 time; %2 keeps %3, %4")
        .arg(ours, toQString(airport), theirs, tz::clockDifferenceText(b.offsetSeconds - a.offsetSeconds));
}

QString Query::answerAt(const Place &place, const QDateTime &instant) const
{
    const bool town = place.kind == PlaceKind::FinderPlace || place.kind == PlaceKind::ZipCode;
    const std::vector<NearestRow> rows = town ? nearest(place) : std::vector<NearestRow>{};
    QString text = town ? townAnswer(place, rows) : answer(place);
    const QString clock = tz::zoneText(zone(place), instant);
    if (clock.isEmpty())
        return text;
    text += QStringLiteral(" - ") + clock;
    if (!rows.empty())
        if (const QString note = timeNote(place, rows.front().airport, instant); !note.isEmpty())
            text += QStringLiteral(" (") + note + u')';
    return text;
}

}  // namespace corvanta::query
