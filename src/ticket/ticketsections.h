// The section table of the ticket tutorial: one entry for each button of the tab, with
// everything the tab shows when the button is chosen.
#pragma once

#include <span>

class QPainter;

namespace corvanta::ticket {

// Draws a picture in logical pixels on a canvas already filled with the ticket's face.
using PictureDrawer = void (*)(QPainter &);

struct TicketSection
{
    char letter;             // 'A'..'N'; 0 for the sample and the important points
    const char *button;      // object name of the button
    const char *marker;      // object name of the letter marker, or nullptr
    const char *caption;     // the button's caption
    int buttonLeft, buttonTop, buttonHeight;  // twips; every button is 2300 twips wide
    int markerLeft, markerTop;                // twips; unused without a marker
    const char *title;       // shown in the title above the enlargement
    const char *commentary;  // shown in the commentary box (may be empty)
    PictureDrawer drawEnlargement;  // 388 x 96 picture shown in the enlargement
    PictureDrawer drawTicket;       // 381 x 165 picture put in the ticket's place, or nullptr
};

// A to N, then the sample completed ticket, then the important points.
std::span<const TicketSection> ticketSections();

inline constexpr int kSectionCount = 14;

}  // namespace corvanta::ticket
