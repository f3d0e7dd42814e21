#include "app/theme.hpp"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QProxyStyle>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <vector>

namespace kelvara::ui {

namespace {

const QString BODY_FAMILY = QStringLiteral("Segoe UI");
const QString CODE_FAMILY = QStringLiteral("Consolas");

// Lays its items out left to right and starts a new line when the next one would not fit.
class WrapLayout : public QLayout {
public:
    WrapLayout(QWidget* parent, int gap) : QLayout(parent), gap_(gap) {
        setContentsMargins(0, 0, 0, 0);
    }
    ~WrapLayout() override {
        while (QLayoutItem* item = takeAt(0)) {
            delete item;
        }
    }

    void addItem(QLayoutItem* item) override { items_.push_back(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override {
        return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
    }
    QLayoutItem* takeAt(int index) override {
        if (index < 0 || index >= count()) {
            return nullptr;
        }
        QLayoutItem* item = items_[static_cast<std::size_t>(index)];
        items_.erase(items_.begin() + index);
        return item;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    // Side by side on one line.
    QSize sizeHint() const override {
        QSize size;
        for (const QLayoutItem* item : visible_items()) {
            const QSize hint = item->sizeHint();
            size.rwidth() += (size.width() > 0 ? gap_ : 0) + hint.width();
            size.setHeight(std::max(size.height(), hint.height()));
        }
        return size;
    }
    // One item on each line: the widest decides.
    QSize minimumSize() const override {
        QSize size;
        for (const QLayoutItem* item : visible_items()) {
            size = size.expandedTo(item->minimumSize());
        }
        return size;
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

private:
    std::vector<QLayoutItem*> visible_items() const {
        std::vector<QLayoutItem*> visible;
        for (QLayoutItem* item : items_) {
            if (!item->isEmpty()) {
                visible.push_back(item);
            }
        }
        return visible;
    }
    // Places the items in `rect` (when `apply`), each in a slot as tall as its line; returns the
    // height they take.
    int arrange(const QRect& rect, bool apply) const {
        const std::vector<QLayoutItem*> items = visible_items();
        int y = rect.y();
        std::size_t first = 0;  // the first item of the line being laid out
        while (first < items.size()) {
            std::size_t end = first;
            int x = rect.x();
            int line_height = 0;
            std::vector<int> widths;
            while (end < items.size()) {
                const QSize hint = items[end]->sizeHint();
                const int width = std::min(hint.width(), rect.width());
                if (end > first && x + width > rect.x() + rect.width()) {
                    break;
                }
                widths.push_back(width);
                x += width + gap_;
                line_height = std::max(line_height, hint.height());
                ++end;
            }
            if (apply) {
                x = rect.x();
                for (std::size_t i = first; i < end; ++i) {
                    // The whole line's height: as in a row, an item that cannot grow is centred.
                    items[i]->setGeometry(QRect(x, y, widths[i - first], line_height));
                    x += widths[i - first] + gap_;
                }
            }
            y += line_height + (end < items.size() ? gap_ : 0);
            first = end;
        }
        return y - rect.y();
    }

    std::vector<QLayoutItem*> items_;
    int gap_;
};

QBoxLayout* box_of(QWidget* parent) {
    auto* layout = qobject_cast<QBoxLayout*>(parent->layout());
    Q_ASSERT_X(layout != nullptr, "place", "parent has no box layout");
    return layout;
}

void set_colours(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

// Fusion keeps the pictures of button bevels and scroll bars in the process's pixmap cache, keyed
// among other things by the identity of the palette they were painted with. Every widget here gets a
// palette of its own (set_colours), so each rebuilt page would add the same pictures under new keys
// until the cache is full (10 MiB by default). Painting with one shared palette per set of colours
// lets a rebuilt page find its pictures already cached.
class SharedPaletteStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        on_shared_palette<QStyleOptionButton>(option, [&](const QStyleOption* shown) {
            QProxyStyle::drawPrimitive(element, shown, painter, widget);
        });
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        on_shared_palette<QStyleOptionButton>(option, [&](const QStyleOption* shown) {
            QProxyStyle::drawControl(element, shown, painter, widget);
        });
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        on_shared_palette<QStyleOptionSlider>(option, [&](const QStyleOptionComplex* shown) {
            QProxyStyle::drawComplexControl(control, shown, painter, widget);
        });
    }

private:
    // Paints `option` with `draw`; an option of the kind `Shared` (buttons, sliders) on the shared
    // palette for its colours.
    template <class Shared, class Option, class Draw>
    static void on_shared_palette(const Option* option, Draw draw) {
        if (const auto* own = qstyleoption_cast<const Shared*>(option)) {
            Shared shared = *own;
            shared.palette = shared_palette(own->palette);
            draw(&shared);
        } else {
            draw(option);
        }
    }

    // A copy of the first palette seen with the same colours: copies share their cache key. Only
    // the user-interface thread paints, and the app uses a handful of colour sets.
    static QPalette shared_palette(const QPalette& palette) {
        static std::deque<QPalette> known;
        auto found = std::find(known.begin(), known.end(), palette);
        if (found == known.end()) {
            if (known.size() >= MAX_SHARED_PALETTES) {
                return palette;
            }
            found = known.insert(known.end(), palette);
        }
        QPalette shared = *found;
        shared.setCurrentColorGroup(palette.currentColorGroup());  // not part of the shared data
        return shared;
    }

    static constexpr std::size_t MAX_SHARED_PALETTES = 64;
};

// A card: SURFACE with a one-pixel LINE border drawn inside its edge.
class CardFrame : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), SURFACE);
        painter.setPen(LINE);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// A one-line label drawn from a picture of its text. Pictures are kept across page rebuilds:
// the toolkit decodes a colour emoji's bitmap again each time it measures or paints the glyph. The
// picture is drawn when the label is first painted, so labels below the fold cost only a measurement.
class PictureTextLabel : public QLabel {
public:
    PictureTextLabel(const QString& text, QWidget* parent, const QColor& colour, const QFont& font)
        : QLabel(text, parent), colour_(colour), size_(size_of(text, font)) {
        setTextFormat(Qt::PlainText);
        setFont(font);
    }
    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(contentsRect().topLeft(), picture_of(text(), colour_, font(), size_));
    }

private:
    static QSize size_of(const QString& text, const QFont& font) {
        static QHash<QString, QSize> sizes;
        const QString key = text + QChar(0) + font.key();
        auto found = sizes.constFind(key);
        if (found != sizes.constEnd()) {
            return *found;
        }
        const QFontMetrics metrics(font);
        return *sizes.insert(key, QSize(metrics.horizontalAdvance(text) + 1, metrics.height()));
    }

