// Beyond the US tables: metropolitan-area codes (decode, Find, distances and routes ask
// which airport a code of several means), the world's airports as stops of distances and
// routes with their time zones, and nearest's area (the 50 states, DC, the territories).
#include "core/tables.h"
#include "core/timezones.h"
#include "query/query.h"
#include "query/worldkeys.h"

#include <QtTest>

#include <algorithm>

using namespace corvanta;
using namespace corvanta::query;

class TestWorld : public QObject
{
    Q_OBJECT
private slots:
    void worldTableHoldsNoUsOrTerritoryAirport();
    void metroCodes_data();
    void metroCodes();
    void everyMetroAirportIsAStopWithService();
    void worldAirportsInFind_data();
    void worldAirportsInFind();
    void routesThroughTheWorld_data();
    void routesThroughTheWorld();
    void londonIsNotLondonKentucky_data();
    void londonIsNotLondonKentucky();
    void usNamesComeBeforeTheWorlds_data();
    void usNamesComeBeforeTheWorlds();
    void nearestsArea_data();
    void nearestsArea();
    void worldStopsHaveTheirTimeZone_data();
    void worldStopsHaveTheirTimeZone();
    void worldKeysMadeAtBuildTimeAreTheOnesTheCodeMakes();
    void everyAirportIsFoundByItsIcaoCode();
    void aCodeIsItsOwnAirports_data();
    void aCodeIsItsOwnAirports();
    void fieldsWithoutIataCode_data();
    void fieldsWithoutIataCode();

private:
    Query query_;
};

void TestWorld::worldTableHoldsNoUsOrTerritoryAirport()
{
    const QStringList usAndTerritories{
        "United States", "Puerto Rico", "U.S. Virgin Islands", "Guam", "Northern Mariana Islands", "American Samoa"};
    const std::size_t count = data::worldAirportCount();
    QVERIFY(count > 3000);
    std::string_view previous;
    for (std::size_t i = 0; i < count; ++i) {
        const data::WorldAirport a = data::worldAirport(i);
        QVERIFY2(a.iata.size() == 3
                     && std::all_of(a.iata.begin(), a.iata.end(), [](char c) { return c >= 'A' && c <= 'Z'; }),
                 a.name.data());
        QVERIFY(previous < a.iata);
        previous = a.iata;
        QCOMPARE(data::worldAirportIndex(a.iata), i);
        QVERIFY2(!query_.airports().byIata(a.iata), a.iata.data());
        QVERIFY2(!usAndTerritories.contains(QString::fromUtf8(a.country.data(), qsizetype(a.country.size()))),
                 a.iata.data());
        QVERIFY(!a.name.empty());
        QVERIFY(!data::airportZone(a.iata).empty());
    }
    // A metro code is no world airport's code unless the area counts the airport (HOU).
    for (const data::MetroArea &m : data::metroAreas())
        QVERIFY2(data::worldAirportIndex(m.code) == count || m.airports.find(m.code) != std::string_view::npos,
                 m.code.data());
}

void TestWorld::metroCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("airports");
    // What the code means as a stop: empty when it must ask which airport.
    QTest::addColumn<QString>("stop");
    QTest::newRow("New York") << "NYC" << QStringList{"EWR", "JFK", "LGA"} << "";
    QTest::newRow("Chicago") << "chi" << QStringList{"MDW", "ORD"} << "";
    QTest::newRow("Washington") << "WAS" << QStringList{"BWI", "DCA", "IAD"} << "";
    QTest::newRow("Dallas/Fort Worth") << "QDF" << QStringList{"DAL", "DFW"} << "";
    QTest::newRow("London") << "LON" << QStringList{"LCY", "LGW", "LHR", "LTN", "SEN", "STN"} << "";
    // Detroit's other fields have no airline: the one airport with service answers.
    QTest::newRow("Detroit") << "DTT" << QStringList{"DTW"} << "Detroit MI";
    // HOU is Hobby's code as well as Houston's: the airport answers, the area is shown.
    QTest::newRow("Houston by the airport's code") << "HOU" << QStringList{"HOU", "IAH"} << "HOU";
    QTest::newRow("Houston by the area's other code") << "QHO" << QStringList{"HOU", "IAH"} << "";
}

