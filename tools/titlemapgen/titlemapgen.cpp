// titlemapgen: draws the title page's map of the United States at the pixel ratios most
// screens have and writes it as pixel runs into a header, so that the program shows it at
// start-up without drawing fifty antialiased outlines.
//
//   titlemapgen OUT.h RATIO...
//
// The header holds, for each ratio R (an integer), kTitleMapRunsR: the runs of
// drawTitleMap(R) packed as in widgets/pixelruns.h, and kTitleMapSizeR: its size in device
// pixels.
#include "maps/usmap.h"
#include "widgets/pixelruns.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // No display is needed (or wanted) at build time.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        err << "usage: titlemapgen OUT.h RATIO...\n";
        return 2;
    }

    QByteArray out = "// Written by titlemapgen from the title page's map drawing; do not edit.\n#pragma once\n\n"
                     "#include <QSize>\n\nnamespace corvanta::ui::titlemap {\n";
    for (qsizetype i = 2; i < args.size(); ++i) {
        bool ok = false;
        const int ratio = args.at(i).toInt(&ok);
        if (!ok || ratio < 1 || ratio > 4) {
            err << "bad ratio " << args.at(i) << '\n';
            return 2;
        }
        const QImage image = corvanta::finder::drawTitleMap(ratio);
        const std::vector<unsigned char> runs = corvanta::ui::packPixelRuns(image);
        // What the program will unpack must be the drawing itself.
        if (runs.empty() || corvanta::ui::unpackPixelRuns(runs, image.size(), ratio) != image) {
            err << "the map at ratio " << ratio << " cannot be packed, or its packed form does not give it back\n";
            return 1;
        }
        out += "\ninline constexpr QSize kTitleMapSize" + QByteArray::number(ratio) + "("
               + QByteArray::number(image.width()) + ", " + QByteArray::number(image.height()) + ");\n";
        out += "inline constexpr unsigned char kTitleMapRuns" + QByteArray::number(ratio) + "[] = {";
        for (std::size_t k = 0; k < runs.size(); ++k) {
            out += k % 24 == 0 ? "\n    " : " ";
            out += QByteArray::number(runs[k]) + ',';
        }
        out += "\n};\n";
    }
    out += "\n}  // namespace corvanta::ui::titlemap\n";

    QSaveFile file(args.at(1));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        err << "cannot write " << args.at(1) << '\n';
        return 1;
    }
    return 0;
}
