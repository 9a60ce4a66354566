#include "frmmain.h"

#include "alternates/alternatestab.h"
#include "booklet/booklettab.h"
#include "core/copyright.h"
#include "core/text.h"
#include "finder/findertab.h"
#include "findwindow.h"
#include "helptips.h"
#include "lazypage.h"
#include "menubar.h"
#include "mileage/mileagetab.h"
#include "trip/trip.h"
#include "placement.h"
#include "query/query.h"
#include "routewindow.h"
#include "ticket/tickettab.h"
#include "titletab.h"
#include "widgets/layout.h"
#include "widgets/tabpage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>

namespace corvanta::ui {

namespace {

// The six tabs stand in one row, each a sixth of the strip, 500 twips high.
class TabStrip : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    QSize tabSizeHint(int index) const override
    {
        if (count() == 0)
            return QTabBar::tabSizeHint(index);
        // Equal shares of the strip; the last tab takes what the division leaves over.
        const int strip = px(10275);
        const int share = strip / count();
        const int width = index == count() - 1 ? strip - share * (count() - 1) : share;
        return {width, px(500)};
    }

    // The style's tab shapes, with the captions drawn across the whole tab: the style's own
    // label margins would clip the longer captions of a strip this narrow.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab option;
            initStyleOption(&option, i);
            const QString caption = option.text;
            option.text.clear();
            painter.drawControl(QStyle::CE_TabBarTab, option);
            QRect textRect = option.rect;
            if (i == currentIndex())
                textRect.translate(0, -1);
            painter.setPen(palette().color(QPalette::WindowText));
            style()->drawItemText(&painter, textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), true, caption,
                                  QPalette::WindowText);
        }
    }
};

class TabControl : public QTabWidget
{
public:
    explicit TabControl(QWidget *parent) : QTabWidget(parent)
    {
        setTabBar(new TabStrip(this));
        tabBar()->setFont(layoutFont(QStringLiteral("Arial"), 8.25));
        tabBar()->setExpanding(false);
        tabBar()->setUsesScrollButtons(false);
        tabBar()->setElideMode(Qt::ElideNone);
        tabBar()->setDrawBase(true);
        // Ctrl+Tab and Ctrl+Shift+Tab bring the next and previous tab to the front from
        // anywhere in the window, whichever control holds the keyboard.
        const auto bindStep = [this](QKeyCombination keys, int step) {
            auto *shortcut = new QShortcut(QKeySequence(keys), this);
            connect(shortcut, &QShortcut::activated, this,
                    [this, step] { setCurrentIndex((currentIndex() + step + count()) % count()); });
        };
        bindStep(Qt::CTRL | Qt::Key_Tab, 1);
        bindStep(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1);
    }
};

// The client area: 10305 twips wide; tall enough to show the whole help-tip strip, whose
// lower edge lies at 7125 twips.
constexpr int kClientWidth = 10305;
constexpr int kClientHeight = 7125;

}  // namespace

frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent),
      m_trip(new trip::Trip(this)),
      SSTab1(nullptr),
      lblHelp(nullptr),
      m_title(nullptr),
      m_mileagePage(nullptr),
      m_alternatesPage(nullptr),
      m_bookletPage(nullptr),
      m_ticketPage(nullptr),
      m_finderPage(nullptr)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Corvanta - USA"));
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmMainClient"));
    setBackColor(client, kLightGrey);
    client->setFixedSize(px(kClientWidth), px(kClientHeight));
    setCentralWidget(client);

    SSTab1 = new TabControl(client);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(twipsRect(30, 15, 10275, 6615));

    // The title page is in front at start and made at once. Each other tab is made when
    // first needed, and its steps of the start-up order run then, in that order: the fills
    // leave nothing selected, so a tab made late looks exactly as one made at start.
    LazyPage::installAccessibility();
    m_title = new TitleTab;
    m_mileagePage = new LazyPage([this] {
        auto *tab = new mileage::MileageTab(*m_trip, m_mileagePage);
        tab->LoadMileCities();
        tab->disableRemove();
        return tab;
    });
    m_alternatesPage = new LazyPage([this] {
        auto *tab = new alternates::AlternatesTab(m_alternatesPage);
        tab->LoadAlternates();
        return tab;
    });
    m_bookletPage = new LazyPage([this] {
        auto *tab = new booklet::BookletTab(m_bookletPage);
        tab->showFirstPage();
        return tab;
    });
    m_ticketPage = new LazyPage([this] {
        auto *tab = new ticket::TicketTab(m_ticketPage);
        tab->showBlankTicket();
        return tab;
    });
    m_finderPage = new LazyPage([this] {
        auto *tab = new finder::FinderTab(m_finderPage);
        tab->LoadDecode();
        tab->LoadStates();
        return tab;
    });
    SSTab1->addTab(m_title, QStringLiteral("&Corvanta USA"));
    SSTab1->addTab(m_mileagePage, QStringLiteral("&Mileage"));
    SSTab1->addTab(m_alternatesPage, QStringLiteral("Alter&nate Airports"));
    SSTab1->addTab(m_bookletPage, QStringLiteral("C&ontract of Carriage"));
    SSTab1->addTab(m_ticketPage, QStringLiteral("Airline Tic&ket Tutorial"));
    SSTab1->addTab(m_finderPage, QStringLiteral("Airport &Finder"));
    // A page shown on screen makes its tab as it comes up; this covers a window not shown.
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmMain::ensureTabBuilt);

    lblHelp = new LiveLabel(client);
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblHelp->setGeometry(twipsRect(15, 6645, 10245, 480));
    lblHelp->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblHelp->setLineWidth(1);
    lblHelp->setWordWrap(true);
    lblHelp->setTextFormat(Qt::PlainText);
    lblHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHelp->setFont(layoutFont(QStringLiteral("Arial"), 8.25));
    setTextColor(lblHelp, kDarkGrey);
    lblHelp->setAccessibleName(QStringLiteral("Help tip"));
    lblHelp->setToolTip(QStringLiteral("As you move the cursor over sections of the program, useful help tips "
                                       "will appear in this section of the screen."));

    new HelpTipFilter(lblHelp, this);
    buildMenuBar(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Window-level keys of their own; the menus stay as they are.
    // Find and Route answer them too: Find names Ctrl+R for what only a route takes.
    auto *find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    find->setObjectName(QStringLiteral("shortcutFind"));
    find->setContext(Qt::ApplicationShortcut);
    connect(find, &QShortcut::activated, this, &frmMain::openFind);
    auto *route = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    route->setObjectName(QStringLiteral("shortcutRoute"));
    route->setContext(Qt::ApplicationShortcut);
    connect(route, &QShortcut::activated, this, &frmMain::openRoute);

    Form_Load();
}

frmMain::~frmMain() = default;

mileage::MileageTab *frmMain::mileageTab() { return static_cast<mileage::MileageTab *>(m_mileagePage->page()); }

alternates::AlternatesTab *frmMain::alternatesTab()
{
    return static_cast<alternates::AlternatesTab *>(m_alternatesPage->page());
}

booklet::BookletTab *frmMain::bookletTab() { return static_cast<booklet::BookletTab *>(m_bookletPage->page()); }

ticket::TicketTab *frmMain::ticketTab() { return static_cast<ticket::TicketTab *>(m_ticketPage->page()); }

finder::FinderTab *frmMain::finderTab() { return static_cast<finder::FinderTab *>(m_finderPage->page()); }

QWidget *frmMain::ensureTabBuilt(int index)
{
    QWidget *page = SSTab1->widget(index);
    if (auto *lazy = qobject_cast<LazyPage *>(page))
        return lazy->page();
    return page;
}

const query::Query &frmMain::query()
{
    if (!m_query)
        m_query = std::make_unique<query::Query>();
    return *m_query;
}

