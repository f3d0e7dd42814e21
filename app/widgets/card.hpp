#pragma once

// Cards: white panels with a thin border that group a page's blocks, with their captions and notes.

#include <QFrame>
#include <QLabel>
#include <QString>

class QWidget;

namespace kelvara::ui {

// A card: SURFACE with a one-pixel LINE border drawn inside its edge.
class CardFrame : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A SURFACE frame with a one-pixel LINE border and `padding` inside; not yet placed.
QFrame* card(QWidget* parent, int padding = 20);

// Card caption: capitals in GREEN (or warning brown), "Segoe UI Semibold" 9, anchored left.
QLabel* card_caption(QWidget* parent, const QString& text, bool warning = false, int above = 0,
                     int below = 0);
// Muted note: MUTED "Segoe UI" 9, wrapped at `wrap`, anchored left.
QLabel* muted_note(QWidget* parent, const QString& text, int wrap, int above = 0, int below = 0);

}  // namespace kelvara::ui
