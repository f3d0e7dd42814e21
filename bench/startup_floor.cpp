// The floor of the start-up benchmark: a Qt program that shows an empty window of the
// application's size and stops after its first paint. It writes the CLOCK_MONOTONIC time of that
// moment (nanoseconds) on standard output, then ends at once.

#include <QApplication>
#include <QWidget>

#include "bench/first_paint.hpp"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1100, 760);
    kelvara::bench::exit_after_first_paint(&window);
    window.show();
    return application.exec();
}
