// The trip sheet: the trip's legs in the order travelled, each end with its airport and the
// time its clock keeps, each leg's distance in the unit chosen and the change of clock, the
// total and the day the data was checked. One value feeds the Route window's sheet, the
// printed or PDF page and the CSV file, so that all three say the same.
#pragma once

#include "core/timezones.h"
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
    QString code;  // IATA code; empty where the tables know no airport for the end
    QString city;  // where it is (LegEnd::place)
    tz::Zone zone;  // none when not known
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

// The sheet of a trip in a unit, with the clocks as they stand at `instant`: each leg's
// ends and distance as the leg holds them.
TripSheet makeTripSheet(const Trip &trip, DistanceUnit unit, const QDateTime &instant);

QString sheetTitle();  // "Trip sheet"
QString endText(const SheetEnd &end);  // "PIT Pittsburgh PA" (the label alone without a code)
QString distanceText(long long distance, DistanceUnit unit);  // "412 mi"
QString totalText(const TripSheet &sheet);  // "Total: 1300 statute miles"
QString checkedText(const TripSheet &sheet);  // "Airline service checked 15 Dec 2026"
QString unknownEndsText(const TripSheet &sheet);  // a note on the ends with no airport; empty if none

// The sheet as a CSV file, a plain table that spreadsheets and data tools read without
// options: a header row, then one row a leg and a last row of the total, told apart by the
// first column ("leg", "total"), every row with the distance's unit and the day the data
// was checked. RFC 4180: comma-separated, CRLF line ends, fields quoted where they hold a
// comma, a quote or a line end; UTF-8 without a byte-order mark.
QByteArray tripSheetCsv(const TripSheet &sheet);

// The sheet as a page of HTML for printing: the title, a table of legs, the total and the
// checked date.
QString tripSheetHtml(const TripSheet &sheet);

}  // namespace corvanta::trip
