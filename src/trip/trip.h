// The trip: the city pairs the user has collected, in the order travelled, with their total.
// The Mileage tab's trip list and total are views of it, and the Route window adds to it;
// each view follows the signals rather than reading figures back from another view.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

namespace corvanta::trip {

// One leg of a trip. `from`, `to` and `miles` are what the trip list shows; the others are
// filled where a caller knows them and empty otherwise.
struct TripLeg
{
    int id = 0;  // given by the trip: unique within it, rising in the order legs are added
    QString from;  // departure label, as shown
    QString to;  // destination label, as shown
    qint16 miles = 0;
    std::optional<double> metres;  // the geodesic distance between the two airports
    QByteArray fromCode;  // IATA code of the airport at each end
    QByteArray toCode;
    QByteArray fromZone;  // IANA time zone of each end
    QByteArray toZone;
};

class Trip : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Appends a leg (its id is given here) and adds its miles to the total; returns the id.
    int addLeg(TripLeg leg);
    int addLeg(const QString &from, const QString &to, qint16 miles);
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

// A total as a plain decimal number.
QString formatTotal(double total);

}  // namespace corvanta::trip
