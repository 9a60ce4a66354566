// The Route window (Ctrl+R), which is also the trip sheet. Above: stops typed as codes or
// city names separated by "-" or ",", the units (Alt+U) for the whole window, the legs with
// their distances and the total, and "Add to trip list", which adds every leg to the trip,
// as a click on a destination row of the Mileage tab does. Below: the trip sheet, a view of
// the same trip as the Mileage tab's trip list but in the order travelled, each leg with its
// two airports, its distance and the change of clock, the total, and Print (Ctrl+P) and Save
// (Ctrl+S, PDF or CSV).
#pragma once

#include "core/units.h"
#include "query/query.h"
#include "trip/trip.h"

#include <vector>

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace corvanta {
struct SaveResult;
}

namespace corvanta::trip {
struct TripSheet;
}  // namespace corvanta::trip

namespace corvanta::ui {

class FlexGrid;
class LiveLabel;

class RouteWindow : public QDialog
{
    Q_OBJECT
public:
    RouteWindow(const query::Query &query, trip::Trip &trip, QWidget *parent);
    ~RouteWindow() override;

    QLineEdit *field() const { return m_field; }
    QListWidget *legs() const { return m_legs; }
    FlexGrid *sheet() const { return m_sheet; }
    QComboBox *units() const { return m_units; }

    DistanceUnit unit() const;
    // The sheet as it stands now, in the unit chosen.
    trip::TripSheet tripSheet() const;

    // Print (the print dialog) and Save (a file dialog offering PDF and CSV).
    void printSheet();
    void saveSheet();

signals:
    void routeAdded();  // after its legs were added to the trip

private:
    void layOut(QLabel *caption, QLabel *unitsCaption, QLabel *sheetCaption);
    void update(const QString &text);
    void showRoute();
    void addToTrip();
    void fillSheet();
    bool sheetIsEmpty();

    const query::Query &m_query;
    trip::Trip &m_trip;
    QLineEdit *m_field;
    QListWidget *m_legs;
    LiveLabel *m_total;  // the total, or what is wrong with the stops
    QPushButton *m_add;
    QComboBox *m_units;
    FlexGrid *m_sheet;
    LiveLabel *m_sheetTotal;
    LiveLabel *m_message;
    QPushButton *m_print;
    QPushButton *m_save;
    query::RouteAnswer m_route;
    std::vector<trip::TripLeg> m_routeLegs;  // the route's legs as "Add to trip list" adds them
};

// The plain message for a stop that names no place or more than one.
QString routeProblem(const query::RouteAnswer &route);

// The route's total in a unit: "Total: 1300 miles", "Total: 2094 kilometres".
QString routeTotalText(long long total, DistanceUnit unit);

// What the trip sheet's message says after a save or a print to a file: where the file went
// (`done`, the path for %1), or that it could not be written (`failed`) and why, and that the
// file already there is unchanged.
QString fileMessage(const QString &done, const QString &failed, const QString &path, const SaveResult &result);

}  // namespace corvanta::ui
