#pragma once

// A KelvaraApp in a fresh data folder with a fixed "today" and the scripted desktop.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>
#include <memory>

#include "../core/test_support.hpp"
#include "app/kelvara_app.hpp"
#include "fake_desktop.hpp"

QT_BEGIN_NAMESPACE
// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace kelvara::testing {

class AppFixture : public ::testing::Test {
protected:
    // Writes `progress_json` (when given) and starts the application on it.
    void start(const std::string& progress_json = "") {
        if (!progress_json.empty()) {
            write_text(progress_path(), progress_json);
        }
        store = std::make_unique<ProgressStore>(progress_path(), [this] { return today; });
        root = std::make_unique<QWidget>();
        app = std::make_unique<KelvaraApp>(
            root.get(), *store, desktop, [this] { return today; },
            PackManager(folder.path() / "Kelvara - Trelvan" / "Packs"));
    }

    std::filesystem::path progress_path() const {
        return folder.path() / "Kelvara - Trelvan" / "progress.json";
    }

    // Every widget of type T in the current page whose text is exactly `text`, outside the lesson's
    // practice set (its own practice card repeats "Run" and the like); in_set() searches the set alone.
    template <class T>
    std::vector<T*> find_all(const QString& text, bool in_set = false) const {
        std::vector<T*> found;
        for (T* widget : root->findChildren<T*>()) {
            if (widget->text() == text && inside_set(widget) == in_set) {
                found.push_back(widget);
            }
        }
        return found;
    }
    static bool inside_set(const QWidget* widget) {
        for (const QWidget* up = widget; up != nullptr; up = up->parentWidget()) {
            if (up->objectName() == QLatin1String("exercise_set")) {
                return true;
            }
        }
        return false;
    }
    QAbstractButton* button(const QString& text) const {
        const auto found = find_all<QAbstractButton>(text);
        return found.size() == 1 ? found.front() : nullptr;
    }
    QLabel* label(const QString& text) const {
        const auto found = find_all<QLabel>(text);
        return found.empty() ? nullptr : found.front();
    }
    bool has_label(const QString& text) const { return label(text) != nullptr; }

    TempFolder folder;
    Date today{2025, 3, 10};
    FakeDesktop desktop;
    std::unique_ptr<ProgressStore> store;
    std::unique_ptr<QWidget> root;
    std::unique_ptr<KelvaraApp> app;
};

}  // namespace kelvara::testing
