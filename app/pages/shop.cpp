// The Shop page and the demo checkout: product cards, the checkout window that stands over the main
// window while the browser shows the local checkout page, and the poll that notices its completion.

#include "content/shop.hpp"

#include <QBoxLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/kelvara_app.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/card.hpp"
#include "app/widgets/default_button.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/focus_place.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/text_label.hpp"
#include "app/widgets/texts.hpp"
#include "progress/errors.hpp"

namespace kelvara {

using namespace ui;

namespace {

// The shop's products, in the order the page shows them.
constexpr std::string_view SHOP_PRODUCT_IDS[] = {"pro", "pack-files-folders", "pack-data-stories"};

// Each poll is a one-shot timer that re-arms itself, so an open checkout is checked about four
// times a second until it ends.
constexpr int POLL_INTERVAL_MS = 250;

const QString NOTICE_CAPTION =
    QStringLiteral("DEMO ONLY \u2014 NO PAYPAL CONNECTION, PAYMENT, OR REAL ENTITLEMENTS");
const QString NOTICE_TEXT = QStringLiteral(
    "The checkout is simulated entirely on this device. Demo purchase markers are saved locally for testing; "
    "they do not unlock paid app features or download pack content.");
const QString PACK_PREVIEW_NOTE =
    QStringLiteral("Preview only \u2014 this pack's lessons and project are not included in the app.");
const QString OWNED_BUTTON = QStringLiteral("Demo owned \u2014 no real purchase");
const QString NEEDS_PRO_BUTTON = QStringLiteral("Requires demo Pro");
const QString CHECKOUT_BUTTON = QStringLiteral("Try demo checkout in browser");

const QString WINDOW_TITLE = QStringLiteral("Demo checkout");
const QColor WINDOW_CAPTION_BLUE{0x17, 0x30, 0x87};
const QString WINDOW_CAPTION = QStringLiteral("DEMO CHECKOUT OPEN IN YOUR BROWSER");
const QString WINDOW_NOTE = QStringLiteral(
    "Complete the simulated checkout page in your browser. This local demo does not contact PayPal, collect "
    "payment details, or charge money.");
constexpr int WINDOW_NOTE_WRAP = 440;

const QString START_FAILED_TITLE = QStringLiteral("Could not start demo checkout");
const QString BROWSER_FAILED_TITLE = QStringLiteral("Could not open browser");

// Ownership is membership of the product id in the saved demo purchase list.
bool owns(const ProgressState& state, std::string_view product_id) {
    return std::find(state.demo_purchases.begin(), state.demo_purchases.end(), product_id) !=
           state.demo_purchases.end();
}

QString message_of(const std::exception& failure) {
    return QString::fromUtf8(failure.what());
}

// The small window that stands over the main window while a checkout is open. Not modal, fixed at
// its natural size; closing it from the title bar destroys it, which the next poll notices.
QWidget* checkout_window(QWidget* owner, const std::function<void(QWidget*)>& on_cancel) {
    // Dialog flags make this frame, though a child of the main window, a top-level window of its
    // own.
    QWidget* window = frame(owner, BACKGROUND, QMargins(18, 18, 18, 18));
    window->setWindowFlags(Qt::Dialog);
    window->setWindowModality(Qt::NonModal);
    window->setWindowTitle(WINDOW_TITLE);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* panel = frame(window, SURFACE, QMargins(24, 20, 24, 20));
    place(window, panel, 0, 0, Anchor::Fill);
    place(panel, text_label(panel, WINDOW_CAPTION, WINDOW_CAPTION_BLUE, font(Face::Semibold, 12)), 0, 0,
          Anchor::Left);
    QLabel* note = text_label(panel, WINDOW_NOTE, WARNING_BROWN, font(Face::Body, 9), WINDOW_NOTE_WRAP);
    // The note is longer than one line at its wrap width, so it is exactly that wide; without this
    // the label would pick a narrower width of its own in a window sized by its content.
    note->setMinimumWidth(WINDOW_NOTE_WRAP);
    place(panel, note, 12, 16, Anchor::Fill);
    // The cancel button passes its own window to the callback, so the caller knows which window
    // asked to close.
    place(
        panel,
        default_button(panel, QStringLiteral("Cancel checkout"), [on_cancel, window] { on_cancel(window); }),
        0, 0, Anchor::Right);
    return window;
}

// Centres `window` over `owner` once it has its size; never above or left of the screen's origin.
void place_over(QWidget* window, const QWidget* owner) {
    // adjustSize comes first, so width() and height() are the size the fixed layout settles on.
    // For example, an owner at x 100 and 800 wide, with a window 500 wide, gives x = 100 + 150 =
    // 250.
    window->adjustSize();
    const auto half = [](int free) { return static_cast<int>(std::floor(free / 2.0)); };
    const int x = owner->x() + half(owner->width() - window->width());
    const int y = owner->y() + half(owner->height() - window->height());
    window->move(std::max(0, x), std::max(0, y));
}

// Hides the window at once; it is deleted when control is back in the event loop, because the
// request may come from one of its own buttons.
void destroy_window(QWidget* window) {
    window->hide();
    window->deleteLater();
}

}  // namespace

// Builds the page from saved state: the heading, then the demo notice card, then one card per
// listed product. A reset button follows only when some demo purchase exists.
void KelvaraApp::_show_shop() {
    _heading(QStringLiteral("Demo store"), QStringLiteral("Explore Kelvara Pro and content packs."),
             QStringLiteral("Try a local mock checkout flow. The proposed prices and products are examples, "
                            "not live offers."));

    QFrame* notice = _card(body, 14);
    place(body, notice, 0, 14, Anchor::Fill);
    place(notice, text_label(notice, NOTICE_CAPTION, WARNING_BROWN, font(Face::Semibold, 9), 900), 0, 0,
          Anchor::Fill);
    muted_note(notice, NOTICE_TEXT, 900, 5, 0);

    // Ids that find_demo_product cannot find produce no card.
    for (const std::string_view product_id : SHOP_PRODUCT_IDS) {
        _render_demo_product(std::string(product_id), body);
    }

    if (!progress.state().demo_purchases.empty()) {
        QPushButton* reset =
            default_button(body, QStringLiteral("Reset demo purchases"), [this] { _reset_demo_purchases(); });
        keep_focus_off(reset);
        place(body, reset, 2, 14, Anchor::Left);
    }
}

void KelvaraApp::_render_demo_product(const std::string& product_id, QWidget* parent) {
    const DemoProduct* product = find_demo_product(product_id);
    if (product == nullptr) {
        return;
    }
    const bool is_pack = product->kind == "pack";

    QFrame* product_card = _card(parent, 16);
    place(parent, product_card, 0, 12, Anchor::Fill);
    product_card->setAccessibleName(qs(product->name));

    QWidget* title_row = row(product_card, SURFACE);
    auto* title_layout = static_cast<QHBoxLayout*>(title_row->layout());
    title_layout->addWidget(text_label(title_row, qs(product->name), INK, font(Face::Semibold, 15)), 0,
                            Qt::AlignVCenter);
    title_layout->addStretch(1);
    title_layout->addWidget(text_label(title_row, qs(product->price), GREEN, font(Face::Semibold, 14)), 0,
                            Qt::AlignVCenter);
    place(product_card, title_row, 0, 0, Anchor::Fill);

    muted_note(product_card, qs(product->description), 900, 5, 7);
    for (const std::string_view item : product->includes) {
        QLabel* line =
            text_label(product_card, QStringLiteral("\u2022  ") + qs(item), INK, font(Face::Body, 9), 900);
        place(product_card, line, 1, 1, Anchor::Fill);
    }
    if (is_pack) {
        place(product_card,
              text_label(product_card, PACK_PREVIEW_NOTE, WARNING_BROWN, font(Face::Body, 9), 900), 8, 0,
              Anchor::Fill);
    }

    const ProgressState& state = progress.state();
    FlatButton* button = nullptr;
    // The button has three states, tested in order: already owned, a pack while demo Pro is not
    // owned, or open to checkout. For example, once demo Pro is owned, an unowned pack shows the
    // checkout button.
    if (owns(state, product_id)) {
        button = primary_button(product_card, OWNED_BUTTON, [] {});
        button->setEnabled(false);
    } else if (is_pack && !owns(state, "pro")) {
        button = primary_button(product_card, NEEDS_PRO_BUTTON, [] {});
        button->setEnabled(false);
    } else {
        // The product id is copied into the handler, since the card outlives the reference this
        // method was given.
        button = primary_button(product_card, CHECKOUT_BUTTON,
                                [this, product_id] { _open_mock_checkout(product_id); });
        button->setAccessibleDescription(qs(product->name));
    }
    place(product_card, button, 10, 0, Anchor::Left);
}

// Allows one checkout at a time. The session is created, stored as current, and started to get its
// local address, which then opens in a new browser tab. A failure at any of these steps clears the
// current session, closes it and reports the error. Only after all of them succeed is the checkout
// window shown and the first poll scheduled.
void KelvaraApp::_open_mock_checkout(const std::string& product_id) {
    if (mock_checkout_session) {
        desktop.show_information(root, QStringLiteral("Checkout already open"),
                                 QStringLiteral("Finish or cancel the current demo checkout first."));
        return;
    }
    const DemoProduct* product = find_demo_product(product_id);
    if (product == nullptr) {
        return;
    }

    std::shared_ptr<MockCheckoutSession> session;
    try {
        session =
            std::make_shared<MockCheckoutSession>(std::string(product->name), std::string(product->price));
    } catch (const IoError& failure) {
        desktop.show_error(root, START_FAILED_TITLE, message_of(failure));
        return;
    }
    mock_checkout_session = session;

    std::string url;
    try {
        url = session->start();
    } catch (const IoError& failure) {
        mock_checkout_session.reset();
        session->close();
        desktop.show_error(root, START_FAILED_TITLE, message_of(failure));
        return;
    }

    bool opened = false;
    try {
        opened = desktop.open_in_browser(QString::fromStdString(url), /*new_tab=*/true);
    } catch (const std::exception& failure) {
        mock_checkout_session.reset();
        session->close();
        desktop.show_error(root, BROWSER_FAILED_TITLE, message_of(failure));
        return;
    }
    if (!opened) {
        mock_checkout_session.reset();
        session->close();
        desktop.show_error(root, BROWSER_FAILED_TITLE,
                           QStringLiteral("The default browser could not be opened for demo checkout."));
        return;
    }

    // The cancel callback and the polls hold only a weak reference, so once the session is
    // released they find nothing to act on.
    const std::weak_ptr<MockCheckoutSession> this_session = session;
    QWidget* window = checkout_window(root, [this, this_session](QWidget* own_window) {
        _cancel_mock_checkout(this_session, QPointer<QWidget>(own_window));
    });
    mock_checkout_window = window;
    place_over(window, root);
    window->show();

    // mock_checkout_polls is the timer's context object, so Qt drops a pending poll if that object
    // is destroyed.
    QTimer::singleShot(POLL_INTERVAL_MS, &mock_checkout_polls,
                       [this, product_id, this_session, watched = QPointer<QWidget>(window)] {
                           _poll_mock_checkout(product_id, this_session, watched);
                       });
}

// One poll step. An ended or replaced session stops the chain, and a closed window cancels the
// checkout. An unfinished checkout re-arms the timer. A completed one records the purchase,
// reports the result over the checkout window, ends the session and refreshes the page.
void KelvaraApp::_poll_mock_checkout(const std::string& product_id,
                                     const std::weak_ptr<MockCheckoutSession>& session,
                                     const QPointer<QWidget>& window) {
    const std::shared_ptr<MockCheckoutSession> held = session.lock();
    if (!held || held != mock_checkout_session) {
        return;  // that checkout has already ended
    }
    // The window first: a completion that arrives after the learner closed the window is discarded.
    // A closed window is hidden at once and deleted a moment later; either way it is gone.
    if (window.isNull() || window->isHidden()) {
        _cancel_mock_checkout(session, window);
        return;
    }
    if (!held->completed()) {
        QTimer::singleShot(POLL_INTERVAL_MS, &mock_checkout_polls, [this, product_id, session, window] {
            _poll_mock_checkout(product_id, session, window);
        });
        return;
    }

    // Validation and save failures are reported the same way, and the session still ends after
    // either, so a failed purchase needs a fresh checkout.
    std::optional<QString> failure;
    try {
        progress.record_demo_purchase(product_id);
    } catch (const ValidationError& error) {
        failure = message_of(error);
    } catch (const IoError& error) {
        failure = message_of(error);
    }
    if (failure) {
        // The checkout window is still open here, so the message stands over it.
        desktop.show_error(window.data(), QStringLiteral("Demo checkout failed"), *failure);
    } else {
        desktop.show_information(
            window.data(), QStringLiteral("Demo checkout complete"),
            QStringLiteral("The local demo purchase marker was saved. No payment was made, "
                           "and this is not a real entitlement."));
    }

    // The current-session slot is cleared only if no other checkout holds it; this session is
    // closed either way.
    if (mock_checkout_session == held) {
        mock_checkout_session.reset();
        mock_checkout_window.clear();
    }
    held->close();
    if (!window.isNull()) {
        destroy_window(window.data());
    }
    // On the Profile page the view is refreshed through _show_profile_keeping_form; from any other
    // page the Shop is shown, so the new marker appears.
    if (page == QLatin1String("Profile")) {
        _show_profile_keeping_form();
    } else {
        show_page(QStringLiteral("Shop"));
    }
}

// Ends the checkout only if it is still the current one, so a late cancel from an old window
// cannot end a newer session; the window is destroyed either way.
void KelvaraApp::_cancel_mock_checkout(const std::weak_ptr<MockCheckoutSession>& session,
                                       const QPointer<QWidget>& window) {
    const std::shared_ptr<MockCheckoutSession> held = session.lock();
    if (held && held == mock_checkout_session) {
        mock_checkout_session.reset();
        mock_checkout_window.clear();
        held->close();
    }
    if (!window.isNull()) {
        destroy_window(window.data());
    }
}

// Asks first, with No as the default answer. On a save failure the page is left as it was;
// otherwise the Shop is rebuilt from the cleared state.
void KelvaraApp::_reset_demo_purchases() {
    if (!desktop.ask_yes_no(
            root, QStringLiteral("Reset demo purchases?"),
            QStringLiteral(
                "This clears only the local mock purchase markers. It does not affect real payments."),
            Desktop::Answer::No)) {
        return;
    }
    try {
        progress.clear_demo_purchases();
    } catch (const IoError& failure) {
        desktop.show_error(root, QStringLiteral("Could not reset demo purchases"), message_of(failure));
        return;
    }
    show_page(QStringLiteral("Shop"));
}

}  // namespace kelvara
