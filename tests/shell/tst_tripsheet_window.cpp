// The trip sheet in the Route window, driven from the keyboard as a user would: the legs in
// the order travelled whichever view added them, removing and clearing in the trip list,
// the units, and Save (PDF or CSV) and Print through their dialogs.
#include "core/units.h"
#include "trip/tripsheet.h"
#include "shell/frmmain.h"
#include "shell/routewindow.h"
#include "testutil.h"
#include "widgets/flexgrid.h"
#include "widgets/listbox.h"
#include "widgets/livelabel.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using corvanta::ui::FlexGrid;
using corvanta::ui::frmMain;
using corvanta::ui::ListBox;
using corvanta::ui::LiveLabel;
using corvanta::ui::RouteWindow;

namespace {

// A dialog a failed check leaves open is closed, so that the test goes on.
auto closeLeftOpen(QWidget *box)
{
    return qScopeGuard([box] {
        if (box->isVisible())
            QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
    });
}

}  // namespace

class TestTripSheetWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sheetShowsBothViewsLegsInOrderTravelled();
    void airportEndsSayWhereTheyAre_data();
    void airportEndsSayWhereTheyAre();
    void unitsChangeTheSheetOnly();
    void saveThroughTheDialog_data();
    void saveThroughTheDialog();
    void printThroughTheDialog();
    void emptyTripPrintsNothing();

private:
    template<typename T>
    T *child(const char *name) const
    {
        return m_window->findChild<T *>(QString::fromLatin1(name));
    }
    RouteWindow *pressCtrlR();
    void addRoute(RouteWindow *route, const QString &stops);
    QStringList sheetRows(RouteWindow *route) const;
    QString sheetTotal(RouteWindow *route) const;
    static QString pdfText(const QString &path);

    std::unique_ptr<frmMain> m_window;
};

