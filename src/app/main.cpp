#include "forms/main/appsetup.h"
#include "forms/main/frmmain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    corvanta::ui::setUpApplication();
    corvanta::ui::frmMain window;
    window.show();
    return QApplication::exec();
}
