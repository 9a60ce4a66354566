// Times the Airport Finder's user actions: choosing a state (map, finder rows, header) the
// first time and again, and drawing each state map. Prints median, min and max per action
// in milliseconds. Runs offscreen unless a platform is named in QT_QPA_PLATFORM.

#include "finder/findertab.h"
#include "finder/statemap.h"
#include "finder/usmap.h"
#include "forms/main/appsetup.h"
#include "forms/main/listbox.h"
#include "tables.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using corvanta::finder::FinderTab;

namespace {

constexpr int kRuns = 30;

struct Figures
{
    double median;
    double min;
    double max;
};

Figures summarise(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    return {median, ms.front(), ms.back()};
}

void report(const char *action, const std::vector<double> &ms)
{
    const Figures f = summarise(ms);
    std::printf("%-52s median %7.3f ms  min %7.3f  max %7.3f  (%zu runs)\n", action, f.median, f.min, f.max,
                ms.size());
}

std::unique_ptr<FinderTab> shownTab()
{
    auto tab = std::make_unique<FinderTab>();
    tab->LoadDecode();
    tab->LoadStates();
    tab->resize(685, 441);
    tab->show();
    QCoreApplication::processEvents();
    return tab;
}

// Chooses a state as a click does, then lets the tab repaint, as the user would see it.
double choose(FinderTab &tab, int stateIndex)
{
    auto *list = tab.findChild<corvanta::ui::ListBox *>(QStringLiteral("lstMaps"));
    QElapsedTimer timer;
    timer.start();
    list->setCurrentRow(stateIndex);
    tab.lstMaps_Click();
    tab.repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

int indexOf(const char *name)
{
    const auto states = corvanta::data::states();
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name)
            return int(i);
    }
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    corvanta::ui::setUpApplication();
    const int california = indexOf("California");
    const int stateCount = int(corvanta::data::states().size());

    std::printf("Airport Finder, %d runs each, device pixel ratio %.2f\n", kRuns, qApp->devicePixelRatio());

    {
        std::vector<double> first;
        for (int run = 0; run < kRuns; ++run) {
            auto tab = shownTab();
            first.push_back(choose(*tab, california));
        }
        report("choose California, first time (map drawn)", first);
    }

    auto tab = shownTab();
    choose(*tab, california);
    {
        std::vector<double> again;
        for (int run = 0; run < kRuns; ++run) {
            choose(*tab, (california + 1) % stateCount);
            again.push_back(choose(*tab, california));
        }
        report("choose California again", again);
    }
    {
        for (int s = 0; s < stateCount; ++s)
            choose(*tab, s);
        std::vector<double> any;
        for (int run = 0; run < kRuns; ++run) {
            for (int s = 0; s < stateCount; ++s)
                any.push_back(choose(*tab, s));
        }
        report("choose any state again (all states)", any);
    }
    {
        std::vector<double> drawMax;
        std::vector<double> all;
        double worst = 0;
        int worstState = 0;
        for (int s = 0; s < stateCount; ++s) {
            std::vector<double> runs;
            for (int run = 0; run < kRuns; ++run) {
                QElapsedTimer timer;
                timer.start();
                const QPixmap map = corvanta::finder::renderStateMap(s, 1.0);
                runs.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
            const double median = summarise(runs).median;
            if (median > worst) {
                worst = median;
                worstState = s;
            }
            all.insert(all.end(), runs.begin(), runs.end());
        }
        report("draw a state map at ratio 1 (all states)", all);
        std::printf("  slowest map: %s, median %.3f ms\n",
                    std::string(corvanta::data::states()[size_t(worstState)].name).c_str(), worst);
        std::vector<double> hiDpi;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            const QPixmap map = corvanta::finder::renderStateMap(worstState, 2.0);
            hiDpi.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        report("draw the slowest map at ratio 2", hiDpi);
        std::vector<double> title;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            const QPixmap map = corvanta::finder::renderTitleMap(1.0);
            title.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        report("draw the title-page map at ratio 1", title);
    }
    return 0;
}
