// Kelvara takes no arguments; everything it needs is in the user's data folder.

#include <QApplication>
#include <QIcon>

#include "app/desktop.hpp"
#include "app/startup.hpp"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QIcon icon;
    for (const int size : {48, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/org.kelvara.Kelvara-%1.png").arg(size));
    }
    application.setWindowIcon(icon);
    QApplication::setDesktopFileName(QStringLiteral("org.kelvara.Kelvara"));
    kelvara::QtDesktop desktop;
    return kelvara::run_kelvara(application, desktop);
}
