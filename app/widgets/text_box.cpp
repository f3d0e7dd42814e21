#include "app/widgets/text_box.hpp"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStringList>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>

#include "app/style/focus_ring.hpp"
#include "app/style/palette.hpp"

namespace kelvara::ui {

namespace {

// A text box with inner padding around the text; the focus ring is drawn in that padding.
class PaddedTextEdit : public QTextEdit {
public:
    PaddedTextEdit(QWidget* parent, QMargins padding) : QTextEdit(parent) { setViewportMargins(padding); }

protected:
    bool event(QEvent* event) override {
        const bool handled = QTextEdit::event(event);
        if (event->type() == QEvent::Paint && hasFocus()) {
            QPainter painter(this);
            draw_focus_ring(painter, rect(), palette().color(QPalette::Base));
        }
        return handled;
    }
    void focusInEvent(QFocusEvent* event) override {
        QTextEdit::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QTextEdit::focusOutEvent(event);
        update();
    }
};

}  // namespace

QTextEdit* text_box(QWidget* parent, const QString& text, int lines, const QFont& font, QMargins padding) {
    auto* box = new PaddedTextEdit(parent, padding);
    box->setFont(font);
    box->setFrameShape(QFrame::NoFrame);
    box->setLineWrapMode(QTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WordWrap);
    box->setAcceptRichText(false);
    box->setTabChangesFocus(true);
    QPalette palette = box->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, LIGHT_FIELD);
        palette.setColor(group, QPalette::Window, LIGHT_FIELD);
        palette.setColor(group, QPalette::Text, INK);
    }
    box->setPalette(palette);
    box->setAutoFillBackground(true);
    box->document()->setDocumentMargin(0);
    box->setPlainText(text);
    // Exactly that many lines of the box's own text layout (a line there is taller than the font's
    // line spacing), plus the padding above and below.
    QTextDocument probe;
    probe.setDefaultFont(box->font());
    probe.setDocumentMargin(0);
    probe.setPlainText(QStringList(lines, QStringLiteral("x")).join('\n'));
    box->setFixedHeight(static_cast<int>(std::ceil(probe.size().height())) + padding.top() +
                        padding.bottom() + 2 * box->frameWidth());
    return box;
}

QLineEdit* entry(QWidget* parent, const QString& text) {
    return new QLineEdit(text, parent);
}

}  // namespace kelvara::ui
