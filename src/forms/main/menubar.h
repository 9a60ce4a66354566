// The menu bar of the main window.
#pragma once

class QMainWindow;

namespace corvanta::ui {

void buildMenuBar(QMainWindow *window);

}  // namespace corvanta::ui
