#include "alternatestab.h"

namespace corvanta::alternates {

AlternatesTab::AlternatesTab(QWidget *parent) : ui::TabPage(parent) {}

void AlternatesTab::LoadAlternates() {}

}  // namespace corvanta::alternates
