// The application's start-up path, as in `kelvara` (load progress from the data folder that
// APPDATA names, build the window, show it), stopped after the first paint of the first page's
// body. Writes the CLOCK_MONOTONIC time of that moment (nanoseconds) on standard output.

#include <QApplication>
#include <QWidget>

#include "app/desktop.hpp"
#include "app/kelvara_app.hpp"
#include "bench/first_paint.hpp"
#include "progress/progress.hpp"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    kelvara::QtDesktop desktop;
    QWidget root;
    kelvara::ProgressStore store;
    kelvara::KelvaraApp app(&root, store, desktop);
    kelvara::bench::exit_after_first_paint(app.body);
    root.show();
    return application.exec();
}