void TestWorld::metroCodes()
{
    QFETCH(QString, code);
    QFETCH(QStringList, airports);
    QFETCH(QString, stop);

    const auto metro = query_.metroByCode(code);
    QVERIFY(metro);
    QStringList held;
    for (const Place &p : query_.metroAirports(*metro))
        held << query_.label(p);
    QCOMPARE(held, airports);

    // Find shows the area with its airports.
    const auto found = query_.find(code, 20);
    QStringList answers;
    for (const Match &m : found)
        answers << query_.answer(m.place);
    const auto area =
        std::find_if(found.begin(), found.end(), [](const Match &m) { return m.place.kind == PlaceKind::Metro; });
    QVERIFY2(area != found.end(), qPrintable(answers.join(u'|')));
    QVERIFY(query_.answer(area->place).endsWith(QStringLiteral(": ") + airports.join(QStringLiteral(", "))));

    // Distances and routes name one airport or ask which, the area's airports offered.
    for (const QString &pair : {code + QStringLiteral(" - PIT"), QStringLiteral("PIT - ") + code}) {
        const RouteAnswer r = query_.route(pair);
        if (!stop.isEmpty()) {
            QVERIFY2(r.failedStop.isEmpty(), qPrintable(r.failure.candidates.join(u'|')));
            QCOMPARE(query_.tripLabel(r.stops[pair.startsWith(code) ? 0 : 1]), stop);
            continue;
        }
        QCOMPARE(r.failedStop, code);
        QVERIFY(r.legs.empty());
        QCOMPARE(r.failure.candidates.size(), airports.size());
        for (int i = 0; i < airports.size(); ++i)
            QVERIFY2(r.failure.candidates[i].startsWith(airports[i] + QStringLiteral(" - ")),
                     qPrintable(r.failure.candidates.join(u'|')));
    }
}

void TestWorld::everyMetroAirportIsAStopWithService()
{
    const auto metros = data::metroAreas();
    QVERIFY(metros.size() >= 7);
    for (int i = 0; i < int(metros.size()); ++i) {
        const auto airports = query_.metroAirports({PlaceKind::Metro, i});
        QVERIFY2(!airports.empty(), metros[i].code.data());
        for (const Place &p : airports) {
            if (p.kind == PlaceKind::Airport)
                QVERIFY2(query_.airports().all()[std::size_t(p.ref)].served, qPrintable(query_.label(p)));
            else
                QCOMPARE(p.kind, PlaceKind::WorldAirport);
            QVERIFY(query_.position(p));
        }
    }
}

void TestWorld::worldAirportsInFind_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");
    const QString heathrow = QStringLiteral("LHR - London Heathrow Airport, United Kingdom");
    QTest::newRow("IATA code") << "LHR" << heathrow;
    QTest::newRow("lower case") << "lhr" << heathrow;
    QTest::newRow("ICAO code") << "EGLL" << heathrow;
    QTest::newRow("name") << "Heathrow" << heathrow;
    QTest::newRow("Tokyo Narita") << "NRT"
                                  << "NRT - Narita International Airport, Japan";
}

void TestWorld::worldAirportsInFind()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    const auto found = query_.find(text, 50);
    QVERIFY(!found.empty());
    QStringList answers;
    for (const Match &m : found)
        answers << query_.answer(m.place);
    QVERIFY2(answers.contains(answer), qPrintable(answers.join(u'|')));
    if (text.size() <= 4)
        QCOMPARE(answers.front(), answer);
}

void TestWorld::routesThroughTheWorld_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("to London") << "JFK-LHR" << QStringList{"New York NY", "LHR"};
    QTest::newRow("on through Europe") << "PIT-ORD-LHR-CDG" << QStringList{"Pittsburgh PA", "Chicago IL", "LHR", "CDG"};
    QTest::newRow("across the Pacific") << "lax, nrt, syd" << QStringList{"Los Angeles CA", "NRT", "SYD"};
    QTest::newRow("by ICAO code") << "EGLL - KJFK" << QStringList{"LHR", "New York NY"};
}

