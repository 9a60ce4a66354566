// The Airline Ticket Tutorial tab.
#pragma once

#include "forms/main/tabpage.h"

namespace corvanta::ticket {

class TicketTab : public ui::TabPage
{
    Q_OBJECT
public:
    explicit TicketTab(QWidget *parent = nullptr);

    // Start-up state: the blank ticket in the ticket picture.
    void showBlankTicket();
};

}  // namespace corvanta::ticket
