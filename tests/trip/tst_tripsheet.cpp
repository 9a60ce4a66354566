// The trip sheet's value: distances in the three units converted and rounded once, the ends
// as the legs carry them, the CSV file byte for byte, and the printed page (a PDF) read back
// as text.
#include "core/text.h"
#include "core/units.h"
#include "print/documentprint.h"
#include "query/query.h"
#include "trip/legs.h"
#include "trip/trip.h"
#include "trip/tripsheet.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace corvanta;
using trip::Trip;
using trip::TripLeg;

class TestTripSheet : public QObject
{
    Q_OBJECT
private slots:
    void wholeUnits_data();
    void wholeUnits();
    void mileagePairEnds_data();
    void mileagePairEnds();
    void airportEnds_data();
    void airportEnds();
    void sheetFollowsTheTripInOrder();
    void csvBytes();
    void pdfReadsBack();

private:
    query::Query m_query;
};

namespace {

// An end as a leg carries it, named by its label.
trip::LegEnd end(const char *label, const char *code, const char *zone)
{
    trip::LegEnd e;
    e.label = e.place = QString::fromUtf8(label);
    e.code = QString::fromLatin1(code);
    e.zone = tz::Zone::fromId(zone);
    return e;
}

// A leg measured between two airports, as Route adds it.
TripLeg measuredLeg(const char *from, const char *fromCode, const char *fromZone, const char *to, const char *toCode,
                    const char *toZone, int miles, double metres)
{
    TripLeg leg;
    leg.from = end(from, fromCode, fromZone);
    leg.to = end(to, toCode, toZone);
    leg.miles = qint16(miles);
    leg.metres = metres;
    return leg;
}

// The fixture trip: Pittsburgh to Chicago and on to Denver as Route adds them (geodesics in
// metres chosen near the true ones), then a mileage-table pair whose destination no
// departure city names ("Dallas TX").
void fillFixture(Trip &trip)
{
    trip.addLeg(measuredLeg("Pittsburgh PA", "PIT", "America/New_York", "Chicago IL", "ORD", "America/Chicago", 412,
                            663'357.6));
    trip.addLeg(
        measuredLeg("Chicago IL", "ORD", "America/Chicago", "Denver CO", "DEN", "America/Denver", 888, 1'429'263.2));
    trip.addLeg(*trip::mileagePair(u"Abilene TX", u"Dallas TX"));
}

const QDateTime kJanuary(QDate(2027, 1, 15), QTime(12, 0), Qt::UTC);

}  // namespace

void TestTripSheet::wholeUnits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("metres");  // negative: no geodesic, the held miles convert
    QTest::addColumn<int>("heldMiles");
    QTest::addColumn<qlonglong>("expected");

    const int mi = int(DistanceUnit::StatuteMiles);
    const int km = int(DistanceUnit::Kilometres);
    const int nm = int(DistanceUnit::NauticalMiles);
    QTest::newRow("one statute mile in miles") << mi << 1609.344 << 1 << 1LL;
    QTest::newRow("one statute mile in kilometres") << km << 1609.344 << 1 << 2LL;
    QTest::newRow("one statute mile in nautical miles") << nm << 1609.344 << 1 << 1LL;
    QTest::newRow("half a kilometre over rounds up") << km << 2500.0 << 2 << 3LL;
    QTest::newRow("just under the half rounds down") << km << 2499.999 << 2 << 2LL;
    QTest::newRow("two and a half nautical miles") << nm << 4630.0 << 3 << 3LL;
    QTest::newRow("miles from metres, not the held figure") << mi << 663'357.6 << 999 << 412LL;
    QTest::newRow("ten thousand kilometres") << km << 1.0e7 << 6214 << 10000LL;
    QTest::newRow("ten thousand kilometres in miles") << mi << 1.0e7 << 0 << 6214LL;
    QTest::newRow("ten thousand kilometres in nautical miles") << nm << 1.0e7 << 0 << 5400LL;
    QTest::newRow("one point still shows a distance") << km << 0.0 << 1 << 1LL;
    QTest::newRow("a place to itself is no distance") << km << 0.0 << 0 << 0LL;
    QTest::newRow("held miles stay as held") << mi << -1.0 << 257 << 257LL;
    QTest::newRow("held miles in kilometres") << km << -1.0 << 100 << 161LL;
    QTest::newRow("held miles in nautical miles") << nm << -1.0 << 100 << 87LL;
    QTest::newRow("held miles, half a kilometre") << km << -1.0 << 1 << 2LL;
    // 412 mi = 663.05 km and 358.03 nm: each converted once from the miles, not from a
    // kilometre figure rounded first.
    QTest::newRow("held 412 miles in kilometres") << km << -1.0 << 412 << 663LL;
    QTest::newRow("held 412 miles in nautical miles") << nm << -1.0 << 412 << 358LL;
}

void TestTripSheet::wholeUnits()
{
    QFETCH(int, unit);
    QFETCH(double, metres);
    QFETCH(int, heldMiles);
    QFETCH(qlonglong, expected);
    const std::optional<double> m = metres < 0 ? std::nullopt : std::optional<double>(metres);
    QCOMPARE(corvanta::wholeUnits(DistanceUnit(unit), m, heldMiles), expected);
}

void TestTripSheet::mileagePairEnds_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("fromEnd");
    QTest::addColumn<QString>("toEnd");
    QTest::addColumn<QString>("clock");

