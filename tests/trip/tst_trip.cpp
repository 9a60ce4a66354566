// The trip on its own: legs in the order added with ids that stay theirs, the total by the
// trip list's rule (empty at start and after clearing, "0" once the last leg is removed),
// and the signals its views follow.
#include "trip/trip.h"

#include <QTest>

using namespace corvanta;
using trip::Trip;
using trip::TripLeg;

class TestTrip : public QObject
{
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void legKeepsWhatLaterWorkAdds();
    void itemText();
};

namespace {

// A leg known by its labels and miles alone.
TripLeg labelled(const QString &from, const QString &to, int miles)
{
    TripLeg leg;
    leg.from.label = from;
    leg.to.label = to;
    leg.miles = qint16(miles);
    return leg;
}

// Runs one step on the trip: "add From|To|miles", "remove <id>" or "clear". Returns what a
// remove answered, "" otherwise.
QString run(Trip &trip, const QString &step)
{
    if (step.startsWith(QLatin1String("add "))) {
        const QStringList parts = step.mid(4).split(QLatin1Char('|'));
        trip.addLeg(labelled(parts[0], parts[1], parts[2].toInt()));
    } else if (step.startsWith(QLatin1String("remove "))) {
        return trip.removeLeg(step.mid(7).toInt()) ? QStringLiteral("removed") : QStringLiteral("none");
    } else if (step == QLatin1String("clear")) {
        trip.clear();
    }
    return {};
}

}  // namespace

void TestTrip::steps_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("legs");  // "id from|to|miles", in the order added
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("heard");  // the signals, in order

    QTest::newRow("nothing yet") << QStringList{} << QStringList{} << "" << QStringList{};
    QTest::newRow("one pair: its own miles")
        << QStringList{"add Aberdeen SD|Minneapolis MN|257"} << QStringList{"1 Aberdeen SD|Minneapolis MN|257"} << "257"
        << QStringList{"added 1", "changed"};
    QTest::newRow("two pairs add up, kept in the order travelled")
        << QStringList{"add Aberdeen SD|Pierre SD|118", "add Aberdeen SD|Minneapolis MN|257"}
        << QStringList{"1 Aberdeen SD|Pierre SD|118", "2 Aberdeen SD|Minneapolis MN|257"} << "375"
        << QStringList{"added 1", "changed", "added 2", "changed"};
    QTest::newRow("the same pair twice counts twice, removing one subtracts once")
        << QStringList{"add Aberdeen SD|Minneapolis MN|257", "add Aberdeen SD|Minneapolis MN|257", "remove 1"}
        << QStringList{"2 Aberdeen SD|Minneapolis MN|257"} << "257"
        << QStringList{"added 1", "changed", "added 2", "changed", "removed 1", "changed"};
    QTest::newRow("the last pair removed leaves 0")
        << QStringList{"add Aberdeen SD|Pierre SD|118", "remove 1"} << QStringList{} << "0"
        << QStringList{"added 1", "changed", "removed 1", "changed"};
    QTest::newRow("after 0 the next pair shows its own miles")
        << QStringList{"add Aberdeen SD|Pierre SD|118", "remove 1", "add Abilene TX|Austin TX|187"}
        << QStringList{"2 Abilene TX|Austin TX|187"} << "187"
        << QStringList{"added 1", "changed", "removed 1", "changed", "added 2", "changed"};
    QTest::newRow("clearing empties the total; ids go on rising")
        << QStringList{"add Atlanta GA|Honolulu Hi|4495", "add Aberdeen SD|Pierre SD|118", "clear",
                       "add Abilene TX|Tyler TX|250"}
        << QStringList{"3 Abilene TX|Tyler TX|250"} << "250"
        << QStringList{"added 1", "changed", "added 2", "changed", "cleared", "changed", "added 3", "changed"};
    QTest::newRow("cleared: empty, not 0")
        << QStringList{"add Atlanta GA|Honolulu Hi|4495", "add Aberdeen SD|Pierre SD|118", "clear"} << QStringList{}
        << "" << QStringList{"added 1", "changed", "added 2", "changed", "cleared", "changed"};
    QTest::newRow("large totals stay plain digits")
        << QStringList{"add Atlanta GA|Honolulu Hi|4495", "add Atlanta GA|Honolulu Hi|4495",
                       "add Atlanta GA|Honolulu Hi|4495"}
        << QStringList{"1 Atlanta GA|Honolulu Hi|4495", "2 Atlanta GA|Honolulu Hi|4495",
                       "3 Atlanta GA|Honolulu Hi|4495"}
        << "13485" << QStringList{"added 1", "changed", "added 2", "changed", "added 3", "changed"};
    QTest::newRow("removing a leg it does not hold changes nothing")
        << QStringList{"add Aberdeen SD|Pierre SD|118", "remove 7", "remove 0"}
        << QStringList{"1 Aberdeen SD|Pierre SD|118"} << "118" << QStringList{"added 1", "changed"};
    QTest::newRow("a removed leg cannot be removed twice")
        << QStringList{"add Aberdeen SD|Pierre SD|118", "add Abilene TX|Austin TX|187", "remove 1", "remove 1"}
        << QStringList{"2 Abilene TX|Austin TX|187"} << "187"
        << QStringList{"added 1", "changed", "added 2", "changed", "removed 1", "changed"};
}

