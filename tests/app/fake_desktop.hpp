#pragma once

// A scripted desktop for GUI tests: records every box, dialog, clipboard write and browser
// launch, and answers from a script (next yes/no answers, next chosen file, browser result,
// clipboard failure).

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/desktop.hpp"

namespace kelvara::testing {

class FakeDesktop : public Desktop {
public:
    struct Box {
        QString kind;  // "error", "warning", "information" or "question"
        QWidget* parent;
        QString title;
        QString message;
        // A question's answer for Enter.
        std::optional<Desktop::Answer> preset = std::nullopt;
    };

    void show_error(QWidget* parent, const QString& title, const QString& message) override {
        record({"error", parent, title, message});
    }
    void show_warning(QWidget* parent, const QString& title, const QString& message) override {
        record({"warning", parent, title, message});
    }
    void show_information(QWidget* parent, const QString& title, const QString& message) override {
        record({"information", parent, title, message});
    }
    bool ask_yes_no(QWidget* parent, const QString& title, const QString& message, Answer preset) override {
        record({"question", parent, title, message, preset});
        if (answers.empty()) {
            unexpected_questions++;
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QString> choose_file(QWidget* parent, const QString& title, const QString& filter_name,
                                       const QStringList& patterns) override {
        file_dialogs.push_back({"file", parent, title, filter_name + " (" + patterns.join(' ') + ")"});
        std::optional<QString> file = next_file;
        next_file.reset();
        return file;
    }
    void copy_to_clipboard(const QString& text) override {
        if (clipboard_failure) {
            throw DesktopError(clipboard_failure->toStdString());
        }
        clipboard = text;
        clipboard_writes++;
    }
    bool open_in_browser(const QString& url, bool new_tab) override {
        opened_urls.push_back(url);
        opened_in_new_tab.push_back(new_tab);
        if (browser_failure) {
            throw DesktopError(browser_failure->toStdString());
        }
        if (browser_opens && on_browser_open) {
            on_browser_open(url);
        }
        return browser_opens;
    }

    bool open_folder(const QString& folder) override {
        opened_folders.push_back(folder);
        return true;
    }

    const Box& last_box() const { return boxes.back(); }

    void record(Box box) {
        boxes.push_back(std::move(box));
        if (on_box) {
            on_box(boxes.back());
        }
    }

    // Script.
    std::deque<bool> answers;
    std::optional<QString> next_file;
    std::optional<QString> clipboard_failure;
    std::optional<QString> browser_failure;
    bool browser_opens = true;
    // Plays the browser that opened: it gets the address before open_in_browser reports success,
    // and may throw to play a launcher that fails.
    std::function<void(const QString& url)> on_browser_open;
    // Runs while each box is shown, that is while a real one would be open.
    std::function<void(const Box& box)> on_box;

    // Record.
    std::vector<Box> boxes;
    std::vector<Box> file_dialogs;
    std::optional<QString> clipboard;
    int clipboard_writes = 0;
    int unexpected_questions = 0;
    std::vector<QString> opened_urls;
    std::vector<QString> opened_folders;
    std::vector<bool> opened_in_new_tab;
};

}  // namespace kelvara::testing
