#include "findertab.h"

namespace corvanta::finder {

FinderTab::FinderTab(QWidget *parent) : ui::TabPage(parent) {}

void FinderTab::LoadDecode() {}
void FinderTab::LoadStates() {}

}  // namespace corvanta::finder
