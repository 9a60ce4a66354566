// The query layer: free text resolved to the places the program knows (departure cities,
// the finder's places of every state, airports by code and name, ZIP codes), the nearest
// served airport of any position in the finder's own form, geodesic distances and routes.
// Names are found in the name index made at build time; nothing is built at run time.
//
// Its pieces, one job each: nameindex (the folded names and their ranking), resolve.cpp
// (codes, names, resolution and suggestions), nearest.cpp (positions, nearest airports and
// distances), route.cpp (stops and legs), texts.cpp (what a place is called and answers).
#pragma once

#include "core/tables.h"
#include "core/timezones.h"
#include "geodesy.h"
#include "place.h"
#include "records.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace corvanta::query {

class NameIndex;

class Query
{
public:
    Query();
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    // Ranked results for free text (exact code, exact name, prefix, word match), at most
    // `limit`. Empty text gives nothing.
    std::vector<Match> find(QStringView text, int limit = 50) const;

    // What Find shows for a text (see Found): a position, ranked results, or suggestions.
    Found search(QStringView text, int limit = 50) const;

    // The one place the text means, or why not. A place resolved as a position comes
    // located (see located()). A misspelt text with one clear fix is read as that fix
    // (Resolution::readAs); a text that matches nothing gets up to five suggestions.
    Resolution resolve(QStringView text, Purpose purpose) const;
    // "Pittsburg PA: read as Pittsburgh PA".
    static QString readAsNote(const QString &typed, const QString &readAs);

    // The place with the finder's place it stands for looked up, once: its answers, its
    // finder place and its nearest rows then read what was found.
    Place located(const Place &place) const;

    // The nearest served airport (and a second one within 30 miles) of a place; for a
    // place that has finder rows, those rows.
    std::vector<NearestRow> nearest(const Place &place) const;
    std::vector<NearestRow> nearestTo(Position at, const QString &placeName) const;

    // The finder's place that a place stands for: itself, the place of a ZIP code's or a
    // departure city's name in its state (within 10 miles); none for an airport.
    std::optional<Place> finderPlace(const Place &place) const;

    // Whole statute miles between two places with a position.
    int distance(const Place &a, const Place &b) const;

    // Stops separated by "-" or ",", each a code or a name; a stop that is only a state
    // code belongs to the stop before it ("Freedom, PA"), and so does a state's name after a
    // comma where the two name a stop ("Albany, New York"). A name of several words ("Salt
    // Lake City", "New York", "St. Louis") is one stop, and so is a hyphenated one
    // ("Winston-Salem", "Wilkes-Barre").
    RouteAnswer route(QStringView text) const;
    // The same split without the tables (a hyphenated name stays split, and a state's name
    // after a comma always belongs to the stop before it): for counting stops before asking.
    static QStringList splitStops(QStringView text);

    // The airport of a code (IATA or ICAO); none when unknown.
    std::optional<Place> airportByCode(QStringView code) const;

    // Outside the US table (world.cpp): an airport of the world table by IATA or ICAO code,
    // a metropolitan-area code ("NYC", "LON") and the airports it stands for.
    std::optional<Place> worldAirportByCode(QStringView code) const;
    std::optional<Place> metroByCode(QStringView code) const;
    std::vector<Place> metroAirports(const Place &metro) const;
    // Whether a position lies in the 50 states, DC or the US territories (or within a few
    // miles of their airports and postal places), the area nearest() answers for.
    bool inUsArea(Position at) const;
    // Whether a place is outside that area: a world airport, or a position beyond it.
    bool outsideUsArea(const Place &place) const;

    // Texts for what a place is.
    QString label(const Place &place) const;  // "Freedom PA", "Pittsburgh PA", "PIT", "15042"
    QString title(const Place &place) const;  // name with what it is, one line
    QString kindText(const Place &place) const;  // "departure city", "place", "airport", "ZIP code"
    QString tripLabel(const Place &place) const;  // how a stop stands in the trip list
    QString answer(const Place &place) const;  // "Freedom PA - 13 mi N of PIT, Pittsburgh ..."
    // The answer for a position: "40.49000,-80.23000 - 1 mi ... of PIT, Pittsburgh ...".
    QString positionAnswer(Position at) const;
    std::optional<Position> position(const Place &place) const;

    // Local time. The time zone the tables give a place (a departure city: its airport's);
    // none for what they hold no zone of.
    tz::Zone zone(const Place &place) const;
    // When a place's clock differs from its nearest airport's at the instant, what the
    // traveller should know: "Central time; PIT keeps Eastern, 1 hour later"; else empty.
    QString timeNote(const Place &place, std::string_view airport, const QDateTime &instant) const;
    // answer() with the place's clock at the instant: "... - EST, UTC-5", and the time note
    // in brackets where there is one.
    QString answerAt(const Place &place, const QDateTime &instant) const;
    // The decoder's name of an airport code, else the airport list's; empty when unknown.
    QString airportName(std::string_view iata) const;

    const AirportList &airports() const { return airports_; }

private:
    const NameIndex &index() const;
    std::vector<Match> find(QStringView text, int limit, bool stopsOnly) const;
    // find() that stops after the codes when one of their matches passes `enough`: no name
    // ranks before a code, so a resolution that has its code needs no search of the names.
    std::vector<Match> find(QStringView text, int limit, bool stopsOnly,
                            const std::function<bool(const Match &)> &enough) const;
    // resolve() without spelling fixes or suggestions; `best` gets the best rank matched.
    Resolution resolveAsTyped(QStringView text, Purpose purpose, std::optional<MatchRank> *best) const;
    // The text a misspelt text is read as ("Pittsburgh PA"), when it has one clear fix.
    std::optional<QString> spellingFix(QStringView text, bool stopsOnly) const;
    QStringList suggestions(QStringView text, bool stopsOnly) const;
    // The texts of a route's stops (see route()), and whether a text names a stop (by code,
    // whole name or the start of one; one place or several).
    struct StopText
    {
        QString text;
        bool hyphenToNext;  // a dash inside a word joins it to the next: a hyphenated name misspelt?
    };
    std::vector<StopText> stopTexts(QStringView text) const;
    bool namesAStop(const QString &text) const;
    QString rowsAnswer(const QString &name, const std::vector<NearestRow> &rows) const;
    std::optional<Place> finderPlaceNamed(std::string_view name, int state, Position near) const;
    // The answer of a town (a finder place or a ZIP code) from its nearest rows.
    QString townAnswer(const Place &place, const std::vector<NearestRow> &rows) const;
    // The code matches of world.cpp: a world airport's, a metro code's area and its airports.
    void addWorldCodeMatches(QStringView code, bool haveUsAirport, std::vector<Match> &out) const;
    // World airports whose name or city matches a folded text, merged into `out` after the
    // matches of the same rank or better.
    void addWorldNameMatches(std::string_view folded, int limit, std::vector<Match> &out) const;
    // The text of world.cpp's places: label, title and answer of a world airport or metro.
    QString worldText(const Place &place, bool full) const;
    std::optional<Position> worldPosition(const Place &place) const;

    AirportList airports_;
    ZipList zips_;
};

QString compassString(const std::optional<data::Compass> &direction);

// "40.68,-80.25" or "40.68 -80.25": latitude and longitude in decimal degrees.
std::optional<Position> parsePosition(QStringView text);
// How a position stands in an answer: "40.68000,-80.25000".
QString positionText(Position at);

}  // namespace corvanta::query
