// The trip: the legs the user has collected, in the order travelled, with their total. The
// Mileage tab's trip list and total, the Route window and the trip sheet are views of it;
// each view follows the signals and reads the legs, never a figure or a place back from
// another view's text.
#pragma once

#include "core/timezones.h"
#include "core/units.h"
#include "query/geodesy.h"

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

namespace corvanta::trip {

// One end of a leg: the place as the trip list names it and the airport it stands for, all
// found once, when the leg is made (legs.h).
struct LegEnd
{
    QString label;  // as the trip list shows it: "Pittsburgh PA", or an airport's code alone ("LHR")
    QString code;  // the IATA code of its airport; empty where the tables know none ("Dallas TX")
    QString place;  // where it is, as the trip sheet names it: "Pittsburgh PA", "London, United Kingdom"
    std::optional<query::Position> at;  // the airport's position; none where not known
    tz::Zone zone;  // the airport's time zone; none where not known
};

struct TripLeg
{
    int id = 0;  // given by the trip: unique within it, rising in the order legs are added
    LegEnd from;
    LegEnd to;
    qint16 miles = 0;  // whole statute miles, as the trip list shows and adds them
    // The geodesic between the two airports, measured once when the leg is made; none for
    // a pair of the mileage table, whose figure is the miles it holds.
    std::optional<double> metres;

    // The distance in whole units: the metres converted, else the held miles (units.h).
    long long distance(DistanceUnit unit) const { return wholeUnits(unit, metres, miles); }
};

class Trip : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Appends a leg (its id is given here) and adds its miles to the total; returns the id.
    int addLeg(TripLeg leg);
    // Removes the leg with that id and subtracts its miles; false when there is none.
    bool removeLeg(int id);
    // Removes every leg; the total is empty again.
    void clear();

    const std::vector<TripLeg> &legs() const { return m_legs; }  // in the order added
    const TripLeg *leg(int id) const;

    // The sum of the miles added less those removed: none at start and after clearing, 0
    // once the last leg has been removed.
    std::optional<double> total() const { return m_total; }
    // The total as the trip list shows it: a plain decimal number, or empty.
    QString totalText() const;

signals:
    void legAdded(const corvanta::trip::TripLeg &leg);
    void legRemoved(int id);
    void cleared();
    void changed();  // after every change, once the legs and the total are up to date

private:
    std::vector<TripLeg> m_legs;
    std::optional<double> m_total;
    int m_nextId = 1;
};

// "Departure  -  Destination  =  miles", the text of one pair in the trip list.
QString tripItem(const QString &departure, const QString &destination, int miles);
QString tripItem(const TripLeg &leg);

// A total as a plain decimal number.
QString formatTotal(double total);

}  // namespace corvanta::trip
