#include "tripsheet.h"

#include "core/labelorder.h"
#include "core/quoting.h"
#include "core/text.h"
#include "core/timezones.h"
#include "trip.h"
#include "tripsheet_content.h"

#include <QLocale>

#include <algorithm>
#include <cctype>
#include <string>

namespace corvanta::trip {

namespace {

tz::Zone zoneOf(const QByteArray &id)
{
    return tz::Zone::fromId(std::string_view(id.constData(), std::size_t(id.size())));
}

QByteArray bytes(std::string_view s) { return QByteArray(s.data(), qsizetype(s.size())); }

SheetEnd sheetEnd(const QString &label, QByteArray code, QByteArray zoneId, const QDateTime &instant)
{
    if (code.isEmpty()) {
        if (const data::DepartureCity *city = departureCityLabelled(label)) {
            code = bytes(city->iata);
        } else {
            // "Dallas TX" stays unknown: its one figure (163 miles from Abilene) lies between
            // DFW's geodesic (158) and Love Field's (168), so neither airport is certain.
            for (const DestinationAirport &d : content::destination_airports)
                if (label == QLatin1StringView(d.label))
                    code = d.iata;
        }
        if (!code.isEmpty())
            zoneId = bytes(data::airportZone(std::string_view(code.constData(), std::size_t(code.size()))));
    }
    SheetEnd end;
    end.code = QString::fromLatin1(code);
    end.city = label;
    // A stop given as an airport without a departure city is labelled by its code alone;
    // the sheet names where that airport is instead of repeating the code.
    if (!code.isEmpty() && label.compare(end.code, Qt::CaseInsensitive) == 0) {
        const QString place = airportPlace(end.code);
        if (!place.isEmpty())
            end.city = place;
    }
    const tz::Zone zone = zoneOf(zoneId);
    if (!zone.isNull()) {
        end.zoneId = QString::fromLatin1(zoneId);
        end.zoneText = tz::zoneText(zone, instant);
    }
    return end;
}

QString csvLine(const QStringList &fields)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString &f : fields)
        out << csvField(f);
    return out.join(u',') + QStringLiteral("\r\n");
}

}  // namespace

TripSheet makeTripSheet(const Trip &trip, DistanceUnit unit, const QDateTime &instant)
{
    TripSheet sheet;
    sheet.unit = unit;
    const std::string_view checked = data::sourcesChecked("airports");
    sheet.checked = QDate::fromString(QString::fromLatin1(checked.data(), qsizetype(checked.size())), Qt::ISODate);
    sheet.legs.reserve(trip.legs().size());
    int number = 0;
    for (const TripLeg &leg : trip.legs()) {
        SheetLeg row;
        row.number = ++number;
        row.from = sheetEnd(leg.from, leg.fromCode, leg.fromZone, instant);
        row.to = sheetEnd(leg.to, leg.toCode, leg.toZone, instant);
        row.distance = wholeUnits(unit, leg.metres, leg.miles);
        if (!row.from.zoneText.isEmpty() && !row.to.zoneText.isEmpty())
            row.clock = tz::clockDifferenceText(
                tz::clockDifference(zoneOf(row.from.zoneId.toLatin1()), zoneOf(row.to.zoneId.toLatin1()), instant));
        for (const SheetEnd *end : {&row.from, &row.to})
            if (end->code.isEmpty() && !sheet.unknownEnds.contains(end->city))
                sheet.unknownEnds << end->city;
        sheet.total += row.distance;
        sheet.legs.push_back(std::move(row));
    }
    return sheet;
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

QString sheetTitle() { return QStringLiteral("Trip sheet"); }

QString endText(const SheetEnd &end) { return end.code.isEmpty() ? end.city : end.code + u' ' + end.city; }

QString distanceText(long long distance, DistanceUnit unit)
{
    return QString::number(distance) + u' ' + unitSymbol(unit);
}

QString totalText(const TripSheet &sheet)
{
    return QStringLiteral("Total: %1 %2").arg(QString::number(sheet.total), unitName(sheet.unit));
}

QString checkedText(const TripSheet &sheet)
{
    return QStringLiteral("Airline service checked %1")
        .arg(QLocale::c().toString(sheet.checked, QStringLiteral("d MMM yyyy")));
}

QString unknownEndsText(const TripSheet &sheet)
{
    if (sheet.unknownEnds.isEmpty())
        return {};
    return QStringLiteral("No airport is known for %1: its code and local time are left out.")
        .arg(sheet.unknownEnds.join(QStringLiteral("; ")));
}

QByteArray tripSheetCsv(const TripSheet &sheet)
{
    const QString unit = unitName(sheet.unit);
    QString csv = csvLine({sheetTitle()});
    csv += csvLine({QStringLiteral("Leg"), QStringLiteral("From"), QStringLiteral("From city"),
                    QStringLiteral("From time zone"), QStringLiteral("From local time"), QStringLiteral("To"),
                    QStringLiteral("To city"), QStringLiteral("To time zone"), QStringLiteral("To local time"),
                    QStringLiteral("Distance (%1)").arg(unit), QStringLiteral("Change of clock")});
    for (const SheetLeg &leg : sheet.legs)
        csv += csvLine({QString::number(leg.number), leg.from.code, leg.from.city, leg.from.zoneId, leg.from.zoneText,
                        leg.to.code, leg.to.city, leg.to.zoneId, leg.to.zoneText, QString::number(leg.distance),
                        leg.clock});
    csv += csvLine({QStringLiteral("Total"), {}, {}, {}, {}, {}, {}, {}, {}, QString::number(sheet.total), {}});
    csv += csvLine({QStringLiteral("Airline service checked"), sheet.checked.toString(Qt::ISODate)});
    return csv.toUtf8();
}

QString tripSheetHtml(const TripSheet &sheet)
{
    const auto cell = [](const QString &text, bool right = false) {
        return QStringLiteral("<td%1>%2</td>")
            .arg(right ? QStringLiteral(" align=\"right\"") : QString(), text.toHtmlEscaped());
    };
    const auto end = [](const SheetEnd &e) {
        QString text = endText(e).toHtmlEscaped();
        if (!e.zoneText.isEmpty())
            text += QStringLiteral("<br>%1 (%2)").arg(e.zoneText.toHtmlEscaped(), e.zoneId.toHtmlEscaped());
        return QStringLiteral("<td>%1</td>").arg(text);
    };
    QString html = QStringLiteral("<html><body><h1>%1</h1>").arg(sheetTitle().toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr><th>Leg</th><th>From</th>"
                           "<th>To</th><th>Distance (%1)</th><th>Change of clock</th></tr>")
                .arg(unitName(sheet.unit).toHtmlEscaped());
    for (const SheetLeg &leg : sheet.legs)
        html += QStringLiteral("<tr>") + cell(QString::number(leg.number), true) + end(leg.from) + end(leg.to)
                + cell(QString::number(leg.distance), true) + cell(leg.clock) + QStringLiteral("</tr>");
    html += QStringLiteral("</table><p><b>%1</b></p>").arg(totalText(sheet).toHtmlEscaped());
    if (const QString note = unknownEndsText(sheet); !note.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(note.toHtmlEscaped());
    html += QStringLiteral("<p>%1</p></body></html>").arg(checkedText(sheet).toHtmlEscaped());
    return html;
}

}  // namespace corvanta::trip
