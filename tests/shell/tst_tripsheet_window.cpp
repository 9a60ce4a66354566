// The trip sheet in the Route window, driven from the keyboard as a user would: the legs in
// the order travelled whichever view added them, removing and clearing in the trip list,
// the units for the whole window, Save (PDF or CSV) and Print through their dialogs, the
// CSV read back by Python's csv module, and saves that fail for real (a full disk, a folder
// that cannot be written, writes that fail past a byte) keeping the file already there.
#include "core/units.h"
#include "savefaults.h"
#include "shell/frmmain.h"
#include "shell/routewindow.h"
#include "testutil.h"
#include "trip/tripsheet.h"
#include "widgets/flexgrid.h"
#include "widgets/listbox.h"
#include "widgets/livelabel.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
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

// Entered before any thread starts: the file systems the test mounts vanish with it.
const QString kPrivateMounts = corvanta::testutil::enterPrivateMounts();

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
    void unitsApplyToAllOfRoute();
    void saveThroughTheDialog_data();
    void saveThroughTheDialog();
    void failedSaveKeepsTheFile_data();
    void failedSaveKeepsTheFile();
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
    RouteWindow *routeInKilometres(const QString &stops);
    QString message(RouteWindow *route) const;
    static bool saveAs(const QString &path, QStringList *filters = nullptr);
    static QString pdfText(const QString &path);
    static QJsonObject csvRead(const QString &path);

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

QString TestTripSheetWindow::message(RouteWindow *route) const
{
    return route->findChild<LiveLabel *>(QStringLiteral("lblSheetMessage"))->text();
}

// Route with the stops added to the trip, the units turned to kilometres with the keyboard.
RouteWindow *TestTripSheetWindow::routeInKilometres(const QString &stops)
{
    RouteWindow *route = pressCtrlR();
    if (!route)
        return nullptr;
    addRoute(route, stops);
    route->activateWindow();
    if (!QTest::qWaitForWindowActive(route))
        return nullptr;
    QTest::keyClick(route, Qt::Key_U, Qt::AltModifier);
    QTest::keyClick(route->units(), Qt::Key_Down);
    return route->unit() == corvanta::DistanceUnit::Kilometres ? route : nullptr;
}

// Ctrl+S in the window that has the keyboard; in the file dialog the path typed over the name
// offered and Enter, and "Yes" where the dialog asks whether to replace a file. Returns
// whether the dialog came up; `filters` gets the kinds of file it offered.
bool TestTripSheetWindow::saveAs(const QString &path, QStringList *filters)
{
    return corvanta::testutil::withModal(
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); },
        [&](QWidget *box) {
            const auto closeAnyway = closeLeftOpen(box);
            auto *dialog = qobject_cast<QFileDialog *>(box);
            QVERIFY(dialog);
            if (filters)
                *filters = dialog->nameFilters();
            // The keyboard is in the file name; type over it and press Enter.
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, 5000));
            QCOMPARE(edit->text(), QStringLiteral("trip-sheet.pdf"));
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, path);
            QTimer replace;
            replace.setInterval(10);
            connect(&replace, &QTimer::timeout, [&] {
                auto *ask = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (ask && ask->button(QMessageBox::Yes)) {
                    replace.stop();
                    QTest::mouseClick(ask->button(QMessageBox::Yes), Qt::LeftButton);
                }
            });
            replace.start();
            QTest::keyClick(edit, Qt::Key_Return);
        });
}