namespace {

// Where the named controls of a tab lie on screen, by the places the tab's layout gives them
// (the tab need not be in front).
QList<QRect> onScreen(const QTabWidget *tabs, QWidget *tab, std::initializer_list<const char *> names)
{
    QList<QRect> rects;
    const auto *page = qobject_cast<const TabPage *>(tab);
    for (const char *name : names) {
        const QWidget *w = tab->findChild<QWidget *>(QString::fromLatin1(name));
        const QRect placed = page && w ? page->placed(w) : QRect();
        if (!placed.isEmpty())
            rects.append(QRect(tabs->mapToGlobal(placed.topLeft()), placed.size()));
    }
    return rects;
}

// The selected rows of a list or grid, as far as they are scrolled into sight, on screen.
QRect selectedRowsOnScreen(const QAbstractItemView *view)
{
    if (!view || !view->isVisible() || !view->selectionModel())
        return {};
    QRect rows;
    for (const QModelIndex &index : view->selectionModel()->selectedIndexes())
        rows |= view->visualRect(index);
    rows &= view->viewport()->rect();
    return rows.isEmpty() ? QRect() : QRect(view->viewport()->mapToGlobal(rows.topLeft()), rows.size());
}

}  // namespace

// Both bring a tab to the front, which the tab strip shows. Find shows its results in the
// Airport Finder's state list and grids and in the Mileage tab's departure list and
// destination grid; Route adds to the trip list and its total.
QList<QRect> frmMain::changedByFind()
{
    return QList<QRect>{tabStripOnScreen()}
           + onScreen(SSTab1, finderTab(), {"lstMaps", "MSFlxGridDecode", "MSFlxGridAF"})
           + onScreen(SSTab1, mileageTab(), {"lstCities", "MSFlxCityMile"});
}

QList<QRect> frmMain::changedByRoute()
{
    return QList<QRect>{tabStripOnScreen()} + onScreen(SSTab1, mileageTab(), {"lstSegments", "fraTripTotal"});
}

QRect frmMain::tabStripOnScreen() const
{
    const QTabBar *strip = SSTab1->tabBar();
    return QRect(strip->mapToGlobal(QPoint(0, 0)), strip->size());
}

QList<QRect> frmMain::highlightedRows()
{
    QList<QRect> rows;
    for (const char *name : {"lstCities", "MSFlxGridAF", "MSFlxGridDecode"}) {
        const QRect row = selectedRowsOnScreen(SSTab1->currentWidget()->findChild<QAbstractItemView *>(name));
        if (!row.isEmpty())
            rows.append(row);
    }
    return rows;
}

void frmMain::placeToolWindow(QWidget *window, const QList<QRect> &keepVisible, const QList<QRect> &neverCover)
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect main = frameGeometry();
    // A window not shown yet has no frame; it will get one like the main window's.
    const QSize frame =
        window->isVisible() ? window->frameGeometry().size() - window->size() : main.size() - geometry().size();
    ToolWindowPlace place;
    place.available = screen ? screen->availableGeometry() : main.adjusted(0, 0, main.width(), 0);
    place.mainFrame = main;
    place.frameSize = window->size() + frame;
    place.minimumHeight = window->minimumSizeHint().height() + frame.height();
    place.keepVisible = keepVisible;
    place.neverCover = neverCover;
    const QRect placed = toolWindowFrame(place);
    if (placed.size() != place.frameSize)
        window->resize(placed.size() - frame);
    window->move(placed.topLeft());
}

// A result shown under the Find window: the window moves off the row it has just shown.
void frmMain::keepHighlightedRowInSight()
{
    const QList<QRect> rows = highlightedRows();
    const QRect find = m_find->frameGeometry();
    if (std::any_of(rows.cbegin(), rows.cend(), [&](const QRect &row) { return row.intersects(find); }))
        placeToolWindow(m_find, changedByFind(), rows);
}

