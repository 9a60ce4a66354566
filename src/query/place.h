// The values the query layer answers with: a place the program knows (an index into the
// tables, never a copy of its text), how a result matched, a nearest-airport row, a leg of
// a route and what a resolution or a route found.
#pragma once

#include "core/tables.h"
#include "geodesy.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace corvanta::query {

enum class PlaceKind : std::uint8_t {
    DepartureCity,  // ref: departure index
    FinderPlace,  // ref: first row in the state's finder table, rows: its adjacent rows
    Airport,  // ref: index in AirportList::all()
    ZipCode,  // ref: index in the ZIP table
    WorldAirport,  // ref: index in data::worldAirport(), an airport outside the US
    Metro,  // ref: index in data::metroAreas(), a metropolitan-area code ("NYC")
};

struct Place
{
    // A ZIP code's or a departure city's finder place (see finderRow).
    static constexpr int kNotLocated = -2;  // not looked up yet
    static constexpr int kNoFinderPlace = -1;  // looked up: the finder lists no place for it

    PlaceKind kind;
    int ref;
    int state = -1;  // state index, -1 when not in one of the 50 states
    int rows = 0;  // how many adjacent finder rows the place (or the finder place it stands for) has
    // A ZIP code or a departure city: the first finder row of the place it stands for in
    // `state`, once looked up (Query::located), so that its answers need not look again.
    int finderRow = kNotLocated;

    // One place, however much of it has been looked up.
    friend bool operator==(const Place &a, const Place &b)
    {
        return a.kind == b.kind && a.ref == b.ref && a.state == b.state;
    }
};

// How a result matched, best first.
enum class MatchRank : std::uint8_t { Code, Name, Prefix, Word };

struct Match
{
    Place place;
    MatchRank rank;
};

// One answer in the finder's form: the place, miles from the airport, the direction of the
// place seen from the airport (none when the place is the airport itself), the airport's
// IATA code as the tables hold it.
struct NearestRow
{
    QString place;
    int miles;
    std::optional<data::Compass> direction;
    std::string_view airport;
};

struct Leg
{
    Place from;
    Place to;
    int miles;  // whole statute miles as the tables show them; -1 where a place has no position
    std::optional<double> metres;  // the geodesic the miles were rounded from, unrounded
};

struct Resolution
{
    std::optional<Place> place;
    QStringList candidates;  // when ambiguous: what each candidate is called
    QStringList suggestions;  // when nothing matched: up to five nearest known names
    // When the text was misspelt and had one clear fix: what it was read as ("Pittsburgh
    // PA" for "Pittsburg PA"); empty when it was taken as typed.
    QString readAs;
};

// What Find shows for a text: a position ("40.49,-80.23"), or the ranked results; when the
// text itself finds nothing, those of its one clear fix (readAs says what it was read as),
// or else up to five suggestions.
struct Found
{
    std::optional<Position> position;
    std::vector<Match> matches;
    QString readAs;
    QStringList suggestions;
};

struct RouteAnswer
{
    std::vector<Place> stops;
    std::vector<Leg> legs;
    int total = 0;
    // The first stop that did not resolve, with what went wrong; empty when all did.
    QString failedStop;
    Resolution failure;
    // A note for each stop read otherwise than typed: "Pittsbrgh: read as Pittsburgh PA".
    QStringList readAs;
};

// What a resolved place is used for: any position, or a stop of a route (a departure city
// or an airport).
enum class Purpose : std::uint8_t { Position, Stop };

}  // namespace corvanta::query