    static QPixmap picture_of(const QString& text, const QColor& colour, const QFont& font, QSize size) {
        static QHash<QString, QPixmap> pictures;
        const qreal ratio = qApp->devicePixelRatio();
        const QString key = text + QChar(0) + font.key() + QChar(0) + colour.name(QColor::HexArgb) +
                            QChar(0) + QString::number(ratio);
        auto found = pictures.constFind(key);
        if (found != pictures.constEnd()) {
            return *found;
        }
        QPixmap picture(size * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter.end();
        return *pictures.insert(key, picture);
    }

    QColor colour_;
    QSize size_;
};

// A radio button whose text wraps; the indicator is the base theme's.
class WrappingRadioButton : public QRadioButton {
public:
    WrappingRadioButton(const QString& text, QWidget* parent, int wrap, QMargins padding)
        : QRadioButton(text, parent), wrap_(wrap), padding_(padding) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return size_for(width).height(); }
    QSize sizeHint() const override {
        return size_for(wrap_ + indicator_width() + padding_.left() + padding_.right());
    }
    QSize minimumSizeHint() const override { return QSize(indicator_width() + 40, size_for(400).height()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
        option.rect = QRect(padding_.left(), padding_.top() + (line_height() - indicator.height()) / 2,
                            indicator.width(), indicator.height());
        style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, this);
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(text_rect(width()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text());
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect();  // in the padding around indicator and text
            focus.backgroundColor = palette().color(QPalette::Window);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    int indicator_width() const {
        return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this) + 6;
    }
    int line_height() const { return fontMetrics().height(); }
    QRect text_rect(int width) const {
        const int left = padding_.left() + indicator_width();
        const int text_width = std::max(40, std::min(wrap_, width - left - padding_.right()));
        const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, text_width, 100000),
                                                        Qt::AlignLeft | Qt::TextWordWrap, text());
        return QRect(left, padding_.top(), text_width, bounds.height());
    }
    QSize size_for(int width) const {
        const QRect text = text_rect(width);
        return QSize(text.right() + 1 + padding_.right(), text.bottom() + 1 + padding_.bottom());
    }

