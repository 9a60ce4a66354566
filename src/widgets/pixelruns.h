// Pictures drawn at build time and held in the program as runs of their ground colour and
// spans of other pixels. Unpacking one needs no image decoder, only a fill per run and a
// table look-up per other pixel, so a picture shown at start-up costs next to nothing. This
// suits drawings on a plain ground with few colours (outlines, antialiased).
//
// The packed form:
//   the number of colours N (1 to 256, one byte: 0 stands for 256), then the N colours as
//   4 bytes each, least significant first, as QImage holds a 32-bit pixel; the first is the
//   ground;
//   then, until the end, segments of: a run of the ground (its length in pixels, an
//   unsigned LEB128 number, may be 0), the length L of a span (LEB128, may be 0), and L
//   colour numbers of one byte each.
// Runs and spans continue from one row to the next.
#pragma once

#include <QImage>
#include <span>
#include <vector>

namespace corvanta::ui {

// The packed form of a 32-bit image (Format_RGB32 or an ARGB32 form); empty when the image
// has more than 256 colours or is not 32-bit.
std::vector<unsigned char> packPixelRuns(const QImage &image);

// The image of `pixels` device pixels at `ratio` in `format` (a 32-bit format); a null image
// when the packed form is damaged or does not cover the image exactly.
QImage unpackPixelRuns(std::span<const unsigned char> packed, QSize pixels, qreal ratio,
                       QImage::Format format = QImage::Format_RGB32);

}  // namespace corvanta::ui
