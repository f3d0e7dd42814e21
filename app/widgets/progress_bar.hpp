#pragma once

// A thin progress bar that paints its own trough and fill.

class QProgressBar;
class QWidget;

namespace kelvara::ui {

// A horizontal progress bar at `value` of `maximum`: GREEN on a #E7EBE6 trough, 9 pixels thick,
// no text. Not yet placed.
QProgressBar* progress_bar(QWidget* parent, int maximum, int value);

}  // namespace kelvara::ui
