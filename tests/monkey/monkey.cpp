// Random user events over every control of every tab, with the window's invariants checked
// after each one. Usage: monkey [--events N] [--seed S]. A failure prints the seed and the
// last events, so the run can be replayed with the same seed.
#include "booklet/booklettab.h"
#include "core/tables.h"
#include "trip/trip.h"
#include "shell/frmmain.h"
#include "widgets/appsetup.h"
#include "widgets/flexgrid.h"
#include "widgets/listbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <random>
#include <testutil.h>

using namespace corvanta;

namespace {

class Monkey
{
public:
    Monkey(ui::frmMain &window, quint64 seed) : m_window(window), m_rng(seed) { }

    bool run(long events)
    {
        for (long i = 0; i < events; ++i) {
            step();
            QCoreApplication::processEvents();
            if (i > 0 && i % 10000 == 0) {
                std::printf("monkey: %ld events so far\n", i);
                std::fflush(stdout);
            }
            const QString broken = checkInvariants();
            if (!broken.isEmpty()) {
                std::fprintf(stderr, "invariant broken after event %ld: %s\nlast events:\n", i, qPrintable(broken));
                for (const QString &e : std::as_const(m_log))
                    std::fprintf(stderr, "  %s\n", qPrintable(e));
                return false;
            }
        }
        return true;
    }

private:
    int pick(int n) { return n <= 0 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(m_rng)); }

    void note(const QString &what)
    {
        m_log.push_back(what);
        if (m_log.size() > 30)
            m_log.pop_front();
    }

    template<typename T>
    QList<T *> visible()
    {
        QList<T *> out;
        for (T *w : m_window.findChildren<T *>()) {
            if (w->isVisible())
                out.append(w);
        }
        return out;
    }

    // Whatever modal window opens (message box, About box, credits) gets a few random keys and
    // pointer moves, and is then closed.
    void armModalHandler()
    {
        QTimer::singleShot(0, [this] { handleModal(0); });
    }

