// The Airport Finder tab: state list and maps, finder grid, airport code decoder.
#pragma once

#include "forms/main/tabpage.h"

namespace corvanta::finder {

class FinderTab : public ui::TabPage
{
    Q_OBJECT
public:
    explicit FinderTab(QWidget *parent = nullptr);

    void LoadDecode();  // fills the decoder grid once
    void LoadStates();  // fills the state list
};

}  // namespace corvanta::finder
