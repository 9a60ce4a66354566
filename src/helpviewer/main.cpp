// corvanta-help: the help viewer that the program starts, detached, as
//   corvanta-help <help file> <command>
// with command 3 (the file's contents topic) or 11 (the topics finder).
#include "helpwindow.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("corvanta-help"));
    QApplication::setApplicationDisplayName(QStringLiteral("Corvanta - USA Help"));
    QApplication::setApplicationVersion(QStringLiteral(CORVANTA_VERSION));

    const QStringList arguments = QApplication::arguments();
    const QString file = arguments.size() > 1 && !arguments.at(1).isEmpty()
                             ? QFileInfo(arguments.at(1)).absoluteFilePath()
                             : QString();
    const int command = arguments.size() > 2 ? arguments.at(2).toInt() : 0;

    corvanta::help::HelpWindow window(file, command);
    window.show();
    return QApplication::exec();
}
