// The trip sheet: the trip's legs in the order travelled, each end with its airport and the
// time its clock keeps, each leg's distance in the unit chosen and the change of clock, the
// total and the day the data was checked. One value feeds the Route window's sheet, the
// printed or PDF page and the CSV file, so that all three say the same.
#pragma once

#include "core/tables.h"
#include "core/units.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace corvanta::trip {

class Trip;

struct SheetEnd
{
    QString code;  // IATA code; empty where the label names no airport the tables know
    QString city;  // the label as the trip list shows it; where an airport's code alone, where it is
    QString zoneId;  // "America/New_York"; empty when not known
    QString zoneText;  // "EST, UTC-5" at the sheet's instant; empty when not known
};

struct SheetLeg
{
    int number = 0;  // 1, 2, ... in the order travelled
    SheetEnd from;
    SheetEnd to;
    long long distance = 0;  // whole units
    QString clock;  // "1 hour earlier", "same time"; empty when a zone is not known
};

struct TripSheet
{
    DistanceUnit unit = DistanceUnit::StatuteMiles;
    std::vector<SheetLeg> legs;
    long long total = 0;  // the sum of the legs' figures as shown
    QDate checked;  // the day the airports' service was last checked (core's tables say)
    QStringList unknownEnds;  // labels with no airport the tables know, each once
};

// A destination of the mileage table that no departure city's label names ("Tyler TX"),
// with the airport its figure was measured to (destination-airports.tsv).
struct DestinationAirport
{
    const char *label;
    const char *iata;
};

// The airport a departure city's label stands for (its case aside, as the mileage table
// writes some destinations "Augusta Ga"); none for a label no departure city has.
const data::DepartureCity *departureCityLabelled(QStringView label);

// Where an airport is, as the sheet names an end given by the airport's code alone: "Yuma AZ"
// for a US airport (the place its name begins with, else its name, and its state), "London,
// United Kingdom" for one elsewhere (its city, else its name, and its country); empty for a
// code no airport has.
QString airportPlace(QStringView code);

// The sheet of a trip in a unit, with the clocks as they stand at `instant`. An end the leg
// knows by its label alone (a pair of the mileage table) is the departure city's airport
// of that label, where there is one.
TripSheet makeTripSheet(const Trip &trip, DistanceUnit unit, const QDateTime &instant);

QString sheetTitle();  // "Trip sheet"
QString endText(const SheetEnd &end);  // "PIT Pittsburgh PA" (the label alone without a code)
QString distanceText(long long distance, DistanceUnit unit);  // "412 mi"
QString totalText(const TripSheet &sheet);  // "Total: 1300 statute miles"
QString checkedText(const TripSheet &sheet);  // "Airline service checked 15 Dec 2026"
QString unknownEndsText(const TripSheet &sheet);  // a note on the ends with no airport; empty if none

// The sheet as a CSV file (RFC 4180: comma-separated, CRLF line ends, fields quoted where
// they hold a comma, a quote or a line end), UTF-8 without a byte-order mark.
QByteArray tripSheetCsv(const TripSheet &sheet);

// The sheet as a page of HTML for printing: the title, a table of legs, the total and the
// checked date.
QString tripSheetHtml(const TripSheet &sheet);

}  // namespace corvanta::trip
