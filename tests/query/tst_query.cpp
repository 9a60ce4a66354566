// The query layer over the real tables: what typed text finds, what one place it means,
// distances against the mileage table, nearest airports against the finder rows, routes.
#include "core/labelorder.h"
#include "core/tables.h"
#include "core/text.h"
#include "core/fold.h"
#include "query/nameindex.h"
#include "query/query.h"

#include <QFile>
#include <QtTest>

#include <algorithm>
#include <map>
#include <set>

using namespace corvanta;
using namespace corvanta::query;

Q_DECLARE_METATYPE(corvanta::query::PlaceKind)
Q_DECLARE_METATYPE(corvanta::query::Purpose)

class TestQuery : public QObject
{
    Q_OBJECT
private slots:
    void fold_data();
    void fold();
    void resolveOne_data();
    void resolveOne();
    void ambiguousNamesListTheCandidates_data();
    void ambiguousNamesListTheCandidates();
    void unknownTextSuggestsNearNames_data();
    void unknownTextSuggestsNearNames();
    void misspellingWithOneClearFixIsReadAsIt_data();
    void misspellingWithOneClearFixIsReadAsIt();
    void noClearFixIsNoGuess_data();
    void noClearFixIsNoGuess();
    void spacingAndZipPlus4ReadAsTheName_data();
    void spacingAndZipPlus4ReadAsTheName();
    void rankingPutsWhatPeopleMeanFirst_data();
    void rankingPutsWhatPeopleMeanFirst();
    void searchReadsPositionsFixesAndSuggests();
    void findRanksCodeNamePrefixWord();
    void findIgnoresNothingButNoise_data();
    void findIgnoresNothingButNoise();
    void distanceEqualsEveryComputedMileagePair();
    void nearestEqualsTheFinderRowsOfEveryState();
    void nearestOfAFinderPlaceIsItsRows();
    void nearestOfAZipCodeIsItsPlacesRows_data();
    void nearestOfAZipCodeIsItsPlacesRows();
    void nearestOfAZipCodeFarFromTheFindersPlaceOfItsName();
    void route_data();
    void route();
    void routeStopsFailWithoutAddingLegs_data();
    void routeStopsFailWithoutAddingLegs();
    void splitStops_data();
    void splitStops();
    void compassSectors_data();
    void compassSectors();
    void nameIndexMadeAtBuildTimeIsTheOneTheCodeMakes();

private:
    Query query_;
};

void TestQuery::fold_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("held");
    QTest::newRow("case and comma") << "freedom, pa"
                                    << "Freedom PA";
    QTest::newRow("St and Saint") << "Saint Louis"
                                  << "St Louis";
    QTest::newRow("St. with full stop") << "St. Marys"
                                        << "Saint Marys";
    QTest::newRow("Ft and Fort") << "Fort Lauderdale"
                                 << "Ft Lauderdale";
    QTest::newRow("Mt and Mount") << "Mount Pleasant"
                                  << "MT Pleasant";
    QTest::newRow("Ste and Sainte") << "Sault Sainte Marie"
                                    << "Sault Ste Marie";
    QTest::newRow("Pt and Port") << "Port Arthur"
                                 << "Pt Arthur";
    QTest::newRow("slash joins two names") << "Dallas Fort Worth"
                                           << "Dallas/Ft Worth";
    QTest::newRow("space before apostrophe") << "Coeur d'Alene"
                                             << "Coeur D 'Alene";
    QTest::newRow("typographic apostrophe") << QString::fromUtf8("Coeur d\u2019Alene") << "Coeur d'Alene";
    QTest::newRow("okina") << QString::fromUtf8("Hawai\u02BBi Kai") << "Hawaii Kai";
    QTest::newRow("ascii apostrophe for okina") << "Hawai'i Kai"
                                                << "Hawaii Kai";
    QTest::newRow("accent") << QString::fromUtf8("Espa\u00F1ola") << "Espanola";
    QTest::newRow("spaces and hyphens") << "  winston -  salem "
                                        << "Winston-Salem";
}

void TestQuery::fold()
{
    QFETCH(QString, typed);
    QFETCH(QString, held);
    QCOMPARE(QString::fromStdString(foldText(typed)), QString::fromStdString(foldText(held.toStdString())));
    QVERIFY(!foldText(typed).empty());
}

