#include "routewindow.h"

#include "core/safesave.h"
#include "print/documentprint.h"
#include "trip/legs.h"
#include "trip/tripsheet.h"
#include "widgets/flexgrid.h"
#include "widgets/livelabel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

namespace corvanta::ui {

namespace {

QString noPrinting()
{
    return QStringLiteral("Printing is not available: modules/corvanta-print.so is missing beside the program.");
}

// The units, each by its name ("Statute miles") and holding its DistanceUnit.
void fillUnits(QComboBox *units)
{
    for (const DistanceUnit u : {DistanceUnit::StatuteMiles, DistanceUnit::Kilometres, DistanceUnit::NauticalMiles}) {
        QString name = unitName(u);
        name[0] = name[0].toUpper();
        units->addItem(name, int(u));
    }
}

const QString kPdfFilter = QStringLiteral("PDF document (*.pdf)");
const QString kCsvFilter = QStringLiteral("CSV table (*.csv)");

}  // namespace

QString routeProblem(const query::RouteAnswer &route)
{
    const auto &f = route.failure;
    if (!f.candidates.isEmpty())
        return QStringLiteral("\u201C%1\u201D could mean more than one place: %2.")
            .arg(route.failedStop, f.candidates.mid(0, 6).join(QStringLiteral("; ")));
    if (!f.suggestions.isEmpty())
        return QStringLiteral("\u201C%1\u201D is not a known airport or city. Did you mean %2?")
            .arg(route.failedStop, f.suggestions.join(QStringLiteral(", ")));
    return QStringLiteral("\u201C%1\u201D is not a known airport or city.").arg(route.failedStop);
}

QString routeTotalText(long long total, DistanceUnit unit)
{
    // Route has always said "miles" for statute miles.
    return QStringLiteral("Total: %1 %2")
        .arg(QString::number(total), unit == DistanceUnit::StatuteMiles ? QStringLiteral("miles") : unitName(unit));
}

QString fileMessage(const QString &done, const QString &failed, const QString &path, const SaveResult &result)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (result.saved)
        return done.arg(shown);
    return failed.arg(shown) + u' ' + result.reason
           + (result.oldFileKept ? QStringLiteral(" The file already there is unchanged.") : QString());
}

RouteWindow::RouteWindow(const query::Query &query, trip::Trip &trip, QWidget *parent)
    : QDialog(parent),
      m_query(query),
      m_trip(trip),
      m_field(new QLineEdit(this)),
      m_legs(new QListWidget(this)),
      m_total(new LiveLabel(this)),
      m_add(new QPushButton(QStringLiteral("&Add to trip list"), this)),
      m_units(new QComboBox(this)),
      m_sheet(new FlexGrid(1, 5, 1, this)),
      m_sheetTotal(new LiveLabel(this, LiveLabel::Kind::Number)),
      m_message(new LiveLabel(this)),
      m_print(new QPushButton(QStringLiteral("&Print..."), this)),
      m_save(new QPushButton(QStringLiteral("Sa&ve..."), this))
{
    setObjectName(QStringLiteral("frmRoute"));
    setWindowTitle(QStringLiteral("Route"));
    setModal(false);
    setFont(parent->font());

    auto *caption = new QLabel(QStringLiteral("&Stops (codes or cities, separated by - or ,):"), this);
    caption->setBuddy(m_field);
    m_field->setObjectName(QStringLiteral("txtRoute"));
    m_field->setAccessibleName(QStringLiteral("Route stops"));
    m_field->setAccessibleDescription(
        QStringLiteral("Airport codes or departure cities separated by a hyphen or a comma, for example PIT-ORD-DEN"));
    m_field->setClearButtonEnabled(true);
    m_legs->setObjectName(QStringLiteral("lstRouteLegs"));
    m_legs->setAccessibleName(QStringLiteral("Legs"));
    m_total->setObjectName(QStringLiteral("lblRouteTotal"));
    m_total->setAccessibleName(QStringLiteral("Route total"));
    m_total->setTextFormat(Qt::PlainText);
    m_total->setWordWrap(true);
    m_add->setObjectName(QStringLiteral("cmdAddRoute"));
    m_add->setAccessibleName(QStringLiteral("Add to trip list"));
    m_add->setDefault(true);
    m_add->setEnabled(false);

    // The units of the whole window.
    auto *unitsCaption = new QLabel(QStringLiteral("&Units:"), this);
    unitsCaption->setBuddy(m_units);
    m_units->setObjectName(QStringLiteral("cboUnits"));
    m_units->setAccessibleName(QStringLiteral("Units"));
    fillUnits(m_units);

    // The trip sheet.
    auto *sheetCaption = new QLabel(QStringLiteral("&Trip sheet, in the order travelled:"), this);
    sheetCaption->setBuddy(m_sheet);
    m_sheet->setObjectName(QStringLiteral("grdTripSheet"));
    m_sheet->setAccessibleName(QStringLiteral("Trip sheet"));
    m_sheet->setFormatString(QStringLiteral(">Leg|<From|<To|>Distance|<Clock"));
    const int widths[] = {450, 2500, 2500, 1100, 1700};
    for (int c = 0; c < 5; ++c)
        m_sheet->setColWidth(c, widths[c]);
    m_sheetTotal->setObjectName(QStringLiteral("lblSheetTotal"));
    m_sheetTotal->setAccessibleName(QStringLiteral("Trip sheet total"));
    m_message->setObjectName(QStringLiteral("lblSheetMessage"));
    m_message->setAccessibleName(QStringLiteral("Trip sheet message"));
    m_message->setWordWrap(true);
    m_print->setObjectName(QStringLiteral("cmdPrintSheet"));
    m_print->setAccessibleName(QStringLiteral("Print the trip sheet"));
    m_print->setAutoDefault(false);
    m_save->setObjectName(QStringLiteral("cmdSaveSheet"));
    m_save->setAccessibleName(QStringLiteral("Save the trip sheet as PDF or CSV"));
    m_save->setAutoDefault(false);

    layOut(caption, unitsCaption, sheetCaption);

    auto *print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    auto *save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(print, &QShortcut::activated, this, &RouteWindow::printSheet);
    connect(save, &QShortcut::activated, this, &RouteWindow::saveSheet);
    connect(m_print, &QPushButton::clicked, this, &RouteWindow::printSheet);
    connect(m_save, &QPushButton::clicked, this, &RouteWindow::saveSheet);
    connect(m_field, &QLineEdit::textChanged, this, &RouteWindow::update);
    connect(m_add, &QPushButton::clicked, this, &RouteWindow::addToTrip);
    connect(m_units, &QComboBox::currentIndexChanged, this, [this] {
        showRoute();
        fillSheet();
    });
    connect(&m_trip, &trip::Trip::changed, this, &RouteWindow::fillSheet);
    update(QString());
    fillSheet();
}

