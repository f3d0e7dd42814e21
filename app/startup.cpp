#include "app/startup.hpp"

#include <QApplication>
#include <QWidget>
#include <memory>

#include "app/desktop.hpp"
#include "app/kelvara_app.hpp"
#include "progress/progress.hpp"

namespace kelvara {

int run_kelvara(QApplication& application, Desktop& desktop,
                std::optional<std::filesystem::path> progress_path) {
    auto root = std::make_unique<QWidget>();
    std::unique_ptr<ProgressStore> store;
    try {
        store = std::make_unique<ProgressStore>(progress_path);
    } catch (const ValidationError& error) {
        desktop.show_error(root.get(), QStringLiteral("Could not load progress"),
                           QString::fromUtf8(error.what()));
        return 0;
    } catch (const IoError& error) {
        desktop.show_error(root.get(), QStringLiteral("Could not load progress"),
                           QString::fromUtf8(error.what()));
        return 0;
    }
    KelvaraApp app(root.get(), *store, desktop);
    root->show();
    return application.exec();
}

}  // namespace kelvara
