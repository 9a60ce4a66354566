#include "usmap.h"

#include "core/tables.h"
#include "widgets/layout.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>

namespace corvanta::finder {

namespace {

int stateCount() { return int(data::states().size()); }
const QColor kOutlineGrey(0x80, 0x80, 0x80);
const QColor kInsetGrey(0x90, 0x90, 0x90);
const QColor kYellow(0xFF, 0xFF, 0x00);

QPainterPath statePath(int stateIndex, const QTransform &frameToTarget)
{
    QPainterPath path;
    for (const auto &ring : data::usStateOutline(stateIndex)) {
        if (ring.points.empty())
            continue;
        QPolygonF polygon;
        polygon.reserve(qsizetype(ring.points.size()) + 1);
        for (const auto &p : ring.points)
            polygon.append(frameToTarget.map(QPointF(p.x, p.y)));
        polygon.append(polygon.front());
        path.addPolygon(polygon);
    }
    return path;
}

// Maps the frame of the pre-projected outlines into target, proportions kept, centred.
QTransform frameTransform(const QRectF &target)
{
    const qreal w = data::usFrameWidth();
    const qreal h = data::usFrameHeight();
    if (w <= 0 || h <= 0)
        return {};
    const qreal scale = std::min(target.width() / w, target.height() / h);
    const qreal dx = target.left() + (target.width() - w * scale) / 2;
    const qreal dy = target.top() + (target.height() - h * scale) / 2;
    return QTransform(scale, 0, 0, scale, dx, dy);
}

}  // namespace

void drawUsOutline(QPainter &painter, const QRectF &target, int highlightState)
{
    const QTransform toTarget = frameTransform(target);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Hairlines, a shade lighter than the title map's: fifty states in a few square inches.
    painter.setPen(QPen(kInsetGrey, 0));
    painter.setBrush(Qt::NoBrush);
    for (int s = 0; s < stateCount(); ++s) {
        if (s != highlightState)
            painter.drawPath(statePath(s, toTarget));
    }
    if (highlightState >= 0 && highlightState < stateCount()) {
        painter.setPen(QPen(Qt::black, 0.6));
        painter.setBrush(kYellow);
        painter.drawPath(statePath(highlightState, toTarget));
        // Rhode Island, Delaware or Hawaii's islands would be a pixel or two at this size:
        // a yellow marker on the largest part shows where the state is.
        qreal area = 0;
        qreal largest = -1;
        QRectF largestBounds;
        for (const auto &ring : data::usStateOutline(highlightState)) {
            QPolygonF polygon;
            for (const auto &p : ring.points)
                polygon.append(toTarget.map(QPointF(p.x, p.y)));
            qreal twice = 0;
            for (qsizetype k = 0; k < polygon.size(); ++k) {
                const QPointF &a = polygon[k];
                const QPointF &b = polygon[(k + 1) % polygon.size()];
                twice += a.x() * b.y() - b.x() * a.y();
            }
            area += std::abs(twice) / 2;
            if (std::abs(twice) > largest) {
                largest = std::abs(twice);
                largestBounds = polygon.boundingRect();
            }
        }
        if (largest >= 0 && area < 12) {
            painter.setPen(QPen(Qt::black, 0.8));
            painter.drawEllipse(largestBounds.center(), 2.8, 2.8);
        }
    }
    painter.restore();
}

QImage drawTitleMap(qreal devicePixelRatio)
{
    const QSize pixels = (QSizeF(kTitleMapSize) * devicePixelRatio).toSize();
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(ui::kLightGrey);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform toTarget = frameTransform(QRectF(QPointF(0, 0), QSizeF(kTitleMapSize)).adjusted(2, 2, -2, -2));
    painter.setPen(QPen(kOutlineGrey, 0));
    painter.setBrush(Qt::NoBrush);
    for (int s = 0; s < stateCount(); ++s)
        painter.drawPath(statePath(s, toTarget));
    return image;
}

QPixmap renderTitleMap(qreal devicePixelRatio) { return QPixmap::fromImage(drawTitleMap(devicePixelRatio)); }

QString titleMapDescription()
{
    QStringList names;
    for (const auto &state : data::states())
        names.append(QString::fromUtf8(state.name.data(), qsizetype(state.name.size())));
    return QStringLiteral("Outlines of the %1 states: %2.").arg(names.size()).arg(names.join(QStringLiteral(", ")));
}

}  // namespace corvanta::finder
