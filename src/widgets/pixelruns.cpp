#include "pixelruns.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace corvanta::ui {

namespace {

void putNumber(std::vector<unsigned char> &out, std::uint64_t n)
{
    do {
        const auto low = static_cast<unsigned char>(n & 0x7F);
        n >>= 7;
        out.push_back(n ? static_cast<unsigned char>(low | 0x80) : low);
    } while (n);
}

void putPixel(std::vector<unsigned char> &out, std::uint32_t pixel)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>(pixel >> shift));
}

// Reads a LEB128 number at `at`; false when it runs past the end or is too long.
bool takeNumber(std::span<const unsigned char> in, std::size_t &at, std::uint64_t &n)
{
    n = 0;
    for (int shift = 0; shift <= 56; shift += 7) {
        if (at >= in.size())
            return false;
        const unsigned char byte = in[at++];
        n |= std::uint64_t(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

#if defined(MADV_HUGEPAGE)
struct Mapping
{
    void *base;
    std::size_t length;
};

// A large picture held for the life of a window, in memory the kernel may map as huge pages:
// a picture of a megabyte or more is then made resident with one page fault where 4 KiB pages
// take hundreds, which on some machines costs milliseconds at start-up. Where huge pages are
// off, the memory is ordinary and only the pages written become resident.
QImage blankImage(QSize pixels, QImage::Format format)
{
    constexpr std::size_t kHuge = std::size_t(2) << 20;
    const std::size_t bytes = std::size_t(pixels.width()) * std::size_t(pixels.height()) * 4;
    if (bytes < kHuge / 2 || QImage::toPixelFormat(format).bitsPerPixel() != 32)
        return QImage(pixels, format);
    const std::size_t length = (bytes + kHuge - 1) / kHuge * kHuge;
    // Mapped with room to spare and trimmed, so that the picture starts on a huge page.
    void *raw = mmap(nullptr, length + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return QImage(pixels, format);
    auto *start = static_cast<unsigned char *>(raw);
    auto *aligned =
        reinterpret_cast<unsigned char *>((reinterpret_cast<std::uintptr_t>(start) + kHuge - 1) & ~(kHuge - 1));
    const auto head = std::size_t(aligned - start);
    if (head > 0)
        munmap(start, head);
    munmap(aligned + length, kHuge - head);
    madvise(aligned, length, MADV_HUGEPAGE);
    auto *mapping = new Mapping{aligned, length};
    QImage image(
        aligned, pixels.width(), pixels.height(), qsizetype(pixels.width()) * 4, format,
        [](void *info) {
            const auto *held = static_cast<Mapping *>(info);
            munmap(held->base, held->length);
            delete held;
        },
        mapping);
    if (image.isNull()) {
        munmap(aligned, length);
        delete mapping;
    }
    return image;
}
#else
QImage blankImage(QSize pixels, QImage::Format format) { return QImage(pixels, format); }
#endif

}  // namespace

std::vector<unsigned char> packPixelRuns(const QImage &image)
{
    if (image.isNull() || image.depth() != 32)
        return {};
    // The colours, most used first: the most used is the ground.
    std::map<std::uint32_t, std::uint64_t> uses;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const std::uint32_t *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++uses[row[x]];
    }
    if (uses.size() > 256)
        return {};
    std::vector<std::pair<std::uint32_t, std::uint64_t>> colours(uses.begin(), uses.end());
    std::stable_sort(colours.begin(), colours.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    std::map<std::uint32_t, unsigned char> number;
    std::vector<unsigned char> out;
    out.push_back(static_cast<unsigned char>(colours.size() & 0xFF));
    for (const auto &[colour, count] : colours) {
        number[colour] = static_cast<unsigned char>(number.size());
        putPixel(out, colour);
    }
    const std::uint32_t ground = colours.front().first;

    std::uint64_t run = 0;
    std::vector<unsigned char> span;
    auto flush = [&] {
        putNumber(out, run);
        putNumber(out, span.size());
        out.insert(out.end(), span.begin(), span.end());
        run = 0;
        span.clear();
    };
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const std::uint32_t *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == ground) {
                // A ground pixel after a span starts the next segment.
                if (!span.empty())
                    flush();
                ++run;
            } else {
                span.push_back(number[row[x]]);
            }
        }
    }
    if (run > 0 || !span.empty())
        flush();
    return out;
}

QImage unpackPixelRuns(std::span<const unsigned char> packed, QSize pixels, qreal ratio, QImage::Format format)
{
    if (pixels.isEmpty() || packed.empty())
        return {};
    QImage image = blankImage(pixels, format);
    if (image.isNull() || image.depth() != 32)
        return {};

    const std::size_t colourCount = packed[0] == 0 ? 256 : packed[0];
    if (packed.size() < 1 + 4 * colourCount)
        return {};
    std::array<std::uint32_t, 256> colours{};
    for (std::size_t i = 0; i < colourCount; ++i) {
        const unsigned char *c = packed.data() + 1 + 4 * i;
        colours[i] =
            std::uint32_t(c[0]) | std::uint32_t(c[1]) << 8 | std::uint32_t(c[2]) << 16 | std::uint32_t(c[3]) << 24;
    }

    // The ground first, in one fill (Qt's is vectorised); the runs then only move on.
    image.fill(colours[0]);
    // 32-bit rows are never padded, so the pixels are one array, row after row.
    auto *pixel = reinterpret_cast<std::uint32_t *>(image.bits());
    const std::uint64_t total = std::uint64_t(pixels.width()) * std::uint64_t(pixels.height());
    std::uint64_t filled = 0;
    std::size_t at = 1 + 4 * colourCount;
    while (at < packed.size()) {
        std::uint64_t run = 0;
        std::uint64_t span = 0;
        if (!takeNumber(packed, at, run) || !takeNumber(packed, at, span) || run > total - filled
            || span > total - filled - run || span > packed.size() - at)
            return {};
        filled += run;
        for (const unsigned char n : packed.subspan(at, span)) {
            if (n >= colourCount)
                return {};
            pixel[filled++] = colours[n];
        }
        at += span;
    }
    if (filled != total)
        return {};
    image.setDevicePixelRatio(ratio);
    return image;
}

}  // namespace corvanta::ui