RouteWindow::~RouteWindow() = default;

void RouteWindow::layOut(QLabel *caption, QLabel *unitsCaption, QLabel *sheetCaption)
{
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_total, 1);
    buttons->addWidget(m_add);
    auto *sheetBottom = new QHBoxLayout;
    sheetBottom->addWidget(m_sheetTotal, 1);
    sheetBottom->addWidget(m_print);
    sheetBottom->addWidget(m_save);
    // The units stand above all they apply to: the legs, the route's total and the sheet, and
    // Tab reaches them after the stops.
    auto *top = new QHBoxLayout;
    top->addWidget(caption, 1);
    top->addWidget(unitsCaption);
    top->addWidget(m_units);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_field);
    layout->addWidget(m_legs, 1);
    layout->addLayout(buttons);
    layout->addSpacing(8);
    layout->addWidget(sheetCaption);
    layout->addWidget(m_sheet, 2);
    layout->addLayout(sheetBottom);
    layout->addWidget(m_message);
    resize(580, 520);
    setTabOrder(m_field, m_units);
    setTabOrder(m_units, m_legs);
}

void RouteWindow::update(const QString &text)
{
    m_route = m_query.route(text);
    m_routeLegs.clear();
    m_routeLegs.reserve(m_route.legs.size());
    for (const auto &leg : m_route.legs)
        m_routeLegs.push_back(trip::routeLeg(m_query, leg));
    showRoute();
    // Enter adds even while a stop is wrong: the message then says why nothing was added.
    m_add->setEnabled(!text.trimmed().isEmpty());
}

// The route's legs and total in the unit chosen; in statute miles the legs read as the trip
// list's entries.
void RouteWindow::showRoute()
{
    const DistanceUnit u = unit();
    const QString symbol = u == DistanceUnit::StatuteMiles ? QString() : u' ' + unitSymbol(u);
    long long total = 0;
    m_legs->setUpdatesEnabled(false);
    m_legs->clear();
    for (const trip::TripLeg &leg : m_routeLegs) {
        m_legs->addItem(trip::tripItem(leg.from.label, leg.to.label, int(leg.distance(u))) + symbol);
        total += leg.distance(u);
    }
    m_legs->setUpdatesEnabled(true);
    if (!m_route.failedStop.isEmpty())
        m_total->setText(routeProblem(m_route));
    else if (m_route.legs.empty())
        m_total->setText(QStringLiteral("Type two stops or more."));
    else
        m_total->setText(routeTotalText(total, u)
                         + (m_route.readAs.isEmpty()
                                ? QString()
                                : QStringLiteral(" (%1)").arg(m_route.readAs.join(QStringLiteral("; ")))));
}

