// The program's list box. In sorted mode each new entry is placed by the label order
// (letters without regard to case, a space before any letter); Qt's own item sort is
// case-sensitive and is not used. `userClicked` is the list's Click: it fires when the user
// selects an entry with the mouse or the keyboard, not when the program changes the list.
#pragma once

#include <QListWidget>

namespace corvanta::ui {

class ListBox : public QListWidget
{
    Q_OBJECT
public:
    enum class Order { Sorted, Unsorted };
    explicit ListBox(Order order, QWidget *parent = nullptr);

    int addEntry(const QString &text);  // returns the position it landed at
    void removeEntry(int position);
    int listIndex() const;              // selected position, -1 when none
    QString selectedText() const;
    void clearEntries();

signals:
    void userClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Order m_order;
    bool m_pressedOnEntry = false;
};

}  // namespace corvanta::ui
