// Renders the program's one SVG icon to square pictures, so that every fixed size comes from
// the same drawing as the scalable icon:
//   iconrender <input.svg> <size> <output.png> [<size> <output.png> ...]
//       PNGs for the hicolor icon theme;
//   iconrender <input.svg> --header <output.h> <size>...
//       a header of the pixels themselves (ARGB, not premultiplied, as an X11 window manager
//       takes an icon; one 32-bit value a pixel, row after row), which the window icon is made
//       from without an image decoder or a conversion.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

QImage render(QSvgRenderer &renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size, size));
    return image;
}

bool sizeArgument(const QString &text, int &size)
{
    bool ok = false;
    size = text.toInt(&ok);
    return ok && size >= 1 && size <= 4096;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray header(QSvgRenderer &renderer, const QList<int> &sizes, const QString &source)
{
    QByteArray out = "// Written by iconrender from " + QFileInfo(source).fileName().toUtf8()
                     + "; do not edit.\n#pragma once\n\n#include <cstdint>\n\nnamespace corvanta::ui::windowicon {\n\n"
                       "// ARGB, not premultiplied, one value a pixel, row after row.\n";
    QByteArray table = "\nstruct Picture\n{\n    int side;\n    const std::uint32_t *pixels;\n};\n\n"
                       "inline constexpr Picture kPictures[] = {\n";
    for (const int size : sizes) {
        const QImage image = render(renderer, size).convertToFormat(QImage::Format_ARGB32);
        const QByteArray name = "kPixels" + QByteArray::number(size);
        out += "inline constexpr std::uint32_t " + name + "[] = {";
        int n = 0;
        for (int y = 0; y < size; ++y) {
            const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < size; ++x, ++n) {
                out += n % 8 == 0 ? "\n    " : " ";
                out += "0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + ',';
            }
        }
        out += "\n};\n";
        table += "    {" + QByteArray::number(size) + ", " + name + "},\n";
    }
    return out + table + "};\n\n}  // namespace corvanta::ui::windowicon\n";
}

}  // namespace

int main(int argc, char *argv[])
{
    // No display is needed (or wanted) at build time.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = QGuiApplication::arguments();
    const bool toHeader = args.size() >= 5 && args.at(2) == QLatin1String("--header");
    if (!toHeader && (args.size() < 4 || args.size() % 2 != 0)) {
        err << "usage: iconrender <input.svg> <size> <output.png> [<size> <output.png> ...]\n"
               "       iconrender <input.svg> --header <output.h> <size>...\n";
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        err << "cannot read SVG " << args.at(1) << '\n';
        return 1;
    }

    if (toHeader) {
        QList<int> sizes;
        for (qsizetype i = 4; i < args.size(); ++i) {
            int size = 0;
            if (!sizeArgument(args.at(i), size)) {
                err << "bad size " << args.at(i) << '\n';
                return 2;
            }
            sizes.append(size);
        }
        if (!writeFile(args.at(3), header(renderer, sizes, args.at(1)))) {
            err << "cannot write " << args.at(3) << '\n';
            return 1;
        }
        return 0;
    }

    for (qsizetype i = 2; i + 1 < args.size(); i += 2) {
        int size = 0;
        if (!sizeArgument(args.at(i), size)) {
            err << "bad size " << args.at(i) << '\n';
            return 2;
        }
        QDir().mkpath(QFileInfo(args.at(i + 1)).absolutePath());
        if (!render(renderer, size).save(args.at(i + 1), "PNG")) {
            err << "cannot write " << args.at(i + 1) << '\n';
            return 1;
        }
    }
    return 0;
}