void TestTripSheetWindow::init()
{
    m_window = std::make_unique<frmMain>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestTripSheetWindow::cleanup() { m_window.reset(); }

RouteWindow *TestTripSheetWindow::pressCtrlR()
{
    QWidget *active = QApplication::activeWindow() ? QApplication::activeWindow() : m_window.get();
    QTest::keyClick(active, Qt::Key_R, Qt::ControlModifier);
    auto *route = m_window->findChild<RouteWindow *>(QStringLiteral("frmRoute"));
    if (!route || !QTest::qWaitFor([&] { return QApplication::focusWidget() == route->field(); }, 5000))
        return nullptr;
    return route;
}

void TestTripSheetWindow::addRoute(RouteWindow *route, const QString &stops)
{
    QTest::keyClick(route->field(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(route->field(), stops);
    QTest::keyClick(route->field(), Qt::Key_Return);
}

// Each row of the sheet as its cells joined by " | ".
QStringList TestTripSheetWindow::sheetRows(RouteWindow *route) const
{
    FlexGrid *grid = route->sheet();
    QStringList rows;
    for (int r = 1; r < grid->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->cols(); ++c)
            cells << grid->textMatrix(r, c);
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

QString TestTripSheetWindow::sheetTotal(RouteWindow *route) const
{
    return route->findChild<LiveLabel *>(QStringLiteral("lblSheetTotal"))->text();
}

QString TestTripSheetWindow::pdfText(const QString &path)
{
    QProcess reader;
    reader.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {path, QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
}

void TestTripSheetWindow::sheetShowsBothViewsLegsInOrderTravelled()
{
    // A pair added on the Mileage tab: Aberdeen SD to Minneapolis MN, 257 miles.
    m_window->tabs()->setCurrentWidget(m_window->tabs()->widget(1));
    corvanta::testutil::clickListRow(child<ListBox>("lstCities"), 0);
    corvanta::testutil::clickCell(child<FlexGrid>("MSFlxCityMile"), 0, 0);

    RouteWindow *route = pressCtrlR();
    QVERIFY(route);
    QCOMPARE(sheetRows(route), QStringList{"1 | ABR Aberdeen SD | MSP Minneapolis MN | 257 mi | same time"});
    addRoute(route, QStringLiteral("PIT-ORD-DEN"));
    const QStringList travelled{"1 | ABR Aberdeen SD | MSP Minneapolis MN | 257 mi | same time",
                                "2 | PIT Pittsburgh PA | ORD Chicago IL | 412 mi | 1 hour earlier",
                                "3 | ORD Chicago IL | DEN Denver CO | 888 mi | 1 hour earlier"};
    QCOMPARE(sheetRows(route), travelled);
    QCOMPARE(sheetTotal(route), QStringLiteral("Total: 1557 statute miles"));
    // The trip list keeps its own order and total.
    auto *segments = child<ListBox>("lstSegments");
    QCOMPARE(segments->item(0)->text(), QStringLiteral("Aberdeen SD  -  Minneapolis MN  =  257"));
    QCOMPARE(segments->item(1)->text(), QStringLiteral("Chicago IL  -  Denver CO  =  888"));
    QCOMPARE(child<QLabel>("lblTTLMiles")->text(), QStringLiteral("1557"));

    // Removing in the list takes the leg off the sheet, which numbers what is left anew.
    corvanta::testutil::clickListRow(segments, 1);
    QTest::mouseClick(child<QPushButton>("cmdRemove"), Qt::LeftButton);
    QCOMPARE(sheetRows(route),
             (QStringList{travelled[0], "2 | PIT Pittsburgh PA | ORD Chicago IL | 412 mi | 1 hour earlier"}));
    QCOMPARE(sheetTotal(route), QStringLiteral("Total: 669 statute miles"));

    QTest::mouseClick(child<QPushButton>("cmdClearMileage"), Qt::LeftButton);
    QCOMPARE(sheetRows(route), QStringList{});
    QVERIFY(sheetTotal(route).startsWith(QStringLiteral("The trip is empty")));
    QVERIFY(!route->findChild<QPushButton *>(QStringLiteral("cmdPrintSheet"))->isEnabled());
    QVERIFY(!route->findChild<QPushButton *>(QStringLiteral("cmdSaveSheet"))->isEnabled());
}

void TestTripSheetWindow::airportEndsSayWhereTheyAre_data()
{
    QTest::addColumn<QString>("stops");
    QTest::addColumn<QString>("from");  // the sheet's ends
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("listed");  // the trip list's entry, without its miles
    QTest::addColumn<QByteArray>("csv");  // the leg's ends in the CSV file

    QTest::newRow("US airport without a departure city")
        << "PHX-YUM"
        << "PHX Phoenix AZ"
        << "YUM Yuma AZ"
        << "Phoenix AZ  -  YUM  =  "
        << QByteArray("1,PHX,Phoenix AZ,America/Phoenix,\"MST, UTC-7\",YUM,Yuma AZ,America/Phoenix,");
    QTest::newRow("world airport") << "LHR-JFK"
                                   << "LHR London, United Kingdom"
                                   << "JFK New York NY"
                                   << "LHR  -  New York NY  =  "
                                   << QByteArray("1,LHR,\"London, United Kingdom\",Europe/London,");
}

void TestTripSheetWindow::airportEndsSayWhereTheyAre()
{
    QFETCH(QString, stops);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, listed);
    QFETCH(QByteArray, csv);
    RouteWindow *route = pressCtrlR();
    QVERIFY(route);
    addRoute(route, stops);
    FlexGrid *sheet = route->sheet();
    QCOMPARE(sheet->rows(), 2);
    QCOMPARE(sheet->textMatrix(1, 1), from);
    QCOMPARE(sheet->textMatrix(1, 2), to);
    QVERIFY(route->tripSheet().unknownEnds.isEmpty());
    // The Mileage tab's trip list keeps the label the Route window gave the stop.
    auto *segments = child<ListBox>("lstSegments");
    QCOMPARE(segments->count(), 1);
    QVERIFY2(segments->item(0)->text().startsWith(listed), qPrintable(segments->item(0)->text()));
    const QByteArray bytes = corvanta::trip::tripSheetCsv(route->tripSheet());
    QVERIFY2(bytes.contains("\r\n" + csv), bytes.constData());
}

void TestTripSheetWindow::unitsChangeTheSheetOnly()
{
    RouteWindow *route = pressCtrlR();
    QVERIFY(route);
    addRoute(route, QStringLiteral("PIT-ORD-DEN"));
    route->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(route));
    // Alt+U reaches the units; the arrow keys choose.
    QTest::keyClick(route, Qt::Key_U, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), route->units());
    QTest::keyClick(route->units(), Qt::Key_Down);
    QCOMPARE(route->unit(), corvanta::DistanceUnit::Kilometres);
    QCOMPARE(sheetRows(route), (QStringList{"1 | PIT Pittsburgh PA | ORD Chicago IL | 664 km | 1 hour earlier",
                                            "2 | ORD Chicago IL | DEN Denver CO | 1430 km | 1 hour earlier"}));
    QCOMPARE(sheetTotal(route), QStringLiteral("Total: 2094 kilometres"));
    QTest::keyClick(route->units(), Qt::Key_Down);
    QCOMPARE(sheetRows(route), (QStringList{"1 | PIT Pittsburgh PA | ORD Chicago IL | 358 nm | 1 hour earlier",
                                            "2 | ORD Chicago IL | DEN Denver CO | 772 nm | 1 hour earlier"}));
    QCOMPARE(route->findChild<LiveLabel *>(QStringLiteral("lblSheetTotal"))->number(), QVariant(358.0 + 772.0));
    // The Mileage tab stays in statute miles.
    QCOMPARE(child<QLabel>("lblTTLMiles")->text(), QStringLiteral("1300"));
    QCOMPARE(child<ListBox>("lstSegments")->item(1)->text(), QStringLiteral("Pittsburgh PA  -  Chicago IL  =  412"));
}

void TestTripSheetWindow::saveThroughTheDialog_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("CSV") << "legs.csv";
    QTest::newRow("PDF") << "legs.pdf";
}

void TestTripSheetWindow::saveThroughTheDialog()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);

    RouteWindow *route = pressCtrlR();
    QVERIFY(route);
    addRoute(route, QStringLiteral("ANC-JNU"));
    route->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(route));
    QTest::keyClick(route, Qt::Key_U, Qt::AltModifier);
    QTest::keyClick(route->units(), Qt::Key_Down);  // kilometres

    QStringList filters;
    const bool modal = corvanta::testutil::withModal(
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); },
        [&](QWidget *box) {
            const auto closeAnyway = closeLeftOpen(box);
            auto *dialog = qobject_cast<QFileDialog *>(box);
            QVERIFY(dialog);
            filters = dialog->nameFilters();
            // The keyboard is in the file name; type over it and press Enter.
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, 5000));
            QCOMPARE(edit->text(), QStringLiteral("trip-sheet.pdf"));
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, path);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    QVERIFY(modal);
    QCOMPARE(filters, (QStringList{"PDF document (*.pdf)", "CSV table (*.csv)"}));
    QVERIFY(QFile::exists(path));
    QCOMPARE(route->findChild<LiveLabel *>(QStringLiteral("lblSheetMessage"))->text(),
             QStringLiteral("Saved %1.").arg(path));
    if (name.endsWith(QLatin1String(".csv"))) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), corvanta::trip::tripSheetCsv(route->tripSheet()));
        return;
    }
    const QString text = pdfText(path);
    for (const QString &part :
         {QStringLiteral("Trip sheet"), QStringLiteral("ANC Anchorage AK"), QStringLiteral("JNU Juneau AK"),
          QStringLiteral("Anchorage)"), QStringLiteral("Juneau)"), QStringLiteral("Total: 919 kilometres")})
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in: ") + text));
}