    QTest::newRow("both departure cities") << "Aberdeen SD"
                                           << "Minneapolis MN"
                                           << "ABR Aberdeen SD"
                                           << "MSP Minneapolis MN"
                                           << "same time";
    QTest::newRow("a destination written in other case") << "Atlanta GA"
                                                         << "Augusta Ga"
                                                         << "ATL Atlanta GA"
                                                         << "AGS Augusta Ga"
                                                         << "same time";
    QTest::newRow("across a zone") << "Adak Island AK"
                                   << "Anchorage AK"
                                   << "ADK Adak Island AK"
                                   << "ANC Anchorage AK"
                                   << "1 hour later";
    // The mileage table's two destinations that no departure city's label names, measured
    // to TYR (250 miles from Abilene) and to ISP (the departure list's "Long Island
    // Macarthur NY", 1861 miles from Albuquerque).
    QTest::newRow("Tyler TX is TYR") << "Abilene TX"
                                     << "Tyler TX"
                                     << "ABI Abilene TX"
                                     << "TYR Tyler TX"
                                     << "same time";
    QTest::newRow("LI MacArthur NY is ISP") << "Albuquerque NM"
                                            << "LI MacArthur NY"
                                            << "ABQ Albuquerque NM"
                                            << "ISP LI MacArthur NY"
                                            << "2 hours later";
    QTest::newRow("a destination no departure city names") << "Abilene TX"
                                                           << "Dallas TX"
                                                           << "ABI Abilene TX"
                                                           << "Dallas TX"
                                                           << "";
}

void TestTripSheet::mileagePairEnds()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, fromEnd);
    QFETCH(QString, toEnd);
    QFETCH(QString, clock);
    Trip trip;
    const std::optional<TripLeg> pair = trip::mileagePair(from, to);
    QVERIFY(pair);
    trip.addLeg(*pair);
    const auto sheet = trip::makeTripSheet(trip, DistanceUnit::StatuteMiles, kJanuary);
    QCOMPARE(sheet.legs.size(), std::size_t(1));
    QCOMPARE(trip::endText(sheet.legs[0].from), fromEnd);
    QCOMPARE(trip::endText(sheet.legs[0].to), toEnd);
    QCOMPARE(sheet.legs[0].clock, clock);
    QCOMPARE(sheet.unknownEnds.isEmpty(), !clock.isEmpty());
}

void TestTripSheet::airportEnds_data()
{
    QTest::addColumn<QString>("code");  // the stop as Route labels it: the airport's code alone
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("end");

    QTest::newRow("world airport: its city and country") << "LHR"
                                                         << "Europe/London"
                                                         << "LHR London, United Kingdom";
    QTest::newRow("world airport without a city: its name") << "AAK"
                                                            << "Pacific/Tarawa"
                                                            << "AAK Aranuka Airport, Kiribati";
    QTest::newRow("US airport: the place its name begins with") << "YUM"
                                                                << "America/Phoenix"
                                                                << "YUM Yuma AZ";
    QTest::newRow("US airport the finder has no place for: its name") << "EGE"
                                                                      << "America/Denver"
                                                                      << "EGE Eagle County Regional Airport CO";
}

