#include "mileagetab.h"

#include "core/tables.h"
#include "core/text.h"
#include "trip/legs.h"
#include "trip/trip.h"
#include "widgets/busycursor.h"
#include "widgets/flexgrid.h"
#include "widgets/layout.h"
#include "widgets/listbox.h"
#include "widgets/livelabel.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace corvanta::mileage {

using namespace corvanta::ui;

namespace {

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(layoutFont(QStringLiteral("Arial"), 9));
    return b;
}

}  // namespace

MileageTab::MileageTab(Trip &trip, QWidget *parent)
    : TabPage(parent),
      lblFrom(captionLabel(this, "lblFrom", QStringLiteral("Select First city"))),
      lstCities(new ListBox(ListBox::Order::Sorted, this)),
      lblTo(captionLabel(this, "lblTo", QStringLiteral("Select Second city"))),
      MSFlxCityMile(new FlexGrid(1, 2, 0, this)),
      Label2(captionLabel(this, "Label2", QStringLiteral("Trip List"))),
      lstSegments(new ListBox(ListBox::Order::Sorted, this)),
      cmdRemove(button(this, "cmdRemove", QStringLiteral("R&emove Highlighted City Pair"))),
      fraTripTotal(new QGroupBox(QStringLiteral("Trip Total:"), this)),
      lblTTLMiles(new LiveLabel(fraTripTotal, LiveLabel::Kind::Number)),
      cmdClearMileage(button(fraTripTotal, "cmdClearMileage", QStringLiteral("C&lear Trip Total"))),
      m_trip(trip)
{
    setObjectName(QStringLiteral("tabMileage"));
    const QFont listFont = layoutFont(QStringLiteral("MS Sans Serif"), 8.25);

    place(lblFrom, 135, 540, 2325, 210);
    lstCities->setObjectName(QStringLiteral("lstCities"));
    lstCities->setFont(listFont);
    place(lstCities, 120, 810, 2340, 5325);

    place(lblTo, 2715, 555, 3225, 210);
    MSFlxCityMile->setObjectName(QStringLiteral("MSFlxCityMile"));
    place(MSFlxCityMile, 2550, 810, 3540, 5370);

    place(Label2, 6255, 540, 3795, 210);
    lstSegments->setObjectName(QStringLiteral("lstSegments"));
    lstSegments->setFont(listFont);
    place(lstSegments, 6135, 825, 3990, 3375);

    place(cmdRemove, 6360, 4320, 3660, 435);

    fraTripTotal->setObjectName(QStringLiteral("fraTripTotal"));
    fraTripTotal->setFont(layoutFont(QStringLiteral("Arial"), 14.25, true, true));
    setTextColor(fraTripTotal, kDarkRed);
    // The caption sits on the frame's top line, as on a classic frame control, leaving the
    // space inside for the total and its button.
    fraTripTotal->setStyleSheet(
        QStringLiteral("QGroupBox#fraTripTotal { border: 1px solid palette(mid); margin-top: 12px; }"
                       "QGroupBox#fraTripTotal::title { subcontrol-origin: margin; subcontrol-position: top left;"
                       " left: 6px; padding: 0 2px; }"));
    place(fraTripTotal, 6345, 4815, 3705, 1605);

    lblTTLMiles->setObjectName(QStringLiteral("lblTTLMiles"));
    lblTTLMiles->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblTTLMiles->setAlignment(Qt::AlignCenter);
    lblTTLMiles->setFont(layoutFont(QStringLiteral("Times New Roman"), 11.25, true));
    setTextColor(lblTTLMiles, kDarkRed);
    lblTTLMiles->setGeometry(twipsRect(1140, 345, 1395, 375));
    cmdClearMileage->setGeometry(twipsRect(390, 975, 2865, 435));
    setTextColor(cmdClearMileage, palette().color(QPalette::ButtonText));

    // Screen readers name each list and grid by the caption above it.
    lstCities->setAccessibleName(lblFrom->text());
    MSFlxCityMile->setAccessibleName(lblTo->text());
    lstSegments->setAccessibleName(Label2->text());
    lblTTLMiles->setAccessibleName(fraTripTotal->title());
    lstSegments->setCopyTrailer([this] {
        const QString total = m_trip.totalText();
        return total.isEmpty() ? QString() : fraTripTotal->title() + QLatin1Char('\t') + total;
    });

    // The legs added before this tab was made, then every change as it comes.
    for (const TripLeg &leg : m_trip.legs())
        showLeg(leg);
    lblTTLMiles->setNumber(m_trip.totalText(), m_trip.total());
    connect(&m_trip, &Trip::legAdded, this, &MileageTab::showLeg);
    connect(&m_trip, &Trip::legRemoved, this, &MileageTab::dropLeg);
    connect(&m_trip, &Trip::cleared, this, [this] {
        lstSegments->clearEntries();
        cmdRemove->setEnabled(false);
    });
    connect(&m_trip, &Trip::changed, this, [this] { lblTTLMiles->setNumber(m_trip.totalText(), m_trip.total()); });

    connect(lstCities, &ListBox::userClicked, this, &MileageTab::lstCities_Click);
    connect(MSFlxCityMile, &FlexGrid::cellClicked, this, [this](int row, int) { MSFlxCityMile_Click(row); });
    connect(lstSegments, &ListBox::userClicked, this, &MileageTab::lstSegments_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &MileageTab::cmdRemove_Click);
    connect(cmdClearMileage, &QPushButton::clicked, this, &MileageTab::cmdClearMileage_Click);
}