void TestQuery::resolveOne_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Purpose>("purpose");
    QTest::addColumn<PlaceKind>("kind");
    QTest::addColumn<QString>("label");
    const auto pos = Purpose::Position;
    const auto stop = Purpose::Stop;
    QTest::newRow("place and state") << "freedom pa" << pos << PlaceKind::FinderPlace << "Freedom PA";
    QTest::newRow("place, comma, state") << "Freedom, PA" << pos << PlaceKind::FinderPlace << "Freedom PA";
    QTest::newRow("place and state name") << "Freedom Pennsylvania" << pos << PlaceKind::FinderPlace << "Freedom PA";
    QTest::newRow("ZIP code") << "15042" << pos << PlaceKind::ZipCode << "Freedom PA";
    QTest::newRow("ICAO code") << "KPIT" << pos << PlaceKind::Airport << "PIT";
    QTest::newRow("ICAO code as stop") << "kord" << stop << PlaceKind::DepartureCity << "Chicago IL";
    QTest::newRow("ZIP place without a finder place") << "Wexford PA" << pos << PlaceKind::ZipCode << "Wexford PA";
    QTest::newRow("IATA code as position") << "PIT" << pos << PlaceKind::Airport << "PIT";
    QTest::newRow("lower-case code") << "pit" << pos << PlaceKind::Airport << "PIT";
    QTest::newRow("IATA code as stop") << "PIT" << stop << PlaceKind::DepartureCity << "Pittsburgh PA";
    QTest::newRow("city as stop") << "Pittsburgh PA" << stop << PlaceKind::DepartureCity << "Pittsburgh PA";
    QTest::newRow("city as position prefers the finder's place")
        << "Pittsburgh PA" << pos << PlaceKind::FinderPlace << "Pittsburgh PA";
    QTest::newRow("Saint for St") << "Saint Louis" << stop << PlaceKind::DepartureCity << "St Louis MO";
    QTest::newRow("Fort Worth") << "Dallas Fort Worth" << stop << PlaceKind::DepartureCity << "Dallas/Ft Worth TX";
    QTest::newRow("Mount for MT") << "Mount Pleasant UT" << stop << PlaceKind::DepartureCity << "MT Pleasant UT";
    QTest::newRow("irregular label") << "Coeur d'Alene" << stop << PlaceKind::DepartureCity << "Coeur D 'Alene ID";
    QTest::newRow("lower-case state label") << "portland maine" << stop << PlaceKind::DepartureCity << "Portland Me";
    QTest::newRow("airport by name words") << "Pittsburgh International" << pos << PlaceKind::Airport << "PIT";
    QTest::newRow("Anchorage as stop") << "anchorage" << stop << PlaceKind::DepartureCity << "Anchorage AK";
    QTest::newRow("Juneau as stop") << "JNU" << stop << PlaceKind::DepartureCity << "Juneau AK";
}

void TestQuery::resolveOne()
{
    QFETCH(QString, text);
    QFETCH(Purpose, purpose);
    QFETCH(PlaceKind, kind);
    QFETCH(QString, label);
    const Resolution r = query_.resolve(text, purpose);
    QVERIFY2(r.place, qPrintable(r.candidates.join(u'|') + u'/' + r.suggestions.join(u'|')));
    QCOMPARE(query_.label(*r.place), label);
    QCOMPARE(r.place->kind, kind);
}

void TestQuery::ambiguousNamesListTheCandidates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Purpose>("purpose");
    QTest::addColumn<QStringList>("among");
    QTest::newRow("two Portlands") << "Portland" << Purpose::Stop << QStringList{"Portland Me", "Portland OR"};
    QTest::newRow("three Columbuses") << "columbus" << Purpose::Stop
                                      << QStringList{"Columbus GA", "Columbus MS", "Columbus OH"};
    QTest::newRow("Springfield in many states")
        << "Springfield" << Purpose::Position << QStringList{"Springfield IL", "Springfield MO"};
}

void TestQuery::ambiguousNamesListTheCandidates()
{
    QFETCH(QString, text);
    QFETCH(Purpose, purpose);
    QFETCH(QStringList, among);
    const Resolution r = query_.resolve(text, purpose);
    QVERIFY(!r.place);
    for (const QString &name : among)
        QVERIFY2(std::any_of(r.candidates.begin(), r.candidates.end(),
                             [&](const QString &c) { return c.startsWith(name + u' '); }),
                 qPrintable(name + QStringLiteral(" not in ") + r.candidates.join(u'|')));
}

void TestQuery::unknownTextSuggestsNearNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Purpose>("purpose");
    QTest::addColumn<QString>("suggested");
    // Too far from any name for a fix, or as near to two: suggestions, nearest first.
    QTest::newRow("two letters missing") << "Pittsbrg" << Purpose::Stop << "Pittsburgh PA";
    QTest::newRow("letters swapped and added") << "Albuqeurqueee" << Purpose::Stop << "Albuquerque NM";
    QTest::newRow("as near to Chico") << "Chicgo" << Purpose::Position << "Chicago IL";
    QTest::newRow("no such name") << "Xyzzyville" << Purpose::Position << "Yorkville IL";
}

