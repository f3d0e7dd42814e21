// A Qt plugin that drives an installed Kelvara from inside, for the package test: the program takes no
// arguments and the offscreen platform has no accessibility bus, so the test loads this through
// QT_QPA_GENERIC_PLUGINS. Once the main window is up it opens "My Packs", presses "Install free sample
// pack", waits for the installed pack file in the data folder, opens "Lessons", whose practice card
// loads the code editor's library from beside the program, presses "Check task" once the editor is
// there, and closes the window once the lesson's checks (installed beside the harness) have run; the
// program then ends normally. Anything missing ends it with status 3 and says what.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

QWidget* main_window() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == QStringLiteral("Kelvara | Trelvan")) {
            return window;
        }
    }
    return nullptr;
}

QAbstractButton* button(QWidget* window, const QString& text) {
    for (QAbstractButton* candidate : window->findChildren<QAbstractButton*>()) {
        if (candidate->isVisible() && candidate->text() == text) {
            return candidate;
        }
    }
    return nullptr;
}

class Driver : public QObject {
public:
    Driver() {
        timer.setInterval(100);
        QObject::connect(&timer, &QTimer::timeout, this, [this] { step(); });
        timer.start();
    }

private:
    void step() {
        if (++ticks > 200) {
            std::fprintf(stderr, "offscreen driver: gave up at step %d\n", stage);
            timer.stop();
            QApplication::exit(3);
            return;
        }
        QWidget* window = main_window();
        if (window == nullptr) {
            return;
        }
        if (stage == 0) {
            if (QAbstractButton* nav = button(window, QStringLiteral("My Packs"))) {
                nav->click();
                stage = 1;
            }
        } else if (stage == 1) {
            if (QAbstractButton* install = button(window, QStringLiteral("Install free sample pack"))) {
                install->click();
                stage = 2;
            }
        } else if (stage == 2) {
            if (QFileInfo(installed_pack()).isFile()) {
                std::printf("offscreen driver: installed %s\n", qPrintable(installed_pack()));
                std::fflush(stdout);
                if (QAbstractButton* nav = button(window, QStringLiteral("Lessons"))) {
                    nav->click();
                    stage = 3;
                }
            }
        } else if (stage == 3) {
            if (window->findChild<QWidget*>(QStringLiteral("practice_editor")) != nullptr) {
                std::printf("offscreen driver: the code editor is loaded\n");
                std::fflush(stdout);
                if (QAbstractButton* check = button(window, QStringLiteral("Check task"))) {
                    check->click();
                    stage = 4;
                }
            }
        } else {
            // The lesson's checks run from the check files installed beside the harness.
            const QLabel* explanation = window->findChild<QLabel*>(QStringLiteral("practice_explanation"));
            if (explanation != nullptr && explanation->text().contains(QStringLiteral("missing"))) {
                std::fprintf(stderr, "offscreen driver: %s\n", qPrintable(explanation->text()));
                timer.stop();
                QApplication::exit(3);
                return;
            }
            const QLabel* summary = window->findChild<QLabel*>(QStringLiteral("practice_summary"));
            if (summary != nullptr && summary->text().contains(QStringLiteral(" checks pass"))) {
                std::printf("offscreen driver: the lesson's task was checked: %s\n",
                            qPrintable(summary->text()));
                std::fflush(stdout);
                timer.stop();
                window->close();
            }
        }
    }

    static QString installed_pack() {
        return QDir(qEnvironmentVariable("APPDATA"))
            .filePath(QStringLiteral("Kelvara - Trelvan/Packs/files-and-folders/files-and-folders.json"));
    }

    QTimer timer;
    int stage = 0;
    int ticks = 0;
};

}  // namespace

class OffscreenDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "offscreen_driver.json")

public:
    QObject* create(const QString&, const QString&) override { return new Driver; }
};

#include "offscreen_driver.moc"
