#include "app/style/app_style.hpp"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <deque>

#include "app/style/focus_ring.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"

namespace kelvara::ui {

namespace {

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

// The handle of a scrollbar: a grey-green that stands out from the page without drawing the eye.
const QColor SCROLL_HANDLE = DISABLED_PRIMARY;

// Fusion, painting with shared palettes, with the scrollbar role of the theme (a flat trough in the
// background colour, no border) and one keyboard focus ring for every kind of widget, drawn in the theme's
// colours so that it stands out on the dark header, on green buttons and on the light pages alike.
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
            const bool active =
                (bar->activeSubControls & part) != 0 && ((option->state & State_MouseOver) != 0 || pressed);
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
                arrow << QPointF(centre.x() - half, centre.y() - tip)
                      << QPointF(centre.x() + half, centre.y() - tip)
                      << QPointF(centre.x(), centre.y() + tip);
            } else {
                const qreal tip = up ? -half / 2 : half / 2;
                arrow << QPointF(centre.x() - tip, centre.y() - half)
                      << QPointF(centre.x() - tip, centre.y() + half)
                      << QPointF(centre.x() + tip, centre.y());
            }
            painter->setBrush(bar->maximum > bar->minimum ? shade(part) : SCROLL_HANDLE);
            painter->drawPolygon(arrow);
        }
        painter->restore();
    }
};

}  // namespace

void setup_styles(QApplication& application) {
    // The look must not depend on the desktop's theme: Fusion everywhere, with our own palette.
    application.setStyle(new KelvaraStyle);
    add_font_substitutions();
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

}  // namespace kelvara::ui
