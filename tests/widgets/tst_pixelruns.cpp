#include "widgets/pixelruns.h"

#include <QPainter>
#include <QTest>

using corvanta::ui::packPixelRuns;
using corvanta::ui::unpackPixelRuns;

// Pictures held as runs of their ground colour and spans of other pixels: what is unpacked is
// exactly what was packed, and damaged data gives no picture rather than a wrong one.
class TestPixelRuns : public QObject
{
    Q_OBJECT
private slots:
    void givesThePictureBack_data();
    void givesThePictureBack();
    void refusesDamagedData_data();
    void refusesDamagedData();
    void refusesPicturesItCannotHold();
};

namespace {

// Grey antialiased strokes on light grey, as the maps are drawn.
QImage outlines(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0));
    painter.drawEllipse(QRectF(3.3, 2.7, size.width() - 7.1, size.height() - 5.2));
    painter.drawLine(QPointF(0, 0), QPointF(size.width(), size.height() / 3.0));
    return image;
}

}  // namespace

void TestPixelRuns::givesThePictureBack_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::newRow("outlines") << outlines(QSize(61, 37));
    QImage plain(5, 4, QImage::Format_RGB32);
    plain.fill(Qt::white);
    QTest::newRow("all ground") << plain;
    QImage single(1, 1, QImage::Format_RGB32);
    single.fill(Qt::black);
    QTest::newRow("one pixel") << single;
    // Runs longer than one LEB128 byte holds, and a span running into the next row.
    QImage wide(300, 3, QImage::Format_RGB32);
    wide.fill(Qt::white);
    wide.setPixel(299, 0, qRgb(1, 2, 3));
    wide.setPixel(0, 1, qRgb(4, 5, 6));
    QTest::newRow("long runs, span across rows") << wide;
    // Transparent and half-covered pixels keep their alpha.
    QImage glass(8, 8, QImage::Format_ARGB32_Premultiplied);
    glass.fill(Qt::transparent);
    glass.setPixel(3, 3, qRgba(0x40, 0, 0, 0x80));
    QTest::newRow("with alpha") << glass;
    // A megabyte and more, held in memory of its own: just over one huge page, and three.
    QTest::newRow("over a megabyte") << outlines(QSize(700, 420));
    QTest::newRow("over four megabytes") << outlines(QSize(1330, 838));
}

void TestPixelRuns::givesThePictureBack()
{
    QFETCH(QImage, picture);
    const std::vector<unsigned char> packed = packPixelRuns(picture);
    QVERIFY(!packed.empty());
    for (const qreal ratio : {1.0, 2.0}) {
        QImage expected = picture;
        expected.setDevicePixelRatio(ratio);
        QCOMPARE(unpackPixelRuns(packed, picture.size(), ratio, picture.format()), expected);
    }
}

void TestPixelRuns::refusesDamagedData_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<QSize>("size");
    QTest::newRow("cut short") << 0 << QSize(61, 37);
    QTest::newRow("cut inside the colours") << 1 << QSize(61, 37);
    QTest::newRow("a byte too many") << 2 << QSize(61, 37);
    QTest::newRow("a colour number out of range") << 3 << QSize(1, 1);
    QTest::newRow("for a larger picture") << 4 << QSize(61, 38);
    QTest::newRow("for a smaller picture") << 4 << QSize(60, 37);
    QTest::newRow("for a picture of megabytes") << 4 << QSize(700, 420);
    QTest::newRow("a number that never ends") << 5 << QSize(61, 37);
    QTest::newRow("nothing") << 6 << QSize(61, 37);
}

void TestPixelRuns::refusesDamagedData()
{
    QFETCH(int, damage);
    QFETCH(QSize, size);
    std::vector<unsigned char> packed = packPixelRuns(outlines(QSize(61, 37)));
    const std::size_t colours = packed[0];
    switch (damage) {
    case 0:
        packed.resize(packed.size() - 3);
        break;
    case 1:
        packed.resize(1 + 2 * colours);
        break;
    case 2:
        packed.push_back(0);
        break;
    case 3:
        // Two colours; no ground, then a span of one pixel of colour number 2.
        packed = {2, 0, 0, 0, 0xFF, 1, 1, 1, 0xFF, 0, 1, 2};
        break;
    case 5:
        packed.insert(packed.end(), 12, 0xFF);
        break;
    case 6:
        packed.clear();
        break;
    default:
        break;
    }
    QVERIFY(unpackPixelRuns(packed, size, 1.0).isNull());
}

void TestPixelRuns::refusesPicturesItCannotHold()
{
    QImage colourful(17, 17, QImage::Format_RGB32);
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 17; ++x)
            colourful.setPixel(x, y, qRgb(x * 15, y * 15, 7));
    }
    QVERIFY(packPixelRuns(colourful).empty());
    QVERIFY(packPixelRuns(QImage(4, 4, QImage::Format_Indexed8)).empty());
    QVERIFY(packPixelRuns(QImage()).empty());
}

QTEST_GUILESS_MAIN(TestPixelRuns)
#include "tst_pixelruns.moc"
