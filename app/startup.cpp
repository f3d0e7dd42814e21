/*
 * Runs the program from start to event loop. It resolves the progress file, and a second copy on
 * the same data folder only asks the first to show itself and exits with 0. Otherwise it loads the
 * store, builds the app on a bare root window, and has show requests restore and raise that
 * window. A load failure is shown over the root window and also ends with 0.
 */
#include "app/startup.hpp"

#include <QApplication>
#include <QWidget>
#include <memory>

#include "app/desktop.hpp"
#include "app/kelvara_app.hpp"
#include "app/single_instance.hpp"
#include "progress/progress.hpp"

namespace kelvara {

int run_kelvara(QApplication& application, Desktop& desktop,
                std::optional<std::filesystem::path> progress_path) {
    auto root = std::make_unique<QWidget>();
    // Returns 0 so that a failed load ends the program as a normal exit.
    const auto could_not_load = [&](const std::exception& error) {
        desktop.show_error(root.get(), QStringLiteral("Could not load progress"), QString::fromUtf8(error.what()));
        return 0;
    };
    std::filesystem::path path;
    try {
        path = progress_path ? *progress_path : default_progress_path();
    } catch (const IoError& error) {
        return could_not_load(error);
    }
    // Before anything is read: a second copy on the same data folder only brings the first forward.
    SingleInstance instance(std::filesystem::absolute(path).parent_path());
    if (!instance.is_first()) {
        instance.ask_first_copy_to_show();
        return 0;
    }
    // Declared before the app, so the store outlives the app that holds a reference to it.
    std::unique_ptr<ProgressStore> store;
    try {
        store = std::make_unique<ProgressStore>(path);
    } catch (const ValidationError& error) {
        return could_not_load(error);
    } catch (const IoError& error) {
        return could_not_load(error);
    }
    KelvaraApp app(root.get(), *store, desktop);
    // Set before exec, because requests are only read while the event loop runs.
    instance.on_show_requested = [window = root.get()] {
        // Clears only the minimized bit, so a maximized window comes back maximized.
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window->show();
        window->raise();
        window->activateWindow();
    };
    root->show();
    return application.exec();
}

}  // namespace kelvara