    void handleModal(int depth)
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            if (depth < 20)
                QTimer::singleShot(5, [this, depth] { handleModal(depth + 1); });
            return;
        }
        note(QStringLiteral("  modal %1")
                 .arg(modal->objectName().isEmpty() ? modal->metaObject()->className() : modal->objectName()));
        if (QWidget *icon = modal->findChild<QWidget *>(QStringLiteral("picIcon")); icon && pick(2) == 0)
            QTest::mouseMove(icon, QPoint(icon->width() / 2, icon->height() / 2));
        static const Qt::Key keys[] = {Qt::Key_Q, Qt::Key_Z, Qt::Key_V, Qt::Key_X};
        const int n = pick(5);
        for (int k = 0; k < n && QApplication::activeModalWidget() == modal; ++k) {
            const Qt::Key key = keys[pick(4)];
            if (modal->objectName() != QLatin1String("frmMarquee") && pick(3) == 0 && key != Qt::Key_X) {
                // Q, Z, V in a row may open the credits over the About box.
                QTimer::singleShot(0, [this, depth] { handleModal(depth + 1); });
            }
            QTest::keyClick(modal, key);
        }
        if (QApplication::activeModalWidget() == modal) {
            QTest::qWait(pick(3) * 10);
            modal->close();
        }
    }

    void step()
    {
        switch (pick(10)) {
        case 0: {  // switch tab with the mouse or its access key
            QTabBar *bar = m_window.tabs()->tabBar();
            const int index = pick(bar->count());
            if (pick(2)) {
                note(QStringLiteral("click tab %1").arg(index));
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
            } else {
                static const Qt::Key keys[] = {Qt::Key_C, Qt::Key_M, Qt::Key_N, Qt::Key_O, Qt::Key_K, Qt::Key_F};
                note(QStringLiteral("alt key for tab %1").arg(index));
                QTest::keyClick(&m_window, keys[index], Qt::AltModifier);
            }
            break;
        }
        case 1:
        case 2: {  // click or double-click a list row
            const auto lists = visible<QListWidget>();
            if (lists.isEmpty())
                break;
            QListWidget *list = lists[pick(int(lists.size()))];
            if (list->count() == 0)
                break;
            const int row = pick(list->count());
            list->scrollToItem(list->item(row));
            const QPoint at = list->visualItemRect(list->item(row)).center();
            armModalHandler();
            if (pick(4) == 0) {
                note(QStringLiteral("double-click %1 row %2").arg(list->objectName()).arg(row));
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            } else {
                note(QStringLiteral("click %1 row %2").arg(list->objectName()).arg(row));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            }
            break;
        }
        case 3:
        case 4: {  // click or double-click a grid cell, or below the last row
            const auto grids = visible<ui::FlexGrid>();
            if (grids.isEmpty())
                break;
            ui::FlexGrid *grid = grids[pick(int(grids.size()))];
            QPoint at(5, grid->viewport()->height() - 3);
            const int rows = grid->model()->rowCount();
            QString where = QStringLiteral("below the rows");
            if (rows > 0 && pick(8) != 0) {
                const QModelIndex index = grid->model()->index(pick(rows), pick(grid->model()->columnCount()));
                grid->scrollTo(index);
                at = grid->visualRect(index).center();
                where = QStringLiteral("row %1 col %2").arg(index.row()).arg(index.column());
            }
            armModalHandler();
            if (pick(4) == 0) {
                note(QStringLiteral("double-click %1 %2").arg(grid->objectName(), where));
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
            } else {
                note(QStringLiteral("click %1 %2").arg(grid->objectName(), where));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            }
            break;
        }
        case 5:
        case 6: {  // click a button of the tab in front
            QList<QAbstractButton *> buttons;
            for (QAbstractButton *b : visible<QAbstractButton>()) {
                if (!qobject_cast<QTabBar *>(b->parentWidget()))
                    buttons.append(b);
            }
            if (buttons.isEmpty())
                break;
            QAbstractButton *b = buttons[pick(int(buttons.size()))];
            note(QStringLiteral("click button %1").arg(b->objectName()));
            armModalHandler();
            QTest::mouseClick(b, Qt::LeftButton);
            break;
        }
        case 7: {  // keys to whatever has the focus, or to a list or grid
            static const Qt::Key keys[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                           Qt::Key_Home, Qt::Key_End,  Qt::Key_Return, Qt::Key_Space,
                                           Qt::Key_Tab,  Qt::Key_A,    Qt::Key_S,      Qt::Key_Left};
            QWidget *target = QApplication::focusWidget();
            const auto views = visible<QAbstractItemView>();
            if ((!target || pick(2)) && !views.isEmpty())
                target = views[pick(int(views.size()))];
            if (!target)
                break;
            const Qt::Key key = keys[pick(12)];
            note(QStringLiteral("key %1 to %2").arg(int(key)).arg(target->objectName()));
            target->setFocus();
            armModalHandler();
            QTest::keyClick(target, key);
            break;
        }
        case 8: {  // an access key anywhere (remove, clear, booklet pages, ...)
            static const Qt::Key keys[] = {Qt::Key_E, Qt::Key_L, Qt::Key_Less, Qt::Key_Greater, Qt::Key_U};
            const Qt::Key key = keys[pick(5)];
            note(QStringLiteral("alt+%1").arg(int(key)));
            QTest::keyClick(&m_window, key, Qt::AltModifier);
            QTest::qWait(120);  // buttons "click" after their press animation
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            break;
        }
        case 9: {  // a menu command: the reference entries and About (never Exit or the help files)
            QList<QAction *> actions;
            for (QAction *a : m_window.menuBar()->findChildren<QAction *>()) {
                const QString name = a->objectName();
                if (!a->menu() && !name.isEmpty() && name != QLatin1String("mnuExit")
                    && name != QLatin1String("mnuGlossary") && name != QLatin1String("mnuHelp"))
                    actions.append(a);
            }
            if (actions.isEmpty())
                break;
            QAction *a = actions[pick(int(actions.size()))];
            note(QStringLiteral("menu %1").arg(a->objectName()));
            armModalHandler();
            a->trigger();
            break;
        }
        }
    }

    QString checkInvariants()
    {
        // The trip total is the sum of the listed pairs: empty after clearing, "0" after the
        // last removal.
        if (auto *trip = m_window.findChild<ui::ListBox *>(QStringLiteral("lstSegments"))) {
            const QString total = m_window.findChild<QLabel *>(QStringLiteral("lblTTLMiles"))->text();
            double sum = 0;
            for (int i = 0; i < trip->count(); ++i)
                sum += testutil::itemMiles(trip->item(i)->text());
            if (trip->count() == 0 ? !(total.isEmpty() || total == QLatin1String("0"))
                                   : total != trip::formatTotal(sum))
                return QStringLiteral("trip total %1 but the pairs sum to %2").arg(total).arg(sum);
            // The list shows the trip's legs, each entry its own leg.
            const trip::Trip &legs = m_window.trip();
            if (trip->count() != int(legs.legs().size()) || total != legs.totalText())
                return QStringLiteral("the trip holds %1 legs, total \"%2\"; the list shows %3, total \"%4\"")
                    .arg(legs.legs().size())
                    .arg(legs.totalText(), QString::number(trip->count()), total);
            for (int i = 0; i < trip->count(); ++i) {
                const trip::TripLeg *leg = legs.leg(trip->entryKey(i));
                if (!leg || trip->item(i)->text() != trip::tripItem(*leg))
                    return QStringLiteral("trip list entry %1 \"%2\" is not its leg").arg(i).arg(trip->item(i)->text());
            }
            const bool removable = m_window.findChild<QAbstractButton *>(QStringLiteral("cmdRemove"))->isEnabled();
            if (removable != (trip->listIndex() >= 0))
                return QStringLiteral("cmdRemove enabled=%1 with highlighted item %2")
                    .arg(removable)
                    .arg(trip->listIndex());
        }
        // Booklet page and its buttons.
        auto *back = m_window.findChild<QAbstractButton *>(QStringLiteral("cmdBack"));
        auto *forward = m_window.findChild<QAbstractButton *>(QStringLiteral("cmdFWD"));
        if (back && forward) {
            const int p = m_window.bookletTab()->BookletPage();
            if (p < 0 || p > 11)
                return QStringLiteral("booklet page %1").arg(p);
            if (back->isEnabled() != (p > 0) || forward->isEnabled() != (p < 11))
                return QStringLiteral("booklet page %1 with back=%2 forward=%3")
                    .arg(p)
                    .arg(back->isEnabled())
                    .arg(forward->isEnabled());
        }
        // Every grid holds exactly its table's rows.
        auto rowsOf = [this](const char *name) {
            auto *g = m_window.findChild<ui::FlexGrid *>(QString::fromLatin1(name));
            return g ? g->rows() : -1;
        };
        if (int r = rowsOf("MSFlxGridAlternate"); r >= 0 && r != 1 + int(data::alternatesTable().size()))
            return QStringLiteral("alternates grid has %1 rows").arg(r);
        if (int r = rowsOf("MSFlxGridDecode"); r >= 0 && r != int(data::decoderTable().size()))
            return QStringLiteral("decoder grid has %1 rows").arg(r);
        if (auto *states = m_window.findChild<ui::ListBox *>(QStringLiteral("lstMaps"))) {
            const int s = states->listIndex();
            const int expected = s < 0 ? 2 : 1 + int(data::finderTable(s).size());
            if (int r = rowsOf("MSFlxGridAF"); r >= 0 && r != expected)
                return QStringLiteral("finder grid has %1 rows for state %2").arg(r).arg(s);
        }
        if (auto *cities = m_window.findChild<ui::ListBox *>(QStringLiteral("lstCities"))) {
            const int d = cities->listIndex();
            const int expected = d < 0 ? 1 : int(data::mileageEntry(d).size());
            if (int r = rowsOf("MSFlxCityMile"); r != expected)
                return QStringLiteral("destination grid has %1 rows for city %2").arg(r).arg(d);
        }
        // At most one ticket marker is highlighted.
        int yellow = 0;
        for (char letter = 'A'; letter <= 'N'; ++letter) {
            if (auto *marker = m_window.findChild<QLabel *>(QStringLiteral("lblTkt%1").arg(QLatin1Char(letter)))) {
                if (marker->palette().color(QPalette::Window) == QColor(255, 255, 0) && marker->autoFillBackground())
                    ++yellow;
            }
        }
        if (yellow > 1)
            return QStringLiteral("%1 ticket markers highlighted").arg(yellow);
        return {};
    }

    ui::frmMain &m_window;
    std::mt19937_64 m_rng;
    std::deque<QString> m_log;
};