void frmMain::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_windowMenu) {
        m_windowMenu = new QMenu(this);
        m_windowMenu->setObjectName(QStringLiteral("mnuWindow"));
        m_windowMenu->setFont(menuBar()->font());
        QAction *find = m_windowMenu->addAction(QStringLiteral("&Find...\tCtrl+F"), this, &frmMain::openFind);
        find->setObjectName(QStringLiteral("mnuFind"));
        QAction *route = m_windowMenu->addAction(QStringLiteral("&Route...\tCtrl+R"), this, &frmMain::openRoute);
        route->setObjectName(QStringLiteral("mnuRoute"));
    }
    m_windowMenu->popup(event->globalPos());
    event->accept();
}

// Shows a tool window in front, active, with its text field ready to be typed over.
void frmMain::bringUp(QWidget *window, QLineEdit *field)
{
    window->show();
    window->raise();
    window->activateWindow();
    field->setFocus();
    field->selectAll();
}

FindWindow *frmMain::openFind()
{
    if (!m_find) {
        m_find = new FindWindow(query(), this);
        connect(m_find, &FindWindow::placeChosen, this, &frmMain::showPlace);
        connect(m_find, &FindWindow::placeChosen, this, &frmMain::keepHighlightedRowInSight);
        connect(m_find, &FindWindow::contentChosen, this, &frmMain::showContent);
        placeToolWindow(m_find, changedByFind());
    }
    bringUp(m_find, m_find->field());
    return m_find;
}

RouteWindow *frmMain::openRoute()
{
    if (!m_route) {
        m_route = new RouteWindow(query(), *m_trip, this);
        connect(m_route, &RouteWindow::routeAdded, this, [this] { SSTab1->setCurrentIndex(1); });
        placeToolWindow(m_route, changedByRoute());
    }
    bringUp(m_route, m_route->field());
    return m_route;
}

void frmMain::showPlace(const query::Place &place)
{
    using query::PlaceKind;
    const query::Query &q = query();
    if (place.kind == PlaceKind::DepartureCity) {
        SSTab1->setCurrentIndex(1);
        mileageTab()->chooseDeparture(place.ref);
        return;
    }
    // An airport outside the US or a metro code has no place on the tabs: Find says so.
    if (place.kind == PlaceKind::WorldAirport || place.kind == PlaceKind::Metro)
        return;
    SSTab1->setCurrentIndex(5);
    // Looked up once: the finder's place, and else the nearest rows, read what was found.
    const query::Place located = q.located(place);
    if (const auto where = q.finderPlace(located)) {
        finderTab()->showFinderRow(where->state, where->ref);
        return;
    }
    // An airport, or a ZIP code the finder does not list: the decoder row of its airport.
    QString code = q.label(located);
    if (located.kind != PlaceKind::Airport) {
        const auto rows = q.nearest(located);
        code = rows.empty() ? QString() : toQString(rows.front().airport);
    }
    finderTab()->showDecoderRow(code);
}

void frmMain::showContent(const ContentPlace &place)
{
    switch (place.kind) {
    case ContentPlace::Kind::BookletPage:
        SSTab1->setCurrentIndex(3);
        bookletTab()->turnTo(place.page);
        break;
    case ContentPlace::Kind::TicketSection:
        SSTab1->setCurrentIndex(4);
        // Chosen as a click on its button chooses it.
        if (auto *button = ticketTab()->findChild<QAbstractButton *>(place.name))
            button->click();
        break;
    case ContentPlace::Kind::GlossaryEntry:
        if (auto *menu = findChild<MainMenu *>())
            menu->openGlossaryAt(place.name);
        break;
    }
}

QString frmMain::copyrightNotice() { return copyrightLine() + QStringLiteral(" All rights reserved."); }

void frmMain::Form_Load()
{
    adjustSize();
    centreOnScreen(this);
    m_title->setCopyright(copyrightNotice());
    // The fills and the tabs' first states follow when each tab is made (see above).
    SSTab1->setCurrentIndex(0);
    unsetCursor();
}

}  // namespace corvanta::ui