void TestTripSheet::airportEnds()
{
    QFETCH(QString, code);
    QFETCH(QString, zone);
    QFETCH(QString, end);
    // Route's legs there and back.
    Trip trip;
    for (const QString &stops : {QStringLiteral("PIT-") + code, code + QStringLiteral("-PIT")})
        for (const query::Leg &leg : m_query.route(stops).legs)
            trip.addLeg(trip::routeLeg(m_query, leg));
    QCOMPARE(trip.legs().size(), std::size_t(2));
    const auto sheet = trip::makeTripSheet(trip, DistanceUnit::StatuteMiles, kJanuary);
    QCOMPARE(trip::endText(sheet.legs[0].to), end);
    QCOMPARE(trip::endText(sheet.legs[1].from), end);
    QCOMPARE(toQString(sheet.legs[0].to.zone.id()), zone);
    // The departure city's end and the trip list's labels stay as they were.
    QCOMPARE(trip::endText(sheet.legs[0].from), QStringLiteral("PIT Pittsburgh PA"));
    QCOMPARE(trip.legs()[0].to.label, code);
    QVERIFY(sheet.unknownEnds.isEmpty());
    QCOMPARE(trip::airportPlace(code.toLower()), end.mid(4));
}

void TestTripSheet::sheetFollowsTheTripInOrder()
{
    Trip trip;
    fillFixture(trip);
    auto sheet = trip::makeTripSheet(trip, DistanceUnit::Kilometres, kJanuary);
    QCOMPARE(sheet.legs.size(), std::size_t(3));
    QCOMPARE(sheet.legs[0].from.city, QStringLiteral("Pittsburgh PA"));
    QCOMPARE(sheet.legs[1].from.city, QStringLiteral("Chicago IL"));
    QCOMPARE(sheet.legs[2].to.city, QStringLiteral("Dallas TX"));
    // The total is the sum of the figures shown, each rounded once.
    QCOMPARE(sheet.total, 663 + 1429 + 262);
    QCOMPARE(trip::totalText(sheet), QStringLiteral("Total: 2354 kilometres"));
    QCOMPARE(sheet.unknownEnds, QStringList{QStringLiteral("Dallas TX")});

    // In July the clocks keep daylight time; the differences stay.
    const QDateTime july(QDate(2027, 7, 15), QTime(12, 0), Qt::UTC);
    sheet = trip::makeTripSheet(trip, DistanceUnit::StatuteMiles, july);
    QCOMPARE(sheet.legs[0].from.zoneText, QStringLiteral("EDT, UTC-4"));
    QCOMPARE(sheet.legs[1].to.zoneText, QStringLiteral("MDT, UTC-6"));
    QCOMPARE(sheet.legs[1].clock, QStringLiteral("1 hour earlier"));
    QCOMPARE(sheet.total, 412 + 888 + 163);

    trip.removeLeg(trip.legs()[1].id);
    sheet = trip::makeTripSheet(trip, DistanceUnit::StatuteMiles, july);
    QCOMPARE(sheet.legs.size(), std::size_t(2));
    QCOMPARE(sheet.legs[1].number, 2);
    QCOMPARE(sheet.legs[1].from.city, QStringLiteral("Abilene TX"));
}