void TestQuery::unknownTextSuggestsNearNames()
{
    QFETCH(QString, text);
    QFETCH(Purpose, purpose);
    QFETCH(QString, suggested);
    const Resolution r = query_.resolve(text, purpose);
    QVERIFY(!r.place);
    QVERIFY(r.candidates.isEmpty());
    QVERIFY(r.readAs.isEmpty());
    QVERIFY2(r.suggestions.contains(suggested), qPrintable(r.suggestions.join(u'|')));
    QVERIFY(r.suggestions.size() <= 5);
    QCOMPARE(QSet<QString>(r.suggestions.begin(), r.suggestions.end()).size(), r.suggestions.size());
    if (text == u"Chicgo")
        QCOMPARE(r.suggestions.front(), suggested);  // the better known of the two first
}

void TestQuery::misspellingWithOneClearFixIsReadAsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Purpose>("purpose");
    QTest::addColumn<QString>("readAs");
    QTest::addColumn<QString>("label");
    const auto pos = Purpose::Position;
    const auto stop = Purpose::Stop;
    // Every candidate of "Pittsburg" in Pennsylvania is Pittsburgh.
    QTest::newRow("letter missing, state typed") << "Pittsburg PA" << pos << "Pittsburgh PA"
                                                 << "Pittsburgh PA";
    QTest::newRow("letter missing, as a stop") << "Pittsbrgh" << stop << "Pittsburgh PA"
                                               << "Pittsburgh PA";
    QTest::newRow("letters swapped") << "Albuqeurque" << stop << "Albuquerque NM"
                                     << "Albuquerque NM";
    QTest::newRow("swapped in a short name") << "Tuscon" << pos << "Tucson AZ"
                                             << "Tucson AZ";
    QTest::newRow("two edits in a long name") << "Cincinatti" << stop << "Cincinnati OH"
                                              << "Cincinnati OH";
    QTest::newRow("state name typed") << "Philadelpia Pennsylvania" << pos << "Philadelphia PA"
                                      << "Philadelphia PA";
}

void TestQuery::misspellingWithOneClearFixIsReadAsIt()
{
    QFETCH(QString, text);
    QFETCH(Purpose, purpose);
    QFETCH(QString, readAs);
    QFETCH(QString, label);
    const Resolution r = query_.resolve(text, purpose);
    QVERIFY2(r.place, qPrintable(r.candidates.join(u'|') + u'/' + r.suggestions.join(u'|')));
    QCOMPARE(query_.label(*r.place), label);
    QCOMPARE(r.readAs, readAs);
    QCOMPARE(Query::readAsNote(text, r.readAs), text + QStringLiteral(": read as ") + readAs);
    // The same in a route, said for the stop.
    if (purpose == Purpose::Stop) {
        const RouteAnswer route = query_.route(QStringLiteral("PIT-") + text);
        QVERIFY(route.failedStop.isEmpty());
        QCOMPARE(route.readAs, QStringList{text + QStringLiteral(": read as ") + readAs});
    }
}

void TestQuery::noClearFixIsNoGuess_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("among");  // a candidate of the ambiguous answer
    QTest::addColumn<QString>("readAs");
    // Pittsburg is a name of its own (Kansas, California, Texas): not a misspelling.
    QTest::newRow("a real name") << "Pittsburg"
                                 << "Pittsburg KS"
                                 << "";
    // The spelling is clear, the place is not: which Newark is still asked.
    QTest::newRow("clear spelling, several places") << "Newarc"
                                                    << "Newark NJ"
                                                    << "Newark";
    QTest::newRow("too short to fix") << "Pitt"
                                      << "Pittsburgh PA"
                                      << "";
}

void TestQuery::noClearFixIsNoGuess()
{
    QFETCH(QString, text);
    QFETCH(QString, among);
    QFETCH(QString, readAs);
    const Resolution r = query_.resolve(text, Purpose::Position);
    QVERIFY(!r.place);
    QCOMPARE(r.readAs, readAs);
    QVERIFY2(
        std::any_of(r.candidates.begin(), r.candidates.end(), [&](const QString &c) { return c.startsWith(among); }),
        qPrintable(r.candidates.join(u'|')));
}

void TestQuery::spacingAndZipPlus4ReadAsTheName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("same");
    QTest::newRow("LaGuardia, La Guardia") << "LaGuardia"
                                           << "La Guardia";
    QTest::newRow("Wilkes Barre, Wilkes-Barre") << "Wilkes Barre PA"
                                                << "Wilkes-Barre PA";
    QTest::newRow("St Louis, St. Louis") << "St Louis MO"
                                         << "St. Louis MO";
    QTest::newRow("joined words") << "DesMoines IA"
                                  << "Des Moines IA";
    QTest::newRow("split word") << "Pitts burgh PA"
                                << "Pittsburgh PA";
    QTest::newRow("ZIP+4") << "15042-1234"
                           << "15042";
    QTest::newRow("ZIP+4 with a space") << "15042 1234"
                                        << "15042";
    QTest::newRow("ZIP+4 without a separator") << "150421234"
                                               << "15042";
    QTest::newRow("ZIP+4 being typed") << "15042-12"
                                       << "15042";
}

