// The outline map of the United States: the title page's picture, and the small locator map
// in a corner of every state map.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace corvanta::finder {

inline constexpr QSize kTitleMapSize(665, 419);

// 665 x 419 logical pixels, drawn at the given device pixel ratio: the outlines of the fifty
// states, grey on light grey.
QImage drawTitleMap(qreal devicePixelRatio);
QPixmap renderTitleMap(qreal devicePixelRatio);

// What the title page's map shows, for screen readers: the states it outlines, by name.
QString titleMapDescription();

// Draws the 50 states' outlines into target, keeping the frame's proportions and centred in
// it. The state with index highlightState (none when -1) is filled yellow; a state too small
// to see at this size gets a yellow marker as well.
void drawUsOutline(QPainter &painter, const QRectF &target, int highlightState);

}  // namespace corvanta::finder
