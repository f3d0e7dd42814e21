#include "app/desktop.hpp"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

namespace kelvara {

namespace {

// A message box whose text can be selected and copied (an address to visit by hand, a path). With
// no window of ours on screen behind it (progress that could not be loaded) it opens in the middle
// of the screen, not at the corner where the bare window would be.
class MessageBox : public QMessageBox {
public:
    MessageBox(Icon icon, QWidget* parent, const QString& title, const QString& message,
               StandardButtons buttons)
        : QMessageBox(icon, title, message, buttons, parent) {
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (parentWidget() != nullptr && parentWidget()->isVisible()) {
            return;  // centred over its window already
        }
        const QScreen* shown_on = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
        if (shown_on == nullptr) {
            return;
        }
        QRect placed = frameGeometry();
        placed.moveCenter(shown_on->availableGeometry().center());
        move(placed.topLeft());
    }
};

int show_box(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& message,
             QMessageBox::StandardButtons buttons = QMessageBox::Ok,
             QMessageBox::StandardButton default_button = QMessageBox::NoButton) {
    MessageBox box(icon, parent, title, message, buttons);
    if (default_button != QMessageBox::NoButton) {
        box.setDefaultButton(default_button);
    }
    return box.exec();
}

}  // namespace

void QtDesktop::show_error(QWidget* parent, const QString& title, const QString& message) {
    show_box(QMessageBox::Critical, parent, title, message);
}

void QtDesktop::show_warning(QWidget* parent, const QString& title, const QString& message) {
    show_box(QMessageBox::Warning, parent, title, message);
}

void QtDesktop::show_information(QWidget* parent, const QString& title, const QString& message) {
    show_box(QMessageBox::Information, parent, title, message);
}

bool QtDesktop::ask_yes_no(QWidget* parent, const QString& title, const QString& message, Answer preset) {
    return show_box(QMessageBox::Question, parent, title, message, QMessageBox::Yes | QMessageBox::No,
                    preset == Answer::No ? QMessageBox::No : QMessageBox::Yes) == QMessageBox::Yes;
}

std::optional<QString> QtDesktop::choose_file(QWidget* parent, const QString& title,
                                              const QString& filter_name, const QStringList& patterns) {
    const QString file = QFileDialog::getOpenFileName(
        parent, title, QString(), filter_name + QStringLiteral(" (") + patterns.join(' ') + ')');
    if (file.isEmpty()) {
        return std::nullopt;
    }
    return file;
}

void QtDesktop::copy_to_clipboard(const QString& text) {
    QClipboard* clipboard = QApplication::clipboard();
    if (clipboard == nullptr) {
        throw DesktopError("the clipboard is not available");
    }
    clipboard->clear();
    clipboard->setText(text);
    // Qt reports no failure of its own; a clipboard that did not take the text has failed.
    if (clipboard->text() != text) {
        throw DesktopError("the clipboard did not accept the text");
    }
}

bool QtDesktop::open_in_browser(const QString& url, bool /*new_tab*/) {
    // QDesktopServices hands the address to the desktop's default handler, which decides on tabs.
    return QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

bool QtDesktop::open_folder(const QString& folder) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

}  // namespace kelvara
