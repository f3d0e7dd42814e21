// Kelvara takes no arguments; everything it needs is in the user's data folder.

#include <QApplication>

#include "app/desktop.hpp"
#include "app/startup.hpp"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    kelvara::QtDesktop desktop;
    return kelvara::run_kelvara(application, desktop);
}
