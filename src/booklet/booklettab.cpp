#include "booklettab.h"

namespace corvanta::booklet {

BookletTab::BookletTab(QWidget *parent) : ui::TabPage(parent) {}

void BookletTab::showFirstPage() { m_bookletPage = 0; }

}  // namespace corvanta::booklet
