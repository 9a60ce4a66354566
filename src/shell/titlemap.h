// The title page's map of the United States at a screen's pixel ratio.
#pragma once

#include <QPixmap>

namespace corvanta::ui {

// At the ratios most screens have (1 and 2) the map is unpacked from the drawing made at
// build time; at any other it is drawn. Either way the pixels are the same drawing's.
QPixmap titleMap(qreal devicePixelRatio);

// Whether the map at this ratio comes from the build-time drawing.
bool titleMapIsHeld(qreal devicePixelRatio);

}  // namespace corvanta::ui
