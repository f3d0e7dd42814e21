#include "app/kelvara_app.hpp"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/keyboard_rules.hpp"
#include "app/page_place.hpp"
#include "app/practice/code_editor.hpp"
#include "app/practice/practice_card.hpp"
#include "app/practice/workspace_card.hpp"
#include "app/style/app_style.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/card.hpp"
#include "app/widgets/default_button.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/text_label.hpp"
#include "app/widgets/texts.hpp"
#include "content/games.hpp"

namespace kelvara {

using namespace ui;

// Scrolls the page when the wheel turns over its canvas. The window system hands the event to the
// top-level window first, which passes it on to the widget under the pointer: only that delivery
// says what lies under the pointer, so the filter waits for it.
class KelvaraApp::WheelFilter : public QObject {
public:
    explicit WheelFilter(KelvaraApp& app) : app_(app) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || app_.canvas == nullptr) {
            return QObject::eventFilter(watched, event);
        }
        auto* target = qobject_cast<QWidget*>(watched);
        // Not yet at a widget, or at a widget of another window (a dialog over the page).
        if (target == nullptr || target->window() != app_.canvas->window()) {
            return QObject::eventFilter(watched, event);
        }
        auto* wheel = static_cast<QWheelEvent*>(event);
        QWidget* canvas_view = app_.canvas->viewport();
        const QPoint top_left = canvas_view->mapToGlobal(QPoint(0, 0));
        const QPointF pointer = wheel->globalPosition();
        const bool inside = top_left.x() <= pointer.x() &&
                            pointer.x() < top_left.x() + canvas_view->width() &&
                            top_left.y() <= pointer.y() && pointer.y() < top_left.y() + canvas_view->height();
        if (!inside) {
            // The page's own scrollbar lies outside the canvas: the wheel scrolls nothing there.
            return app_.canvas->isAncestorOf(target);
        }
        // A box on the page with its own scrolled content (a long address, the code editor) scrolls
        // itself first, while it can still move in the wheel's direction.
        if (QScrollBar* own = box_that_scrolls(target, wheel->angleDelta().y())) {
            // Scrolled here rather than left to the box: a box that passes the wheel on (a read-only
            // text box does once it has handled it) would scroll the page as well.
            const int lines = static_cast<int>(std::trunc(wheel->angleDelta().y() / 120.0)) *
                              QApplication::wheelScrollLines();
            own->setValue(own->value() - lines * own->singleStep());
            return true;
        }
        // One notch is 120; a fraction of a notch scrolls nothing. One unit is a tenth of the
        // visible height.
        const int notches = static_cast<int>(std::trunc(wheel->angleDelta().y() / 120.0));
        QScrollBar* bar = app_.canvas->verticalScrollBar();
        bar->setValue(bar->value() - notches * bar->singleStep());
        return true;
    }

private:
    // The scrollbar of the scrolled box of the page that `target` lies in, when it can still scroll by
    // `delta`.
    QScrollBar* box_that_scrolls(QWidget* target, int delta) const {
        for (QWidget* widget = target; widget != nullptr && widget != app_.canvas;
             widget = widget->parentWidget()) {
            auto* box = qobject_cast<QAbstractScrollArea*>(widget);
            if (box == nullptr) {
                continue;
            }
            QScrollBar* bar = box->verticalScrollBar();
            if ((delta > 0 && bar->value() > bar->minimum()) ||
                (delta < 0 && bar->value() < bar->maximum())) {
                return bar;
            }
        }
        return nullptr;
    }

    KelvaraApp& app_;
};

// Turns the window manager's close request into _close_app.
class KelvaraApp::CloseFilter : public QObject {
public:
    explicit CloseFilter(KelvaraApp& app) : app_(app) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == app_.root && event->type() == QEvent::Close && !closing_) {
            closing_ = true;
            app_._close_app();
            return false;  // let the window close
        }
        return QObject::eventFilter(watched, event);
    }

private:
    KelvaraApp& app_;
    bool closing_ = false;
};

namespace {

// Keeps the canvas's scroll step at a tenth of its visible height.
class Canvas : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        verticalScrollBar()->setSingleStep(std::max(1, viewport()->height() / 10));
    }
};

}  // namespace

