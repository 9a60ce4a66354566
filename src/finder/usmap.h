// The outline map of the United States on the title page.
#pragma once

#include <QPixmap>

namespace corvanta::finder {

// 665 x 419 logical pixels, drawn at the given device pixel ratio.
QPixmap renderTitleMap(qreal devicePixelRatio);

}  // namespace corvanta::finder
