// The Shop page and the demo checkout, end to end on real sockets: the fake browser fetches the
// checkout page over HTTP and follows its payment link the way a learner would.

#include "content/shop.hpp"

#include <QBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QTextEdit>
#include <QScrollArea>
#include <QTest>
#include <regex>
#include <system_error>

#include "app/style/palette.hpp"
#include "app/widgets/texts.hpp"
#include "app_fixture.hpp"
#include "http_client.hpp"
#include "progress/errors.hpp"

namespace kelvara::testing {
namespace {

// Tests the Shop page end to end through the fixture's app and fake desktop. Each test starts the
// app from a progress JSON made by purchases_json, shows Shop, clicks product buttons, and checks
// button texts, message boxes and the stored purchases. SetUp points the fake browser at browse,
// which stores the checkout page and its payment link in page and payment_link; each browse call
// overwrites both. pay fetches that link, and checkout_ends waits for the app to drop its session,
// because the purchase is recorded by a later poll, not when the HTTP answer arrives. Looping
// tests reset app and root before each case so no window or box carries over.
const QString TRY = QStringLiteral("Try demo checkout in browser");
const QString OWNED = QString::fromUtf8("Demo owned \u2014 no real purchase");
const QString NEEDS_PRO = QStringLiteral("Requires demo Pro");
const QString PRO = QStringLiteral("Kelvara Pro");
const QString FILES_PACK = QStringLiteral("Files & Folders Pack");
const QString DATA_PACK = QStringLiteral("Data Stories Pack");
const QString COMPLETE_MESSAGE = QStringLiteral(
    "The local demo purchase marker was saved. No payment was made, and this is not a real entitlement.");

// Builds a progress file with onboarding done and the given markers, e.g. {"pro",
// "pack-data-stories"} gives ["pro", "pack-data-stories"] and {} gives an empty array. Ids go
// between quotes unescaped, so they must be plain ids like the ones these tests use.
std::string purchases_json(const std::vector<std::string>& purchases) {
    std::string list;
    for (const std::string& id : purchases) {
        // The first id gets only its opening quote; each later one is preceded by a comma and
        // space.
        list += (list.empty() ? "\"" : ", \"") + id + "\"";
    }
    return R"({"onboarding_complete": true, "demo_purchases": [)" + list + "]}";
}

class Shop : public AppFixture {
protected:
    // Every URL the app asks the desktop to open is loaded by browse. Tests that replace this hook
    // put it back before opening another checkout (see the browser failure test).
    void SetUp() override {
        desktop.on_browser_open = [this](const QString& url) { browse(url.toStdString()); };
    }

    void start_shop(const std::vector<std::string>& purchases = {}) {
        // The app is built from this state, so each call needs a fresh app; looping tests reset
        // app and root first.
        start(purchases_json(purchases));
        app->show_page("Shop");
    }