// Spaces and punctuation inside a name, and the four digits of a ZIP+4, change nothing:
// both texts find the same places in the same order and resolve to the same place.
void TestQuery::spacingAndZipPlus4ReadAsTheName()
{
    QFETCH(QString, text);
    QFETCH(QString, same);
    const auto a = query_.find(text);
    const auto b = query_.find(same);
    QVERIFY(!a.empty());
    QCOMPARE(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        QCOMPARE(query_.label(a[i].place), query_.label(b[i].place));
    const Resolution ra = query_.resolve(text, Purpose::Position);
    const Resolution rb = query_.resolve(same, Purpose::Position);
    QVERIFY2(rb.place, qPrintable(rb.candidates.join(u'|')));
    QVERIFY2(ra.place, qPrintable(ra.candidates.join(u'|')));
    QCOMPARE(query_.label(*ra.place), query_.label(*rb.place));
    QVERIFY(ra.readAs.isEmpty());
}

void TestQuery::rankingPutsWhatPeopleMeanFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("first");  // the first results' labels, in order
    QTest::addColumn<QStringList>("high");  // each among the first six results
    QTest::addColumn<QString>("later");  // a smaller namesake after all of those
    QTest::newRow("newark") << "newark" << QStringList{"Newark NJ", "EWR"} << QStringList{} << "Newark DE";
    QTest::newRow("springfield: larger first, not by state")
        << "springfield" << QStringList{"Springfield MO", "Springfield MA", "Springfield IL"}
        << QStringList{"SGF", "SPI"} << "Springfield FL";
    QTest::newRow("kennedy") << "kennedy" << QStringList{"JFK"} << QStringList{} << "Kennedy CA";
    QTest::newRow("portland") << "portland" << QStringList{"Portland OR", "Portland Me"} << QStringList{"PDX", "PWM"}
                              << "Portland CT";
    // CMH, John Glenn Columbus International, is Columbus OH's airport: right after the
    // departure cities and large places of that name, before the other airports named so.
    QTest::newRow("columbus") << "columbus" << QStringList{"Columbus OH", "Columbus GA", "Columbus MS"}
                              << QStringList{"CMH"} << "LCK";
    QTest::newRow("columbus: the smaller namesakes after its airport")
        << "columbus" << QStringList{"Columbus OH"} << QStringList{"Columbus GA", "Columbus MS", "CMH"}
        << "Columbus IN";
    QTest::newRow("columbus oh: the city, then its airport")
        << "columbus oh" << QStringList{"Columbus OH", "Columbus OH", "CMH"} << QStringList{} << "LCK";
    QTest::newRow("jackson") << "jackson" << QStringList{"Jackson MS", "Jackson TN"}
                             << QStringList{"JAN", "Jackson Hole WY"} << "Jackson AL";
    QTest::newRow("jackson: the cities' airports before the airport of Jackson Hole")
        << "jackson" << QStringList{"Jackson MS", "Jackson TN", "Jackson MS", "JAN", "MKL"} << QStringList{} << "JAC";
}

void TestQuery::rankingPutsWhatPeopleMeanFirst()
{
    QFETCH(QString, text);
    QFETCH(QStringList, first);
    QFETCH(QStringList, high);
    QFETCH(QString, later);
    QStringList labels;
    for (const Match &m : query_.find(text))
        labels << query_.label(m.place);
    QVERIFY2(labels.mid(0, first.size()) == first, qPrintable(labels.mid(0, 10).join(u'|')));
    for (const QString &h : high)
        QVERIFY2(labels.indexOf(h) >= 0 && labels.indexOf(h) < 6,
                 qPrintable(h + QStringLiteral(" in ") + labels.mid(0, 10).join(u'|')));
    const auto at = labels.indexOf(later);
    QVERIFY2(at >= 0, qPrintable(later));
    for (const QString &h : first + high)
        QVERIFY2(labels.indexOf(h) < at, qPrintable(h + QStringLiteral(" after ") + later));
    // The exact code still comes first.
    if (text == u"newark")
        QCOMPARE(query_.label(query_.find(u"EWR").front().place), QStringLiteral("EWR"));
}

