// The Mileage tab: the departure list and destination grid on the left, the trip list and
// its total on the right. The trip list and the total are views of the trip, which the
// main window holds and other windows may add to.
#pragma once

#include "widgets/tabpage.h"

#include <QStringList>

class QGroupBox;
class QLabel;
class QPushButton;

namespace corvanta::ui {
class FlexGrid;
class ListBox;
class LiveLabel;
}  // namespace corvanta::ui

namespace corvanta::trip {
class Trip;
struct TripLeg;
}  // namespace corvanta::trip

namespace corvanta::mileage {

using trip::Trip;
using trip::TripLeg;

class MileageTab : public ui::TabPage
{
    Q_OBJECT
public:
    MileageTab(Trip &trip, QWidget *parent = nullptr);

    void LoadMileCities();  // fills MileCities and the departure list
    // Fills the destination grid with the mileage table's entry of the departure city chosen.
    void CityMilesA(int departureIndex);
    void disableRemove();

    // The departure city at `departureIndex` chosen as a user chooses it in the list.
    void chooseDeparture(int departureIndex);

    int DepartureChosen() const { return m_departureChosen; }
    const QStringList &MileCities() const { return m_mileCities; }

private:
    void lstCities_Click();
    void MSFlxCityMile_Click(int row);
    void lstSegments_Click();
    void cmdRemove_Click();
    void cmdClearMileage_Click();

    void showLeg(const TripLeg &leg);
    void dropLeg(int id);

    QLabel *lblFrom;
    ui::ListBox *lstCities;
    QLabel *lblTo;
    ui::FlexGrid *MSFlxCityMile;
    QLabel *Label2;
    ui::ListBox *lstSegments;
    QPushButton *cmdRemove;
    QGroupBox *fraTripTotal;
    ui::LiveLabel *lblTTLMiles;
    QPushButton *cmdClearMileage;

    Trip &m_trip;
    qint16 m_departureChosen = 0;
    int m_gridEntry = -1;  // the mileage table entry whose rows the grid shows, in order
    QStringList m_mileCities;
};

}  // namespace corvanta::mileage