    // The browser: loads the checkout page and remembers where its one link leads.
    void browse(const std::string& url) {
        // A failing ASSERT here returns only from browse, not from the test, so page and
        // payment_link keep their previous values.
        const HttpAnswer answer = http_get(url);
        ASSERT_EQ(answer.status, 200) << answer.head;
        page = answer.body;
        std::smatch link;
        // Only a root-relative href on the exact "Simulate successful payment" anchor matches;
        // group 1 is that path.
        ASSERT_TRUE(std::regex_search(
            page, link, std::regex(R"re(<a href="(/[^"]+)">Simulate successful payment</a>)re")))
            << page;
        const auto address = parse_http_url(url);
        ASSERT_TRUE(address.has_value());
        payment_link = "http://" + address->host + ":" + std::to_string(address->port) + link[1].str();
    }

    // Follows "Simulate successful payment" in the page last loaded.
    HttpAnswer pay() { return http_get(payment_link); }

    // The most recent URL the app asked to open. Callers use it only after a checkout was
    // attempted; it stays recorded even when the browser fails to open.
    std::string checkout_url() const { return desktop.opened_urls.back().toStdString(); }

    // The card of a product and its one button.
    QWidget* product_card(const QString& name) const {
        // Cards are found among all frames under root by accessible name, first match wins;
        // nullptr makes the callers' assertions fail.
        for (QFrame* candidate : root->findChildren<QFrame*>()) {
            if (candidate->accessibleName() == name) {
                return candidate;
            }
        }
        return nullptr;
    }
    QAbstractButton* product_button(const QString& name) const {
        QWidget* card = product_card(name);
        if (card == nullptr) {
            // ADD_FAILURE records a failure without aborting, so the test goes on and reports any
            // later checks as well.
            ADD_FAILURE() << "no card for " << name.toStdString();
            return nullptr;
        }
        const auto buttons = card->findChildren<QAbstractButton*>();
        // A card with no button or with several gives nullptr instead of guessing which one is
        // meant.
        return buttons.size() == 1 ? buttons.front() : nullptr;
    }

    void open_checkout(const QString& name) {
        QAbstractButton* checkout = product_button(name);
        ASSERT_NE(checkout, nullptr);
        // Only a product showing the "Try" text can start a checkout; owned or locked cards make
        // this assertion fail.
        ASSERT_EQ(checkout->text(), TRY);
        checkout->click();
        // The click must create the session and checkout window before it returns, so the checks
        // run right after it without waiting.
        ASSERT_NE(app->mock_checkout_session, nullptr);
        ASSERT_FALSE(app->mock_checkout_window.isNull());
    }

    // Lets the polls run until the open checkout has ended.
    ::testing::AssertionResult checkout_ends() {
        // qWaitFor keeps processing events, so the app's poll timers run while waiting, for up to
        // ten seconds.
        if (QTest::qWaitFor([this] { return app->mock_checkout_session == nullptr; }, 10000)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the checkout is still open";
    }

    // The in-memory state; saved_purchases instead reads a fresh store from disk, to show the
    // change was written as well as held.
    const std::vector<std::string>& purchases() const { return store->state().demo_purchases; }
    std::vector<std::string> saved_purchases() const {
        return ProgressStore(progress_path()).state().demo_purchases;
    }

    // Body of the checkout page last loaded by browse.
    std::string page;
    // Absolute URL built from the page's payment link; pay fetches it.
    std::string payment_link;
};

TEST_F(Shop, PageShowsTheNoticeAndEveryProductInOrder) {
    start_shop();
    // The notice texts must match exactly; has_label compares the whole label text.
    EXPECT_TRUE(has_label("DEMO STORE"));
    EXPECT_TRUE(has_label("Explore Kelvara Pro and content packs."));
    EXPECT_TRUE(has_label(
        "Try a local mock checkout flow. The proposed prices and products are examples, not live offers."));
    QLabel* caption =
        label(QString::fromUtf8("DEMO ONLY \u2014 NO PAYPAL CONNECTION, PAYMENT, OR REAL ENTITLEMENTS"));
    ASSERT_NE(caption, nullptr);
    // The demo caption is coloured with the palette's warning brown.
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), ui::WARNING_BROWN);
    EXPECT_TRUE(
        has_label("The checkout is simulated entirely on this device. Demo purchase markers are saved "
                  "locally for testing; "
                  "they do not unlock paid app features or download pack content."));

    const QString preview =
        QString::fromUtf8("Preview only \u2014 this pack's lessons and project are not included in the app.");
    // Starts at -1 so the first card may sit at layout index 0. indexOf gives -1 for a card that
    // is not a direct layout item, which then fails the first comparison.
    int previous_position = -1;
    for (const DemoProductEntry& entry : DEMO_PRODUCTS) {
        const QString name = ui::qs(entry.product.name);
        QWidget* card = product_card(name);
        ASSERT_NE(card, nullptr) << entry.id;
        QStringList texts;
        // Labels come back in the card's child order, so the list below also fixes the order:
        // name, price, description, one bullet per included item, then the preview notice for
        // packs.
        for (const QLabel* shown : card->findChildren<QLabel*>()) {
            texts << shown->text();
        }
        QStringList expected{name, ui::qs(entry.product.price), ui::qs(entry.product.description)};
        for (const std::string_view item : entry.product.includes) {
            expected << QString::fromUtf8("\u2022  ") + ui::qs(item);
        }
        // Only products of kind "pack" carry the preview-only line.
        if (entry.product.kind == "pack") {
            expected << preview;
        }
        EXPECT_EQ(texts, expected) << entry.id;
        // Cards follow the catalogue's order down the page.
        const int position = app->body->layout()->indexOf(card);
        EXPECT_GT(position, previous_position) << entry.id;
        previous_position = position;
    }

    // Once laid out in the window, no wrapped text loses a line.
    root->show();
    // A wrapped label shorter than heightForWidth at its current width would cut off a line. The
    // wait allows up to three seconds for layout to settle after show.
    const auto all_text_shown = [this] {
        for (const QLabel* shown : app->body->findChildren<QLabel*>()) {
            if (shown->wordWrap() && shown->height() < shown->heightForWidth(shown->width())) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(all_text_shown, 3000));
}

TEST_F(Shop, ButtonsFollowTheDemoPurchases) {
    struct Case {
        std::vector<std::string> owned;
        QString pro, files, data;
        bool reset_shown;
    };
    // Without Pro, both packs are locked behind it and no reset button is shown. With Pro, the
    // packs open up and reset appears; an owned pack shows the owned text.
    const Case cases[] = {
        {{}, TRY, NEEDS_PRO, NEEDS_PRO, false},
        {{"pro"}, OWNED, TRY, TRY, true},
        {{"pro", "pack-data-stories"}, OWNED, TRY, OWNED, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(purchases_json(test.owned));
        // Destroys the previous case's app and main window so start_shop builds the page from this
        // case's purchases only.
        app.reset();
        root.reset();
        start_shop(test.owned);
        for (const auto& [name, text] :
             {std::pair{PRO, test.pro}, {FILES_PACK, test.files}, {DATA_PACK, test.data}}) {
            QAbstractButton* shown = product_button(name);
            ASSERT_NE(shown, nullptr) << name.toStdString();
            EXPECT_EQ(shown->text(), text) << name.toStdString();
            // A button is enabled exactly when it offers the checkout; owned and locked states are
            // disabled.
            EXPECT_EQ(shown->isEnabled(), text == TRY) << name.toStdString();
        }
        EXPECT_EQ(button("Reset demo purchases") != nullptr, test.reset_shown);
    }
}

TEST_F(Shop, CompletedCheckoutRecordsThePurchaseAndUpdatesThePage) {
    start_shop();
    open_checkout(PRO);

    ASSERT_EQ(desktop.opened_urls.size(), 1u);
    EXPECT_TRUE(desktop.opened_in_new_tab.back());
    // The checkout listens on loopback at a random port, with a 32-character URL-safe token as its
    // path.
    EXPECT_TRUE(std::regex_match(checkout_url(), std::regex(R"(http://127\.0\.0\.1:\d+/[A-Za-z0-9_-]{32})")))
        << checkout_url();
    // The page names the product and its test amount, which confirms browse loaded the page for
    // Pro.
    EXPECT_NE(page.find("<h2>Kelvara Pro</h2><p>Test amount: $29.99 USD</p>"), std::string::npos) << page;
    QWidget* window = app->mock_checkout_window.data();
    EXPECT_TRUE(window->isVisible());
    // Opening a checkout shows no message box.
    EXPECT_TRUE(desktop.boxes.empty());

    // The completion box is shown while the checkout is still held and serving; it ends after.
    bool served_during_box = false;
    // Runs when the completion box is shown; it records whether the session is still held and the
    // page still answers 200 at that moment.
    desktop.on_box = [&](const FakeDesktop::Box&) {
        served_during_box = app->mock_checkout_session != nullptr && http_get(checkout_url()).status == 200;
    };
    const HttpAnswer paid = pay();
    EXPECT_EQ(paid.status, 200);
    EXPECT_NE(paid.body.find("<h1>Demo checkout complete</h1>"), std::string::npos) << paid.body;
    // The payment page answered, but the app has not polled yet, so nothing is recorded.
    EXPECT_TRUE(purchases().empty()) << "recorded before any poll ran";
    ASSERT_TRUE(checkout_ends());

    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "information");
    EXPECT_EQ(desktop.last_box().title, "Demo checkout complete");
    EXPECT_EQ(desktop.last_box().message, COMPLETE_MESSAGE);
    // The completion box belongs to the checkout window, not the main window.
    EXPECT_EQ(desktop.last_box().parent, window);
    EXPECT_TRUE(served_during_box);
    EXPECT_EQ(purchases(), std::vector<std::string>{"pro"});
    EXPECT_EQ(saved_purchases(), std::vector<std::string>{"pro"});
    // The window is destroyed some time after the box, so this waits for the pointer to clear.
    EXPECT_TRUE(QTest::qWaitFor([this] { return app->mock_checkout_window.isNull(); }));
    EXPECT_TRUE(refuses_connections(checkout_url()));

    EXPECT_EQ(app->page, "Shop");
    // Completion rebuilds the Shop page: Pro now reads owned and disabled, and both packs unlock.
    EXPECT_EQ(product_button(PRO)->text(), OWNED);
    EXPECT_FALSE(product_button(PRO)->isEnabled());
    EXPECT_EQ(product_button(FILES_PACK)->text(), TRY);
    EXPECT_TRUE(product_button(DATA_PACK)->isEnabled());
    EXPECT_NE(button("Reset demo purchases"), nullptr);
}

TEST_F(Shop, SecondCheckoutIsRefusedWhileOneIsOpen) {
    start_shop({"pro"});
    open_checkout(FILES_PACK);
    const MockCheckoutSession* session = app->mock_checkout_session.get();
    QWidget* window = app->mock_checkout_window.data();

    QAbstractButton* other = product_button(DATA_PACK);
    EXPECT_TRUE(other->isEnabled());
    other->click();
    // The second click only shows this box, parented to the main window, and opens no second URL.
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "information");
    EXPECT_EQ(desktop.last_box().title, "Checkout already open");
    EXPECT_EQ(desktop.last_box().message, "Finish or cancel the current demo checkout first.");
    EXPECT_EQ(desktop.last_box().parent, root.get());
    EXPECT_EQ(desktop.opened_urls.size(), 1u);

    // The open checkout goes on untouched and can still complete.
    EXPECT_EQ(app->mock_checkout_session.get(), session);
    EXPECT_EQ(app->mock_checkout_window.data(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(pay().status, 200);
    ASSERT_TRUE(checkout_ends());
    // The original pack completes after the refusal and is appended after "pro".
    EXPECT_EQ(purchases(), (std::vector<std::string>{"pro", "pack-files-folders"}));
}

TEST_F(Shop, CancelRecordsNothingAndClosesTheAddress) {
    start_shop();
    open_checkout(PRO);
    QPointer<QWidget> window = app->mock_checkout_window;
    QScrollArea* canvas = app->canvas;
    // The checkout window holds exactly one button, the cancel button.
    const auto cancel = window->findChildren<QAbstractButton*>();
    ASSERT_EQ(cancel.size(), 1u);
    EXPECT_EQ(cancel.front()->text(), "Cancel checkout");

    cancel.front()->click();
    // Cancelling ends the session and clears the app's pointer at once, and the server stops
    // accepting connections.
    EXPECT_EQ(app->mock_checkout_session, nullptr);
    EXPECT_TRUE(app->mock_checkout_window.isNull());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(refuses_connections(checkout_url()));
    // With the port closed, the HTTP client throws std::system_error instead of returning an
    // answer.
    EXPECT_THROW(pay(), std::system_error);

    QTest::qWait(600);  // long enough for a poll that should not come
    // Checked only after the wait: the app drops its pointer at once, but the widget itself is
    // gone only once events have run.
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(purchases().empty());
    EXPECT_TRUE(desktop.boxes.empty());
    // An unchanged canvas pointer shows the page was not built again.
    EXPECT_EQ(app->canvas, canvas) << "cancelling rebuilds nothing";
}

TEST_F(Shop, ClosingTheWindowDiscardsAJustCompletedCheckout) {
    start_shop();
    open_checkout(PRO);
    QScrollArea* canvas = app->canvas;
    // Closing the window ends the checkout just as cancel does, but the server still answers until
    // the next poll.
    app->mock_checkout_window->close();  // the title bar's close button
    // The browser completes before the next poll: the page still answers, but nothing is recorded.
    EXPECT_EQ(pay().status, 200);
    ASSERT_TRUE(checkout_ends());
    EXPECT_TRUE(app->mock_checkout_window.isNull());
    EXPECT_TRUE(purchases().empty());
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(app->canvas, canvas);
    EXPECT_TRUE(refuses_connections(checkout_url()));
}

TEST_F(Shop, PackCheckoutFailsWhenProWasResetMeanwhile) {
    start_shop({"pro"});
    open_checkout(FILES_PACK);
    EXPECT_NE(page.find("<h2>Files &amp; Folders Pack</h2>"), std::string::npos) << page;
    const MockCheckoutSession* session = app->mock_checkout_session.get();
    QWidget* window = app->mock_checkout_window.data();

    // Queues a "yes" for the reset confirmation question.
    desktop.answers.push_back(true);
    button("Reset demo purchases")->click();
    EXPECT_TRUE(purchases().empty());
    // After the reset, the Shop shows the pack as needing Pro again.
    EXPECT_EQ(product_button(FILES_PACK)->text(), NEEDS_PRO);
    // Resetting leaves the open checkout alone.
    EXPECT_EQ(app->mock_checkout_session.get(), session);
    EXPECT_TRUE(window->isVisible());
    // The checkout page is still served after the reset.
    EXPECT_EQ(http_get(checkout_url()).status, 200);

    EXPECT_EQ(pay().status, 200);
    ASSERT_TRUE(checkout_ends());
    // At completion the pack is checked against the current purchases, which no longer include
    // Pro, so an error box is shown over the checkout window.
    EXPECT_EQ(desktop.last_box().kind, "error");
    EXPECT_EQ(desktop.last_box().title, "Demo checkout failed");
    EXPECT_EQ(desktop.last_box().message, "A demo Pro purchase is required before demo packs.");
    EXPECT_EQ(desktop.last_box().parent, window);
    EXPECT_TRUE(purchases().empty());
    EXPECT_TRUE(saved_purchases().empty());
    EXPECT_TRUE(QTest::qWaitFor([this] { return app->mock_checkout_window.isNull(); }));
    EXPECT_TRUE(refuses_connections(checkout_url()));
    EXPECT_EQ(app->page, "Shop");
}

TEST_F(Shop, UnsavableCompletionIsReportedAndTheCheckoutStillEnds) {
    start_shop();
    open_checkout(PRO);
    QWidget* window = app->mock_checkout_window.data();
    // A directory named progress.tmp next to the progress file makes the save fail; the error
    // message names that path.
    std::filesystem::create_directories(progress_path().parent_path() / "progress.tmp");

    EXPECT_EQ(pay().status, 200);
    ASSERT_TRUE(checkout_ends());
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "error");
    EXPECT_EQ(desktop.last_box().title, "Demo checkout failed");
    EXPECT_TRUE(desktop.last_box().message.contains("progress.tmp"))
        << desktop.last_box().message.toStdString();
    EXPECT_EQ(desktop.last_box().parent, window);
    // A failed save leaves memory unchanged too, and the button still offers the checkout.
    EXPECT_TRUE(purchases().empty());
    EXPECT_EQ(product_button(PRO)->text(), TRY);
    EXPECT_TRUE(refuses_connections(checkout_url()));
}

TEST_F(Shop, CompletionRebuildsProfileOrReturnsToTheShop) {
    // If Profile is showing, it is rebuilt in place; from any other page, e.g. Lessons, the app
    // returns to the Shop. A changed canvas pointer proves the rebuild in both cases.
    for (const auto& [shown, rebuilt] : {std::pair{"Profile", "Profile"}, {"Lessons", "Shop"}}) {
        SCOPED_TRACE(shown);
        app.reset();
        root.reset();
        desktop.boxes.clear();
        start_shop();
        open_checkout(PRO);
        app->show_page(shown);
        QScrollArea* canvas = app->canvas;
        EXPECT_EQ(pay().status, 200);
        ASSERT_TRUE(checkout_ends());
        EXPECT_EQ(desktop.last_box().title, "Demo checkout complete");
        EXPECT_EQ(app->page, rebuilt);
        EXPECT_NE(app->canvas, canvas) << "the page was not built again";
    }
}

TEST_F(Shop, CompletionOverTheProfileKeepsWhatWasTypedButNotSaved) {
    start_shop();
    open_checkout(PRO);
    app->show_page("Profile");
    // Writes a real 20 by 10 PNG, so the rebuilt page's preview can be checked by its pixmap size.
    const std::filesystem::path picture = folder.path() / "mine" / "portrait.png";
    std::filesystem::create_directories(picture.parent_path());
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(QString::fromStdString(picture.string()), "PNG"));
    // The fake file dialog returns this path when "Choose PNG or GIF" is clicked.
    desktop.next_file = QString::fromStdString(picture.string());
    button("Choose PNG or GIF")->click();
    root->findChild<QLineEdit*>("full_name")->setText("Ada Lovelace");
    root->findChild<QTextEdit*>("address")->setPlainText("1 Analytical Row\nLondon");

    EXPECT_EQ(pay().status, 200);
    ASSERT_TRUE(checkout_ends());
    EXPECT_EQ(desktop.last_box().title, "Demo checkout complete");
    EXPECT_EQ(app->page, "Profile");
    // The page is new, the learner's unsaved work is still in it.
    EXPECT_EQ(app->body->findChild<QLineEdit*>("full_name")->text(), "Ada Lovelace");
    EXPECT_EQ(app->body->findChild<QTextEdit*>("address")->toPlainText(), "1 Analytical Row\nLondon");
    EXPECT_EQ(app->body->findChild<QLineEdit*>("email")->text(), "");
    EXPECT_EQ(app->profile_picture_draft, QString::fromStdString(picture.string()));
    EXPECT_EQ(app->profile_picture_preview->pixmap().size(), QSize(20, 10));
    // Nothing on the profile was saved; only the purchase reached the store.
    EXPECT_EQ(store->state().profile_full_name, "");
    EXPECT_EQ(store->state().demo_purchases, std::vector<std::string>{"pro"});
}

// The launcher reporting no browser, failing with its own error, or failing with an IoError: the
// session is closed before the box, nothing is left open, and a new checkout starts at once.
TEST_F(Shop, BrowserFailuresCloseTheCheckoutBeforeTheirBox) {
    struct Case {
        const char* name;
        std::function<void(FakeDesktop&)> script;
        QString message;
    };
    // Covers the launcher returning false, the launcher reporting its own message, and the hook
    // throwing IoError. Each must produce the same error box carrying that message.
    const Case cases[] = {
        {"no browser", [](FakeDesktop& fake) { fake.browser_opens = false; },
         "The default browser could not be opened for demo checkout."},
        {"launcher error", [](FakeDesktop& fake) { fake.browser_failure = "launcher broke"; },
         "launcher broke"},
        {"system error",
         [](FakeDesktop& fake) {
             fake.on_browser_open = [](const QString&) {
                 throw IoError("No such file or directory: xdg-open");
             };
         },
         "No such file or directory: xdg-open"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        app.reset();
        root.reset();
        desktop.boxes.clear();
        start_shop();
        test.script(desktop);
        bool closed_before_box = false;
        // Records whether the session was already dropped and its port closed when the error box
        // appeared.
        desktop.on_box = [&](const FakeDesktop::Box&) {
            closed_before_box = app->mock_checkout_session == nullptr && refuses_connections(checkout_url());
        };

        product_button(PRO)->click();
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.last_box().kind, "error");
        EXPECT_EQ(desktop.last_box().title, "Could not open browser");
        EXPECT_EQ(desktop.last_box().message, test.message);
        EXPECT_EQ(desktop.last_box().parent, root.get());
        EXPECT_TRUE(closed_before_box);
        EXPECT_TRUE(app->mock_checkout_window.isNull());
        // No child of the main window may be a top-level window, so no checkout window was ever
        // shown.
        for (const QWidget* widget : root->findChildren<QWidget*>()) {
            EXPECT_FALSE(widget->isWindow()) << "a checkout window was made";
        }

        // The port is free again and a new checkout opens at once.
        const std::string failed_url = checkout_url();
        // The failed checkout's port can be bound again, so its server released it.
        EXPECT_TRUE(port_can_be_bound(failed_url));

        // Restores a working browser so the next checkout goes through browse; clearing on_box
        // stops the failure check from running again.
        desktop.browser_opens = true;
        desktop.browser_failure.reset();
        desktop.on_browser_open = [this](const QString& url) { browse(url.toStdString()); };
        desktop.on_box = nullptr;
        open_checkout(PRO);
        EXPECT_NE(checkout_url(), failed_url);
        // A successful open adds no box, so the count stays at the one error box.
        EXPECT_EQ(desktop.boxes.size(), 1u);
    }
}

// A poll still pending from a cancelled checkout must not touch the next one.
TEST_F(Shop, NewCheckoutRightAfterCancelKeepsRunning) {
    start_shop();
    open_checkout(PRO);
    app->mock_checkout_window->findChildren<QAbstractButton*>().front()->click();
    open_checkout(PRO);
    const MockCheckoutSession* session = app->mock_checkout_session.get();
    // Longer than the 600 ms the cancel test allows for a poll, so a poll left over from the
    // cancelled session would have run by now.
    QTest::qWait(700);
    EXPECT_EQ(app->mock_checkout_session.get(), session);
    ASSERT_FALSE(app->mock_checkout_window.isNull());
    EXPECT_TRUE(app->mock_checkout_window->isVisible());
    EXPECT_EQ(pay().status, 200);
    ASSERT_TRUE(checkout_ends());
    EXPECT_EQ(purchases(), std::vector<std::string>{"pro"});
}

TEST_F(Shop, CheckoutWindowStandsCentredOverTheMainWindow) {
    start_shop();
    root->show();
    // Tries the current position, then one far off-screen to the top-left, where centring gives a
    // negative origin.
    for (const QPoint main_position : {root->pos(), QPoint(-700, -600)}) {
        SCOPED_TRACE(main_position.x());
        root->move(main_position);
        QApplication::processEvents();
        open_checkout(PRO);
        QWidget* window = app->mock_checkout_window.data();
        EXPECT_TRUE(window->isWindow());
        EXPECT_EQ(window->parentWidget(), root.get());
        EXPECT_EQ(window->windowTitle(), "Demo checkout");
        EXPECT_FALSE(window->isModal());
        // Equal minimum and maximum sizes mean the window cannot be resized.
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window can be resized";
        // 18 of margin and 24 of padding on each side of the note, which wraps at 440.
        EXPECT_EQ(window->width(), 18 + 24 + 440 + 24 + 18);
        // Centred with the difference floored, then each coordinate clamped at 0. E.g. a main
        // window at x -700 and 1124 wide gives -700 + floor(600 / 2) = -400, so the window is
        // placed at x 0.
        const int x = root->x() + static_cast<int>(std::floor((root->width() - window->width()) / 2.0));
        const int y = root->y() + static_cast<int>(std::floor((root->height() - window->height()) / 2.0));
        EXPECT_EQ(window->pos(), QPoint(std::max(0, x), std::max(0, y)));
        // The main window stays usable beside it.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // Cancels the checkout so the next position can open a new one; otherwise it would be
        // refused as already open.
        window->findChildren<QAbstractButton*>().front()->click();
    }
}

TEST_F(Shop, ResetAsksFirstAndReportsASaveFailure) {
    struct Case {
        const char* name;
        bool answer;
        bool unsavable;
        std::vector<std::string> left;
        bool rebuilt;
    };
    // "no" keeps both markers and rebuilds nothing. "yes" clears them and rebuilds the page. "yes"
    // with a failed save keeps both markers in memory and on disk, rebuilds nothing, and adds an
    // error box after the question.
    const Case cases[] = {
        {"no", false, false, {"pro", "pack-files-folders"}, false},
        {"yes", true, false, {}, true},
        {"yes but unsavable", true, true, {"pro", "pack-files-folders"}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        app.reset();
        root.reset();
        desktop.boxes.clear();
        // Removes any directory an earlier case left behind, so only the unsavable case fails to
        // save.
        std::filesystem::remove_all(progress_path().parent_path() / "progress.tmp");
        // Starts before progress.tmp is created, so the initial state loads normally.
        start_shop({"pro", "pack-files-folders"});
        if (test.unsavable) {
            std::filesystem::create_directories(progress_path().parent_path() / "progress.tmp");
        }
        QScrollArea* canvas = app->canvas;
        desktop.answers.push_back(test.answer);

        button("Reset demo purchases")->click();
        ASSERT_GE(desktop.boxes.size(), 1u);
        // The confirmation question always comes first, parented to the main window.
        EXPECT_EQ(desktop.boxes.front().kind, "question");
        EXPECT_EQ(desktop.boxes.front().title, "Reset demo purchases?");
        EXPECT_EQ(desktop.boxes.front().message,
                  "This clears only the local mock purchase markers. It does not affect real payments.");
        EXPECT_EQ(desktop.boxes.front().parent, root.get());
        EXPECT_EQ(purchases(), test.left);
        EXPECT_EQ(saved_purchases(), test.left);
        EXPECT_EQ(app->canvas != canvas, test.rebuilt);
        if (test.unsavable) {
            ASSERT_EQ(desktop.boxes.size(), 2u);
            EXPECT_EQ(desktop.last_box().kind, "error");
            EXPECT_EQ(desktop.last_box().title, "Could not reset demo purchases");
            EXPECT_TRUE(desktop.last_box().message.contains("progress.tmp"))
                << desktop.last_box().message.toStdString();
        } else {
            EXPECT_EQ(desktop.boxes.size(), 1u);
        }
        if (test.rebuilt) {
            // A rebuilt page with no purchases drops the reset button and offers Pro again.
            EXPECT_EQ(button("Reset demo purchases"), nullptr);
            EXPECT_EQ(product_button(PRO)->text(), TRY);
        }
    }
}

TEST_F(Shop, ClosingTheAppEndsAnOpenCheckout) {
    start_shop();
    open_checkout(PRO);
    // Closing the app ends the session and closes its port at once. The window goes away once
    // events run, and nothing is recorded.
    app->_close_app();
    EXPECT_EQ(app->mock_checkout_session, nullptr);
    EXPECT_TRUE(refuses_connections(checkout_url()));
    EXPECT_TRUE(QTest::qWaitFor([this] { return app->mock_checkout_window.isNull(); }));
    EXPECT_TRUE(purchases().empty());
}

}  // namespace
}  // namespace kelvara::testing
