#include "app/widgets/text_label.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"

namespace kelvara::ui {

namespace {

// Lays `text` out in lines at most `width` pixels wide, as the toolkit lays out a wrapped label,
// except that a word longer than a line breaks anywhere: a long unbroken name or path never makes
// its page wider. Returns the height of the text; `widest` gets the widest line.
qreal lay_out_wrapped(QTextLayout& layout, const QString& text, const QFont& font, Qt::Alignment alignment,
                      int width, qreal* widest = nullptr) {
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(shown);
    layout.setFont(font);
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    qreal natural = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
        natural = std::max(natural, line.naturalTextWidth());
    }
    layout.endLayout();
    if (widest != nullptr) {
        *widest = natural;
    }
    return std::max<qreal>(0, height);
}

// A label whose wrapped text is as wide as its longest line at the wrap width (QLabel's own guess
// for a left-anchored wrapped label breaks a one-line text in two or three to look balanced), and
// whose words break anywhere when one alone is wider than the label.
class TextLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override {
        if (one_line()) {
            return one_line_size();
        }
        if (!wraps_anywhere()) {
            return QLabel::sizeHint();
        }
        if (maximumWidth() >= QWIDGETSIZE_MAX) {
            const int width = QLabel::sizeHint().width();
            return QSize(width, heightForWidth(width));
        }
        const int extra = horizontal_extra();
        const Measure at_most = measure(maximumWidth() - extra);
        const int width = std::min(maximumWidth(), static_cast<int>(std::ceil(at_most.widest)) + extra);
        return QSize(width, heightForWidth(width));
    }
    QSize minimumSizeHint() const override {
        if (one_line()) {
            return one_line_size();
        }
        if (!wraps_anywhere()) {
            return QLabel::minimumSizeHint();
        }
        // A few characters: longer words break rather than widen the page.
        const int width =
            std::min(sizeHint().width(), 6 * fontMetrics().averageCharWidth() + horizontal_extra());
        return QSize(width, fontMetrics().height() + vertical_extra());
    }
    // Layouts ask with the width they offer, which may exceed the wrap width.
    int heightForWidth(int width) const override {
        if (!wraps_anywhere()) {
            return QLabel::heightForWidth(std::min(width, maximumWidth()));
        }
        const int inner = std::min(width, maximumWidth()) - horizontal_extra();
        return static_cast<int>(std::ceil(measure(inner).height)) + vertical_extra();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!wraps_anywhere()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const Measure laid_out = measure(area.width(), true);
        qreal top = area.top();
        if (alignment() & Qt::AlignVCenter) {
            top += (area.height() - laid_out.height) / 2;
        } else if (alignment() & Qt::AlignBottom) {
            top += area.height() - laid_out.height;
        }
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        drawn_->draw(&painter, QPointF(area.left(), top));
    }

private:
    struct Measure {
        int width;
        qreal height;
        qreal widest;
    };

    // A plain, non-selectable, non-empty text: QLabel keeps no text control for it.
    bool plain_text() const {
        constexpr Qt::TextInteractionFlags selecting =
            Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
        return textFormat() == Qt::PlainText && !(textInteractionFlags() & selecting) && !text().isEmpty();
    }
    // Plain, wrapped, non-selectable text: the labels this class lays out itself.
    bool wraps_anywhere() const { return wordWrap() && plain_text(); }
    // Plain, unwrapped, non-selectable text with no mnemonic and no tab: QLabel measures it three
    // times over (at no width, at the widest and at the narrowest, which for such a text give the
    // same size; a tab's stop depends on the width), so this class measures it once, as QLabel
    // does, and keeps the answer.
    bool one_line() const {
        return !wordWrap() && plain_text() && buddy() == nullptr && !text().contains(QLatin1Char('\t'));
    }
    QSize one_line_size() const {
        ensurePolished();
        const OneLineKey key{text(),           font(),       alignment(),       margin(),
                             indent(),         frameWidth(), contentsMargins(), minimumSize(),
                             layoutDirection()};
        if (one_line_size_.isValid() && key == one_line_key_) {
            return one_line_size_;
        }
        const QFontMetrics metrics = fontMetrics();
        const int align = QStyle::visualAlignment(layoutDirection(), alignment());
        int horizontal = 2 * margin();
        int vertical = horizontal;
        int inset = indent();
        if (inset < 0 && frameWidth() > 0) {
            inset = metrics.horizontalAdvance(QLatin1Char('x')) - 2 * margin();
        }
        if (inset > 0) {
            horizontal += (align & (Qt::AlignLeft | Qt::AlignRight)) ? inset : 0;
            vertical += (align & (Qt::AlignTop | Qt::AlignBottom)) ? inset : 0;
        }
        const QMargins margins = contentsMargins();
        const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
        const int width = minimumWidth() > 0 ? minimumWidth() : 2000;
        const QRect bounds = metrics.boundingRect(
            QRect(0, 0, width - horizontal - margins.left() - margins.right(), 2000), flags, text());
        one_line_key_ = key;
        one_line_size_ = QSize(bounds.width() + horizontal + margins.left() + margins.right(),
                               bounds.height() + vertical + margins.top() + margins.bottom())
                             .expandedTo(minimumSize());
        return one_line_size_;
    }
    struct OneLineKey {
        QString text;
        QFont font;
        Qt::Alignment alignment;
        int margin = 0;
        int indent = 0;
        int frame = 0;
        QMargins contents;
        QSize minimum;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool operator==(const OneLineKey&) const = default;
    };
    mutable OneLineKey one_line_key_;
    mutable QSize one_line_size_;

