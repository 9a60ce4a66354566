// The title page's map is shown from the drawing made at build time at the common pixel
// ratios and drawn at any other; either way the user must see exactly the map the program
// draws, on the page as shown at start.
#include "maps/usmap.h"
#include "shell/frmmain.h"
#include "shell/titlemap.h"
#include "testutil.h"
#include "widgets/appsetup.h"

#include <QLabel>
#include <QTest>

using namespace corvanta;

class TestTitleMap : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ui::setUpApplication(); }
    void isTheDrawing_data();
    void isTheDrawing();
    void titlePageShowsIt();
};

void TestTitleMap::isTheDrawing_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("held");
    QTest::newRow("100 %") << 1.0 << true;
    QTest::newRow("200 %") << 2.0 << true;
    QTest::newRow("150 %") << 1.5 << false;
    QTest::newRow("125 %") << 1.25 << false;
}

void TestTitleMap::isTheDrawing()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, held);
    QCOMPARE(ui::titleMapIsHeld(ratio), held);
    const QPixmap map = ui::titleMap(ratio);
    QCOMPARE(map.devicePixelRatio(), ratio);
    QCOMPARE(map.deviceIndependentSize().toSize(), finder::kTitleMapSize);
    QCOMPARE(map.toImage().convertToFormat(QImage::Format_RGB32), finder::drawTitleMap(ratio));
}

void TestTitleMap::titlePageShowsIt()
{
    ui::frmMain window;
    QVERIFY(testutil::showWindow(&window));
    auto *imgUSA = window.findChild<QLabel *>(QStringLiteral("imgUSA"));
    QVERIFY(imgUSA);
    QVERIFY(imgUSA->isVisible());
    const qreal ratio = imgUSA->devicePixelRatioF();
    QCOMPARE(imgUSA->pixmap().toImage().convertToFormat(QImage::Format_RGB32), finder::drawTitleMap(ratio));
}

QTEST_MAIN(TestTitleMap)
#include "tst_titlemap.moc"
