// A combo box as screen readers get it: by its accessible name ("Units") where it has one,
// with the item shown as its value and its text ("Statute miles"). On Linux Qt's own gives
// the item shown as the name, so that a reader hears "Statute miles" and not what it is.
#pragma once

class QAccessibleInterface;
class QObject;

namespace corvanta::ui {

QAccessibleInterface *comboBoxAccessible(QObject *comboBox);

}  // namespace corvanta::ui
