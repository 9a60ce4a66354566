#include "widgets/appsetup.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

// The window icon is held as the pixels of the SVG drawn at build time at each size a window
// manager asks for: every size must be the SVG's own drawing at that size.
class TestWindowIcon : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { corvanta::ui::setUpApplication(); }
    void everySizeIsTheDrawing_data();
    void everySizeIsTheDrawing();
    void otherSizesAreScaled();
};

void TestWindowIcon::everySizeIsTheDrawing_data()
{
    QTest::addColumn<int>("side");
    for (const int side : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(side))) << side;
}

void TestWindowIcon::everySizeIsTheDrawing()
{
    QFETCH(int, side);
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(side, side)));
    // Held in the form an X11 window manager takes, so that setting the icon converts nothing.
    const QImage shown = icon.pixmap(QSize(side, side), 1.0).toImage();
    QCOMPARE(shown.format(), QImage::Format_ARGB32);
    QCOMPARE(shown.size(), QSize(side, side));

    QSvgRenderer svg(QStringLiteral(":/icons/corvanta.svg"));
    QVERIFY(svg.isValid());
    QImage drawn(side, side, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        svg.render(&painter, QRectF(0, 0, side, side));
    }
    // The same pixels as the drawing, bit for bit.
    QCOMPARE(shown, drawn);
    // Rounded corners (nearly) see-through, the ground low in the middle opaque.
    QVERIFY(qAlpha(shown.pixel(0, 0)) < 32);
    QCOMPARE(qAlpha(shown.pixel(side / 2, side - side / 8)), 255);
}

void TestWindowIcon::otherSizesAreScaled()
{
    const QIcon icon = QApplication::windowIcon();
    for (const int side : {20, 40, 100, 300}) {
        const QPixmap pixmap = icon.pixmap(QSize(side, side), 1.0);
        QCOMPARE(pixmap.size(), QSize(side, side));
        QCOMPARE(qAlpha(pixmap.toImage().pixel(side / 2, side - side / 8)), 255);
    }
}

QTEST_MAIN(TestWindowIcon)
#include "tst_windowicon.moc"
