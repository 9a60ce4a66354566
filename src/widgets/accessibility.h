// What screen readers get from the kit's controls beyond Qt's defaults: the text and value
// of live labels, the "selected" state of the tab in front, grids without the row headers
// and corner button they never show, and combo boxes by their names.
#pragma once

namespace corvanta::ui {

// Registers the kit's accessibility interfaces with Qt; once per process, before the first
// interface is asked for (later calls do nothing).
void installAccessibility();

}  // namespace corvanta::ui
