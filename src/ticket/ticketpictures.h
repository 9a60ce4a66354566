// The pictures of the ticket tutorial, drawn from their content: the blank ticket form, a
// completed ticket, the enlargements of its areas and the important points to remember.
#pragma once

#include "ticketsections.h"

#include <QPixmap>
#include <QSize>

namespace corvanta::ticket {

inline constexpr QSize kTicketPictureSize(381, 165);
inline constexpr QSize kEnlargementSize(388, 96);

// Draws a picture of the given logical size at the given device pixel ratio.
QPixmap renderPicture(QSize logicalSize, PictureDrawer draw, qreal devicePixelRatio);

// 381 x 165: the face of the ticket, ruled into its boxes, with no entries.
void drawBlankTicket(QPainter &p);
// 381 x 165: the same form filled in for the sample trip.
void drawCompletedTicket(QPainter &p);

// 388 x 96 enlargements of the areas A to N, filled in for the sample trip.
void drawSectionA(QPainter &p);
void drawSectionB(QPainter &p);
void drawSectionC(QPainter &p);
void drawSectionD(QPainter &p);
void drawSectionE(QPainter &p);
void drawSectionF(QPainter &p);
void drawSectionG(QPainter &p);
void drawSectionH(QPainter &p);
void drawSectionI(QPainter &p);
void drawSectionJ(QPainter &p);
void drawSectionK(QPainter &p);
void drawSectionL(QPainter &p);
void drawSectionM(QPainter &p);
void drawSectionN(QPainter &p);
// 388 x 96: the itinerary of the sample ticket, read line by line.
void drawSampleItinerary(QPainter &p);
// 388 x 96: five short statements and a yellow banner.
void drawImportantPoints(QPainter &p);

}  // namespace corvanta::ticket