void RouteWindow::addToTrip()
{
    if (!m_route.failedStop.isEmpty() || m_route.legs.empty()) {
        const QString message =
            m_route.failedStop.isEmpty() ? QStringLiteral("A route needs two stops or more.") : routeProblem(m_route);
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), message, QMessageBox::Ok, this);
        box.exec();
        return;
    }
    for (const trip::TripLeg &leg : m_routeLegs)
        m_trip.addLeg(leg);
    emit routeAdded();
}

DistanceUnit RouteWindow::unit() const { return DistanceUnit(m_units->currentData().toInt()); }

trip::TripSheet RouteWindow::tripSheet() const
{
    return trip::makeTripSheet(m_trip, unit(), QDateTime::currentDateTimeUtc());
}

void RouteWindow::fillSheet()
{
    const trip::TripSheet sheet = tripSheet();
    {
        FlexGrid::Batch batch(m_sheet);
        m_sheet->setRows(1);
        for (const trip::SheetLeg &leg : sheet.legs)
            m_sheet->addRow({QString::number(leg.number), trip::endText(leg.from), trip::endText(leg.to),
                             trip::distanceText(leg.distance, sheet.unit), leg.clock});
    }
    if (sheet.legs.empty())
        m_sheetTotal->setNumber(QStringLiteral("The trip is empty: add a route above or pairs on the Mileage tab."),
                                std::nullopt);
    else
        m_sheetTotal->setNumber(trip::totalText(sheet), double(sheet.total));
    m_message->setText(trip::unknownEndsText(sheet));
    m_print->setEnabled(!sheet.legs.empty());
    m_save->setEnabled(!sheet.legs.empty());
}

bool RouteWindow::sheetIsEmpty()
{
    if (!m_trip.legs().empty())
        return false;
    m_message->setText(QStringLiteral("The trip is empty: there is nothing to print or save."));
    return true;
}

void RouteWindow::printSheet()
{
    if (sheetIsEmpty())
        return;
    QTextDocument document;
    document.setDefaultFont(font());
    document.setHtml(trip::tripSheetHtml(tripSheet()));
    if (!print::available()) {
        m_message->setText(noPrinting());
        return;
    }
    const print::Printed printed = print::printWithDialog(document, trip::sheetTitle(), this);
    switch (printed.where) {
    case print::Printed::Where::Printer:
        m_message->setText(printed.printer.isEmpty()
                               ? QStringLiteral("The trip sheet was sent to the printer.")
                               : QStringLiteral("The trip sheet was sent to the printer %1.").arg(printed.printer));
        break;
    case print::Printed::Where::File:
        m_message->setText(fileMessage(QStringLiteral("The trip sheet was printed to the file %1."),
                                       QStringLiteral("Could not print to the file %1."), printed.file, printed.saved));
        break;
    case print::Printed::Where::Nowhere:
        break;
    }
}

void RouteWindow::saveSheet()
{
    if (sheetIsEmpty())
        return;
    // Qt's file dialog records its folder, history and view in the user's QtProject.conf as it
    // closes; the program writes no file but the one saved, so Qt's user settings are pointed
    // at a place where no file can be made (the program keeps no settings of its own).
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QFileDialog dialog(this, QStringLiteral("Save trip sheet"));
    dialog.setObjectName(QStringLiteral("dlgSaveSheet"));
    // Qt's own dialog: the same on every desktop, and it can be driven from the keyboard alone.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kPdfFilter, kCsvFilter});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(filter == kCsvFilter ? QStringLiteral("csv") : QStringLiteral("pdf"));
    });
    dialog.setDirectory(QDir::homePath());
    dialog.selectFile(QStringLiteral("trip-sheet.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool csv = suffix == u"csv" || (suffix != u"pdf" && dialog.selectedNameFilter() == kCsvFilter);
    const trip::TripSheet sheet = tripSheet();
    SaveResult result;
    if (csv) {
        result = saveFile(path, trip::tripSheetCsv(sheet));
    } else {
        QTextDocument document;
        document.setDefaultFont(font());
        document.setHtml(trip::tripSheetHtml(sheet));
        result = print::writePdf(document, trip::sheetTitle(), path);
    }
    m_message->setText(fileMessage(QStringLiteral("Saved %1."), QStringLiteral("Could not save %1."), path, result));
}

}  // namespace corvanta::ui
