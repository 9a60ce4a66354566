#include "mileage/mileagetab.h"
#include "trip/legs.h"
#include "trip/trip.h"
#include "shell/frmmain.h"
#include "widgets/appsetup.h"
#include "widgets/flexgrid.h"
#include "widgets/listbox.h"

#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <testutil.h>

using namespace corvanta;
using testutil::clickCell;
using testutil::clickListRow;

class TestMileage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ui::setUpApplication(); }
    void init();
    void cleanup() { m_window.reset(); }

    void startUpState();
    void chooseDeparture_data();
    void chooseDeparture();
    void sameCityTwiceGivesSameRows();
    void doubleClickChoosesLikeAClick();
    void arrowKeysRefillTheGrid();
    void gridClickBeforeDepartureShowsTheMessage();
    void clickWhereThereIsNoRowAddsNothing();
    void addingPairsSortsAndTotals();
    void duplicatePairsCountTwiceAndRemoveOnce();
    void removingTheLastPairLeavesZero();
    void clearEmptiesListAndTotalAndDisablesRemove();
    void pairsOfTwoDeparturesSortByWholeText();
    void enterAddsThePairLikeAClick();
    void listAndTotalFollowTheTrip();
    void copyingTheTripAndTheGrid();
    void screenReadersFollowTheTotal();
    void tripArithmetic_data();
    void tripArithmetic();

private:
    void chooseCity(const QString &label);
    void addRow(int row) { clickCell(m_grid, row, 0); }
    QStringList tripItems() const;
    QString total() const { return m_total->text(); }

    std::unique_ptr<ui::frmMain> m_window;
    ui::ListBox *m_cities = nullptr;
    ui::FlexGrid *m_grid = nullptr;
    ui::ListBox *m_trip = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_clear = nullptr;
    QLabel *m_total = nullptr;
};

void TestMileage::init()
{
    m_window = std::make_unique<ui::frmMain>();
    QVERIFY(testutil::showWindow(m_window.get(), true));
    m_window->tabs()->setCurrentIndex(1);
    m_cities = m_window->findChild<ui::ListBox *>(QStringLiteral("lstCities"));
    m_grid = m_window->findChild<ui::FlexGrid *>(QStringLiteral("MSFlxCityMile"));
    m_trip = m_window->findChild<ui::ListBox *>(QStringLiteral("lstSegments"));
    m_remove = m_window->findChild<QPushButton *>(QStringLiteral("cmdRemove"));
    m_clear = m_window->findChild<QPushButton *>(QStringLiteral("cmdClearMileage"));
    m_total = m_window->findChild<QLabel *>(QStringLiteral("lblTTLMiles"));
    QVERIFY(m_cities && m_grid && m_trip && m_remove && m_clear && m_total);
}

void TestMileage::chooseCity(const QString &label)
{
    const auto found = m_cities->findItems(label, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(label));
    clickListRow(m_cities, m_cities->row(found.front()));
    QCOMPARE(m_cities->selectedText(), label);
}

QStringList TestMileage::tripItems() const
{
    QStringList items;
    for (int i = 0; i < m_trip->count(); ++i)
        items << m_trip->item(i)->text();
    return items;
}

