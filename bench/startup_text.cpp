// The second floor of the start-up benchmark: a window of the application's size showing one line
// of text in the application's body font, so that it pays for finding and loading fonts as any
// window with text does. It stops after its first paint and writes the CLOCK_MONOTONIC time of that
// moment (nanoseconds) on standard output, as the other two start-up programs do.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "app/style/fonts.hpp"
#include "bench/first_paint.hpp"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    kelvara::ui::add_font_substitutions();
    QWidget window;
    window.resize(1100, 760);
    auto* line = new QLabel(QStringLiteral("A little Python, every day."), &window);
    line->setFont(kelvara::ui::font(kelvara::ui::Face::Body, 10));
    line->move(28, 28);
    kelvara::bench::exit_after_first_paint(&window);
    window.show();
    return application.exec();
}