// What Find shows: a position as the command line reads it, the results of a misspelling's
// one clear fix with what it was read as, or suggestions.
void TestQuery::searchReadsPositionsFixesAndSuggests()
{
    const Found position = query_.search(u"40.49,-80.23");
    QVERIFY(position.position);
    QVERIFY(position.matches.empty());
    QCOMPARE(query_.positionAnswer(*position.position),
             QStringLiteral("40.49000,-80.23000 - 1 mi SE of PIT, Pittsburgh International Airport"));
    QVERIFY(query_.search(u"40.49 -80.23").position);

    const Found fixed = query_.search(u"Pittsbrgh");
    QCOMPARE(fixed.readAs, QStringLiteral("Pittsburgh"));
    QVERIFY(!fixed.matches.empty());
    QCOMPARE(query_.label(fixed.matches.front().place), QStringLiteral("Pittsburgh PA"));

    const Found none = query_.search(u"freedomqqq");
    QVERIFY(none.matches.empty());
    QVERIFY(none.readAs.isEmpty());
    QVERIFY2(!none.suggestions.isEmpty() && none.suggestions.size() <= 5, qPrintable(none.suggestions.join(u'|')));
    QVERIFY2(none.suggestions.front().startsWith(u"Freedom "), qPrintable(none.suggestions.join(u'|')));

    // A text that finds something is shown as found, never "fixed".
    const Found found = query_.search(u"Pittsburg");
    QVERIFY(found.readAs.isEmpty());
    QCOMPARE(query_.label(found.matches.front().place), QStringLiteral("Pittsburg CA"));
}

void TestQuery::findRanksCodeNamePrefixWord()
{
    const auto ranks = [&](const QString &text) {
        const auto found = query_.find(text, 400);
        for (std::size_t i = 1; i < found.size(); ++i)
            if (found[i - 1].rank > found[i].rank)
                return false;
        return !found.empty();
    };
    for (const char *text : {"PIT", "pittsburgh", "pitts", "international pittsburgh", "a", "fr", "san"})
        QVERIFY2(ranks(QString::fromLatin1(text)), text);

    const auto code = query_.find(u"PIT");
    QCOMPARE(code.front().rank, MatchRank::Code);
    QCOMPARE(query_.label(code.front().place), QStringLiteral("PIT"));

    const auto name = query_.find(u"pittsburgh");
    QCOMPARE(name.front().rank, MatchRank::Name);
    QCOMPARE(query_.label(name.front().place), QStringLiteral("Pittsburgh PA"));
    QVERIFY(std::any_of(name.begin(), name.end(), [](const Match &m) { return m.rank == MatchRank::Prefix; }));

    const auto word = query_.find(u"international pittsburgh");
    QVERIFY(!word.empty());
    QCOMPARE(word.front().rank, MatchRank::Word);
    QCOMPARE(query_.label(word.front().place), QStringLiteral("PIT"));

    QCOMPARE(int(query_.find(u"a", 7).size()), 7);
}

void TestQuery::findIgnoresNothingButNoise_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "   ";
    QTest::newRow("punctuation only") << ",.-/";
    QTest::newRow("no such place") << "qqqqzzzz";
}

void TestQuery::findIgnoresNothingButNoise()
{
    QFETCH(QString, text);
    QVERIFY(query_.find(text).empty());
    QVERIFY(!query_.resolve(text, Purpose::Position).place);
}

// Every pair the mileage table holds, but the few rows that stand as given, is the
// geodesic between the two cities' airports.
void TestQuery::distanceEqualsEveryComputedMileagePair()
{
    QFile heldFile(QStringLiteral(CORVANTA_HELD_DIR "/mileage-rows.tsv"));
    QVERIFY(heldFile.open(QIODevice::ReadOnly));
    std::set<std::pair<int, QString>> held;
    heldFile.readLine();
    while (!heldFile.atEnd()) {
        const QStringList f = QString::fromUtf8(heldFile.readLine()).trimmed().split(u'\t');
        if (f.size() >= 3)
            held.emplace(f[0].toInt(), f[2]);
    }
    QVERIFY(held.size() > 10);

    const auto cities = data::departureCities();
    const auto departureOf = [&](QString label) {
        if (label == u"LI MacArthur NY")
            label = QStringLiteral("Long Island Macarthur NY");
        for (int i = 0; i < int(cities.size()); ++i)
            if (compareLabels(label, toQString(cities[i].label)) == 0)
                return i;
        return -1;
    };
    int pairs = 0;
    int wrong = 0;
    QString firstWrong;
    for (int d = 0; d < int(cities.size()); ++d) {
        for (const auto &row : data::mileageEntry(d)) {
            const QString dest = toQString(row.destination);
            if (held.count({d, dest}))
                continue;
            const int to = departureOf(dest);
            QVERIFY2(to >= 0, qPrintable(dest));
            const int miles = query_.distance({PlaceKind::DepartureCity, d}, {PlaceKind::DepartureCity, to});
            ++pairs;
            if (miles != row.miles && wrong++ == 0)
                firstWrong = QStringLiteral("%1 - %2: %3, table %4")
                                 .arg(toQString(cities[d].label), dest)
                                 .arg(miles)
                                 .arg(row.miles);
        }
    }
    QVERIFY(pairs > 60000);
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pairs differ, first %2").arg(wrong).arg(firstWrong)));
}