    int horizontal_extra() const {
        const QMargins margins = contentsMargins();
        return margins.left() + margins.right() + 2 * margin();
    }
    int vertical_extra() const {
        const QMargins margins = contentsMargins();
        return margins.top() + margins.bottom() + 2 * margin();
    }

    // The text laid out at `width`. Shaping a text is the costly part of a page, and a layout asks
    // for the same few widths again and again (the wrap width, the width it offers, the width it
    // gives), so the last few answers are kept, and the last layout for painting; they go when the
    // text, the font, the alignment or the screen's density changes. With `keep` the layout made
    // (or one already kept for that width) stays in `drawn_`.
    Measure measure(int width, bool keep = false) const {
        const qreal density = devicePixelRatioF();
        if (text() != key_text_ || font() != key_font_ || alignment() != key_alignment_ ||
            density != key_density_) {
            measured_.clear();
            drawn_.reset();
            key_text_ = text();
            key_font_ = font();
            key_alignment_ = alignment();
            key_density_ = density;
        }
        if (keep && drawn_ != nullptr && drawn_width_ == width) {
            return drawn_measure_;
        }
        if (!keep) {
            for (const Measure& known : measured_) {
                if (known.width == width) {
                    return known;
                }
            }
        }
        auto layout = std::make_unique<QTextLayout>();
        Measure result{width, 0, 0};
        result.height = lay_out_wrapped(*layout, text(), font(), alignment(), width, &result.widest);
        std::erase_if(measured_, [width](const Measure& known) { return known.width == width; });
        if (measured_.size() == 4) {
            measured_.erase(measured_.begin());
        }
        measured_.push_back(result);
        drawn_ = std::move(layout);
        drawn_width_ = width;
        drawn_measure_ = result;
        return result;
    }

    mutable std::vector<Measure> measured_;
    mutable std::unique_ptr<QTextLayout> drawn_;
    mutable int drawn_width_ = -1;
    mutable Measure drawn_measure_{};
    mutable QString key_text_;
    mutable QFont key_font_;
    mutable Qt::Alignment key_alignment_;
    mutable qreal key_density_ = 0;
};

// Wraps a label again whenever its container changes size.
class RewrapFilter : public QObject {
public:
    RewrapFilter(QLabel* label, int inset, int minimum)
        : QObject(label), label_(label), inset_(inset), minimum_(minimum) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            const int wrap = std::max(minimum_, static_cast<QWidget*>(watched)->width() - inset_);
            if (wrap != label_->maximumWidth()) {
                wrap_at(label_, wrap);
            }
        }
        return false;
    }

private:
    QLabel* label_;
    int inset_;
    int minimum_;
};

}  // namespace

QLabel* text_label(QWidget* parent, const QString& text, const QColor& colour, const QFont& font, int wrap) {
    auto* result = new TextLabel(text, parent);
    result->setTextFormat(Qt::PlainText);
    // Only what differs from the parent: every font or palette set on a widget is resolved and
    // propagated again, and pages make many labels each time they are rebuilt.
    if (font != parent->font()) {
        result->setFont(font);
    }
    if (colour != parent->palette().color(QPalette::WindowText)) {
        set_colours(result, background_of(parent), colour);
    }
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (wrap > 0) {
        wrap_at(result, wrap);
    }
    return result;
}

void wrap_at(QLabel* label, int wrap) {
    label->setWordWrap(true);
    label->setMaximumWidth(wrap);
    label->updateGeometry();
}

void rewrap_on_resize(QLabel* label, QWidget* container, int inset, int minimum) {
    // The filter belongs to the label, so it goes when the label goes.
    container->installEventFilter(new RewrapFilter(label, inset, minimum));
}

namespace {

QLabel* on_surface(QLabel* label) {
    label->setAutoFillBackground(true);
    set_colours(label, SURFACE, label->palette().color(QPalette::WindowText));
    return label;
}

}  // namespace

QLabel* label(QWidget* parent, const QString& text, LabelRole role) {
    switch (role) {
        case LabelRole::Default:
            return text_label(parent, text, INK, font(Face::Body, 10));
        case LabelRole::Surface:
            return on_surface(text_label(parent, text, INK, font(Face::Body, 10)));
        case LabelRole::Muted:
            return on_surface(text_label(parent, text, MUTED, font(Face::Body, 9)));
        case LabelRole::Title:
            return text_label(parent, text, INK, font(Face::Semibold, 25));
        case LabelRole::CardTitle:
            return on_surface(text_label(parent, text, INK, font(Face::Semibold, 14)));
    }
    return nullptr;
}

}  // namespace kelvara::ui
