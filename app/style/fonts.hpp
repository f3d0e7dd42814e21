#pragma once

// The faces of the look: "Segoe UI", its semibold cut and "Consolas", with their stand-ins here.

#include <QFont>

namespace kelvara::ui {

enum class Face { Body, Semibold, Code };
// "Segoe UI", "Segoe UI Semibold" or "Consolas" at `points`, with their Linux stand-ins.
QFont font(Face face, int points, bool bold = false);

// Maps the three faces to the fonts installed on this system (colour emoji included). Called once
// at start-up, before any text is measured.
void add_font_substitutions();

}  // namespace kelvara::ui
