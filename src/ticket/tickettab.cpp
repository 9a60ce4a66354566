#include "tickettab.h"

namespace corvanta::ticket {

TicketTab::TicketTab(QWidget *parent) : ui::TabPage(parent) {}

void TicketTab::showBlankTicket() {}

}  // namespace corvanta::ticket
