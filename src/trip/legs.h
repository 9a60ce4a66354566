// Legs made where they are chosen: a pair of the mileage table from its row, a leg of a route
// from the query layer's answer. Each end's airport, position and zone, the sheet's name of
// the place and the leg's distance are found here, once; the views read them from the leg.
#pragma once

#include "core/tables.h"
#include "trip.h"

#include <QStringView>
#include <cstddef>
#include <optional>

namespace corvanta::query {
class Query;
struct Leg;
}  // namespace corvanta::query

namespace corvanta::trip {

// The pair of the mileage table at a row of a departure city's entry: the departure city
// and its airport, the destination and the airport its figure was measured to where the
// tables name one, and the miles the table holds. The row must be in the entry.
TripLeg mileagePair(int departureIndex, std::size_t row);
// The pair between a departure city and a destination of its entry, by their labels as the
// lists show them; none where the entry holds no such row.
std::optional<TripLeg> mileagePair(QStringView departure, QStringView destination);

// A leg of a route: each stop as the trip list labels it, with its airport, and the
// geodesic the query layer measured.
TripLeg routeLeg(const query::Query &query, const query::Leg &leg);

// A destination of the mileage table that no departure city's label names ("Tyler TX"),
// with the airport its figure was measured to (destination-airports.tsv).
struct DestinationAirport
{
    const char *label;
    const char *iata;
};

// The departure city of a label (its case aside, as the mileage table writes some
// destinations "Augusta Ga"); none for a label no departure city has.
const data::DepartureCity *departureCityLabelled(QStringView label);

// Where an airport is, as the sheet names an end given by the airport's code alone: "Yuma AZ"
// for a US airport (the place its name begins with, else its name, and its state), "London,
// United Kingdom" for one elsewhere (its city, else its name, and its country); empty for a
// code no airport has.
QString airportPlace(QStringView code);

}  // namespace corvanta::trip