void TestMileage::startUpState()
{
    auto fresh = std::make_unique<ui::frmMain>();
    QCOMPARE(fresh->windowTitle(), QStringLiteral("Corvanta - USA"));
    QCOMPARE(fresh->tabs()->currentIndex(), 0);
    QCOMPARE(fresh->tabs()->count(), 6);
    const QStringList captions{
        "&Corvanta USA",  "&Mileage", "Alter&nate Airports", "C&ontract of Carriage", "Airline Tic&ket Tutorial",
        "Airport &Finder"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(fresh->tabs()->tabText(i), captions[i]);
    fresh->mileageTab();  // its controls are made on first use
    auto *cities = fresh->findChild<ui::ListBox *>(QStringLiteral("lstCities"));
    QCOMPARE(cities->count(), 414);
    QCOMPARE(cities->listIndex(), -1);
    QCOMPARE(cities->item(0)->text(), QStringLiteral("Aberdeen SD"));
    QCOMPARE(cities->item(413)->text(), QStringLiteral("West Palm Beach FL"));
    auto *grid = fresh->findChild<ui::FlexGrid *>(QStringLiteral("MSFlxCityMile"));
    QCOMPARE(grid->rows(), 1);
    QCOMPARE(grid->cols(), 2);
    QCOMPARE(grid->textMatrix(0, 0), QString());
    QCOMPARE(fresh->findChild<ui::ListBox *>(QStringLiteral("lstSegments"))->count(), 0);
    QCOMPARE(fresh->findChild<QLabel *>(QStringLiteral("lblTTLMiles"))->text(), QString());
    QVERIFY(!fresh->findChild<QPushButton *>(QStringLiteral("cmdRemove"))->isEnabled());
    QCOMPARE(fresh->helpStrip()->text(), QString());
    QCOMPARE(fresh->mileageTab()->DepartureChosen(), 0);
    QCOMPARE(fresh->mileageTab()->MileCities().size(), 414);
    QVERIFY(fresh->findChild<QLabel *>(QStringLiteral("lblCopyright"))->text().contains(QChar(0xA9)));
}

void TestMileage::chooseDeparture_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("firstRows");  // "label|miles" of the first rows, in order
    QTest::newRow("Aberdeen SD") << "Aberdeen SD" << 2 << QStringList{"Minneapolis MN|257", "Pierre SD|118"};
    QTest::newRow("Abilene TX") << "Abilene TX" << 5
                                << QStringList{"Austin TX|187", "Corpus Christi TX|345", "Dallas TX|163",
                                               "Houston TX|323", "Tyler TX|250"};
    QTest::newRow("Atlanta GA") << "Atlanta GA" << 120
                                << QStringList{"Augusta Ga|144", "Austin Tx|811", "Baltimore Md|578", "Bangor Me|1136",
                                               "Baton Rouge La|448"};
    QTest::newRow("Aniak AK, held both ways") << "Aniak AK" << 1 << QStringList{"Anchorage Ak|318"};
    QTest::newRow("Birch Creek AK") << "Birch Creek AK" << 1 << QStringList{"Fairbanks Ak|116"};
}

void TestMileage::chooseDeparture()
{
    QFETCH(QString, city);
    QFETCH(int, rows);
    QFETCH(QStringList, firstRows);
    chooseCity(city);
    QCOMPARE(m_grid->rows(), rows);
    QCOMPARE(m_grid->fixedRows(), 0);
    for (int i = 0; i < firstRows.size(); ++i) {
        const QStringList cells = firstRows[i].split(QLatin1Char('|'));
        QCOMPARE(m_grid->textMatrix(i, 0), cells[0]);
        QCOMPARE(m_grid->textMatrix(i, 1), cells[1]);
    }
    QCOMPARE(m_grid->colWidth(0), 2505);  // 2500 twips in whole pixels
    QCOMPARE(m_window->mileageTab()->DepartureChosen(), 1);
    QVERIFY(!QApplication::overrideCursor());
}

void TestMileage::sameCityTwiceGivesSameRows()
{
    chooseCity(QStringLiteral("Aberdeen SD"));
    chooseCity(QStringLiteral("Aberdeen SD"));
    QCOMPARE(m_grid->rows(), 2);
    QCOMPARE(m_grid->textMatrix(1, 0), QStringLiteral("Pierre SD"));
}

void TestMileage::doubleClickChoosesLikeAClick()
{
    QListWidgetItem *abilene = m_cities->item(1);
    QTest::mouseDClick(m_cities->viewport(), Qt::LeftButton, {}, m_cities->visualItemRect(abilene).center());
    QCOMPARE(m_cities->selectedText(), QStringLiteral("Abilene TX"));
    QCOMPARE(m_grid->rows(), 5);
}

void TestMileage::arrowKeysRefillTheGrid()
{
    chooseCity(QStringLiteral("Aberdeen SD"));
    QTest::keyClick(m_cities, Qt::Key_Down);
    QCOMPARE(m_cities->selectedText(), QStringLiteral("Abilene TX"));
    QCOMPARE(m_grid->rows(), 5);
    QCOMPARE(m_grid->textMatrix(0, 0), QStringLiteral("Austin TX"));
    QTest::keyClick(m_cities, Qt::Key_Down);
    QCOMPARE(m_grid->rows(), 1);
    QCOMPARE(m_grid->textMatrix(0, 0), QStringLiteral("Anchorage AK"));
    QCOMPARE(m_grid->textMatrix(0, 1), QStringLiteral("1190"));
}

void TestMileage::gridClickBeforeDepartureShowsTheMessage()
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Warning;
    const bool shown = testutil::withModal([&] { addRow(0); },
                                           [&](QWidget *modal) {
                                               auto *box = qobject_cast<QMessageBox *>(modal);
                                               QVERIFY(box);
                                               title = box->windowTitle();
                                               text = box->text();
                                               icon = box->icon();
                                               QCOMPARE(box->buttons().size(), 1);
                                               QTest::keyClick(box, Qt::Key_Return);
                                           });
    QVERIFY(shown);
    QCOMPARE(text, QStringLiteral("Choose a departure city first"));
    QCOMPARE(title, QStringLiteral("Corvanta - USA"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(m_trip->count(), 0);
    QCOMPARE(total(), QString());
    QVERIFY(!m_remove->isEnabled());
}

void TestMileage::clickWhereThereIsNoRowAddsNothing()
{
    chooseCity(QStringLiteral("Aberdeen SD"));
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, QPoint(20, m_grid->viewport()->height() - 5));
    QCOMPARE(m_trip->count(), 0);
    QCOMPARE(total(), QString());
    // The last city of the list holds no row: its grid is empty and nothing can be added.
    chooseCity(QStringLiteral("West Palm Beach FL"));
    QCOMPARE(m_grid->rows(), 0);
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(m_trip->count(), 0);
}