KelvaraApp::KelvaraApp(QWidget* root_window, ProgressStore& store, Desktop& desktop_services,
                       TodayFunction today, std::optional<PackManager> manager)
    : root(root_window),
      progress(store),
      desktop(desktop_services),
      pack_manager(manager ? std::move(*manager) : PackManager()),
      profile_picture_draft(qs(store.state().profile_picture)),
      today_(std::move(today)),
      wheel_filter_(std::make_unique<WheelFilter>(*this)),
      close_filter_(std::make_unique<CloseFilter>(*this)),
      keyboard_rules_(std::make_unique<KeyboardRules>(root_window)) {
    for (const Game& game : GAMES) {
        game_sessions.emplace(std::string(game.id), GameSession{});
    }
    root->setWindowTitle(QStringLiteral("Kelvara | Trelvan"));
    root->resize(1100, 760);
    root->setMinimumSize(860, 620);
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, BACKGROUND);
    root->setPalette(palette);
    root->installEventFilter(close_filter_.get());
    _setup_styles();
    _build_shell();
    _center_window();
    show_page(progress.state().onboarding_complete ? QStringLiteral("Home") : QStringLiteral("Start Here"));
}

KelvaraApp::~KelvaraApp() {
    qApp->removeEventFilter(wheel_filter_.get());
    if (mock_checkout_session) {
        mock_checkout_session->close();
    }
}

void KelvaraApp::_setup_styles() {
    setup_styles(*qApp);
}

void KelvaraApp::_build_shell() {
    auto* outer = new QVBoxLayout(root);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    QWidget* header = row(root, INK);
    header->setFixedHeight(70);
    header->setAccessibleName(QStringLiteral("Kelvara header"));
    auto* header_layout = static_cast<QHBoxLayout*>(header->layout());
    header_layout->addSpacing(28);
    QLabel* name = text_label(header, QStringLiteral("KELVARA"), WHITE, font(Face::Semibold, 16));
    header_layout->addWidget(name, 0, Qt::AlignVCenter);
    header_layout->addSpacing(12);
    QLabel* maker =
        text_label(header, QStringLiteral("TRELVAN"), QColor(0xB7, 0xD4, 0xC0), font(Face::Body, 9, true));
    maker->setContentsMargins(0, 3, 0, 0);
    header_layout->addWidget(maker, 0, Qt::AlignVCenter);
    header_layout->addStretch(1);

    nav_frame = row(header, INK);
    nav_frame->setAccessibleName(QStringLiteral("Pages"));
    auto* nav_layout = static_cast<QHBoxLayout*>(nav_frame->layout());
    ButtonLook nav_look{
        INK, WHITE, GREEN_DARK, WHITE, INK, WHITE, QMargins(14, 9, 14, 9), font(Face::Semibold, 10)};
    // Near the window's minimum width the nine buttons share out less padding rather than cut
    // their names.
    nav_look.least_horizontal_padding = 4;
    int number = 1;
    for (const QString& name_text : PAGE_NAMES) {
        auto* button = new FlatButton(name_text, nav_frame, nav_look);
        // Ctrl+1 ... Ctrl+9 reach the pages in navigation order.
        const QKeySequence keys(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + number++));
        auto* shortcut = new QShortcut(keys, root);
        QObject::connect(shortcut, &QShortcut::activated, button,
                         [this, name_text] { show_page(name_text); });
        button->setToolTip(name_text + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) + ')');
        QObject::connect(button, &QPushButton::clicked, button, [this, name_text] { show_page(name_text); });
        nav_layout->addSpacing(3);
        nav_layout->addWidget(button);
        nav_layout->addSpacing(3);
        page_buttons.emplace_back(name_text, button);
    }
    // Ctrl+E goes to the practice card from anywhere on the page.
    auto* practice_shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), root);
    QObject::connect(practice_shortcut, &QShortcut::activated, root, [this] { _go_to_practice(); });
    header_layout->addSpacing(20);
    header_layout->addWidget(nav_frame, 0, Qt::AlignVCenter);
    header_layout->addSpacing(20);
    outer->addWidget(header);

    viewport = frame(root, BACKGROUND);
    outer->addWidget(viewport, 1);
    body = viewport;
}

