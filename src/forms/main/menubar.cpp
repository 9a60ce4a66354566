#include "menubar.h"

#include <QMainWindow>
#include <QMenuBar>

namespace corvanta::ui {

void buildMenuBar(QMainWindow *window)
{
    auto *exit = window->menuBar()->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    QObject::connect(exit, &QAction::triggered, window, &QMainWindow::close);
}

}  // namespace corvanta::ui