void TestMileage::addingPairsSortsAndTotals()
{
    chooseCity(QStringLiteral("Aberdeen SD"));
    addRow(1);
    QCOMPARE(total(), QStringLiteral("118"));
    addRow(0);
    QCOMPARE(total(), QStringLiteral("375"));
    QCOMPARE(tripItems(), (QStringList{"Aberdeen SD  -  Minneapolis MN  =  257", "Aberdeen SD  -  Pierre SD  =  118"}));
    QVERIFY(!m_remove->isEnabled());
    clickListRow(m_trip, 1);
    QVERIFY(m_remove->isEnabled());
}

void TestMileage::duplicatePairsCountTwiceAndRemoveOnce()
{
    chooseCity(QStringLiteral("Aberdeen SD"));
    addRow(0);
    addRow(0);
    QCOMPARE(m_trip->count(), 2);
    QCOMPARE(total(), QStringLiteral("514"));
    clickListRow(m_trip, 0);
    QTest::mouseClick(m_remove, Qt::LeftButton);
    QCOMPARE(tripItems(), QStringList{"Aberdeen SD  -  Minneapolis MN  =  257"});
    QCOMPARE(total(), QStringLiteral("257"));
    QVERIFY(!m_remove->isEnabled());
    QCOMPARE(m_trip->listIndex(), -1);
    // The shortcut of a disabled button does nothing either.
    QTest::keyClick(m_window.get(), Qt::Key_E, Qt::AltModifier);
    QTest::qWait(200);
    QCOMPARE(m_trip->count(), 1);
}