void KelvaraApp::_center_window() {
    QApplication::processEvents();
    const QScreen* screen = root->screen() != nullptr ? root->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen != nullptr ? screen->size() : QSize(1100, 760);
    // Integer halves rounded toward minus infinity, never below 0.
    const auto half = [](int free) { return std::max(0, static_cast<int>(std::floor(free / 2.0))); };
    root->setGeometry(half(available.width() - 1100), half(available.height() - 760), 1100, 760);
}

void KelvaraApp::_highlight_nav(const QString& name) {
    for (auto& [button_name, button] : page_buttons) {
        ButtonLook look = button->look();
        look.background = button_name == name ? GREEN : INK;
        button->set_look(look);
        button->setAccessibleDescription(button_name == name ? QStringLiteral("Current page") : QString());
    }
}

void KelvaraApp::show_page(const QString& name) {
    // Taken before anything of the old page changes: the control the learner used, and the card it
    // is on.
    const PagePlace place = PagePlace::take(root, canvas, name == page);
    page = name;
    _highlight_nav(name);
    // Code typed on the page's cards and not saved yet is written before the page goes (its widgets
    // are deleted later), so that the page built next reads it.
    if (body != nullptr) {
        for (const QString& cards : {QStringLiteral("practice_card"), QStringLiteral("exercise_practice_card")}) {
            for (QFrame* card : body->findChildren<QFrame*>(cards)) {
                static_cast<PracticeCard*>(card)->save_now();
            }
        }
        for (QFrame* card : body->findChildren<QFrame*>(QStringLiteral("workspace_card"))) {
            static_cast<WorkspaceCard*>(card)->save_now();
        }
    }
    _clear_body();
    _create_scrollable_page();
    if (name == QLatin1String("Home")) {
        _show_home();
    } else if (name == QLatin1String("Start Here")) {
        _show_onboarding();
    } else if (name == QLatin1String("Lessons")) {
        _show_lessons();
    } else if (name == QLatin1String("Challenges")) {
        _show_challenges();
    } else if (name == QLatin1String("Games")) {
        _show_games();
    } else if (name == QLatin1String("Shop")) {
        _show_shop();
    } else if (name == QLatin1String("Profile")) {
        _show_profile();
    } else if (name == QLatin1String("My Packs")) {
        _show_my_packs();
    } else {
        _show_projects();
    }
    // Content stays at the top of a page shorter than the window.
    static_cast<QBoxLayout*>(body->layout())->addStretch(1);
    // Shown only now that the page is complete: widgets added to a visible page would be shown by
    // queued calls, so the first paint would lay out a page that is still empty and squeeze it.
    canvas->show();
    place.give_back(canvas);
}

void KelvaraApp::_clear_body() {
    qApp->removeEventFilter(wheel_filter_.get());
    practice_card = nullptr;
    // The old page may be the sender of the click that got us here: detach it now, delete it
    // once control is back in the event loop.
    if (canvas != nullptr) {
        canvas->hide();
        viewport->layout()->removeWidget(canvas);
        canvas->setParent(nullptr);
        canvas->deleteLater();
        canvas = nullptr;
    }
    body = viewport;
}

void KelvaraApp::_create_scrollable_page() {
    canvas = new Canvas(viewport);
    canvas->setFrameShape(QFrame::NoFrame);
    canvas->setFocusPolicy(Qt::NoFocus);
    canvas->setWidgetResizable(true);  // the page spans the visible width; only its height follows content
    canvas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    canvas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = canvas->palette();
    palette.setColor(QPalette::Window, BACKGROUND);
    canvas->setPalette(palette);
    canvas->viewport()->setAutoFillBackground(true);
    canvas->viewport()->setPalette(palette);
    body = frame(nullptr, BACKGROUND, QMargins(28, 22, 28, 22));
    canvas->setWidget(body);
    viewport->layout()->addWidget(canvas);
    qApp->installEventFilter(wheel_filter_.get());
}

void KelvaraApp::_close_app() {
    if (mock_checkout_session) {
        const std::shared_ptr<MockCheckoutSession> session = std::move(mock_checkout_session);
        session->close();
    }
    if (mock_checkout_window) {
        mock_checkout_window->close();
    }
    root->setAttribute(Qt::WA_DeleteOnClose, false);
    root->close();
    QApplication::quit();
}

