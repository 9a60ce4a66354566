#include "trip.h"

namespace corvanta::mileage {

QString tripItem(const QString &departure, const QString &destination, int miles)
{
    return departure + QStringLiteral("  -  ") + destination + QStringLiteral("  =  ") + QString::number(miles);
}

double leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    while (i < text.size() && (text[i].isDigit() || text[i] == QLatin1Char('.')))
        ++i;
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok ? value : 0.0;
}

double itemMiles(QStringView item)
{
    const qsizetype eq = item.indexOf(QLatin1Char('='));
    return eq < 0 ? 0.0 : leadingNumber(item.mid(eq + 1));
}

QString formatTotal(double total) { return QString::number(total, 'g', 15); }

}  // namespace corvanta::mileage
