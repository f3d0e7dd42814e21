/*
 * Opens the external practice sandbox in the browser, first putting optional starter code on the
 * clipboard, and adds the button and third-party note that lead there.
 */
#include "app/pages/sandbox.hpp"

#include "app/kelvara_app.hpp"
#include "app/style/fonts.hpp"
#include "app/widgets/card.hpp"
#include "app/widgets/default_button.hpp"
#include "app/widgets/layout.hpp"

namespace kelvara {

using namespace ui;

// A failed copy stops before the browser opens, so the learner is never sent to the site without
// the code they asked for. When the browser reports it could not open, the message gives the
// address to visit by hand.
void KelvaraApp::_open_python_sandbox(std::optional<QString> code) {
    if (code) {
        try {
            desktop.copy_to_clipboard(*code);
        } catch (const std::exception& error) {
            desktop.show_error(root, QStringLiteral("Could not copy code"),
                               QStringLiteral("%1 was not opened because the code could not be copied: %2")
                                   .arg(SANDBOX_SITE_NAME, QString::fromUtf8(error.what())));
            return;
        }
    }
    const QString title = QStringLiteral("Could not open %1").arg(SANDBOX_SITE_NAME);
    bool opened = false;
    try {
        opened = desktop.open_in_browser(PYTHON_SANDBOX_URL, false);
    } catch (const std::exception& error) {
        desktop.show_error(root, title, QString::fromUtf8(error.what()));
        return;
    }
    if (!opened) {
        desktop.show_error(root, title,
                           QStringLiteral("Your default browser could not be opened. Visit %1 manually.")
                               .arg(PYTHON_SANDBOX_URL));
    }
}

void KelvaraApp::_add_python_sandbox_action(QWidget* parent, std::optional<QString> code) {
    const QString text = code ? QStringLiteral("Copy starter code & open %1").arg(SANDBOX_SITE_NAME)
                              : QStringLiteral("Open %1").arg(SANDBOX_SITE_NAME);
    // The optional code is captured by value, so every press of the button copies the same text.
    QPushButton* button = default_button(parent, text, [this, code] { _open_python_sandbox(code); });
    place(parent, button, 6, 0, Anchor::Left);
    muted_note(parent, QStringLiteral("Third-party site; code is not sent automatically."), 0, 3, 0)
        ->setFont(font(Face::Body, 8));
}

}  // namespace kelvara