void TestWorld::routesThroughTheWorld()
{
    QFETCH(QString, text);
    QFETCH(QStringList, stops);
    const RouteAnswer r = query_.route(text);
    QVERIFY2(r.failedStop.isEmpty(), qPrintable(r.failedStop + u' ' + r.failure.candidates.join(u'|')));
    QStringList labels;
    for (const Place &p : r.stops)
        labels << query_.tripLabel(p);
    QCOMPARE(labels, stops);
    int total = 0;
    for (const Leg &leg : r.legs) {
        // The WGS84 geodesic between the tables' positions, the same both ways.
        const auto a = query_.position(leg.from);
        const auto b = query_.position(leg.to);
        QVERIFY(a && b);
        QCOMPARE(leg.miles, tableMiles(geodesic(*a, *b).miles));
        QCOMPARE(leg.metres, std::optional(geodesic(*a, *b).metres));  // the one measure the miles came from
        QCOMPARE(query_.distance(leg.to, leg.from), leg.miles);
        total += leg.miles;
    }
    QCOMPARE(r.total, total);
}

void TestWorld::londonIsNotLondonKentucky_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("among");  // codes of airports the answer asks among
    const QStringList london{"LCY", "LGW", "LHR", "LTN", "SEN", "STN"};
    QTest::newRow("metro code") << "JFK-LON" << london;
    QTest::newRow("city name") << "JFK-London" << london;
    QTest::newRow("a city whose airports are named elsewhere") << "JFK-Tokyo" << QStringList{"HND", "NRT"};
}

void TestWorld::londonIsNotLondonKentucky()
{
    QFETCH(QString, text);
    QFETCH(QStringList, among);
    const RouteAnswer r = query_.route(text);
    QCOMPARE(r.failedStop, text.mid(4));
    QVERIFY(r.legs.empty());
    const QString all = r.failure.candidates.join(u'|');
    for (const QString &code : among)
        QVERIFY2(std::any_of(r.failure.candidates.begin(), r.failure.candidates.end(),
                             [&](const QString &c) { return c.startsWith(code + QStringLiteral(" - ")); }),
                 qPrintable(code + QStringLiteral(" not in ") + all));
    QVERIFY2(!all.contains(QStringLiteral("Corbin")), qPrintable(all));
}

void TestWorld::usNamesComeBeforeTheWorlds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stop");
    QTest::newRow("Birmingham AL, not BHX") << "Birmingham"
                                            << "Birmingham AL";
    QTest::newRow("Manchester NH, not MAN") << "Manchester"
                                            << "Manchester NH";
}

void TestWorld::usNamesComeBeforeTheWorlds()
{
    QFETCH(QString, text);
    QFETCH(QString, stop);
    const Resolution r = query_.resolve(text, Purpose::Stop);
    QVERIFY2(r.place, qPrintable(r.candidates.join(u'|')));
    QCOMPARE(query_.tripLabel(*r.place), stop);
    QVERIFY(r.place->kind != PlaceKind::WorldAirport);
}

void TestWorld::nearestsArea_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<bool>("inside");
    QTest::newRow("Heathrow") << 51.47 << -0.45 << false;
    QTest::newRow("Toronto Pearson") << 43.68 << -79.63 << false;
    QTest::newRow("Mexico City") << 19.43 << -99.13 << false;
    QTest::newRow("mid-Atlantic") << 40.0 << -40.0 << false;
    QTest::newRow("Freedom PA") << 40.6856 << -80.2517 << true;
    QTest::newRow("Nevada desert, far from any airport") << 38.5 << -116.3 << true;
    QTest::newRow("Honolulu") << 21.31 << -157.86 << true;
    QTest::newRow("Adak, west of 180") << 51.88 << -176.65 << true;
    QTest::newRow("San Juan PR") << 18.44 << -66.0 << true;
    QTest::newRow("Guam") << 13.48 << 144.8 << true;
    QTest::newRow("Washington DC") << 38.9 << -77.03 << true;
}