    int wrap_;
    QMargins padding_;
};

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
        if (!wraps_anywhere()) {
            return QLabel::minimumSizeHint();
        }
        // A few characters: longer words break rather than widen the page.
        const int width = std::min(sizeHint().width(), 6 * fontMetrics().averageCharWidth() + horizontal_extra());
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
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        drawn_->draw(&painter, QPointF(area.left(), top));
    }

private:
    struct Measure {
        int width;
        qreal height;
        qreal widest;
    };

    // Plain, wrapped, non-selectable text: the labels this class lays out itself.
    bool wraps_anywhere() const {
        constexpr Qt::TextInteractionFlags selecting =
            Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
        return wordWrap() && textFormat() == Qt::PlainText && !(textInteractionFlags() & selecting) &&
               !text().isEmpty();
    }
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
        if (text() != key_text_ || font() != key_font_ || alignment() != key_alignment_ || density != key_density_) {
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

// The handle of a scrollbar: a grey-green that stands out from the page without drawing the eye.
const QColor SCROLL_HANDLE = DISABLED_PRIMARY;

// Fusion, painting with shared palettes, with the scrollbar role of the theme (a flat trough in the
// background colour, no border) and one keyboard focus ring for every kind of widget, drawn in the theme's colours so that it
// stands out on the dark header, on green buttons and on the light pages alike.
class KelvaraStyle : public SharedPaletteStyle {
public:
    KelvaraStyle() : SharedPaletteStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        switch (element) {
            case PE_FrameFocusRect: {
                const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
                const QColor background = focus != nullptr && focus->backgroundColor.isValid()
                                              ? focus->backgroundColor
                                              : option->palette.color(QPalette::Window);
                draw_focus_ring(*painter, option->rect, background);
                return;
            }
            case PE_PanelButtonCommand:
                SharedPaletteStyle::drawPrimitive(element, option, painter, widget);
                if (option->state & State_HasFocus) {
                    draw_focus_ring(*painter, option->rect.adjusted(2, 2, -2, -2),
                                    option->palette.color(QPalette::Button));
                }
                return;
            case PE_FrameLineEdit:
                SharedPaletteStyle::drawPrimitive(element, option, painter, widget);
                if (option->state & State_HasFocus) {
                    draw_focus_ring(*painter, option->rect.adjusted(1, 1, -1, -1),
                                    option->palette.color(QPalette::Base));
                }
                return;
            default:
                SharedPaletteStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || bar == nullptr) {
            SharedPaletteStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // Trough and background in the colour around the bar, no border; a plain handle and arrows.
        painter->save();
        painter->fillRect(option->rect, option->palette.color(QPalette::Window));
        const bool pressed = (option->state & State_Sunken) != 0;
        const auto shade = [&](SubControl part) {
            const bool active = (bar->activeSubControls & part) != 0 &&
                                ((option->state & State_MouseOver) != 0 || pressed);
            return active ? MUTED : SCROLL_HANDLE;
        };
        if (bar->maximum > bar->minimum) {
            const QRect handle = subControlRect(control, bar, SC_ScrollBarSlider, widget);
            const QRect shown = bar->orientation == Qt::Vertical ? handle.adjusted(3, 1, -3, -1)
                                                                 : handle.adjusted(1, 3, -1, -3);
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(Qt::NoPen);
            painter->setBrush(shade(SC_ScrollBarSlider));
            const qreal radius = std::min(shown.width(), shown.height()) / 2.0;
            painter->drawRoundedRect(QRectF(shown), radius, radius);
        }
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::NoPen);
        for (const SubControl part : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
            const QRect box = subControlRect(control, bar, part, widget);
            if (!box.isValid()) {
                continue;
            }
            const QPointF centre = QRectF(box).center();
            const qreal half = std::min(box.width(), box.height()) / 4.0;
            const bool up = part == SC_ScrollBarSubLine;
            QPolygonF arrow;
            if (bar->orientation == Qt::Vertical) {
                const qreal tip = up ? -half / 2 : half / 2;
                arrow << QPointF(centre.x() - half, centre.y() - tip) << QPointF(centre.x() + half, centre.y() - tip)
                      << QPointF(centre.x(), centre.y() + tip);
            } else {
                const qreal tip = up ? -half / 2 : half / 2;
                arrow << QPointF(centre.x() - tip, centre.y() - half) << QPointF(centre.x() - tip, centre.y() + half)
                      << QPointF(centre.x() + tip, centre.y());
            }
            painter->setBrush(bar->maximum > bar->minimum ? shade(part) : SCROLL_HANDLE);
            painter->drawPolygon(arrow);
        }
        painter->restore();
    }
};

}  // namespace

