#pragma once

// The look of every page: the palette, fonts, the themed widget kinds, and one builder for each
// recurring pattern. Pages are written from these builders alone.
//
// Layout convention: every container made here has a vertical box layout with no spacing; `place`
// adds a child with its margins above and below, stretched across or anchored left. Rows are made
// with `row`, which has a horizontal layout.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMargins>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <functional>
#include <string_view>

class QApplication;
class QButtonGroup;
class QPainter;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QTextEdit;
class QWidget;

namespace kelvara::ui {

// The palette.
inline const QColor BACKGROUND{0xF5, 0xF3, 0xEE};
inline const QColor SURFACE{0xFF, 0xFF, 0xFF};
inline const QColor INK{0x20, 0x31, 0x28};
inline const QColor MUTED{0x68, 0x74, 0x6C};
inline const QColor GREEN{0x17, 0x69, 0x4A};
inline const QColor GREEN_DARK{0x11, 0x53, 0x3A};
inline const QColor LINE{0xE4, 0xE7, 0xE1};
// Shared one-off colours.
inline const QColor WARNING_BROWN{0x98, 0x5B, 0x29};
inline const QColor LIGHT_FIELD{0xF4, 0xF6, 0xF2};
inline const QColor LIST_HOVER{0xE6, 0xEB, 0xE5};
inline const QColor CODE_PANEL_BACKGROUND{0x19, 0x25, 0x1F};
inline const QColor CODE_PANEL_TEXT{0xE9, 0xF0, 0xEA};
inline const QColor DISABLED_PRIMARY{0xA9, 0xB6, 0xAD};
inline const QColor PROGRESS_TROUGH{0xE7, 0xEB, 0xE6};
// Text of a locked sidebar item while it is the selected (GREEN) one.
inline const QColor LOCKED_ON_GREEN{0xB7, 0xD4, 0xC0};
inline const QColor WHITE{Qt::white};

enum class Face { Body, Semibold, Code };
// "Segoe UI", "Segoe UI Semibold" or "Consolas" at `points`, with their Linux stand-ins.
QFont font(Face face, int points, bool bold = false);

// Fusion base theme (with our scrollbars and focus rings), the application palette and font
// substitutions. Called once at start-up.
void setup_styles(QApplication& application);

// ---- Focus and screen readers ----------------------------------------------------------------

// The colour of the keyboard focus ring drawn on `background`: the first of GREEN, white and INK
// that stands out from it by at least 3:1.
QColor focus_ring_colour(const QColor& background);
// A two-pixel ring just inside `rect`.
void draw_focus_ring(QPainter& painter, const QRect& rect, const QColor& background);

// How a marked item stands: the words a screen reader says in place of "✓", "○" or "🔒".
enum class Mark { Completed, NotCompleted, Locked };
// "{title}, completed", "{title}, not completed" or "{title}, locked".
QString marked_name(const QString& title, Mark mark);
inline QString marked_name(const QString& title, bool done) {
    return marked_name(title, done ? Mark::Completed : Mark::NotCompleted);
}
// A feedback label: the answer to a quiz or game choice, wrapped at `wrap`, in `font`. Screen
// readers know it as an alert: it is hidden (keeping its place) while empty, and announced when it
// shows a text. Not yet placed.
QLabel* feedback_label(QWidget* parent, const QFont& font, int wrap);
// Shows `text` in `colour` in a feedback label, or hides it when `text` is empty; a text that
// appears is announced to screen readers.
void set_feedback(QLabel* label, const QString& text, const QColor& colour);

// Text from the UTF-8 strings of the core.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// ---- Layout --------------------------------------------------------------------------------

enum class Anchor { Fill, Left, Center, Right };

// A plain frame with a vertical layout; `background` fills it.
QWidget* frame(QWidget* parent, const QColor& background, QMargins padding = {});
// A horizontal row in `parent` with the given background.
QWidget* row(QWidget* parent, const QColor& background);
// A row of buttons that goes on to a further line, `gap` pixels below, when the row is narrower
// than its buttons side by side; `gap` pixels also separate the buttons. `place` adds to it (its
// spacing and anchor are then unused).
QWidget* wrapping_row(QWidget* parent, const QColor& background, int gap);
// Adds `child` to `parent`'s layout with `above` and `below` pixels of space around it.
void place(QWidget* parent, QWidget* child, int above = 0, int below = 0, Anchor anchor = Anchor::Fill);
// The background a child of `parent` shows (its own fill colour).
QColor background_of(const QWidget* parent);

// ---- Labels --------------------------------------------------------------------------------

// Default and Title sit on BACKGROUND; Surface, Muted and CardTitle fill their own SURFACE
// background, which shows as a white band on a BACKGROUND panel.
enum class LabelRole { Default, Surface, Muted, Title, CardTitle };
QLabel* label(QWidget* parent, const QString& text, LabelRole role = LabelRole::Default);
// A label in any colour and font; `wrap` > 0 wraps the text at that many pixels at most.
QLabel* text_label(QWidget* parent, const QString& text, const QColor& colour, const QFont& font,
                   int wrap = 0);
// A one-line label for a text with colour emoji (a badge's "🌱  ✓  First Steps"); looks like
// text_label without wrapping, and is much cheaper to lay out and paint again.
QLabel* emoji_text_label(QWidget* parent, const QString& text, const QColor& colour, const QFont& font);
// Wraps `label` at most `wrap` pixels wide (narrower when the page is narrower).
void wrap_at(QLabel* label, int wrap);
// Whenever `container` changes size, wraps `label` at the container's width less `inset`, but never
// below `minimum`.
void rewrap_on_resize(QLabel* label, QWidget* container, int inset, int minimum);
// Changes the text colour of a label made here (feedback that turns green or brown).
void set_text_colour(QWidget* widget, const QColor& colour);

// ---- Buttons -------------------------------------------------------------------------------

struct ButtonLook {
    QColor background;
    QColor text;
    QColor hover_background;
    QColor hover_text;
    QColor disabled_background;
    QColor disabled_text;
    QMargins padding;
    QFont font;
    Qt::Alignment alignment = Qt::AlignCenter;
    int wrap = 0;  // wrap the text at this many pixels; 0 = one line per line of text
    bool border = false;
    // When its row is short of room, the button may give up horizontal padding down to this much a
    // side before its text is cut; -1 keeps the full padding.
    int least_horizontal_padding = -1;
};

// A flat push button that paints itself in its look: no relief, its own hover and disabled
// colours, a pointing-hand cursor, and a focus ring for keyboard users.
class FlatButton : public QPushButton {
public:
    FlatButton(const QString& text, QWidget* parent, ButtonLook look);
    const ButtonLook& look() const { return look_; }
    void set_look(ButtonLook look);
    // The colours this button shows right now, for its state and the pointer.
    QColor shown_background() const;
    QColor shown_text() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QSize text_size() const;
    ButtonLook look_;
};

ButtonLook primary_look();
ButtonLook navigation_look();
// Themed buttons. `on_click` runs when the button is pressed (by mouse or keyboard).
FlatButton* primary_button(QWidget* parent, const QString& text, std::function<void()> on_click);
FlatButton* navigation_button(QWidget* parent, const QString& text, std::function<void()> on_click);
// `text_alignment` Qt::AlignLeft anchors the text at the left padding (a list of steps in a card).
QPushButton* default_button(QWidget* parent, const QString& text, std::function<void()> on_click,
                            Qt::Alignment text_alignment = Qt::AlignHCenter);

// ---- Cards and patterns --------------------------------------------------------------------

// A SURFACE frame with a one-pixel LINE border and `padding` inside; not yet placed.
QFrame* card(QWidget* parent, int padding = 20);

// Card caption: capitals in GREEN (or warning brown), "Segoe UI Semibold" 9, anchored left.
QLabel* card_caption(QWidget* parent, const QString& text, bool warning = false, int above = 0,
                     int below = 0);
// Muted note: MUTED "Segoe UI" 9, wrapped at `wrap`, anchored left.
QLabel* muted_note(QWidget* parent, const QString& text, int wrap, int above = 0, int below = 0);
// "✓  {title}" or "○  {title}".
QString done_mark(bool done, const QString& title);
// "1. first\n2. second" for the first `count` items.
QString numbered_list_text(const QStringList& items, int count);
QString numbered_list_text(const QStringList& items);
// A dark code panel in `card_parent` (already a card), "Consolas" `points`.
QLabel* dark_code_panel(QWidget* card_parent, const QString& code, int points);
// Height in lines of a read-only code box for `code`: its lines, at least 3 and at most 7.
int code_box_lines(const QString& code);
// The read-only code box of a lesson example, placed in `parent` 7 pixels below the previous item.
QTextEdit* read_only_code_box(QWidget* parent, const QString& code);

// A single-line entry holding `text`, in the base theme's look; not yet placed.
QLineEdit* entry(QWidget* parent, const QString& text);
// An editable multi-line text box `lines` high: INK text in `font` on the light field colour, flat
// with no border, `padding` around the text, wrapped at word boundaries; longer text scrolls inside
// the box. Tab moves on to the next widget. Not yet placed.
QTextEdit* text_box(QWidget* parent, const QString& text, int lines, const QFont& font, QMargins padding);

// The list-and-detail layout: a SURFACE sidebar at the left, a BACKGROUND detail panel beside it.
struct SidebarList {
    QWidget* layout;   // the BACKGROUND frame holding both
    QWidget* sidebar;  // add sidebar_list_button()s here
    QWidget* detail;   // the detail panel
};
SidebarList sidebar_list(QWidget* parent);

// Adds `item` to a sidebar of `sidebar_list` below the items already there, stretched across it
// with `margins` around it. Pages that put themed buttons in a sidebar use this.
void place_in_sidebar(QWidget* sidebar, QWidget* item, QMargins margins);

struct SidebarButtonOptions {
    QMargins padding{12, 8, 12, 8};
    int wrap = 205;
    int above = 0;
    int below = 0;
    // A locked item: disabled with the arrow cursor and MUTED text; the selected one stays GREEN.
    bool locked = false;
};
// One sidebar item; the selected one is GREEN with white text. `on_click` runs when pressed.
FlatButton* sidebar_list_button(QWidget* sidebar, const QString& text, bool selected,
                                std::function<void()> on_click, SidebarButtonOptions options = {});

// A group caption inside a sidebar list (a stage name above its lessons): `text` in GREEN,
// "Segoe UI Semibold" 8, 12 pixels from the sidebar's left edge.
QLabel* sidebar_list_caption(QWidget* sidebar, const QString& text, int above = 0, int below = 0);

// A horizontal progress bar at `value` of `maximum`: GREEN on a #E7EBE6 trough, 9 pixels thick,
// no text. Not yet placed.
QProgressBar* progress_bar(QWidget* parent, int maximum, int value);

// One option of a multiple-choice question: a radio button whose text wraps at `wrap`. All options
// of a question share `group`; the option's position is its id in the group.
QRadioButton* option_radio_button(QWidget* parent, QButtonGroup* group, const QString& text, int value,
                                  int wrap, int vertical_padding = 3);

}  // namespace kelvara::ui