void TestMileage::removingTheLastPairLeavesZero()
{
    chooseCity(QStringLiteral("Aberdeen SD"));
    addRow(1);
    clickListRow(m_trip, 0);
    QVERIFY(m_remove->isEnabled());
    // An access key "clicks" the button after its short press animation.
    QTest::keyClick(m_window.get(), Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(m_trip->count(), 0);
    QCOMPARE(total(), QStringLiteral("0"));
    addRow(1);
    QCOMPARE(total(), QStringLiteral("118"));
}

void TestMileage::clearEmptiesListAndTotalAndDisablesRemove()
{
    chooseCity(QStringLiteral("Aberdeen SD"));
    addRow(0);
    addRow(1);
    clickListRow(m_trip, 0);
    QVERIFY(m_remove->isEnabled());
    QTest::keyClick(m_window.get(), Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(m_trip->count(), 0);
    QCOMPARE(total(), QString());
    QVERIFY(!m_remove->isEnabled());
    addRow(1);
    QCOMPARE(total(), QStringLiteral("118"));
    QCOMPARE(m_window->mileageTab()->DepartureChosen(), 1);
}

void TestMileage::pairsOfTwoDeparturesSortByWholeText()
{
    chooseCity(QStringLiteral("Abilene TX"));
    addRow(4);
    chooseCity(QStringLiteral("Aberdeen SD"));
    addRow(1);
    chooseCity(QStringLiteral("Abilene TX"));
    addRow(0);
    QCOMPARE(tripItems(), (QStringList{"Aberdeen SD  -  Pierre SD  =  118", "Abilene TX  -  Austin TX  =  187",
                                       "Abilene TX  -  Tyler TX  =  250"}));
    QCOMPARE(total(), QStringLiteral("555"));
}

void TestMileage::enterAddsThePairLikeAClick()
{
    chooseCity(QStringLiteral("Aberdeen SD"));
    m_grid->setFocus();
    m_grid->setCurrentIndex(m_grid->model()->index(1, 0));
    QTest::keyClick(m_grid, Qt::Key_Return);
    QCOMPARE(tripItems(), QStringList{"Aberdeen SD  -  Pierre SD  =  118"});
}

// The trip list and total show the trip, whoever changes it: legs added before the tab was
// made, and legs removed or cleared elsewhere.
void TestMileage::listAndTotalFollowTheTrip()
{
    auto fresh = std::make_unique<ui::frmMain>();
    trip::Trip &trip = fresh->trip();
    trip.addLeg(*trip::mileagePair(u"Abilene TX", u"Tyler TX"));
    const int pierre = trip.addLeg(*trip::mileagePair(u"Aberdeen SD", u"Pierre SD"));
    trip.addLeg(*trip::mileagePair(u"Aberdeen SD", u"Pierre SD"));
    fresh->mileageTab();
    auto *list = fresh->findChild<ui::ListBox *>(QStringLiteral("lstSegments"));
    auto *total = fresh->findChild<QLabel *>(QStringLiteral("lblTTLMiles"));
    auto *remove = fresh->findChild<QPushButton *>(QStringLiteral("cmdRemove"));
    QVERIFY(testutil::showWindow(fresh.get()));
    fresh->tabs()->setCurrentIndex(1);
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    QCOMPARE(items, (QStringList{"Aberdeen SD  -  Pierre SD  =  118", "Aberdeen SD  -  Pierre SD  =  118",
                                 "Abilene TX  -  Tyler TX  =  250"}));
    QCOMPARE(total->text(), QStringLiteral("486"));
    QVERIFY(!remove->isEnabled());

    // The second of two equal entries highlighted and removed: the trip loses that leg.
    clickListRow(list, 1);
    QVERIFY(remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(trip.legs().size(), size_t(2));
    QVERIFY(trip.leg(pierre));
    QCOMPARE(total->text(), QStringLiteral("368"));

    // Removed elsewhere while highlighted: gone from the list, nothing left to remove.
    clickListRow(list, 0);
    QVERIFY(remove->isEnabled());
    trip.removeLeg(pierre);
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Abilene TX  -  Tyler TX  =  250"));
    QCOMPARE(total->text(), QStringLiteral("250"));
    QVERIFY(!remove->isEnabled());
    trip.clear();
    QCOMPARE(list->count(), 0);
    QCOMPARE(total->text(), QString());
}

void TestMileage::copyingTheTripAndTheGrid()
{
    chooseCity(QStringLiteral("Aberdeen SD"));
    addRow(0);
    addRow(1);
    m_trip->setFocus();
    QTest::keySequence(m_trip, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Aberdeen SD  -  Minneapolis MN  =  257\nAberdeen SD  -  Pierre SD  =  118\n"
                            "Trip Total:\t375\n"));
    clickListRow(m_trip, 1);
    QTest::keySequence(m_trip, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Aberdeen SD  -  Pierre SD  =  118\nTrip Total:\t375\n"));
    clickCell(m_grid, 1, 1);
    QTest::keySequence(m_grid, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Pierre SD\t118\n"));
}

// The total is read as text and as a number after every change (that screen readers hear
// of each change is checked through the desktop's accessibility bus, tests/system).
void TestMileage::screenReadersFollowTheTotal()
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_total);
    QVERIFY(iface && iface->textInterface() && iface->valueInterface());
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Trip Total:"));
    const auto reads = [&](const QString &text) {
        QCOMPARE(iface->textInterface()->text(0, -1), text);
        QCOMPARE(iface->textInterface()->characterCount(), int(text.size()));
        // No number while the total is empty.
        QCOMPARE(iface->valueInterface()->currentValue(), text.isEmpty() ? QVariant() : QVariant(text.toDouble()));
    };
    reads(QString());
    chooseCity(QStringLiteral("Aberdeen SD"));
    addRow(0);
    reads(QStringLiteral("257"));
    addRow(1);
    reads(QStringLiteral("375"));
    clickListRow(m_trip, 0);
    QTest::mouseClick(m_remove, Qt::LeftButton);
    reads(QStringLiteral("118"));
    QTest::mouseClick(m_clear, Qt::LeftButton);
    reads(QString());
}

void TestMileage::tripArithmetic_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("leading");
    QTest::addColumn<double>("afterEquals");
    QTest::newRow("empty") << "" << 0.0 << 0.0;
    QTest::newRow("spaces then digits") << "   375" << 375.0 << 0.0;
    QTest::newRow("item") << "Aberdeen SD  -  Pierre SD  =  118" << 0.0 << 118.0;
    QTest::newRow("label with digits and =") << "A1 X  -  B2 Y  =  4495" << 0.0 << 4495.0;
    QTest::newRow("zero") << "0" << 0.0 << 0.0;
}

void TestMileage::tripArithmetic()
{
    QFETCH(QString, text);
    QFETCH(double, leading);
    QFETCH(double, afterEquals);
    QCOMPARE(testutil::leadingNumber(text), leading);
    QCOMPARE(testutil::itemMiles(text), afterEquals);
    QCOMPARE(trip::formatTotal(4495 + 118), QStringLiteral("4613"));
    QCOMPARE(trip::formatTotal(0), QStringLiteral("0"));
}

QTEST_MAIN(TestMileage)
#include "tst_mileage.moc"
