#include "legs.h"

#include "core/labelorder.h"
#include "core/text.h"
#include "legs_content.h"
#include "query/query.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace corvanta::trip {

namespace {

// An end at an airport known by its IATA code (or none, for a place without one).
LegEnd airportEnd(const QString &label, std::string_view iata, std::optional<query::Position> at)
{
    LegEnd end;
    end.label = label;
    end.code = toQString(iata);
    end.place = label;
    end.at = at;
    if (!iata.empty())
        end.zone = tz::Zone::ofAirport(iata);
    // A stop given as an airport without a departure city is labelled by its code alone;
    // the sheet names where that airport is instead of repeating the code.
    if (!end.code.isEmpty() && label.compare(end.code, Qt::CaseInsensitive) == 0) {
        const QString place = airportPlace(end.code);
        if (!place.isEmpty())
            end.place = place;
    }
    return end;
}

LegEnd cityEnd(const QString &label, const data::DepartureCity &city)
{
    return airportEnd(label, city.iata, query::Position{city.lat, city.lon});
}

// A destination of the mileage table: a departure city's airport, or the airport its figure
// was measured to where no departure city has its label.
LegEnd destinationEnd(const QString &label)
{
    if (const data::DepartureCity *city = departureCityLabelled(label))
        return cityEnd(label, *city);
    // "Dallas TX" stays unknown: its one figure (163 miles from Abilene) lies between DFW's
    // geodesic (158) and Love Field's (168), so neither airport is certain.
    for (const DestinationAirport &d : content::destination_airports) {
        if (label != QLatin1StringView(d.label))
            continue;
        const auto airport = query::AirportList().byIata(d.iata);
        return airportEnd(label, d.iata, airport ? std::optional(airport->at) : std::nullopt);
    }
    return airportEnd(label, {}, std::nullopt);
}

// The code of a route's stop: a departure city's airport, or the airport itself (in the US
// or elsewhere).
std::string_view stopCode(const query::Query &query, const query::Place &place)
{
    switch (place.kind) {
    case query::PlaceKind::DepartureCity:
        return data::departureCities()[std::size_t(place.ref)].iata;
    case query::PlaceKind::Airport:
        return query.airports().all()[std::size_t(place.ref)].code();
    case query::PlaceKind::WorldAirport:
        return data::worldAirport(std::size_t(place.ref)).iata;
    default:
        return {};
    }
}

}  // namespace

TripLeg mileagePair(int departureIndex, std::size_t row)
{
    const data::DepartureCity &city = data::departureCities()[std::size_t(departureIndex)];
    const data::MileRow &pair = data::mileageEntry(departureIndex)[row];
    TripLeg leg;
    leg.from = cityEnd(toQString(city.label), city);
    leg.to = destinationEnd(toQString(pair.destination));
    leg.miles = qint16(pair.miles);
    return leg;
}

std::optional<TripLeg> mileagePair(QStringView departure, QStringView destination)
{
    const data::DepartureCity *city = departureCityLabelled(departure);
    if (!city)
        return std::nullopt;
    const int index = int(city - data::departureCities().data());
    const auto entry = data::mileageEntry(index);
    for (std::size_t row = 0; row < entry.size(); ++row)
        if (toQString(entry[row].destination) == destination)
            return mileagePair(index, row);
    return std::nullopt;
}

TripLeg routeLeg(const query::Query &query, const query::Leg &leg)
{
    TripLeg t;
    t.from = airportEnd(query.tripLabel(leg.from), stopCode(query, leg.from), query.position(leg.from));
    t.to = airportEnd(query.tripLabel(leg.to), stopCode(query, leg.to), query.position(leg.to));
    t.miles = qint16(leg.miles);
    t.metres = leg.metres;
    return t;
}

const data::DepartureCity *departureCityLabelled(QStringView label)
{
    const QByteArray utf8 = label.toUtf8();
    const std::string_view text(utf8.constData(), std::size_t(utf8.size()));
    const auto cities = data::departureCities();
    const auto found = std::find_if(cities.begin(), cities.end(),
                                    [&](const data::DepartureCity &c) { return compareLabels(text, c.label) == 0; });
    return found == cities.end() ? nullptr : &*found;
}

QString airportPlace(QStringView code)
{
    const std::string iata = code.toString().toUpper().toStdString();
    const auto us = data::airports();
    const auto a = std::lower_bound(us.begin(), us.end(), iata,
                                    [](const data::Airport &r, const std::string &c) { return r.iata < c; });
    if (a != us.end() && a->iata == iata) {
        // The place the name begins with, where the finder knows one of that name in the
        // airport's state ("Yuma International Airport ..." is Yuma's); else the name.
        std::string_view city = a->name;
        const auto states = data::states();
        const auto state =
            std::find_if(states.begin(), states.end(), [&](const data::State &s) { return s.abbr == a->state; });
        if (state != states.end()) {
            std::string_view best;
            bool bestServes = false;
            for (const data::FinderRow &row : data::finderTable(int(state - states.begin()))) {
                const std::string_view name = a->name;
                if (!name.starts_with(row.city)
                    || (name.size() > row.city.size()
                        && std::isalnum(static_cast<unsigned char>(name[row.city.size()]))))
                    continue;
                const bool serves = row.airport == a->iata;
                if (best.empty() || serves > bestServes || (serves == bestServes && row.city.size() > best.size())) {
                    best = row.city;
                    bestServes = serves;
                }
            }
            if (!best.empty())
                city = best;
        }
        return toQString(city) + u' ' + toQString(a->state);
    }
    const std::size_t at = data::worldAirportIndex(iata);
    if (at == data::worldAirportCount())
        return {};
    const data::WorldAirport w = data::worldAirport(at);
    const std::string_view city = w.city.empty() ? w.name : w.city;
    return toQString(city) + QStringLiteral(", ") + toQString(w.country);
}

}  // namespace corvanta::trip