// The finder's computed rows come from the same rule: the nearest served airport and a
// second one within 30 miles. Every computed place of every generated state is asked again.
void TestQuery::nearestEqualsTheFinderRowsOfEveryState()
{
    int places = 0;
    QStringList wrong;
    for (int s = 6; s < int(data::states().size()); ++s) {
        const auto table = data::finderTable(s);
        const auto where = data::finderPlaces(s);
        int checked = 0;
        for (int r = 0; r < int(table.size());) {
            // A place's rows: adjacent, one name, one position.
            int n = 1;
            while (r + n < int(table.size()) && table[r + n].city == table[r].city
                   && where[r + n].at.lat == where[r].at.lat && where[r + n].at.lon == where[r].at.lon)
                ++n;
            if (!where[r].held) {
                const Place place{PlaceKind::FinderPlace, r, s, n};
                const auto got = query_.nearestTo(*query_.position(place), query_.label(place));
                const auto want = query_.nearest(place);
                bool same = got.size() == want.size();
                for (std::size_t i = 0; same && i < got.size(); ++i) {
                    same = got[i].direction == want[i].direction && got[i].airport == want[i].airport;
                    // The tables keep airport positions to five decimals (about a metre);
                    // a figure that close to half a mile may round either way.
                    if (same && got[i].miles != want[i].miles) {
                        const auto airport = query_.airports().byIata(got[i].airport);
                        const double miles = geodesic(airport->at, *query_.position(place)).miles;
                        same = std::abs(got[i].miles - want[i].miles) == 1
                               && std::abs(miles - std::floor(miles) - 0.5) < 0.002;
                    }
                }
                if (!same)
                    wrong << query_.label(place);
                ++checked;
            }
            r += n;
        }
        QVERIFY2(checked > 0, data::states()[s].name.data());
        places += checked;
    }
    QVERIFY(places > 10000);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of %2 places differ: %3")
                                             .arg(wrong.size())
                                             .arg(places)
                                             .arg(wrong.mid(0, 10).join(u", "))));
}

void TestQuery::nearestOfAZipCodeIsItsPlacesRows_data()
{
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("place");
    QTest::newRow("Freedom PA") << "15042"
                                << "Freedom PA";
    QTest::newRow("Anchorage AK, held state") << "99501"
                                              << "Anchorage AK";
    QTest::newRow("Pasadena CA, two held rows") << "91101"
                                                << "Pasadena CA";
}

// A ZIP code whose place the finder lists answers with the finder's rows.
void TestQuery::nearestOfAZipCodeIsItsPlacesRows()
{
    QFETCH(QString, zip);
    QFETCH(QString, place);
    const Resolution z = query_.resolve(zip, Purpose::Position);
    const Resolution p = query_.resolve(place, Purpose::Position);
    QVERIFY(z.place && p.place);
    QCOMPARE(z.place->kind, PlaceKind::ZipCode);
    QCOMPARE(p.place->kind, PlaceKind::FinderPlace);
    const auto fromZip = query_.nearest(*z.place);
    const auto fromPlace = query_.nearest(*p.place);
    QCOMPARE(fromZip.size(), fromPlace.size());
    for (std::size_t i = 0; i < fromZip.size(); ++i) {
        QCOMPARE(toQString(fromZip[i].airport), toQString(fromPlace[i].airport));
        QCOMPARE(fromZip[i].miles, fromPlace[i].miles);
        QCOMPARE(fromZip[i].direction, fromPlace[i].direction);
    }
}

void TestQuery::nearestOfAZipCodeFarFromTheFindersPlaceOfItsName()
{
    // 15043 is the Georgetown near Pittsburgh; the finder's Georgetown PA lies near Lancaster.
    const Resolution z = query_.resolve(u"15043", Purpose::Position);
    QVERIFY(z.place);
    const auto rows = query_.nearest(*z.place);
    QVERIFY(!rows.empty());
    QCOMPARE(toQString(rows.front().airport), QStringLiteral("PIT"));
}

void TestQuery::nearestOfAFinderPlaceIsItsRows()
{
    // California's two Pasadena rows: 15 mi SE of BUR, 21 mi NE of LAX, as held.
    const Resolution r = query_.resolve(u"Pasadena CA", Purpose::Position);
    QVERIFY(r.place);
    const auto rows = query_.nearest(*r.place);
    QCOMPARE(int(rows.size()), 2);
    QCOMPARE(toQString(rows[0].airport), QStringLiteral("BUR"));
    QCOMPARE(rows[0].miles, 15);
    QCOMPARE(compassString(rows[0].direction), QStringLiteral("SE"));
    QCOMPARE(toQString(rows[1].airport), QStringLiteral("LAX"));
    QCOMPARE(rows[1].miles, 21);
    QCOMPARE(compassString(rows[1].direction), QStringLiteral("NE"));
    QVERIFY(query_.answer(*r.place).startsWith(u"Pasadena CA - 15 mi SE of BUR, Burbank"));
}

