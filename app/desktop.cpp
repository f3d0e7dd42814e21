#include "app/desktop.hpp"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace kelvara {

void QtDesktop::show_error(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox::critical(parent, title, message);
}

void QtDesktop::show_warning(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox::warning(parent, title, message);
}

void QtDesktop::show_information(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox::information(parent, title, message);
}

bool QtDesktop::ask_yes_no(QWidget* parent, const QString& title, const QString& message) {
    return QMessageBox::question(parent, title, message, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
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

}  // namespace kelvara
