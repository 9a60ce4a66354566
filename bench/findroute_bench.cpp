// Find and Route from the keyboard, timed from the key to the window repainted: one
// keystroke that completes "a", "fr", "freedom" and "15042" in Find over the whole index,
// "lhr", "nyc" and "heathrow" among the world's airports and metro codes, and "bumped" and
// "denied boarding", found in the booklet, the ticket tutorial and the glossary, a five-stop
// route typed and added to the trip list, and the trip sheet repainted after a change of
// units or a leg added on the Mileage tab. Medians, minimum and maximum.
// Usage: findroute_bench [repeats]   (offscreen unless QT_QPA_PLATFORM is set)
#include "mileage/mileagetab.h"
#include "trip/legs.h"
#include "trip/trip.h"
#include "shell/findwindow.h"
#include "shell/frmmain.h"
#include "shell/routewindow.h"
#include "timingrow.h"
#include "widgets/listbox.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace corvanta;

using corvanta::bench::printTimingRow;

namespace {

double msSince(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 25;

    ui::frmMain main;
    main.show();
    (void)QTest::qWaitForWindowExposed(&main);

    std::printf("%-46s %8s %8s %8s  (ms)\n", "action (key to window repainted)", "median", "min", "max");

    // First use: Ctrl+F makes the window; the first keystroke below is the first search of
    // the run, printed on a row of its own as well.
    QElapsedTimer first;
    first.start();
    ui::FindWindow *find = main.openFind();
    find->repaint();
    std::printf("  %-44s %8.2f\n", "Ctrl+F the first time (window made)", msSince(first));

    for (const char *text : {"a", "fr", "freedom", "15042", "lhr", "nyc", "heathrow", "bumped", "denied boarding"}) {
        const QString full = QString::fromLatin1(text);
        std::vector<double> ms;
        for (int i = 0; i < repeats; ++i) {
            find->field()->setText(full.left(full.size() - 1));
            QApplication::processEvents();
            QElapsedTimer t;
            t.start();
            QTest::keyClick(find->field(), full.back().toLatin1());
            find->repaint();
            ms.push_back(msSince(t));
        }
        if (full == u"a")
            std::printf("  %-44s %8.2f\n", "Find: the first keystroke of all (\"a\")", ms.front());
        printTimingRow(qPrintable(QStringLiteral("Find: keystroke completing \"%1\" (%2 results)")
                                      .arg(full)
                                      .arg(find->results()->count())),
                       ms);
    }

    ui::RouteWindow *route = main.openRoute();
    // The trip list lives on the Mileage tab, which is made when first asked for.
    QWidget *mileage = main.mileageTab();
    auto *trip = mileage->findChild<ui::ListBox *>(QStringLiteral("lstSegments"));
    auto *clear = mileage->findChild<QPushButton *>(QStringLiteral("cmdClearMileage"));
    if (!trip || !clear) {
        std::fprintf(stderr, "the Mileage tab has no trip list or Clear button\n");
        return 1;
    }
    const QString stops = QStringLiteral("PIT-ORD-DEN-SFO-SEA");
    std::vector<double> typed, added;
    for (int i = 0; i < repeats; ++i) {
        route->field()->clear();
        clear->click();
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        QTest::keyClicks(route->field(), stops);
        route->repaint();
        typed.push_back(msSince(t));
        t.restart();
        QTest::keyClick(route->field(), Qt::Key_Return);
        main.repaint();
        added.push_back(msSince(t));
    }
    if (trip->count() != 4)
        std::fprintf(stderr, "the route added %d legs, not 4\n", trip->count());
    printTimingRow("Route: five stops typed, 19 keys in all", typed);
    std::vector<double> perKey;
    for (double v : typed)
        perKey.push_back(v / double(stops.size()));
    printTimingRow("Route: one key of those, on average", perKey);
    printTimingRow("Route: Enter, four legs added to the trip", added);

    // The trip sheet below the route: a key in the units box, and a pair clicked on the Mileage
    // tab (the trip's signal), each to the sheet repainted; a trip of 4 legs, then of 24.
    for (const int extra : {0, 20}) {
        for (int i = 0; i < extra; ++i)
            main.trip().addLeg(*trip::mileagePair(u"Aberdeen SD", u"Minneapolis MN"));
        const int legs = int(main.trip().legs().size());
        route->units()->setFocus();
        std::vector<double> units, leg;
        for (int i = 0; i < repeats; ++i) {
            QApplication::processEvents();
            QElapsedTimer t;
            t.start();
            QTest::keyClick(route->units(), route->units()->currentIndex() == 2 ? Qt::Key_Up : Qt::Key_Down);
            route->repaint();
            units.push_back(msSince(t));
        }
        for (int i = 0; i < repeats; ++i) {
            const int id = main.trip().legs().back().id;
            main.trip().removeLeg(id);
            QApplication::processEvents();
            QElapsedTimer t;
            t.start();
            main.trip().addLeg(*trip::mileagePair(u"Aberdeen SD", u"Minneapolis MN"));
            route->repaint();
            leg.push_back(msSince(t));
        }
        printTimingRow(qPrintable(QStringLiteral("Trip sheet: units switched, %1 legs").arg(legs)), units);
        printTimingRow(qPrintable(QStringLiteral("Trip sheet: a leg added, %1 legs").arg(legs)), leg);
    }
    return 0;
}