// The CSV file as Python's csv module reads it with no options: its header, each row's field
// count, and the rows as records.
QJsonObject TestTripSheetWindow::csvRead(const QString &path)
{
    static const char script[] = R"(import csv, json, sys
with open(sys.argv[1], newline="", encoding="utf-8") as f:
    rows = list(csv.reader(f))
with open(sys.argv[1], newline="", encoding="utf-8") as f:
    records = list(csv.DictReader(f))
print(json.dumps({"header": rows[0], "widths": sorted({len(r) for r in rows}), "records": records}))
)";
    QProcess python;
    python.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
                 {QStringLiteral("-c"), QString::fromLatin1(script), path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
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
        << QByteArray("leg,1,PHX,Phoenix AZ,America/Phoenix,\"MST, UTC-7\",YUM,Yuma AZ,America/Phoenix,");
    QTest::newRow("world airport") << "LHR-JFK"
                                   << "LHR London, United Kingdom"
                                   << "JFK New York NY"
                                   << "LHR  -  New York NY  =  "
                                   << QByteArray("leg,1,LHR,\"London, United Kingdom\",Europe/London,");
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

void TestTripSheetWindow::unitsApplyToAllOfRoute()
{
    RouteWindow *route = pressCtrlR();
    QVERIFY(route);
    // The units stand above everything they apply to.
    QVERIFY(route->units()->geometry().bottom() < route->field()->geometry().top());
    addRoute(route, QStringLiteral("PIT-ORD-DEN"));
    route->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(route));
    auto *total = route->findChild<LiveLabel *>(QStringLiteral("lblRouteTotal"));
    const auto legs = [route] {
        QStringList items;
        for (int i = 0; i < route->legs()->count(); ++i)
            items << route->legs()->item(i)->text();
        return items;
    };
    // Alt+U reaches the units; the arrow keys choose.
    QTest::keyClick(route, Qt::Key_U, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), route->units());
    QTest::keyClick(route->units(), Qt::Key_Down);
    QCOMPARE(route->unit(), corvanta::DistanceUnit::Kilometres);
    // A screen reader hears the box by what it is, with the unit chosen.
    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(route->units());
    QVERIFY(heard && heard->textInterface());
    QCOMPARE(heard->text(QAccessible::Name), QStringLiteral("Units"));
    QCOMPARE(heard->text(QAccessible::Value), QStringLiteral("Kilometres"));
    QCOMPARE(heard->textInterface()->text(0, -1), QStringLiteral("Kilometres"));
    QCOMPARE(legs(), (QStringList{"Pittsburgh PA  -  Chicago IL  =  664 km", "Chicago IL  -  Denver CO  =  1430 km"}));
    QCOMPARE(total->text(), QStringLiteral("Total: 2094 kilometres"));
    QCOMPARE(sheetRows(route), (QStringList{"1 | PIT Pittsburgh PA | ORD Chicago IL | 664 km | 1 hour earlier",
                                            "2 | ORD Chicago IL | DEN Denver CO | 1430 km | 1 hour earlier"}));
    QCOMPARE(sheetTotal(route), QStringLiteral("Total: 2094 kilometres"));
    QTest::keyClick(route->units(), Qt::Key_Down);
    QCOMPARE(legs(), (QStringList{"Pittsburgh PA  -  Chicago IL  =  358 nm", "Chicago IL  -  Denver CO  =  772 nm"}));
    QCOMPARE(total->text(), QStringLiteral("Total: 1130 nautical miles"));
    QCOMPARE(sheetRows(route), (QStringList{"1 | PIT Pittsburgh PA | ORD Chicago IL | 358 nm | 1 hour earlier",
                                            "2 | ORD Chicago IL | DEN Denver CO | 772 nm | 1 hour earlier"}));
    QCOMPARE(route->findChild<LiveLabel *>(QStringLiteral("lblSheetTotal"))->number(), QVariant(358.0 + 772.0));
    // A route typed now is shown in the unit chosen.
    QTest::keyClick(route->field(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(route->field(), QStringLiteral("ANC-JNU"));
    QCOMPARE(legs(), QStringList{"Anchorage AK  -  Juneau AK  =  496 nm"});
    QCOMPARE(total->text(), QStringLiteral("Total: 496 nautical miles"));
    // Back in statute miles the route reads as it always has, as the trip list's entries.
    route->units()->setFocus();
    QTest::keyClick(route->units(), Qt::Key_Up);
    QTest::keyClick(route->units(), Qt::Key_Up);
    QCOMPARE(legs(), QStringList{"Anchorage AK  -  Juneau AK  =  571"});
    QCOMPARE(total->text(), QStringLiteral("Total: 571 miles"));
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

    QVERIFY(routeInKilometres(QStringLiteral("ANC-JNU")));
    QStringList filters;
    QVERIFY(saveAs(path, &filters));
    QCOMPARE(filters, (QStringList{"PDF document (*.pdf)", "CSV table (*.csv)"}));
    QVERIFY(QFile::exists(path));
    RouteWindow *route = m_window->findChild<RouteWindow *>(QStringLiteral("frmRoute"));
    QCOMPARE(message(route), QStringLiteral("Saved %1.").arg(path));
    if (name.endsWith(QLatin1String(".csv"))) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), corvanta::trip::tripSheetCsv(route->tripSheet()));
        // A plain table to a reader given no options: the header, a row a leg, the total's
        // row, every row as wide as the header; the legs sum to the total.
        const QJsonObject read = csvRead(path);
        QVERIFY2(!read.isEmpty(), "python3 could not read the CSV file");
        QCOMPARE(read.value(u"header").toVariant().toStringList(),
                 (QStringList{"Kind", "Leg", "From", "From city", "From time zone", "From local time", "To", "To city",
                              "To time zone", "To local time", "Distance", "Unit", "Change of clock",
                              "Airline service checked"}));
        QCOMPARE(read.value(u"widths").toArray(), QJsonArray{14});
        const QJsonArray records = read.value(u"records").toArray();
        QCOMPARE(records.size(), 2);
        const QJsonObject leg = records[0].toObject();
        const QJsonObject total = records[1].toObject();
        QCOMPARE(leg.value(u"Kind").toString(), QStringLiteral("leg"));
        QCOMPARE(leg.value(u"From").toString() + u' ' + leg.value(u"To").toString(), QStringLiteral("ANC JNU"));
        QCOMPARE(leg.value(u"Distance").toString(), QStringLiteral("919"));
        QCOMPARE(total.value(u"Kind").toString(), QStringLiteral("total"));
        QCOMPARE(total.value(u"Distance").toString(), QStringLiteral("919"));
        for (const QJsonObject &row : {leg, total}) {
            QCOMPARE(row.value(u"Unit").toString(), QStringLiteral("kilometres"));
            QCOMPARE(row.value(u"Airline service checked").toString(), QStringLiteral("2026-12-15"));
        }
        return;
    }
    const QString text = pdfText(path);
    for (const QString &part :
         {QStringLiteral("Trip sheet"), QStringLiteral("ANC Anchorage AK"), QStringLiteral("JNU Juneau AK"),
          QStringLiteral("Anchorage)"), QStringLiteral("Juneau)"), QStringLiteral("Total: 919 kilometres")})
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in: ") + text));
}