void TestWorld::nearestsArea()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(bool, inside);
    QCOMPARE(query_.inUsArea({lat, lon}), inside);
}

void TestWorld::worldStopsHaveTheirTimeZone_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("zone");
    QTest::newRow("London") << "LHR"
                            << "Europe/London";
    QTest::newRow("Tokyo") << "NRT"
                           << "Asia/Tokyo";
    QTest::newRow("Sydney") << "SYD"
                            << "Australia/Sydney";
    QTest::newRow("Toronto") << "YYZ"
                             << "America/Toronto";
    QTest::newRow("Kolkata, half an hour off") << "CCU"
                                               << "Asia/Kolkata";
    QTest::newRow("a US airport keeps its own") << "PIT"
                                                << "America/New_York";
}

void TestWorld::worldStopsHaveTheirTimeZone()
{
    QFETCH(QString, code);
    QFETCH(QString, zone);
    const std::string c = code.toStdString();
    QCOMPARE(QString::fromLatin1(data::airportZone(c)), zone);
    const tz::Zone z = tz::Zone::ofAirport(c);
    QVERIFY(!z.isNull());
    QCOMPARE(tz::Zone::fromId(z.id()), z);
    QVERIFY(z.timeZone().isValid());
}

void TestWorld::worldKeysMadeAtBuildTimeAreTheOnesTheCodeMakes()
{
    const WorldKeysData made = buildWorldKeys();
    QCOMPARE(made.keys.size(), data::worldAirportCount());
    QVERIFY(prebuiltWorldPool() == made.pool);
    QVERIFY(std::equal(made.keys.begin(), made.keys.end(), prebuiltWorldKeys()));
}

// Every airport holds its real IATA code (none made up: Mount Comfort's "QQQ" is not one);
// its ICAO code finds it as well.
void TestWorld::everyAirportIsFoundByItsIcaoCode()
{
    QVERIFY(!query_.airportByCode(QStringLiteral("QQQ")));
    QVERIFY(!query_.worldAirportByCode(QStringLiteral("QQQ")));
    int withIcao = 0;
    for (const AirportRecord &a : query_.airports().all()) {
        if (a.icao.empty())
            continue;
        ++withIcao;
        const auto found = query_.airportByCode(QString::fromLatin1(a.icao.data(), qsizetype(a.icao.size())));
        QVERIFY(found);
        QCOMPARE(query_.airports().all()[std::size_t(found->ref)].icao, a.icao);
    }
    QVERIFY(withIcao > 1900);
    for (const char *icao : {"EGLL", "RJAA", "YSSY"}) {
        const auto found = query_.worldAirportByCode(QString::fromLatin1(icao));
        QVERIFY(found);
        QCOMPARE(data::worldAirport(std::size_t(found->ref)).icao, std::string_view(icao));
    }
}

// A code is the airport's that IATA gave it: an FAA identifier a source files in its IATA
// column neither hides the airport abroad that holds the code nor stands beside the field's
// own code; the field's ICAO code finds it under its own.
void TestWorld::aCodeIsItsOwnAirports_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("usCode");
    QTest::addColumn<QString>("worldCode");
    QTest::newRow("AAP is Balikpapan's, not Andrau Airpark's") << "AAP" << QString() << "AAP";
    QTest::newRow("HBI is Harbour Island's, not Asheboro's") << "HBI" << QString() << "HBI";
    QTest::newRow("HDO is Hindon's, not Hondo's") << "HDO" << QString() << "HDO";
    QTest::newRow("DRM is Drummond Island's FAA identifier") << "DRM" << QString() << QString();
    QTest::newRow("Drummond Island is DRE") << "KDRM"
                                            << "DRE" << QString();
    QTest::newRow("JKA is Gulf Shores' FAA identifier") << "JKA" << QString() << QString();
    QTest::newRow("Gulf Shores is GUF") << "KJKA"
                                        << "GUF" << QString();
    QTest::newRow("Cheraw is HCW, CQW is Chongqing Xiannushan's") << "KCQW"
                                                                  << "HCW" << QString();
    // Codes of a series only one source gives US fields, and an FAA identifier no rule caught.
    QTest::newRow("QQQ is no code of Mount Comfort") << "QQQ" << QString() << QString();
    QTest::newRow("QDZ is no code of Zelienople") << "QDZ" << QString() << QString();
    QTest::newRow("QTX is no code of Charlevoix") << "QTX" << QString() << QString();
    QTest::newRow("QTB is no code of West Michigan Regional") << "QTB" << QString() << QString();
    QTest::newRow("RYY is Cobb County's FAA identifier") << "RYY" << QString() << QString();
    QTest::newRow("CVX is Charlevoix's FAA identifier") << "CVX" << QString() << QString();
}

