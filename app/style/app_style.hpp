#pragma once

// The application style: Fusion painting with shared palettes, our scrollbars and focus rings.

class QApplication;

namespace kelvara::ui {

// Fusion base theme (with our scrollbars and focus rings), the application palette and font
// substitutions. Called once at start-up.
void setup_styles(QApplication& application);

}  // namespace kelvara::ui