void TestQuery::route_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("codes") << "PIT-ORD-DEN" << QStringList{"Pittsburgh PA", "Chicago IL", "Denver CO"};
    QTest::newRow("names with state codes")
        << "Pittsburgh PA, Chicago IL, Denver CO" << QStringList{"Pittsburgh PA", "Chicago IL", "Denver CO"};
    QTest::newRow("state after a comma") << "Pittsburgh, PA - Chicago, IL"
                                         << QStringList{"Pittsburgh PA", "Chicago IL"};
    QTest::newRow("not in the same entry") << "Anchorage - Juneau" << QStringList{"Anchorage AK", "Juneau AK"};
    QTest::newRow("Yuma has no entry before Atlanta") << "Atlanta GA - YUM" << QStringList{"Atlanta GA", "YUM"};
    QTest::newRow("mixed and lower case")
        << "pit , atlanta ga-st louis" << QStringList{"Pittsburgh PA", "Atlanta GA", "St Louis MO"};
    // A state's name after a dash is a city's; after a comma, the state of the stop before
    // where the two name a stop.
    QTest::newRow("New York after a spaced dash") << "Chicago - New York" << QStringList{"Chicago IL", "New York NY"};
    QTest::newRow("New York after a dash") << "Chicago-New York" << QStringList{"Chicago IL", "New York NY"};
    QTest::newRow("New York after a comma") << "Chicago, New York" << QStringList{"Chicago IL", "New York NY"};
    QTest::newRow("New York first") << "New York-Washington" << QStringList{"New York NY", "Washington DC"};
    QTest::newRow("Washington after a dash") << "PIT - Washington" << QStringList{"Pittsburgh PA", "Washington DC"};
    QTest::newRow("a state's name after a comma")
        << "Albany, New York - Boston" << QStringList{"Albany NY", "Boston MA"};
    QTest::newRow("a state's name, two words")
        << "Kansas City, Missouri - Chicago" << QStringList{"Kansas City MO", "Chicago IL"};
    QTest::newRow("a state code after a comma, then a dash")
        << "Portland, ME - Boston" << QStringList{"Portland Me", "Boston MA"};
    QTest::newRow("names of several words, full stop")
        << "St. Louis-Salt Lake City-New York" << QStringList{"St Louis MO", "Salt Lake City UT", "New York NY"};
    QTest::newRow("hyphenated names, spaced dash between")
        << "Winston-Salem - Wilkes-Barre" << QStringList{"INT", "AVP"};
    QTest::newRow("hyphenated names, every dash tight")
        << "PIT-Winston-Salem-Wilkes-Barre" << QStringList{"Pittsburgh PA", "INT", "AVP"};
    QTest::newRow("hyphenated name with its state") << "Winston-Salem, NC - PIT" << QStringList{"INT", "Pittsburgh PA"};
    QTest::newRow("hyphenated name as the departure city holds it")
        << "Dallas-Fort Worth - PIT" << QStringList{"Dallas/Ft Worth TX", "Pittsburgh PA"};
    QTest::newRow("en dash between names")
        << QString::fromUtf8("Salt Lake City \u2013 New York") << QStringList{"Salt Lake City UT", "New York NY"};
}

void TestQuery::route()
{
    QFETCH(QString, text);
    QFETCH(QStringList, stops);
    const RouteAnswer r = query_.route(text);
    QVERIFY2(r.failedStop.isEmpty(), qPrintable(r.failedStop));
    QCOMPARE(int(r.stops.size()), int(stops.size()));
    QCOMPARE(int(r.legs.size()), int(stops.size()) - 1);
    int total = 0;
    for (int i = 0; i < int(stops.size()); ++i)
        QCOMPARE(query_.tripLabel(r.stops[i]), stops[i]);
    for (const Leg &leg : r.legs) {
        QCOMPARE(leg.miles, query_.distance(leg.from, leg.to));
        QCOMPARE(leg.miles, query_.distance(leg.to, leg.from));
        QVERIFY(leg.miles > 0);
        total += leg.miles;
    }
    QCOMPARE(r.total, total);
}

void TestQuery::routeStopsFailWithoutAddingLegs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("failed");
    QTest::addColumn<bool>("ambiguous");
    QTest::newRow("unknown stop") << "PIT-Xyzzyville-DEN"
                                  << "Xyzzyville" << false;
    QTest::newRow("ambiguous stop") << "PIT, Portland"
                                    << "Portland" << true;
    QTest::newRow("town without an airport") << "PIT - Freedom PA"
                                             << "Freedom PA" << false;
    QTest::newRow("town and state's name without an airport") << "Freedom, Pennsylvania - PIT"
                                                              << "Freedom Pennsylvania" << false;
    // One stop, not Delhi (DEL) and Rio (RIO): which Del Rio airport is asked.
    QTest::newRow("hyphenated name of two airports") << "PIT-Del-Rio"
                                                     << "Del-Rio" << true;
    // Two stops apart, not "Albany-New York": which Albany is asked.
    QTest::newRow("ambiguous stop before a spaced dash") << "Albany - New York"
                                                         << "Albany" << true;
}

