/*
 * Builds a thin horizontal progress bar that paints a PROGRESS_TROUGH strip and a GREEN fill in
 * proportion to its value, with no text. progress_bar sets the range from 0 to `maximum`, sets the
 * value and fixes the height at 9, matching the size hints.
 */
#include "app/widgets/progress_bar.hpp"

#include <QPainter>
#include <QProgressBar>

#include "app/style/palette.hpp"

namespace kelvara::ui {

namespace {

// Paints the trough and the filled part itself, so the look does not depend on the base theme.
class ThinProgressBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
    QSize sizeHint() const override { return QSize(100, 9); }
    QSize minimumSizeHint() const override { return QSize(20, 9); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), PROGRESS_TROUGH);
        const int range = maximum() - minimum();
        // An empty range draws only the trough and skips the division by zero.
        if (range > 0) {
            const double filled = static_cast<double>(value() - minimum()) / range;
            // Rounds to the nearest pixel: with a range of 4, a value of 3 and a width of 200, the
            // fill is 0.75 * 200 + 0.5 = 150.5, which becomes 150 pixels.
            painter.fillRect(QRect(0, 0, static_cast<int>(width() * filled + 0.5), height()), GREEN);
        }
    }
};

}  // namespace

QProgressBar* progress_bar(QWidget* parent, int maximum, int value) {
    auto* bar = new ThinProgressBar(parent);
    bar->setRange(0, maximum);
    bar->setValue(value);
    bar->setTextVisible(false);
    bar->setFixedHeight(9);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return bar;
}

}  // namespace kelvara::ui
