#include "tripsheet.h"

#include "core/quoting.h"
#include "core/tables.h"
#include "core/text.h"
#include "trip.h"

#include <QLocale>

namespace corvanta::trip {

namespace {

SheetEnd sheetEnd(const LegEnd &end, const QDateTime &instant)
{
    return {end.code, end.place, end.zone, end.zone.isNull() ? QString() : tz::zoneText(end.zone, instant)};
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
        row.from = sheetEnd(leg.from, instant);
        row.to = sheetEnd(leg.to, instant);
        row.distance = leg.distance(unit);
        if (!row.from.zoneText.isEmpty() && !row.to.zoneText.isEmpty())
            row.clock = tz::clockDifferenceText(tz::clockDifference(leg.from.zone, leg.to.zone, instant));
        for (const LegEnd *end : {&leg.from, &leg.to})
            if (end->code.isEmpty() && !sheet.unknownEnds.contains(end->label))
                sheet.unknownEnds << end->label;
        sheet.total += row.distance;
        sheet.legs.push_back(std::move(row));
    }
    return sheet;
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
    const QString checked = sheet.checked.toString(Qt::ISODate);
    const auto zoneId = [](const SheetEnd &end) { return toQString(end.zone.id()); };
    QString csv =
        csvLine({QStringLiteral("Kind"), QStringLiteral("Leg"), QStringLiteral("From"), QStringLiteral("From city"),
                 QStringLiteral("From time zone"), QStringLiteral("From local time"), QStringLiteral("To"),
                 QStringLiteral("To city"), QStringLiteral("To time zone"), QStringLiteral("To local time"),
                 QStringLiteral("Distance"), QStringLiteral("Unit"), QStringLiteral("Change of clock"),
                 QStringLiteral("Airline service checked")});
    for (const SheetLeg &leg : sheet.legs)
        csv += csvLine({QStringLiteral("leg"), QString::number(leg.number), leg.from.code, leg.from.city,
                        zoneId(leg.from), leg.from.zoneText, leg.to.code, leg.to.city, zoneId(leg.to), leg.to.zoneText,
                        QString::number(leg.distance), unit, leg.clock, checked});
    csv += csvLine(
        {QStringLiteral("total"), {}, {}, {}, {}, {}, {}, {}, {}, {}, QString::number(sheet.total), unit, {}, checked});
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
            text +=
                QStringLiteral("<br>%1 (%2)").arg(e.zoneText.toHtmlEscaped(), toQString(e.zone.id()).toHtmlEscaped());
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
