#include "titlemap.h"

#include "maps/usmap.h"
#include "titlemap_runs.h"
#include "widgets/pixelruns.h"

#include <span>

namespace corvanta::ui {

namespace {

struct HeldMap
{
    qreal ratio;
    QSize pixels;
    std::span<const unsigned char> runs;
};

constexpr HeldMap kHeld[] = {
    {1, titlemap::kTitleMapSize1, titlemap::kTitleMapRuns1},
    {2, titlemap::kTitleMapSize2, titlemap::kTitleMapRuns2},
};

const HeldMap *heldAt(qreal ratio)
{
    for (const HeldMap &held : kHeld) {
        if (held.ratio == ratio)
            return &held;
    }
    return nullptr;
}

}  // namespace

bool titleMapIsHeld(qreal devicePixelRatio) { return heldAt(devicePixelRatio) != nullptr; }

QPixmap titleMap(qreal devicePixelRatio)
{
    if (const HeldMap *held = heldAt(devicePixelRatio)) {
        QImage image = unpackPixelRuns(held->runs, held->pixels, devicePixelRatio);
        if (!image.isNull())
            return QPixmap::fromImage(std::move(image));
    }
    return finder::renderTitleMap(devicePixelRatio);
}

}  // namespace corvanta::ui
