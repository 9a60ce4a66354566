// The arithmetic of the trip list: its items are plain texts, and the total lives only as
// the caption of the total label, read back and rewritten on each change.
#pragma once

#include <QString>
#include <QStringView>

namespace corvanta::mileage {

// "Departure  -  Destination  =  miles"
QString tripItem(const QString &departure, const QString &destination, int miles);

// The number a text starts with, leading spaces skipped; 0 when there is none.
double leadingNumber(QStringView text);

// The miles of a trip item: the number after its first "=".
double itemMiles(QStringView item);

// A total as a plain decimal number.
QString formatTotal(double total);

}  // namespace corvanta::mileage