void printUsage(std::FILE *to)
{
    std::fprintf(to, "Usage: monkey [--events N] [--seed S]\n"
                     "Random user events over every tab of the main window, with its invariants\n"
                     "checked after each one.\n"
                     "  --events N  number of events (default 2000)\n"
                     "  --seed S    seed of the event sequence (default: random); a failed run\n"
                     "              prints the seed to replay it with\n"
                     "  --help      show this text\n");
}

// Reads a whole non-negative decimal number, nothing else.
bool parseCount(const char *text, unsigned long long &value)
{
    bool ok = false;
    value = QByteArray(text).toULongLong(&ok, 10);
    return ok && text[0] >= '0' && text[0] <= '9';
}

}  // namespace

int main(int argc, char *argv[])
{
    long events = 2000;
    quint64 seed = 0;
    bool seedGiven = false;
    // Our options are read here and never reach Qt, which would take some for its own.
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView arg(argv[i]);
        if (arg == "--help" || arg == "-h") {
            printUsage(stdout);
            return 0;
        }
        unsigned long long value = 0;
        const bool known = arg == "--events" || arg == "--seed";
        if (!known || i + 1 >= argc || !parseCount(argv[i + 1], value)
            || (arg == "--events" && (value == 0 || value > 1000000000ULL))) {
            if (!known)
                std::fprintf(stderr, "monkey: unknown option %s\n", argv[i]);
            else
                std::fprintf(stderr, "monkey: %s needs a whole number\n", argv[i]);
            printUsage(stderr);
            return 2;
        }
        if (arg == "--events") {
            events = long(value);
        } else {
            seed = value;
            seedGiven = true;
        }
        ++i;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ui::setUpApplication();
    if (!seedGiven)
        seed = QRandomGenerator::global()->generate64();
    std::printf("monkey: seed %llu, %ld events\n", static_cast<unsigned long long>(seed), events);
    std::fflush(stdout);

    ui::frmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    window.activateWindow();
    Monkey monkey(window, seed);
    if (!monkey.run(events)) {
        std::printf("monkey: FAILED, replay with --seed %llu --events %ld\n", static_cast<unsigned long long>(seed),
                    events);
        return 1;
    }
    std::printf("monkey: %ld events, all invariants held\n", events);
    return 0;
}