void TestTripSheetWindow::failedSaveKeepsTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");

    for (const char *name : {"legs.csv", "legs.pdf"}) {
        const QByteArray kind = QByteArray(name).mid(5).toUpper();
        QTest::newRow(kind + ", full disk") << name << "full disk"
                                            << "The disk is full.";
        QTest::newRow(kind + ", folder read-only, the file writable") << name << "read-only folder"
                                                                      << "You cannot write in this folder.";
        QTest::newRow(kind + ", writes fail past byte 100") << name << "writes fail past 100"
                                                            << "The file is larger than this system allows.";
    }
}

void TestTripSheetWindow::failedSaveKeepsTheFile()
{
    QFETCH(QString, name);
    QFETCH(QString, fault);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    std::unique_ptr<corvanta::testutil::SmallDisk> disk;
    if (fault == u"full disk") {
        disk = std::make_unique<corvanta::testutil::SmallDisk>(kPrivateMounts, folder.path(), 16);
        if (!disk->mounted())
            QSKIP(qPrintable(disk->why()));
    }
    // The file saved before, which must come through whole.
    const QString path = folder.filePath(name);
    const QByteArray old = QByteArray("The trip sheet saved last week.\n").repeated(40);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    if (disk)
        QVERIFY(disk->fillUp(QStringLiteral("filler")));
    const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);

    QVERIFY(routeInKilometres(QStringLiteral("ANC-JNU")));
    bool asked = false;
    if (fault == u"writes fail past 100") {
        const corvanta::testutil::WritesFailPast limit(100);
        QVERIFY(limit.set());
        asked = saveAs(path);
    } else if (fault == u"read-only folder") {
        const corvanta::testutil::ReadOnlyFolder readOnly(folder.path());
        const corvanta::testutil::NoPermissionOverride asAnyone;
        QVERIFY(readOnly.set());
        if (!asAnyone.holds())
            QSKIP("root's right to write anywhere could not be set aside");
        asked = saveAs(path);
    } else {
        asked = saveAs(path);
    }
    QVERIFY(asked);

    RouteWindow *route = m_window->findChild<RouteWindow *>(QStringLiteral("frmRoute"));
    QCOMPARE(message(route),
             QStringLiteral("Could not save %1. %2 The file already there is unchanged.").arg(path, reason));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), before);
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
    QCOMPARE(message(route), QStringLiteral("The trip sheet was printed to the file %1.").arg(path));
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