// WCAG relative luminance and contrast of two colours.
namespace {
double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(const QColor& colour) {
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}
double contrast(const QColor& a, const QColor& b) {
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}
}  // namespace

QColor focus_ring_colour(const QColor& background) {
    for (const QColor& candidate : {GREEN, WHITE, INK}) {
        if (contrast(candidate, background) >= 3.0) {
            return candidate;
        }
    }
    return INK;
}

void draw_focus_ring(QPainter& painter, const QRect& rect, const QColor& background) {
    const QColor colour = focus_ring_colour(background);
    constexpr int WIDTH = 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), WIDTH), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom() - WIDTH + 1, rect.width(), WIDTH), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), WIDTH, rect.height()), colour);
    painter.fillRect(QRect(rect.right() - WIDTH + 1, rect.top(), WIDTH, rect.height()), colour);
    painter.restore();
}

QString marked_name(const QString& title, Mark mark) {
    switch (mark) {
        case Mark::Completed:
            return title + QStringLiteral(", completed");
        case Mark::NotCompleted:
            return title + QStringLiteral(", not completed");
        case Mark::Locked:
            return title + QStringLiteral(", locked");
    }
    return title;
}

namespace {

const char* const FEEDBACK_PROPERTY = "kelvara_feedback";

// A feedback label as screen readers see it: an alert whose name is its text. An alert that
// appears is read out at once, wherever the focus is.
class FeedbackAccessible : public QAccessibleWidget {
public:
    explicit FeedbackAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* feedback_accessible(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("QLabel") && object != nullptr && object->isWidgetType() &&
        object->property(FEEDBACK_PROPERTY).toBool()) {
        return new FeedbackAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

QLabel* feedback_label(QWidget* parent, const QFont& font, int wrap) {
    static const bool factory_installed = [] {
        QAccessible::installFactory(feedback_accessible);
        return true;
    }();
    (void)factory_installed;
    QLabel* result = text_label(parent, QString(), INK, font, wrap);
    result->setProperty(FEEDBACK_PROPERTY, true);
    // Empty, it keeps its place (and its first line), so nothing around it moves when it shows.
    QSizePolicy policy = result->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    result->setSizePolicy(policy);
    result->setMinimumHeight(result->fontMetrics().height());
    result->hide();
    return result;
}

void set_feedback(QLabel* label, const QString& text, const QColor& colour) {
    label->setText(text);
    set_text_colour(label, colour);
    label->setVisible(!text.isEmpty());
    if (!text.isEmpty()) {
        // Showing it tells screen readers that an alert appeared; this says it once more for those
        // that listen for alerts only.
        QAccessibleEvent alert(label, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

QFont font(Face face, int points, bool bold) {
    QFont result(face == Face::Code ? CODE_FAMILY : BODY_FAMILY);
    result.setPointSize(points);
    if (face == Face::Semibold) {
        result.setWeight(QFont::DemiBold);
    }
    if (bold) {
        result.setWeight(QFont::Bold);
    }
    return result;
}

void setup_styles(QApplication& application) {
    // The look must not depend on the desktop's theme: Fusion everywhere, with our own palette.
    application.setStyle(new KelvaraStyle);
    QFont::insertSubstitutions(BODY_FAMILY, {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"),
                                             QStringLiteral("Noto Color Emoji")});
    QFont::insertSubstitutions(QStringLiteral("Segoe UI Semibold"),
                               {QStringLiteral("Noto Sans"), QStringLiteral("Noto Color Emoji")});
    QFont::insertSubstitutions(CODE_FAMILY,
                               {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono"),
                                QStringLiteral("Noto Color Emoji")});
    QPalette palette = application.style()->standardPalette();
    palette.setColor(QPalette::Window, BACKGROUND);
    palette.setColor(QPalette::WindowText, INK);
    palette.setColor(QPalette::Base, SURFACE);
    palette.setColor(QPalette::Text, INK);
    palette.setColor(QPalette::Highlight, GREEN);
    palette.setColor(QPalette::HighlightedText, WHITE);
    application.setPalette(palette);
    application.setFont(font(Face::Body, 10));
}

QWidget* frame(QWidget* parent, const QColor& background, QMargins padding) {
    auto* widget = new QWidget(parent);
    widget->setAutoFillBackground(true);
    set_colours(widget, background, INK);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(padding);
    layout->setSpacing(0);
    return widget;
}

QWidget* row(QWidget* parent, const QColor& background) {
    auto* widget = new QWidget(parent);
    widget->setAutoFillBackground(true);
    set_colours(widget, background, INK);
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return widget;
}

QWidget* wrapping_row(QWidget* parent, const QColor& background, int gap) {
    auto* widget = new QWidget(parent);
    widget->setAutoFillBackground(true);
    set_colours(widget, background, INK);
    new WrapLayout(widget, gap);
    return widget;
}

void place(QWidget* parent, QWidget* child, int above, int below, Anchor anchor) {
    if (auto* wrapping = dynamic_cast<WrapLayout*>(parent->layout())) {
        wrapping->addWidget(child);
        return;
    }
    QBoxLayout* layout = box_of(parent);
    const bool vertical = layout->direction() == QBoxLayout::TopToBottom;
    if (above > 0) {
        layout->addSpacing(above);
    }
    Qt::Alignment alignment;
    if (anchor == Anchor::Left) {
        alignment = vertical ? Qt::AlignLeft : Qt::AlignTop;
    } else if (anchor == Anchor::Center) {
        alignment = vertical ? Qt::AlignHCenter : Qt::AlignVCenter;
    } else if (anchor == Anchor::Right) {
        alignment = vertical ? Qt::AlignRight : Qt::AlignBottom;
    }
    layout->addWidget(child, 0, alignment);
    if (below > 0) {
        layout->addSpacing(below);
    }
}

QColor background_of(const QWidget* parent) {
    return parent->palette().color(QPalette::Window);
}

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

QLabel* emoji_text_label(QWidget* parent, const QString& text, const QColor& colour, const QFont& font) {
    auto* result = new PictureTextLabel(text, parent, colour, font);
    set_colours(result, background_of(parent), colour);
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

void set_text_colour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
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

FlatButton::FlatButton(const QString& text, QWidget* parent, ButtonLook look) : QPushButton(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFlat(true);
    // A button that may give up padding must let its layout shrink it below its size hint.
    if (look.least_horizontal_padding >= 0) {
        setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    }
    set_look(std::move(look));
}

void FlatButton::set_look(ButtonLook look) {
    look_ = std::move(look);
    setFont(look_.font);
    updateGeometry();
    update();
}

QColor FlatButton::shown_background() const {
    if (!isEnabled()) {
        return look_.disabled_background;
    }
    return (testAttribute(Qt::WA_UnderMouse) || isDown()) ? look_.hover_background : look_.background;
}

QColor FlatButton::shown_text() const {
    if (!isEnabled()) {
        return look_.disabled_text;
    }
    return (testAttribute(Qt::WA_UnderMouse) || isDown()) ? look_.hover_text : look_.text;
}

QSize FlatButton::text_size() const {
    const QFontMetrics metrics(look_.font);
    const int width = look_.wrap > 0 ? look_.wrap : 100000;
    const int flags = static_cast<int>(look_.alignment) | (look_.wrap > 0 ? Qt::TextWordWrap : 0);
    return metrics.boundingRect(QRect(0, 0, width, 100000), flags, text()).size();
}

QSize FlatButton::sizeHint() const {
    const QSize text = text_size();
    return QSize(text.width() + look_.padding.left() + look_.padding.right(),
                 text.height() + look_.padding.top() + look_.padding.bottom());
}

QSize FlatButton::minimumSizeHint() const {
    const QSize hint = sizeHint();
    if (look_.least_horizontal_padding < 0) {
        return hint;
    }
    return QSize(text_size().width() + 2 * look_.least_horizontal_padding, hint.height());
}

bool FlatButton::event(QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave ||
        event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        update();
    }
    return QPushButton::event(event);
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), shown_background());
    if (look_.border) {
        painter.setPen(LINE);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.setPen(shown_text());
    painter.setFont(look_.font);
    QMargins padding = look_.padding;
    if (look_.least_horizontal_padding >= 0 && width() < sizeHint().width()) {
        // Squeezed below its full padding: the text keeps what room there is, evenly on both sides.
        const int spare = width() - text_size().width();
        padding.setLeft(std::max(0, spare / 2));
        padding.setRight(std::max(0, spare - spare / 2));
    }
    const QRect inner = rect().marginsRemoved(padding);
    const int flags =
        static_cast<int>(look_.alignment | Qt::AlignVCenter) | (look_.wrap > 0 ? Qt::TextWordWrap : 0);
    painter.drawText(inner, flags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        focus.backgroundColor = shown_background();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

ButtonLook primary_look() {
    return ButtonLook{GREEN,
                      WHITE,
                      GREEN_DARK,
                      WHITE,
                      DISABLED_PRIMARY,
                      WHITE,
                      QMargins(13, 9, 13, 9),
                      font(Face::Semibold, 10)};
}

ButtonLook navigation_look() {
    return ButtonLook{BACKGROUND,
                      INK,
                      LIST_HOVER,
                      INK,
                      BACKGROUND,
                      MUTED,
                      QMargins(13, 9, 13, 9),
                      font(Face::Semibold, 10)};
}

FlatButton* primary_button(QWidget* parent, const QString& text, std::function<void()> on_click) {
    auto* button = new FlatButton(text, parent, primary_look());
    QObject::connect(button, &QPushButton::clicked, button, [on_click = std::move(on_click)] { on_click(); });
    return button;
}

FlatButton* navigation_button(QWidget* parent, const QString& text, std::function<void()> on_click) {
    auto* button = new FlatButton(text, parent, navigation_look());
    QObject::connect(button, &QPushButton::clicked, button, [on_click = std::move(on_click)] { on_click(); });
    return button;
}

namespace {

// The base theme's push button with our font and inner padding. Its text is shown as written: an
// "&" is a character, never a keyboard mnemonic ("Copy example & open ..."). The text may be anchored
// left.
class DefaultButton : public QPushButton {
public:
    DefaultButton(const QString& text, QWidget* parent, Qt::Alignment text_alignment)
        : QPushButton(text, parent), text_alignment_(text_alignment & Qt::AlignHorizontal_Mask) {
        // setText took "& o" as the mnemonic Alt+Space; no button text here is meant as one.
        setShortcut(QKeySequence());
        if (text.contains('&')) {
            setAccessibleName(text);  // the default name drops every "&"
        }
    }
    QSize sizeHint() const override {
        const QSize text = fontMetrics().size(0, this->text());
        const QSize padded(text.width() + 26 + 4, text.height() + 18 + 4);
        return padded.expandedTo(QPushButton::sizeHint());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The bevel and focus ring of the base theme, then the text as written.
        QPainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString label = option.text;
        option.text.clear();
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        QRect inner = rect().adjusted(13 + 2, 0, -(13 + 2), 0);
        if (isDown()) {
            inner.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                            style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
        }
        style()->drawItemText(&painter, inner, static_cast<int>(text_alignment_ | Qt::AlignVCenter),
                              option.palette, isEnabled(), label, QPalette::ButtonText);
    }

private:
    Qt::Alignment text_alignment_;
};

}  // namespace

QPushButton* default_button(QWidget* parent, const QString& text, std::function<void()> on_click,
                            Qt::Alignment text_alignment) {
    auto* button = new DefaultButton(text, parent, text_alignment);
    button->setFont(font(Face::Semibold, 10));
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QPushButton::clicked, button, [on_click = std::move(on_click)] { on_click(); });
    return button;
}

QFrame* card(QWidget* parent, int padding) {
    auto* result = new CardFrame(parent);
    result->setAutoFillBackground(true);
    set_colours(result, SURFACE, INK);
    auto* layout = new QVBoxLayout(result);
    // The border is drawn inside the padding's outer pixel row.
    layout->setContentsMargins(padding + 1, padding + 1, padding + 1, padding + 1);
    layout->setSpacing(0);
    return result;
}

QLabel* card_caption(QWidget* parent, const QString& text, bool warning, int above, int below) {
    QLabel* caption = text_label(parent, text, warning ? WARNING_BROWN : GREEN, font(Face::Semibold, 9));
    place(parent, caption, above, below, Anchor::Left);
    return caption;
}

QLabel* muted_note(QWidget* parent, const QString& text, int wrap, int above, int below) {
    QLabel* note = text_label(parent, text, MUTED, font(Face::Body, 9), wrap);
    place(parent, note, above, below, Anchor::Fill);
    return note;
}

QString done_mark(bool done, const QString& title) {
    return (done ? QStringLiteral("\u2713  ") : QStringLiteral("\u25CB  ")) + title;
}

QString numbered_list_text(const QStringList& items, int count) {
    QStringList lines;
    for (int i = 0; i < count && i < items.size(); ++i) {
        lines << QStringLiteral("%1. %2").arg(i + 1).arg(items[i]);
    }
    return lines.join('\n');
}

QString numbered_list_text(const QStringList& items) {
    return numbered_list_text(items, static_cast<int>(items.size()));
}

QLabel* dark_code_panel(QWidget* card_parent, const QString& code, int points) {
    auto* panel = new QLabel(code, card_parent);
    panel->setTextFormat(Qt::PlainText);
    panel->setFont(font(Face::Code, points));
    panel->setAutoFillBackground(true);
    set_colours(panel, CODE_PANEL_BACKGROUND, CODE_PANEL_TEXT);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel->setContentsMargins(12, 10, 12, 10);
    panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panel->setAccessibleName(QStringLiteral("Code"));
    place(card_parent, panel, 6, 8, Anchor::Fill);
    return panel;
}

int code_box_lines(const QString& code) {
    QString text = code;
    if (text.endsWith('\n')) {
        text.chop(1);  // a final line break adds no line
    }
    const int lines = static_cast<int>(text.count('\n')) + 1;
    return std::clamp(lines, 3, 7);
}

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

QTextEdit* read_only_code_box(QWidget* parent, const QString& code) {
    QTextEdit* box =
        text_box(parent, code, code_box_lines(code), font(Face::Code, 10), QMargins(10, 8, 10, 8));
    // Read-only after the text is in; still selectable, so the learner can copy a line.
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setAccessibleName(QStringLiteral("Example code"));
    place(parent, box, 7, 0, Anchor::Fill);
    return box;
}

QLineEdit* entry(QWidget* parent, const QString& text) {
    return new QLineEdit(text, parent);
}

SidebarList sidebar_list(QWidget* parent) {
    QWidget* layout = row(parent, BACKGROUND);
    auto* sidebar = new CardFrame(layout);
    sidebar->setAutoFillBackground(true);
    set_colours(sidebar, SURFACE, INK);
    auto* sidebar_layout = new QVBoxLayout(sidebar);
    sidebar_layout->setContentsMargins(1, 1, 1, 1);
    sidebar_layout->setSpacing(0);
    sidebar_layout->addStretch(1);
    QWidget* detail = frame(layout, BACKGROUND);
    auto* row_layout = static_cast<QHBoxLayout*>(layout->layout());
    row_layout->addWidget(sidebar, 0);
    row_layout->addSpacing(18);
    // Top-aligned: when the sidebar is the taller of the two, the detail keeps its own height
    // instead of handing the difference to whichever of its cards can grow.
    row_layout->addWidget(detail, 1, Qt::AlignTop);
    place(parent, layout, 0, 0, Anchor::Fill);
    return SidebarList{layout, sidebar, detail};
}

FlatButton* sidebar_list_button(QWidget* sidebar, const QString& text, bool selected,
                                std::function<void()> on_click, SidebarButtonOptions options) {
    // A locked item is disabled, so its disabled colours are the ones it shows.
    ButtonLook look{selected ? GREEN : SURFACE,
                    selected ? WHITE : INK,
                    LIST_HOVER,
                    INK,
                    selected ? GREEN : SURFACE,
                    selected ? LOCKED_ON_GREEN : MUTED,
                    options.padding,
                    font(Face::Body, 9),
                    Qt::AlignLeft,
                    options.wrap};
    auto* button = new FlatButton(text, sidebar, look);
    if (options.locked) {
        button->setEnabled(false);
        button->setCursor(Qt::ArrowCursor);
    }
    QObject::connect(button, &QPushButton::clicked, button, [on_click = std::move(on_click)] { on_click(); });
    place_in_sidebar(sidebar, button, QMargins(5, options.above, 5, options.below));
    return button;
}

void place_in_sidebar(QWidget* sidebar, QWidget* item, QMargins margins) {
    // Items go above the stretch that keeps them at the top of the sidebar.
    auto* layout = box_of(sidebar);
    if (margins.top() > 0) {
        layout->insertSpacing(layout->count() - 1, margins.top());
    }
    auto* holder = new QHBoxLayout;
    holder->setContentsMargins(margins.left(), 0, margins.right(), 0);
    holder->addWidget(item);
    layout->insertLayout(layout->count() - 1, holder);
    if (margins.bottom() > 0) {
        layout->insertSpacing(layout->count() - 1, margins.bottom());
    }
}

QLabel* sidebar_list_caption(QWidget* sidebar, const QString& text, int above, int below) {
    QLabel* caption = text_label(sidebar, text, GREEN, font(Face::Semibold, 8));
    place_in_sidebar(sidebar, caption, QMargins(12, above, 5, below));
    return caption;
}

namespace {

// Paints the trough and the filled part itself, so the look does not depend on the base theme.
class ThinProgressBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
    QSize sizeHint() const override { return QSize(100, 9); }
    QSize minimumSizeHint() const override { return QSize(20, 9); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), PROGRESS_TROUGH);
        const int range = maximum() - minimum();
        if (range > 0) {
            const double filled = static_cast<double>(value() - minimum()) / range;
            painter.fillRect(QRect(0, 0, static_cast<int>(width() * filled + 0.5), height()), GREEN);
        }
    }
};

}  // namespace

QProgressBar* progress_bar(QWidget* parent, int maximum, int value) {
    auto* bar = new ThinProgressBar(parent);
    bar->setRange(0, maximum);
    bar->setValue(value);
    bar->setTextVisible(false);
    bar->setFixedHeight(9);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return bar;
}

QRadioButton* option_radio_button(QWidget* parent, QButtonGroup* group, const QString& text, int value,
                                  int wrap, int vertical_padding) {
    auto* button =
        new WrappingRadioButton(text, parent, wrap, QMargins(5, vertical_padding, 5, vertical_padding));
    button->setFont(font(Face::Body, 10));
    set_colours(button, BACKGROUND, INK);
    button->setBackgroundRole(QPalette::Window);  // a button fills with its Button colour otherwise
    button->setAutoFillBackground(true);
    group->addButton(button, value);
    place(parent, button, 0, 0, Anchor::Fill);
    return button;
}

}  // namespace kelvara::ui