void TestTripSheetWindow::printThroughTheDialog()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("printed.pdf"));

    RouteWindow *route = pressCtrlR();
    QVERIFY(route);
    addRoute(route, QStringLiteral("PIT-ORD"));
    route->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(route));
    const bool modal = corvanta::testutil::withModal([&] { QTest::keyClick(route, Qt::Key_P, Qt::ControlModifier); },
                                                     [&](QWidget *box) {
                                                         const auto closeAnyway = closeLeftOpen(box);
                                                         auto *dialog = qobject_cast<QPrintDialog *>(box);
                                                         QVERIFY(dialog);
                                                         // Printed to a file: the dialog's own file name field, as a
                                                         // user would fill it.
                                                         auto *file =
                                                             dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
                                                         QVERIFY(file);
                                                         file->setText(path);
                                                         dialog->accept();
                                                     });
    QVERIFY(modal);
    QVERIFY(QFile::exists(path));
    const QString text = pdfText(path);
    for (const QString &part :
         {QStringLiteral("PIT Pittsburgh PA"), QStringLiteral("ORD Chicago IL"), QStringLiteral("412"),
          QStringLiteral("Total: 412 statute miles"), QStringLiteral("Airline service checked 15 Dec 2026")})
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in: ") + text));
    QCOMPARE(route->findChild<LiveLabel *>(QStringLiteral("lblSheetMessage"))->text(),
             QStringLiteral("The trip sheet was sent to the printer."));
}

void TestTripSheetWindow::emptyTripPrintsNothing()
{
    RouteWindow *route = pressCtrlR();
    QVERIFY(route);
    const bool modal = corvanta::testutil::withModal(
        [&] {
            QTest::keyClick(route, Qt::Key_P, Qt::ControlModifier);
            QTest::keyClick(route, Qt::Key_S, Qt::ControlModifier);
        },
        [](QWidget *box) { box->close(); });
    QVERIFY(!modal);
    QCOMPARE(route->findChild<LiveLabel *>(QStringLiteral("lblSheetMessage"))->text(),
             QStringLiteral("The trip is empty: there is nothing to print or save."));
}

QTEST_MAIN(TestTripSheetWindow)
#include "tst_tripsheet_window.moc"