void TestTripSheet::csvBytes()
{
    // A plain table: the header, a row a leg, the total's row; each row of the same columns,
    // the unit and the day the data was checked on every row.
    Trip trip;
    fillFixture(trip);
    const QByteArray header = "Kind,Leg,From,From city,From time zone,From local time,To,To city,To time zone,"
                              "To local time,Distance,Unit,Change of clock,Airline service checked\r\n";
    const QByteArray expected =
        header
        + "leg,1,PIT,Pittsburgh PA,America/New_York,\"EST, UTC-5\",ORD,Chicago IL,America/Chicago,\"CST, UTC-6\",358,"
          "nautical miles,1 hour earlier,2026-12-15\r\n"
          "leg,2,ORD,Chicago IL,America/Chicago,\"CST, UTC-6\",DEN,Denver CO,America/Denver,\"MST, UTC-7\",772,"
          "nautical miles,1 hour earlier,2026-12-15\r\n"
          "leg,3,ABI,Abilene TX,America/Chicago,\"CST, UTC-6\",,Dallas TX,,,142,nautical miles,,2026-12-15\r\n"
          "total,,,,,,,,,,1272,nautical miles,,2026-12-15\r\n";
    QCOMPARE(trip::tripSheetCsv(trip::makeTripSheet(trip, DistanceUnit::NauticalMiles, kJanuary)), expected);

    // Airports given by their codes alone, as Route adds them: the city column says where they
    // are, quoted where that holds a comma. (The miles: GeographicLib's GeodSolve between the
    // tables' positions gives 1972.72 and 3719.92.)
    Trip abroad;
    for (const query::Leg &leg : m_query.route(u"YUM-PIT-LHR").legs)
        abroad.addLeg(trip::routeLeg(m_query, leg));
    const QByteArray abroadCsv =
        header
        + "leg,1,YUM,Yuma AZ,America/Phoenix,\"MST, UTC-7\",PIT,Pittsburgh PA,America/New_York,\"EST, UTC-5\",1973,"
          "statute miles,2 hours later,2026-12-15\r\n"
          "leg,2,PIT,Pittsburgh PA,America/New_York,\"EST, UTC-5\",LHR,\"London, United Kingdom\",Europe/London,"
          "\"GMT, UTC\",3720,statute miles,5 hours later,2026-12-15\r\n"
          "total,,,,,,,,,,5693,statute miles,,2026-12-15\r\n";
    QCOMPARE(trip::tripSheetCsv(trip::makeTripSheet(abroad, DistanceUnit::StatuteMiles, kJanuary)), abroadCsv);

    // A label holding a comma or a quote is quoted, the quote doubled.
    Trip odd;
    TripLeg leg;
    leg.from = end("Coeur D 'Alene, ID", "", "");
    leg.to = end("The \"Big\" One", "", "");
    leg.miles = 10;
    odd.addLeg(leg);
    const QByteArray csv = trip::tripSheetCsv(trip::makeTripSheet(odd, DistanceUnit::StatuteMiles, kJanuary));
    QVERIFY2(csv.contains("\r\nleg,1,,\"Coeur D 'Alene, ID\",,,,\"The \"\"Big\"\" One\",,,10,statute miles,,"),
             csv.constData());
}

void TestTripSheet::pdfReadsBack()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) is needed to read the printed sheet back");
    Trip trip;
    fillFixture(trip);
    const auto sheet = trip::makeTripSheet(trip, DistanceUnit::Kilometres, kJanuary);
    QTextDocument document;
    document.setHtml(trip::tripSheetHtml(sheet));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(print::writePdf(document, trip::sheetTitle(), pdf).saved);
    const SaveResult nowhere =
        print::writePdf(document, trip::sheetTitle(), folder.filePath(QStringLiteral("no/such/sheet.pdf")));
    QVERIFY(!nowhere.saved);
    QCOMPARE(nowhere.reason, QStringLiteral("This folder does not exist."));

    QProcess reader;
    reader.start(pdftotext, {pdf, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    // (pdftotext may break a zone's name after its slash.)
    for (const QString &part :
         {QStringLiteral("Trip sheet"), QStringLiteral("PIT Pittsburgh PA EST, UTC-5"), QStringLiteral("New_York)"),
          QStringLiteral("ORD Chicago IL CST, UTC-6"), QStringLiteral("DEN Denver CO MST, UTC-7"),
          QStringLiteral("Denver)"), QStringLiteral("1429"), QStringLiteral("1 hour earlier"),
          QStringLiteral("Total: 2354 kilometres"), QStringLiteral("Airline service checked 15 Dec 2026"),
          QStringLiteral("No airport is known for Dallas TX")})
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in: ") + text));
}

QTEST_MAIN(TestTripSheet)
#include "tst_tripsheet.moc"