void KelvaraApp::_go_to_practice() {
    PracticeCard* card = practice_card;
    if (card == nullptr || canvas == nullptr || !card->isVisibleTo(canvas)) {
        return;
    }
    // The top of the card, with a little of what comes before it, unless it all shows already.
    const QRect shown(QPoint(0, canvas->verticalScrollBar()->value()), canvas->viewport()->size());
    const QRect place_of_card(card->mapTo(canvas->widget(), QPoint(0, 0)), card->size());
    if (!shown.contains(place_of_card)) {
        QScrollBar* bar = canvas->verticalScrollBar();
        bar->setValue(std::clamp(place_of_card.top() - 12, bar->minimum(), bar->maximum()));
    }
    if (QWidget* editor = card->editor()) {
        editor->setFocus(Qt::ShortcutFocusReason);
    } else {
        card->setFocus(Qt::ShortcutFocusReason);
    }
}

QPushButton* KelvaraApp::_try_it_here_button(QWidget* parent) {
    QPushButton* button =
        default_button(parent, QStringLiteral("Try it here \u2193"), [this] { _go_to_practice(); });
    const QString keys = QKeySequence(Qt::CTRL | Qt::Key_E).toString(QKeySequence::NativeText);
    button->setAccessibleName(QStringLiteral("Try it here"));
    button->setAccessibleDescription(
        QStringLiteral("Goes to the practice card below and puts the cursor in its code editor (%1)")
            .arg(keys));
    button->setToolTip(QStringLiteral("Write and run your code on this computer (%1)").arg(keys));
    return button;
}

QFrame* KelvaraApp::_card(QWidget* parent, int padding) {
    return card(parent, padding);
}

void KelvaraApp::_heading(const QString& eyebrow, const QString& title, const QString& subtitle,
                          bool wrap_subtitle) {
    place(body, text_label(body, eyebrow.toUpper(), GREEN, font(Face::Semibold, 9)), 0, 4, Anchor::Left);
    // A long title (a pack project's summary) wraps at the page's width instead of widening the page.
    QLabel* title_label = label(body, title, LabelRole::Title);
    title_label->setWordWrap(true);
    place(body, title_label, 0, 0, Anchor::Fill);
    QLabel* subtitle_label = label(body, subtitle, LabelRole::Default);
    subtitle_label->setWordWrap(wrap_subtitle);
    place(body, subtitle_label, 5, 20, wrap_subtitle ? Anchor::Fill : Anchor::Left);
}

QFrame* KelvaraApp::_stat_card(QWidget* parent, const QString& label_text, const QString& value,
                               const QString& caption) {
    QFrame* result = card(parent, 16);
    place(result, text_label(result, label_text, MUTED, font(Face::Semibold, 9)), 0, 0, Anchor::Left);
    place(result, text_label(result, value, INK, font(Face::Semibold, 22)), 5, 0, Anchor::Left);
    place(result, text_label(result, caption, MUTED, font(Face::Body, 9)), 0, 0, Anchor::Left);
    result->setAccessibleName(label_text + QStringLiteral(": ") + value + ' ' + caption);
    return result;
}

void caption_with(QWidget* card_widget, const QString& text, QWidget* aside) {
    QWidget* line = row(card_widget, background_of(card_widget));
    place(card_widget, line, 0, 0, Anchor::Fill);
    auto* layout = static_cast<QBoxLayout*>(line->layout());
    layout->setAlignment(card_caption(line, text), Qt::AlignLeft | Qt::AlignVCenter);
    layout->addStretch(1);
    layout->addWidget(aside, 0, Qt::AlignVCenter);
}

void KelvaraApp::_detail_section(QWidget* parent, const QString& title, const QString& body_text,
                                 QWidget* aside) {
    QFrame* section = card(parent, 14);
    place(parent, section, 0, 10, Anchor::Fill);
    if (aside != nullptr) {
        caption_with(section, title, aside);
    } else {
        card_caption(section, title);
    }
    // Fills the card's inner width and never wraps narrower than 220.
    QLabel* prose = text_label(section, body_text, INK, font(Face::Body, 10));
    prose->setWordWrap(true);
    prose->setMinimumWidth(220);
    place(section, prose, 5, 0, Anchor::Fill);
}

}  // namespace kelvara
