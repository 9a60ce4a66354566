// Times every user action of the main window, from the click to the window repainted, and
// prints a table of medians. Each action runs on a fresh window where it matters (first map
// drawn, first page drawn), so the figures include first-use drawing.
// Usage: actions_bench [repeats]   (offscreen unless QT_QPA_PLATFORM is set)
#include "booklet/booklettab.h"
#include "core/tables.h"
#include "core/text.h"
#include "finder/statemap.h"
#include "shell/frmmain.h"
#include "timingrow.h"
#include "widgets/appsetup.h"
#include "widgets/flexgrid.h"
#include "widgets/listbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace corvanta;

namespace {

struct Window
{
    std::unique_ptr<ui::frmMain> main = std::make_unique<ui::frmMain>();
    Window()
    {
        main->show();
        (void)QTest::qWaitForWindowExposed(main.get());
        main->activateWindow();
    }
    template<typename T>
    T *find(const char *name) const
    {
        return main->findChild<T *>(QString::fromLatin1(name));
    }
    void tab(int index) const
    {
        main->tabs()->setCurrentIndex(index);
        main->repaint();
    }
};

void clickRow(QListWidget *list, int row)
{
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

int rowOf(QListWidget *list, const QString &text)
{
    const auto items = list->findItems(text, Qt::MatchExactly);
    return items.isEmpty() ? -1 : list->row(items.front());
}

// Runs `prepare` (not timed) then `action` followed by a synchronous repaint (timed).
double timeOnce(Window &w, const std::function<void(Window &)> &action)
{
    QElapsedTimer timer;
    timer.start();
    action(w);
    w.main->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Row
{
    QString name;
    std::vector<double> ms;
};

void report(const Row &row) { corvanta::bench::printTimingRow(qPrintable(row.name), row.ms); }

}  // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::setUpApplication();
    const int repeats = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;

    // The largest mileage entry.
    int largest = 0;
    for (int d = 0; d < 414; ++d) {
        if (data::mileageEntry(d).size() > data::mileageEntry(largest).size())
            largest = d;
    }
    const std::string_view label = data::departureCities()[size_t(largest)].label;
    const QString largestLabel = QString::fromUtf8(label.data(), qsizetype(label.size()));

    std::vector<Row> rows;
    auto measure = [&](const QString &name, int tab, const std::function<void(Window &)> &prepare,
                       const std::function<void(Window &)> &action) {
        Row row{name, {}};
        for (int i = 0; i < repeats; ++i) {
            Window w;
            w.tab(tab);
            if (prepare)
                prepare(w);
            row.ms.push_back(timeOnce(w, action));
        }
        rows.push_back(row);
        report(rows.back());
    };

    std::printf("user actions, %d runs each, click to repaint (ms)\n", repeats);
    std::printf("  %-44s %8s %8s %8s\n", "action", "median", "min", "max");
    measure(QStringLiteral("choose Atlanta GA (120 rows)"), 1, nullptr, [](Window &w) {
        auto *list = w.find<ui::ListBox>("lstCities");
        clickRow(list, rowOf(list, QStringLiteral("Atlanta GA")));
    });
    measure(QStringLiteral("choose %1 (%2 rows)").arg(largestLabel).arg(data::mileageEntry(largest).size()), 1, nullptr,
            [largest](Window &w) { clickRow(w.find<ui::ListBox>("lstCities"), largest); });
    measure(
        QStringLiteral("add a city pair to the trip"), 1,
        [](Window &w) { clickRow(w.find<ui::ListBox>("lstCities"), 27); },
        [](Window &w) {
            auto *grid = w.find<ui::FlexGrid>("MSFlxCityMile");
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(grid->model()->index(3, 0)).center());
        });
    measure(QStringLiteral("choose California (801 rows, first map)"), 5, nullptr, [](Window &w) {
        auto *list = w.find<ui::ListBox>("lstMaps");
        clickRow(list, rowOf(list, QStringLiteral("California")));
    });
    int biggestState = 0;
    for (int st = 0; st < 50; ++st) {
        if (data::finderTable(st).size() > data::finderTable(biggestState).size())
            biggestState = st;
    }
    measure(QStringLiteral("choose %1 (%2 rows, first map)")
                .arg(toQString(data::states()[size_t(biggestState)].name))
                .arg(data::finderTable(biggestState).size()),
            5, nullptr, [biggestState](Window &w) { clickRow(w.find<ui::ListBox>("lstMaps"), biggestState); });
    measure(
        QStringLiteral("choose California again"), 5,
        [](Window &w) {
            auto *list = w.find<ui::ListBox>("lstMaps");
            clickRow(list, rowOf(list, QStringLiteral("California")));
            clickRow(list, rowOf(list, QStringLiteral("Alabama")));
        },
        [](Window &w) {
            auto *list = w.find<ui::ListBox>("lstMaps");
            clickRow(list, rowOf(list, QStringLiteral("California")));
        });
    {
        // Every state map drawn for the first time: the slowest state's median.
        Row slowest{QStringLiteral("draw a state map (slowest of 50)"), {}};
        double worst = 0;
        for (int s = 0; s < 50; ++s) {
            std::vector<double> v;
            for (int i = 0; i < repeats; ++i) {
                QElapsedTimer timer;
                timer.start();
                const QPixmap map = finder::renderStateMap(s, 1.0);
                v.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
            std::sort(v.begin(), v.end());
            if (v[v.size() / 2] > worst) {
                worst = v[v.size() / 2];
                slowest = {QStringLiteral("draw a state map (slowest: %1)")
                               .arg(QString::fromUtf8(data::states()[size_t(s)].name.data(),
                                                      qsizetype(data::states()[size_t(s)].name.size()))),
                           v};
            }
        }
        report(slowest);
    }
    measure(QStringLiteral("turn a booklet page (first time)"), 3, nullptr,
            [](Window &w) { QTest::mouseClick(w.find<QAbstractButton>("cmdFWD"), Qt::LeftButton); });
    measure(QStringLiteral("select ticket section C (first time)"), 4, nullptr,
            [](Window &w) { QTest::mouseClick(w.find<QAbstractButton>("cmdTktC"), Qt::LeftButton); });
    measure(QStringLiteral("open the About box"), 0, nullptr, [](Window &w) {
        QAction *about = w.main->menuBar()->findChild<QAction *>(QStringLiteral("mnuAbout"));
        QTimer::singleShot(0, [] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                box->repaint();
                box->close();
            }
        });
        about->trigger();
    });
    measure(QStringLiteral("switch to the Mileage tab"), 0, nullptr, [](Window &w) { w.tab(1); });
    return 0;
}
