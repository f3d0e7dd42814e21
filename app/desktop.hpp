#pragma once

// Everything outside the application's own widgets goes through Desktop: message boxes, the
// file-open dialog, the clipboard and the browser. Pages never call those Qt classes directly, so
// tests replace the whole outside world with a scripted fake.

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

class QWidget;

namespace kelvara {

// A failure of the clipboard or the browser launcher, with the toolkit's or system's text.
class DesktopError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // Message boxes, modal to `parent`.
    virtual void show_error(QWidget* parent, const QString& title, const QString& message) = 0;
    virtual void show_warning(QWidget* parent, const QString& title, const QString& message) = 0;
    virtual void show_information(QWidget* parent, const QString& title, const QString& message) = 0;
    // The answer a question gives when the learner presses Enter: No before whatever cannot be
    // taken back (a reset, a deletion, an uninstall), so that a key pressed in passing changes
    // nothing.
    enum class Answer { Yes, No };
    // A yes/no question; true for yes.
    virtual bool ask_yes_no(QWidget* parent, const QString& title, const QString& message, Answer preset) = 0;

    // A file-open dialog with one file-type filter ("PNG and GIF images", {"*.png", "*.gif"}).
    // Absent when the learner cancels.
    virtual std::optional<QString> choose_file(QWidget* parent, const QString& title,
                                               const QString& filter_name, const QStringList& patterns) = 0;

    // Clears the clipboard, then puts `text` on it. Throws DesktopError when either step fails.
    virtual void copy_to_clipboard(const QString& text) = 0;

    // Opens `url` in the default browser, in a new tab when asked. Returns false when no browser
    // could be opened; throws DesktopError (or IoError) when the launcher itself fails.
    virtual bool open_in_browser(const QString& url, bool new_tab) = 0;

    // Shows `folder` in the desktop's file manager. Returns false when none could be opened.
    virtual bool open_folder(const QString& folder) = 0;
};

// The real desktop: QMessageBox, QFileDialog, QClipboard and QDesktopServices.
class QtDesktop : public Desktop {
public:
    void show_error(QWidget* parent, const QString& title, const QString& message) override;
    void show_warning(QWidget* parent, const QString& title, const QString& message) override;
    void show_information(QWidget* parent, const QString& title, const QString& message) override;
    bool ask_yes_no(QWidget* parent, const QString& title, const QString& message, Answer preset) override;
    std::optional<QString> choose_file(QWidget* parent, const QString& title, const QString& filter_name,
                                       const QStringList& patterns) override;
    void copy_to_clipboard(const QString& text) override;
    bool open_in_browser(const QString& url, bool new_tab) override;
    bool open_folder(const QString& folder) override;
};

}  // namespace kelvara
