// Legs made where they are chosen: a pair of the mileage table and a leg of a route each carry
// both ends' labels, airports, positions and zones and their one distance, so that no view
// has to find them again. The positions are checked against the figures: a pair's held
// miles lie within a few miles of the geodesic between the airports the leg names, and a
// route leg's metres are the geodesic between the positions it carries.
#include "core/text.h"
#include "query/query.h"
#include "trip/legs.h"

#include <QTest>

#include <cmath>

using namespace corvanta;
using trip::LegEnd;
using trip::TripLeg;

class TestLegs : public QObject
{
    Q_OBJECT
private slots:
    void mileagePair_data();
    void mileagePair();
    void mileagePairByRow();
    void routeLeg_data();
    void routeLeg();

private:
    query::Query m_query;
};

namespace {

// "PIT Pittsburgh PA America/New_York": what an end holds, in one line.
QString endLine(const LegEnd &end)
{
    return QStringList{end.code, end.place, toQString(end.zone.id())}.join(u' ').simplified();
}

}  // namespace

void TestLegs::mileagePair_data()
{
    QTest::addColumn<QString>("departure");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("miles");

    QTest::newRow("two departure cities") << "Aberdeen SD"
                                          << "Minneapolis MN"
                                          << "ABR Aberdeen SD America/Chicago"
                                          << "MSP Minneapolis MN America/Chicago" << 257;
    QTest::newRow("a destination written in other case") << "Atlanta GA"
                                                         << "Augusta Ga"
                                                         << "ATL Atlanta GA America/New_York"
                                                         << "AGS Augusta Ga America/New_York" << 144;
    // The two destinations no departure city's label names, measured to TYR and to ISP.
    QTest::newRow("Tyler TX is TYR") << "Abilene TX"
                                     << "Tyler TX"
                                     << "ABI Abilene TX America/Chicago"
                                     << "TYR Tyler TX America/Chicago" << 250;
    QTest::newRow("LI MacArthur NY is ISP") << "Albuquerque NM"
                                            << "LI MacArthur NY"
                                            << "ABQ Albuquerque NM America/Denver"
                                            << "ISP LI MacArthur NY America/New_York" << 1861;
    QTest::newRow("a destination of no certain airport") << "Abilene TX"
                                                         << "Dallas TX"
                                                         << "ABI Abilene TX America/Chicago"
                                                         << "Dallas TX" << 163;
}

void TestLegs::mileagePair()
{
    QFETCH(QString, departure);
    QFETCH(QString, destination);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, miles);

    const std::optional<TripLeg> leg = trip::mileagePair(departure, destination);
    QVERIFY(leg);
    QCOMPARE(leg->from.label, departure);
    QCOMPARE(leg->to.label, destination);
    QCOMPARE(endLine(leg->from), from);
    QCOMPARE(endLine(leg->to), to);
    QCOMPARE(int(leg->miles), miles);
    // The table's figure is the distance: no geodesic stands in for it.
    QVERIFY(!leg->metres);
    QCOMPARE(leg->distance(DistanceUnit::StatuteMiles), qlonglong(miles));
    // An end with an airport has its position; the figure lies near the geodesic between them.
    QCOMPARE(bool(leg->to.at), !leg->to.code.isEmpty());
    QVERIFY(leg->from.at);
    if (leg->to.at) {
        const double geodesic = query::geodesic(*leg->from.at, *leg->to.at).miles;
        QVERIFY2(std::abs(geodesic - miles) <= 5, qPrintable(QString::number(geodesic)));
    }
}

void TestLegs::mileagePairByRow()
{
    // As the Mileage tab adds it: the departure city's index and the row of its entry.
    const auto entry = data::mileageEntry(0);
    QVERIFY(!entry.empty());
    const TripLeg leg = trip::mileagePair(0, entry.size() - 1);
    QCOMPARE(leg.from.label, toQString(data::departureCities()[0].label));
    QCOMPARE(leg.to.label, toQString(entry.back().destination));
    QCOMPARE(int(leg.miles), int(entry.back().miles));
    QVERIFY(!trip::mileagePair(u"Aberdeen SD", u"Nowhere XX"));
    QVERIFY(!trip::mileagePair(u"Nowhere XX", u"Pierre SD"));
}

void TestLegs::routeLeg_data()
{
    QTest::addColumn<QString>("stops");
    QTest::addColumn<QString>("fromLabel");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("toLabel");
    QTest::addColumn<QString>("to");

    QTest::newRow("departure cities") << "PIT-ORD"
                                      << "Pittsburgh PA"
                                      << "PIT Pittsburgh PA America/New_York"
                                      << "Chicago IL"
                                      << "ORD Chicago IL America/Chicago";
    QTest::newRow("a US airport without a departure city: where it is") << "PHX-YUM"
                                                                        << "Phoenix AZ"
                                                                        << "PHX Phoenix AZ America/Phoenix"
                                                                        << "YUM"
                                                                        << "YUM Yuma AZ America/Phoenix";
    QTest::newRow("an airport abroad: its city and country") << "LHR-JFK"
                                                             << "LHR"
                                                             << "LHR London, United Kingdom Europe/London"
                                                             << "New York NY"
                                                             << "JFK New York NY America/New_York";
}

void TestLegs::routeLeg()
{
    QFETCH(QString, stops);
    QFETCH(QString, fromLabel);
    QFETCH(QString, from);
    QFETCH(QString, toLabel);
    QFETCH(QString, to);

    const query::RouteAnswer route = m_query.route(stops);
    QCOMPARE(route.legs.size(), std::size_t(1));
    const TripLeg leg = trip::routeLeg(m_query, route.legs[0]);
    QCOMPARE(leg.from.label, fromLabel);
    QCOMPARE(leg.to.label, toLabel);
    QCOMPARE(endLine(leg.from), from);
    QCOMPARE(endLine(leg.to), to);
    // The one measure the query layer made, and the positions it was made between.
    QCOMPARE(int(leg.miles), route.legs[0].miles);
    QVERIFY(leg.metres && leg.from.at && leg.to.at);
    QCOMPARE(leg.metres, route.legs[0].metres);
    QCOMPARE(*leg.metres, query::geodesic(*leg.from.at, *leg.to.at).metres);
    QCOMPARE(leg.distance(DistanceUnit::StatuteMiles), qlonglong(route.legs[0].miles));
}

QTEST_GUILESS_MAIN(TestLegs)
#include "tst_legs.moc"
