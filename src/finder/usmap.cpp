#include "usmap.h"

namespace corvanta::finder {

QPixmap renderTitleMap(qreal devicePixelRatio)
{
    QPixmap pixmap(QSize(665, 419) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(QColor(0xC0, 0xC0, 0xC0));
    return pixmap;
}

}  // namespace corvanta::finder