void TestTrip::steps()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, legs);
    QFETCH(QString, total);
    QFETCH(QStringList, heard);

    Trip trip;
    QStringList log;
    connect(&trip, &Trip::legAdded, this, [&](const TripLeg &leg) {
        // A view handed the leg finds the trip already holding it.
        QVERIFY(trip.leg(leg.id));
        log << QStringLiteral("added %1").arg(leg.id);
    });
    connect(&trip, &Trip::legRemoved, this, [&](int id) {
        QVERIFY(!trip.leg(id));
        log << QStringLiteral("removed %1").arg(id);
    });
    connect(&trip, &Trip::cleared, this, [&] {
        QVERIFY(trip.legs().empty());
        log << QStringLiteral("cleared");
    });
    // By the time views hear of a change, the total is up to date.
    QStringList totalsHeard;
    connect(&trip, &Trip::changed, this, [&] {
        log << QStringLiteral("changed");
        totalsHeard << trip.totalText();
    });

    for (const QString &step : steps)
        run(trip, step);

    QStringList held;
    for (const TripLeg &leg : trip.legs())
        held << QStringLiteral("%1 %2|%3|%4").arg(leg.id).arg(leg.from.label, leg.to.label).arg(leg.miles);
    QCOMPARE(held, legs);
    QCOMPARE(trip.totalText(), total);
    QCOMPARE(trip.total().has_value(), !total.isEmpty());
    if (trip.total())
        QCOMPARE(*trip.total(), total.toDouble());
    QCOMPARE(log, heard);
    if (!totalsHeard.isEmpty())
        QCOMPARE(totalsHeard.back(), total);
}

void TestTrip::legKeepsWhatLaterWorkAdds()
{
    Trip trip;
    TripLeg leg = labelled(QStringLiteral("Anchorage AK"), QStringLiteral("Juneau AK"), 571);
    leg.metres = 918'650.5;
    leg.from.code = QStringLiteral("ANC");
    leg.from.zone = tz::Zone::fromId("America/Anchorage");
    leg.from.at = query::Position{61.17432, -149.99619};
    leg.to.zone = tz::Zone::fromId("America/Juneau");
    leg.id = 99;  // the trip gives the id
    const int id = trip.addLeg(leg);
    QCOMPARE(id, 1);
    const TripLeg *held = trip.leg(id);
    QVERIFY(held);
    QCOMPARE(held->metres, std::optional<double>(918'650.5));
    QCOMPARE(held->from.code, QStringLiteral("ANC"));
    QCOMPARE(held->from.zone.id(), "America/Anchorage");
    QCOMPARE(held->to.zone.id(), "America/Juneau");
    QVERIFY(held->from.at && held->from.at->lat == 61.17432 && !held->to.at);
    QCOMPARE(trip.totalText(), QStringLiteral("571"));
    // Its distance in every unit comes from the metres; the trip list's miles stay as held.
    QCOMPARE(held->distance(DistanceUnit::Kilometres), 919LL);
    QCOMPARE(held->distance(DistanceUnit::NauticalMiles), 496LL);
    QCOMPARE(trip::tripItem(*held), QStringLiteral("Anchorage AK  -  Juneau AK  =  571"));
    // A leg given by its labels and miles alone knows no more, and converts its miles.
    const TripLeg *plain =
        trip.leg(trip.addLeg(labelled(QStringLiteral("Aberdeen SD"), QStringLiteral("Pierre SD"), 118)));
    QVERIFY(plain && !plain->metres && plain->from.zone.isNull() && plain->from.code.isEmpty());
    QCOMPARE(plain->distance(DistanceUnit::StatuteMiles), 118LL);
    QCOMPARE(plain->distance(DistanceUnit::Kilometres), 190LL);
}

void TestTrip::itemText()
{
    // Two spaces, a hyphen, two spaces; two spaces, an equals sign, two spaces.
    QCOMPARE(trip::tripItem(QStringLiteral("Aberdeen SD"), QStringLiteral("Minneapolis MN"), 257),
             QStringLiteral("Aberdeen SD  -  Minneapolis MN  =  257"));
    QCOMPARE(trip::formatTotal(4495 + 118), QStringLiteral("4613"));
    QCOMPARE(trip::formatTotal(0), QStringLiteral("0"));
}

QTEST_MAIN(TestTrip)
#include "tst_trip.moc"