void MileageTab::LoadMileCities()
{
    const auto cities = data::departureCities();
    m_mileCities.clear();
    m_mileCities.reserve(qsizetype(cities.size()));
    for (const auto &city : cities)
        m_mileCities.append(toQString(city.label));
    lstCities->setUpdatesEnabled(false);
    for (const QString &label : std::as_const(m_mileCities))
        lstCities->addEntry(label);
    lstCities->setUpdatesEnabled(true);
}

void MileageTab::disableRemove() { cmdRemove->setEnabled(false); }

void MileageTab::lstCities_Click()
{
    BusyCursor busy;
    const int d = lstCities->listIndex();
    if (d >= 0)
        CityMilesA(d);
}

void MileageTab::CityMilesA(int departureIndex)
{
    m_departureChosen = 1;
    FlexGrid::Batch batch(MSFlxCityMile);
    MSFlxCityMile->clear();
    MSFlxCityMile->setRows(0);
    MSFlxCityMile->setCols(2);
    MSFlxCityMile->setColWidth(0, 2500);
    MSFlxCityMile->setColWidth(1, 600);
    m_gridEntry = departureIndex;
    for (const auto &row : data::mileageEntry(departureIndex))
        MSFlxCityMile->addRow({toQString(row.destination), QString::number(row.miles)});
}

void MileageTab::MSFlxCityMile_Click(int row)
{
    if (m_departureChosen == 0) {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(),
                        QStringLiteral("Choose a departure city first"), QMessageBox::Ok, window());
        box.exec();
        return;
    }
    // Grid row r shows row r of the entry. A click below the last row, or on an entry that
    // holds no row, adds nothing.
    const auto entry = data::mileageEntry(m_gridEntry);
    if (row < 0 || size_t(row) >= entry.size())
        return;
    m_trip.addLeg(trip::mileagePair(m_gridEntry, size_t(row)));
}

void MileageTab::showLeg(const TripLeg &leg) { lstSegments->addEntry(trip::tripItem(leg), leg.id); }

void MileageTab::dropLeg(int id)
{
    const int position = lstSegments->positionOfKey(id);
    if (position >= 0)
        lstSegments->removeEntry(position);
    // Removing an entry leaves none highlighted.
    cmdRemove->setEnabled(false);
}

void MileageTab::chooseDeparture(int departureIndex) { lstCities->chooseEntry(departureIndex); }

void MileageTab::lstSegments_Click() { cmdRemove->setEnabled(true); }

void MileageTab::cmdRemove_Click()
{
    const int position = lstSegments->listIndex();
    if (position < 0)
        return;
    m_trip.removeLeg(lstSegments->entryKey(position));
    cmdRemove->setEnabled(false);
}

void MileageTab::cmdClearMileage_Click()
{
    m_trip.clear();
    cmdRemove->setEnabled(false);
}

}  // namespace corvanta::mileage
