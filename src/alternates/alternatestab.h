// The Alternate Airports tab.
#pragma once

#include "forms/main/tabpage.h"

namespace corvanta::ui {
class FlexGrid;
}

namespace corvanta::alternates {

class AlternatesTab : public ui::TabPage
{
    Q_OBJECT
public:
    explicit AlternatesTab(QWidget *parent = nullptr);

    // Fills the alternate airports grid from the constant table.
    void LoadAlternates();
};

}  // namespace corvanta::alternates
