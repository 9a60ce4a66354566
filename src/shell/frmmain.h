// The main window: the tab control with its six views, the title page, the help-tip strip
// and the menu bar. Opening it starts the program; closing it ends it.
#pragma once

#include "widgets/livelabel.h"

#include <QMainWindow>
#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;

namespace corvanta::mileage {
class MileageTab;
}
namespace corvanta::trip {
class Trip;
}
namespace corvanta::alternates {
class AlternatesTab;
}
namespace corvanta::booklet {
class BookletTab;
}
namespace corvanta::ticket {
class TicketTab;
}
namespace corvanta::finder {
class FinderTab;
}
namespace corvanta::query {
class Query;
struct Place;
}  // namespace corvanta::query

namespace corvanta::ui {

class LazyPage;
struct ContentPlace;
class TitleTab;
class FindWindow;
class RouteWindow;

class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    QTabWidget *tabs() const { return SSTab1; }
    LiveLabel *helpStrip() const { return lblHelp; }

    // The tabs behind the title page are made when first shown; whoever needs a tab's
    // controls before that (another window navigating into it, a test) asks for it here,
    // which makes it in the state the start-up order leaves it in.
    mileage::MileageTab *mileageTab();
    alternates::AlternatesTab *alternatesTab();
    booklet::BookletTab *bookletTab();
    ticket::TicketTab *ticketTab();
    finder::FinderTab *finderTab();
    // The same for the tab at index (0 to 5): its page made, whichever tab it is.
    QWidget *ensureTabBuilt(int index);

    // The trip the user collects: the Mileage tab's trip list and total show it, Route adds
    // to it.
    trip::Trip &trip() const { return *m_trip; }

    // The notice written on the title page at start-up.
    static QString copyrightNotice();

    // Find (Ctrl+F) and Route (Ctrl+R): one window each beside the main window, made and
    // their index built at first use.
    FindWindow *openFind();
    RouteWindow *openRoute();
    // Shows a place where it lives, through the procedures a user's own choice runs.
    void showPlace(const query::Place &place);
    // Shows a passage Find found: the booklet at its page, the ticket tutorial with its
    // section chosen, or the glossary at its entry in the help viewer.
    void showContent(const ContentPlace &place);

    // What Find and Route change in this window, in screen pixels: the places they keep in
    // sight when they open over the window.
    QList<QRect> changedByFind();
    QList<QRect> changedByRoute();
    // The rows Find may just have highlighted on the tab in front, in screen pixels.
    QList<QRect> highlightedRows();

protected:
    // The window's own menu (right click, the Menu key): Find and Route, which the menu
    // bar's fixed entries leave out.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void Form_Load();
    const query::Query &query();
    void placeToolWindow(QWidget *window, const QList<QRect> &keepVisible, const QList<QRect> &neverCover = {});
    void keepHighlightedRowInSight();
    QRect tabStripOnScreen() const;
    void bringUp(QWidget *window, QLineEdit *field);

    trip::Trip *m_trip;
    QTabWidget *SSTab1;
    LiveLabel *lblHelp;
    TitleTab *m_title;
    LazyPage *m_mileagePage;
    LazyPage *m_alternatesPage;
    LazyPage *m_bookletPage;
    LazyPage *m_ticketPage;
    LazyPage *m_finderPage;
    std::unique_ptr<query::Query> m_query;
    FindWindow *m_find = nullptr;
    RouteWindow *m_route = nullptr;
    QMenu *m_windowMenu = nullptr;
};

}  // namespace corvanta::ui
