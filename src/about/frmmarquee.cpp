#include "frmmarquee.h"
#include "abouttexts.h"

#include "widgets/layout.h"
#include "widgets/livelabel.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace corvanta::ui {

namespace {

// The arrow under the strip: dark red, pointing left, the way the line moves, with a grey
// shadow, on a transparent ground; 32 x 32 logical pixels at the screen's pixel ratio.
QPixmap leftArrow(qreal dpr)
{
    QPixmap pixmap(QSize(32, 32) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPolygonF arrow({{3, 15}, {15, 4}, {15, 10}, {28, 10}, {28, 20}, {15, 20}, {15, 26}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 128, 128, 190));
    painter.drawPolygon(arrow.translated(2.5, 2.5));
    painter.setPen(QPen(bgr(0x000050), 1.0));
    painter.setBrush(kDarkRed);
    painter.drawPolygon(arrow);
    return pixmap;
}

constexpr std::array<QPoint, 6> kArrowPlaces = {QPoint(315, 450),  QPoint(945, 435),  QPoint(1620, 450),
                                                QPoint(2280, 435), QPoint(2940, 435), QPoint(3555, 435)};

}  // namespace

frmMarquee::frmMarquee(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      Picture1(new QFrame(this)),
      Label1(nullptr)
{
    setObjectName(QStringLiteral("frmMarquee"));
    setWindowTitle(QStringLiteral("Credits"));
    const QIcon icon = QApplication::windowIcon();
    setWindowIcon(icon.isNull() ? QIcon(QStringLiteral(":/icons/corvanta.svg")) : icon);
    setFixedSize(px(4275), px(975));
    setBackColor(this, bgr(0xFF0000));

    const QColor lightYellow = bgr(0x80FFFF);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    Picture1->setGeometry(twipsRect(0, 45, 4230, 300));
    setBackColor(Picture1, lightYellow);

    // The strip's inner area: the line is placed from its corner and cut off at its edges.
    auto *inner = new QWidget(Picture1);
    inner->setObjectName(QStringLiteral("Picture1Inner"));
    inner->setGeometry(Picture1->contentsRect());
    setBackColor(inner, lightYellow);

    Label1 = new LiveLabel(QString::fromUtf8(aboutTexts().credits), inner);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(false);
    Label1->setFont(layoutFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    setBackColor(Label1, lightYellow);
    Label1->setAccessibleName(QStringLiteral("Credits"));
    Label1->adjustSize();
    placeLabel();

    for (int i = 0; i < int(kArrowPlaces.size()); ++i) {
        auto *image = m_images[size_t(i)] = new QLabel(this);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setGeometry(twipsRect(kArrowPlaces[size_t(i)].x(), kArrowPlaces[size_t(i)].y(), 480, 480));
        image->setAttribute(Qt::WA_TranslucentBackground);
        image->setAccessibleName(QStringLiteral("Arrow pointing left"));
    }

    Timer1.setInterval(kInterval);
    connect(&Timer1, &QTimer::timeout, this, &frmMarquee::tick);
    createWithOwnTitle();
}

// On X11 and Wayland, Qt adds a dash and the application's display name to the title a
// window shows (and a screen reader announces) unless the title already ends with that
// name. This window's title is "Credits", nothing more: its native window is created while
// the display name is empty, the one moment Qt composes the title.
void frmMarquee::createWithOwnTitle()
{
    const QString displayName = QGuiApplication::applicationDisplayName();
    if (displayName == QGuiApplication::applicationName()) {
        create();  // no display name of its own is set, so none is added
        return;
    }
    QGuiApplication::setApplicationDisplayName(QString());
    create();
    QGuiApplication::setApplicationDisplayName(displayName);
}

int frmMarquee::labelWidth() const { return Label1->width() * kTwipsPerPixel; }

void frmMarquee::tick()
{
    m_left -= kStep;
    if (m_left < -labelWidth())
        m_left = kStripWidth;
    placeLabel();
}

void frmMarquee::showEvent(QShowEvent *event)
{
    Form_Load();
    QDialog::showEvent(event);
}

void frmMarquee::hideEvent(QHideEvent *event)
{
    Timer1.stop();
    QDialog::hideEvent(event);
}

void frmMarquee::Form_Load()
{
    centreOnScreen(this);
    const qreal dpr = devicePixelRatioF();
    const QPixmap arrow = leftArrow(dpr);
    for (QLabel *image : m_images)
        image->setPixmap(arrow);
    m_left = kStartLeft;
    placeLabel();
    Timer1.start();
}

void frmMarquee::placeLabel()
{
    // Twips are kept exactly; the label lands on the nearest pixel.
    Label1->move(px(m_left), px(-15));
}

}  // namespace corvanta::ui