void TestWorld::aCodeIsItsOwnAirports()
{
    const auto latin1 = [](std::string_view s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); };
    QFETCH(QString, text);
    QFETCH(QString, usCode);
    QFETCH(QString, worldCode);
    const auto us = query_.airportByCode(text);
    QCOMPARE(us ? latin1(query_.airports().all()[std::size_t(us->ref)].iata) : QString(), usCode);
    const auto world = query_.worldAirportByCode(text);
    QCOMPARE(world ? latin1(data::worldAirport(std::size_t(world->ref)).iata) : QString(), worldCode);
}

// A field without an IATA code is found by its ICAO code or its name, and shown by its ICAO
// code; it is a stop of distances and routes, with the time zone of its place.
void TestWorld::fieldsWithoutIataCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("zone");
    QTest::newRow("Zelienople by ICAO code") << "KPJC"
                                             << "KPJC - Zelienople Municipal Airport"
                                             << "America/New_York";
    QTest::newRow("Zelienople by name") << "Zelienople Municipal"
                                        << "KPJC - Zelienople Municipal Airport"
                                        << "America/New_York";
    QTest::newRow("Mount Comfort by ICAO code, under its current name")
        << "kmqj"
        << "KMQJ - Indianapolis Regional Airport (Mt Comfort)"
        << "America/Indiana/Indianapolis";
    QTest::newRow("Mount Comfort by its old name") << "Mount Comfort"
                                                   << "KMQJ - Indianapolis Regional Airport (Mt Comfort)"
                                                   << "America/Indiana/Indianapolis";
    QTest::newRow("Cobb County, whose RYY is an FAA identifier")
        << "KRYY"
        << "KRYY - Cobb County International Airport - McCollum Field"
        << "America/New_York";
    QTest::newRow("Charlevoix, assigned no IATA code") << "KCVX"
                                                       << "KCVX - Charlevoix Municipal Airport"
                                                       << "America/Detroit";
    QTest::newRow("Andrau Airpark, whose AAP is Balikpapan's") << "KAAP"
                                                               << "KAAP - Houston - Andrau Airpark"
                                                               << "America/Chicago";
}

void TestWorld::fieldsWithoutIataCode()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, zone);
    const auto found = query_.find(text, 5);
    QVERIFY(!found.empty());
    QCOMPARE(found.front().place.kind, PlaceKind::Airport);
    QCOMPARE(query_.title(found.front().place), title);
    const AirportRecord &a = query_.airports().all()[std::size_t(found.front().place.ref)];
    QVERIFY(a.iata.empty());
    QVERIFY(!a.served);
    QCOMPARE(query_.label(found.front().place), QString::fromLatin1(a.icao.data(), qsizetype(a.icao.size())));
    const auto id = query_.zone(found.front().place).id();
    QCOMPARE(QString::fromLatin1(id.data(), qsizetype(id.size())), zone);
    // A stop: as the route names it, with a distance to Pittsburgh.
    const auto stop = query_.resolve(text, Purpose::Stop);
    QVERIFY(stop.place);
    QCOMPARE(*stop.place, found.front().place);
    const auto pit = query_.airportByCode(QStringLiteral("PIT"));
    QVERIFY(pit);
    QVERIFY(query_.distance(*stop.place, *pit) > 0);
}

QTEST_GUILESS_MAIN(TestWorld)
#include "tst_world.moc"