void TestQuery::routeStopsFailWithoutAddingLegs()
{
    QFETCH(QString, text);
    QFETCH(QString, failed);
    QFETCH(bool, ambiguous);
    const RouteAnswer r = query_.route(text);
    QCOMPARE(r.failedStop, failed);
    QVERIFY(r.legs.empty());
    QCOMPARE(r.total, 0);
    QCOMPARE(!r.failure.candidates.isEmpty(), ambiguous);
}

void TestQuery::splitStops_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("hyphens") << "PIT-ORD-DEN" << QStringList{"PIT", "ORD", "DEN"};
    QTest::newRow("commas and spaces") << " PIT ,ORD , DEN " << QStringList{"PIT", "ORD", "DEN"};
    QTest::newRow("state after comma") << "Freedom, PA, Chicago, IL" << QStringList{"Freedom PA", "Chicago IL"};
    QTest::newRow("empty stops dropped") << "PIT--ORD," << QStringList{"PIT", "ORD"};
    QTest::newRow("en dash") << QString::fromUtf8("PIT\u2013ORD") << QStringList{"PIT", "ORD"};
    QTest::newRow("state's name after a dash is a stop") << "Chicago - New York" << QStringList{"Chicago", "New York"};
    QTest::newRow("state's name after a comma is a state")
        << "Freedom, Pennsylvania - PIT" << QStringList{"Freedom Pennsylvania", "PIT"};
    QTest::newRow("state code after a dash") << "Freedom-PA, PIT" << QStringList{"Freedom PA", "PIT"};
}

void TestQuery::splitStops()
{
    QFETCH(QString, text);
    QFETCH(QStringList, stops);
    QCOMPARE(Query::splitStops(text), stops);
}

void TestQuery::compassSectors_data()
{
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<QString>("direction");
    QTest::newRow("north") << 0.0 << "N";
    QTest::newRow("just west of north") << -22.4 << "N";
    QTest::newRow("sector edge goes clockwise") << 22.5 << "NE";
    QTest::newRow("east") << 90.0 << "E";
    QTest::newRow("south-west") << -135.0 << "SW";
    QTest::newRow("north-west") << 337.4 << "NW";
    QTest::newRow("full turn") << 360.0 << "N";
}

void TestQuery::compassSectors()
{
    QFETCH(double, azimuth);
    QFETCH(QString, direction);
    QCOMPARE(toQString(data::compassText(compassOf(azimuth))), direction);
}

// The programs hold the name index made at build time; the code that made it, run now on
// the same tables, makes exactly that index, so no search could rank otherwise.
void TestQuery::nameIndexMadeAtBuildTimeIsTheOneTheCodeMakes()
{
    QFile sizes(QStringLiteral(CORVANTA_SIZES_TSV));
    QVERIFY(sizes.open(QIODevice::ReadOnly));
    const QByteArray sizesTsv = sizes.readAll();
    const NameIndexData made = buildNameIndex(query_.airports(), ZipList(),
                                              std::string_view(sizesTsv.constData(), std::size_t(sizesTsv.size())));
    const NameIndex &held = NameIndex::prebuilt();
    QVERIFY(made.entries.size() > 10000);
    QCOMPARE(held.pool().size(), made.pool.size());
    QVERIFY(held.pool() == made.pool);
    QCOMPARE(held.entries().size(), made.entries.size());
    const auto [heldEntry, madeEntry] =
        std::mismatch(held.entries().begin(), held.entries().end(), made.entries.begin());
    QVERIFY2(heldEntry == held.entries().end(),
             qPrintable(QStringLiteral("entry %1 differs").arg(heldEntry - held.entries().begin())));
    QCOMPARE(held.stateKeys().size(), made.stateKeys.size());
    for (std::size_t s = 0; s < made.stateKeys.size(); ++s)
        QCOMPARE(toQString(held.stateKeys()[s]), toQString(made.stateKeys[s]));
    QVERIFY(held.compactPool() == made.compactPool);
    QVERIFY(std::equal(held.compactAt().begin(), held.compactAt().end(), made.compactAt.begin(), made.compactAt.end()));
    QVERIFY(std::equal(held.weights().begin(), held.weights().end(), made.weights.begin(), made.weights.end()));
    QVERIFY(std::equal(held.letters().begin(), held.letters().end(), made.letters.begin(), made.letters.end()));
    // The sizes reached the index: EWR is a primary airport, Newark NJ a large place.
    QVERIFY(std::count_if(made.weights.begin(), made.weights.end(), [](std::uint16_t w) { return w > 0; }) > 4000);
}

QTEST_GUILESS_MAIN(TestQuery)
#include "tst_query.moc"
