// The My Packs page: installing, repairing and removing the pack, and working through its lessons,
// challenges and project, against real files in a temporary data folder.

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/pages/sandbox.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/texts.hpp"
#include "app_fixture.hpp"

namespace kelvara::testing {
namespace {

namespace fs = std::filesystem;

// Drives the My Packs page through the app fixture, against real pack and progress files under a
// temporary folder. The MyPacks fixture derives every pack path from that folder, finds widgets by
// their exact text inside the page body only, presses buttons, and reads the background of themed
// buttons. Dialogs never block: the fake desktop records each box and answers questions from the
// queued values in desktop.answers. Tests either set state through pack_manager and then rebuild
// the page with open_page, or press buttons and check both the widgets and the files. Failure
// cases put a folder, a file, a size limit or a locked folder in the way. A QPointer taken before
// the press, checked after posted deletions run, shows whether the page was rebuilt.
const QString DOT = QString::fromUtf8("\u00B7");

// Expected text of a completed item's button, built with ui::done_mark so the tests follow that
// helper's format instead of copying it; open() below is the same with the flag false.
QString done(const std::string& title) {
    return ui::done_mark(true, QString::fromStdString(title));
}
QString open(const std::string& title) {
    return ui::done_mark(false, QString::fromStdString(title));
}
QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Fixture for every test below; all of its paths live under the fixture's temporary folder, so
// each test starts with no pack on disk.
class MyPacks : public AppFixture {
public:
    // Root of installed packs; tests check it survives an uninstall while install_dir() under it
    // is removed.
    fs::path data_dir() const { return folder.path() / "Kelvara - Trelvan" / "Packs"; }
    fs::path install_dir() const { return data_dir() / "files-and-folders"; }
    fs::path installed() const { return install_dir() / "files-and-folders.json"; }
    // Temporary name of the pack copy; failed installs and repairs must leave nothing at this
    // path.
    fs::path pack_tmp() const { return install_dir() / "files-and-folders.tmp"; }
    fs::path progress() const { return install_dir() / "progress.json"; }
    // Temporary name of a progress write; a folder created here makes every progress save fail
    // with "Is a directory".
    fs::path progress_tmp() const { return install_dir() / "progress.tmp"; }

protected:
    // Starts the app with onboarding marked complete in its settings for each test.
    void SetUp() override { start(R"({"onboarding_complete": true})"); }

    // Reads the shipped pack file, so expected titles, hints and counts come from the data and not
    // from copies in the tests.
    Pack shipped() const { return _read_pack(app->pack_manager.shipped_path()); }

    void open_page() { app->show_page("My Packs"); }
    // Installs through the manager without the button, then sets the section before building the
    // page so it opens straight on that section.
    void install_and_open(const std::string& section = "overview") {
        app->pack_manager.install();
        app->pack_section = section;
        open_page();
    }

    // Widgets of the page body only: the page's tabs share texts with the navigation bar.
    template <class T>
    std::vector<T*> on_page(const QString& text) const {
        // Matches the whole text exactly, so a label that only contains the text is not found.
        std::vector<T*> found;
        for (T* widget : app->body->findChildren<T*>()) {
            if (widget->text() == text) {
                found.push_back(widget);
            }
        }
        return found;
    }
    // Returns nullptr both when no button has the text and when several do, so callers that expect
    // nullptr also treat a duplicated button as absent.
    QAbstractButton* page_button(const QString& text) const {
        const auto found = on_page<QAbstractButton>(text);
        return found.size() == 1 ? found.front() : nullptr;
    }
    // True when at least one label in the page body has exactly this text.
    bool shows(const QString& text) const { return !on_page<QLabel>(text).empty(); }
    // The ASSERTs here end only this helper: the failure is recorded, the click is skipped and the
    // calling test goes on.
    void press(const QString& text) {
        QAbstractButton* found = page_button(text);
        ASSERT_NE(found, nullptr) << text.toStdString();
        ASSERT_TRUE(found->isEnabled()) << text.toStdString();
        found->click();
    }
    // Background a themed button shows; invalid for a default button.
    QColor look_of(const QString& text) const {
        // dynamic_cast of a null pointer yields null, so a missing button and a plain button both
        // give an invalid QColor, which tests compare with QColor().
        auto* flat = dynamic_cast<ui::FlatButton*>(page_button(text));
        return flat != nullptr ? flat->shown_background() : QColor();
    }

    // A handler that fails must leave the page as it was, not build it again.
    QPointer<QWidget> current_page() const { return app->body; }
    // Runs pending deleteLater requests, so a page body replaced by a rebuild is really destroyed
    // and a QPointer to it becomes null.
    static void finish_deletions() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // First recorded question box with this title, or nullptr; the pointer refers into
    // desktop.boxes and is read right after the press that made it.
    const FakeDesktop::Box* question(const QString& title) const {
        for (const auto& box : desktop.boxes) {
            if (box.kind == "question" && box.title == title) {
                return &box;
            }
        }
        return nullptr;
    }
};

TEST_F(MyPacks, NotInstalledOffersTheFreePackAndInstallingOpensTheOverview) {
    // A section left over from an earlier visit must be reset to "overview" when there is no
    // installed pack to show.
    app->pack_section = "project";
    open_page();
    EXPECT_EQ(app->pack_section, "overview");
    EXPECT_TRUE(shows("MY PACKS"));
    EXPECT_TRUE(shows("Add a new learning path."));
    EXPECT_TRUE(
        shows("Packs add focused lessons and projects without changing your core Python learning path."));
    EXPECT_TRUE(shows("FILES & FOLDERS  " + DOT + "  FREE SAMPLE PACK"));
    EXPECT_TRUE(shows("Files & Folders"));
    EXPECT_TRUE(
        shows("Learn pathlib and text files through two lessons, three coding challenges, and a guided "
              "Notes Organizer project."));
    EXPECT_TRUE(
        shows("Installing copies the pack into this Windows user account's local app-data folder. This "
              "prototype does not download paid content or use Shop purchases."));
    EXPECT_EQ(look_of("Install free sample pack"), ui::GREEN);
    EXPECT_EQ(page_button("Pack home"), nullptr);
    // Only opening the page must not create the data folder.
    EXPECT_FALSE(fs::exists(data_dir()));

    app->pack_lesson_index = 1;
    press("Install free sample pack");
    EXPECT_TRUE(desktop.boxes.empty());
    // The installed pack is a byte-for-byte copy of the shipped file.
    EXPECT_EQ(read_text(installed()), read_text(app->pack_manager.shipped_path()));
    // Installing writes no progress file; the first saved action creates it.
    EXPECT_FALSE(fs::exists(progress()));
    EXPECT_FALSE(fs::exists(pack_tmp()));

    const Pack pack = shipped();
    EXPECT_TRUE(shows(q(pack.title)));
    EXPECT_TRUE(shows(q(pack.summary)));
    // The counts 2, 3 and 5 are the shipped pack's lessons, challenges and project milestones, all
    // still at zero.
    EXPECT_TRUE(shows("0 of 2 lessons " + DOT + " 0 of 3 challenges " + DOT + " 0 of 5 project milestones"));
    EXPECT_EQ(look_of("Pack home"), ui::GREEN);
    for (const QString& tab : QStringList{"Lessons", "Challenges", "Project"}) {
        EXPECT_EQ(look_of(tab), ui::BACKGROUND) << tab.toStdString();
    }
    EXPECT_TRUE(shows("Learn how to build paths and safely read or write text."));
    EXPECT_TRUE(shows("Practice with " + SANDBOX_SITE_NAME + " and self-report completion."));
    EXPECT_TRUE(shows("Apply the pack skills in a guided project."));
    EXPECT_NE(page_button("Uninstall pack"), nullptr);
    EXPECT_EQ(app->pack_lesson_index, 1);  // installing returns to the overview, selections stay
}

TEST_F(MyPacks, AMissingShippedFileIsReportedAndChangesNothing) {
    // A manager whose shipped path does not exist, so reading the pack fails before anything is
    // written.
    app->pack_manager = PackManager(data_dir(), folder.path() / "nowhere" / "files-and-folders.json");
    open_page();
    // Taken before the press; if the failing handler rebuilt the page, this pointer turns null
    // once deletions are flushed.
    const QPointer<QWidget> page = current_page();
    press("Install free sample pack");
    finish_deletions();

    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "error");
    // The error box belongs to the main window and not to a page widget.
    EXPECT_EQ(desktop.last_box().parent, root.get());
    EXPECT_EQ(desktop.last_box().title, "Could not install pack");
    EXPECT_EQ(desktop.last_box().message,
              q("Could not read the Files & Folders pack: No such file or directory: " +
                (folder.path() / "nowhere" / "files-and-folders.json").string()));
    EXPECT_FALSE(page.isNull());
    EXPECT_NE(page_button("Install free sample pack"), nullptr);
    // A failed read creates no folders at all.
    EXPECT_FALSE(fs::exists(data_dir()));
}

TEST_F(MyPacks, TabsAndOverviewCardsOpenTheirSections) {
    install_and_open();
    struct Case {
        QString press;
        std::string section;
        QString current_tab;
        QString shown;  // a button only that section has
    };
    // Cases run in order, each press starting from the section the previous case left;
    // "Challenges" is pressed while it is already the current tab.
    const std::vector<Case> cases{
        {"Open lessons", "lesson", "Lessons", "Mark task complete"},
        {"Pack home", "overview", "Pack home", "Uninstall pack"},
        {"Open coding challenges", "challenge", "Challenges", "Mark as practiced"},
        {"Challenges", "challenge", "Challenges", "Mark as practiced"},  // the current tab again
        {"Project", "project", "Project", "Finish project"},
        {"Pack home", "overview", "Pack home", "Open notes organizer project"},
        {"Open notes organizer project", "project", "Project", "Finish project"},
        {"Lessons", "lesson", "Lessons", "Mark task complete"},
    };
    for (const Case& c : cases) {
        press(c.press);
        EXPECT_EQ(app->pack_section, c.section) << c.press.toStdString();
        EXPECT_NE(page_button(c.shown), nullptr) << c.press.toStdString();
        // Exactly one tab shows the green primary look, the one for the current section.
        for (const QString& tab : QStringList{"Pack home", "Lessons", "Challenges", "Project"}) {
            EXPECT_EQ(look_of(tab), tab == c.current_tab ? ui::GREEN : ui::BACKGROUND)
                << c.press.toStdString() << " / " << tab.toStdString();
        }
    }

    // The section survives leaving the page.
    press("Project");
    // Leaving for another page and coming back rebuilds My Packs from pack_section, which must
    // still be "project".
    app->show_page("Home");
    open_page();
    EXPECT_NE(page_button("Finish project"), nullptr);
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(MyPacks, UninstallAsksFirstAndRemovesFilesAndProgress) {
    install_and_open();
    // Saves progress so there is a progress file for the uninstall to remove.
    app->pack_manager.complete_lesson("paths-with-pathlib");
    app->pack_challenge_index = 2;

    // The first question is declined: no files change and the installed page stays.
    desktop.answers = {false};
    press("Uninstall pack");
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "question");
    EXPECT_EQ(desktop.last_box().parent, root.get());
    EXPECT_EQ(desktop.last_box().title, "Uninstall Files & Folders?");
    EXPECT_EQ(desktop.last_box().message,
              "The pack files and its saved pack progress will be removed from this computer.");
    EXPECT_TRUE(fs::exists(installed()));
    EXPECT_TRUE(fs::exists(progress()));
    EXPECT_NE(page_button("Uninstall pack"), nullptr);

    desktop.answers = {true};
    press("Uninstall pack");
    // Two boxes in all, the declined question and the accepted one; a successful uninstall adds no
    // message box.
    EXPECT_EQ(desktop.boxes.size(), 2u);
    EXPECT_FALSE(fs::exists(install_dir()));
    // Only the pack's own folder is removed; the shared Packs folder stays.
    EXPECT_TRUE(fs::exists(data_dir()));
    EXPECT_NE(page_button("Install free sample pack"), nullptr);
    EXPECT_EQ(app->pack_section, "overview");
    // Uninstalling resets the section but leaves the challenge selection as it was.
    EXPECT_EQ(app->pack_challenge_index, 2);

    // Installing again starts from nothing.
    press("Install free sample pack");
    // Progress was deleted with the pack, so a new install counts from zero.
    EXPECT_TRUE(shows("0 of 2 lessons " + DOT + " 0 of 3 challenges " + DOT + " 0 of 5 project milestones"));
}

TEST_F(MyPacks, FailedUninstallShowsItsBoxAndKeepsThePack) {
    install_and_open();
    app->pack_manager.complete_lesson("paths-with-pathlib");
    const std::string progress_text = read_text(progress());
    {
        // Marks the pack folder immutable for this block only, so removing it fails while the test
        // checks the page.
        const FolderFlag locked(install_dir(), FS_IMMUTABLE_FL);
        // Some file systems or permissions cannot set the flag; then the test is skipped instead
        // of failing.
        if (!locked.active()) {
            GTEST_SKIP() << "this file system cannot lock a folder";
        }
        desktop.answers = {true};
        press("Uninstall pack");
        // The accepted question, then the error box.
        ASSERT_EQ(desktop.boxes.size(), 2u);
        EXPECT_EQ(desktop.last_box().kind, "error");
        EXPECT_EQ(desktop.last_box().title, "Could not uninstall pack");
        // Checked as a suffix because the error text before the folder path depends on the system
        // call that failed.
        EXPECT_TRUE(desktop.last_box().message.endsWith(QString::fromStdString(install_dir().string())))
            << desktop.last_box().message.toStdString();
    }
    // Nothing was removed, and the page still offers the installed pack.
    EXPECT_TRUE(fs::exists(installed()));
    // Progress is unchanged byte for byte, so a failed uninstall deleted nothing before it
    // stopped.
    EXPECT_EQ(read_text(progress()), progress_text);
    EXPECT_NE(page_button("Uninstall pack"), nullptr);
    EXPECT_EQ(page_button("Install free sample pack"), nullptr);
}

TEST_F(MyPacks, DamagedFilesShowTheLoadFailureState) {
    struct Case {
        std::string name;
        // Each case damages either the installed pack or the progress file after a fresh install.
        std::function<void(MyPacks&)> damage;
        std::function<std::string(MyPacks&)> message;
    };
    const std::vector<Case> cases{
        {"pack not JSON", [](MyPacks& t) { write_text(t.installed(), "{\"id\": "); },
         [](MyPacks&) { return std::string("Could not read the Files & Folders pack: "); }},
        {"pack with a byte-order mark",
         [](MyPacks& t) { write_text(t.installed(), "\xEF\xBB\xBF" + read_text(t.installed())); },
         [](MyPacks&) { return std::string("Could not read the Files & Folders pack: "); }},
        {"pack with a number out of range",
         [](MyPacks& t) { write_text(t.installed(), R"({"id": "files-and-folders", "size": 1e400})"); },
         [](MyPacks&) {
             // Column 37 is where 1e400 begins in that text, a number too large for a double.
             return std::string("Could not read the Files & Folders pack: parse error at line 1, column 37");
         }},
        {"progress with a number out of range",
         [](MyPacks& t) { write_text(t.progress(), R"({"version": -1e999})"); },
         [](MyPacks& t) { return "Pack progress is not valid JSON: " + t.progress().string(); }},
        {"pack of another id", [](MyPacks& t) { write_text(t.installed(), R"({"id": "other"})"); },
         [](MyPacks&) { return std::string("Invalid learning pack: unexpected pack id."); }},
        {"progress not JSON", [](MyPacks& t) { write_text(t.progress(), "not json"); },
         [](MyPacks& t) { return "Pack progress is not valid JSON: " + t.progress().string(); }},
        {"progress a folder", [](MyPacks& t) { fs::create_directories(t.progress() / "inside"); },
         [](MyPacks& t) { return "Pack progress is not valid JSON: " + t.progress().string(); }},
        {"progress an array", [](MyPacks& t) { write_text(t.progress(), "[]"); },
         [](MyPacks& t) { return "Pack progress must be a JSON object: " + t.progress().string(); }},
        {"progress with a bad count",
         [](MyPacks& t) { write_text(t.progress(), R"({"lesson_hints": {"paths-with-pathlib": 4}})"); },
         [](MyPacks& t) { return "Invalid lesson_hints in pack progress: " + t.progress().string(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Uninstalling and installing again gives each case a clean pack and no progress file
        // before its damage.
        app->pack_manager.uninstall();
        app->pack_manager.install();
        c.damage(*this);
        app->pack_section = "challenge";
        open_page();

        EXPECT_TRUE(shows("MY PACKS"));
        EXPECT_TRUE(shows("Could not load pack data."));
        const QList<QLabel*> labels = app->body->findChildren<QLabel*>();
        // Matched as a prefix, because after it the message may carry parser detail or a path.
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](QLabel* label) {
            return label->text().startsWith(q(c.message(*this)));
        }));
        EXPECT_TRUE(shows("Pack data folder: " + q(install_dir().string())));
        EXPECT_EQ(look_of("Repair pack installation"), ui::GREEN);
        EXPECT_NE(page_button("Remove pack files and saved progress"), nullptr);
        // No tabs in the failure state.
        EXPECT_EQ(page_button("Pack home"), nullptr);
        EXPECT_EQ(app->pack_section, "challenge");
    }
    // A load failure is shown on the page and never as a box.
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(MyPacks, RepairReplacesADamagedPackAndKeepsProgress) {
    app->pack_manager.install();
    // Progress with one lesson and one milestone, to prove the repair keeps it.
    app->pack_manager.complete_lesson("reading-and-writing-text");
    app->pack_manager.complete_milestone(3);
    const std::string saved = read_text(progress());
    // Valid JSON with the right id but a number for the title, which gives the metadata error
    // instead of a read error.
    write_text(installed(), R"({"id": "files-and-folders", "title": 7})");
    open_page();
    ASSERT_TRUE(shows("Invalid learning pack metadata."));

    press("Repair pack installation");
    EXPECT_TRUE(desktop.boxes.empty());
    // The counts come from the kept progress: one of two lessons and one of five milestones.
    EXPECT_TRUE(shows("1 of 2 lessons " + DOT + " 0 of 3 challenges " + DOT + " 1 of 5 project milestones"));
    // Repair replaces the damaged pack with the shipped file.
    EXPECT_EQ(read_text(installed()), read_text(app->pack_manager.shipped_path()));
    EXPECT_EQ(read_text(progress()), saved);
}

TEST_F(MyPacks, RepairDoesNotMendADamagedProgressFileRemovingDoes) {
    app->pack_manager.install();
    // Only the progress file is broken; the pack itself is intact.
    write_text(progress(), "{broken");
    const QString message = q("Pack progress is not valid JSON: " + progress().string());
    open_page();
    ASSERT_TRUE(shows(message));

    // Repair copies the pack again but leaves the progress file, so the page still fails on it.
    press("Repair pack installation");
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_TRUE(shows("Could not load pack data."));
    EXPECT_TRUE(shows(message));
    EXPECT_EQ(read_text(progress()), "{broken");
    // The repair's temporary pack copy is not left behind.
    EXPECT_FALSE(fs::exists(pack_tmp()));

    // The remove button asks the same uninstall question, and declining keeps the broken file.
    desktop.answers = {false};
    press("Remove pack files and saved progress");
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.last_box().title, "Uninstall Files & Folders?");
    EXPECT_EQ(read_text(progress()), "{broken");
    EXPECT_TRUE(shows(message));

    desktop.answers = {true};
    press("Remove pack files and saved progress");
    EXPECT_FALSE(fs::exists(install_dir()));
    EXPECT_NE(page_button("Install free sample pack"), nullptr);
    // Two boxes: the declined question and the accepted one.
    EXPECT_EQ(desktop.boxes.size(), 2u);
}

TEST_F(MyPacks, LessonsAskToContinueAndRevealHintsOneAtATime) {
    const Pack pack = shipped();
    const PackLesson& first = pack.lessons[0];
    const PackLesson& second = pack.lessons[1];
    // The hint loop below presses exactly three reveals, so the shipped first lesson must have
    // three hints.
    ASSERT_EQ(first.hints.size(), 3u);
    install_and_open("lesson");

    // Sidebar in file order; the selected lesson is the primary button.
    EXPECT_EQ(look_of(open(first.title)), ui::GREEN);
    ASSERT_NE(page_button(open(second.title)), nullptr);
    // The lessons that are not selected are plain buttons, not themed ones.
    EXPECT_EQ(dynamic_cast<ui::FlatButton*>(page_button(open(second.title))), nullptr);
    // The accessible name spells out the state the visible mark only shows.
    EXPECT_EQ(page_button(open(second.title))->accessibleName(), q(second.title) + ", not completed");
    EXPECT_TRUE(shows(q(first.title)));
    EXPECT_TRUE(shows(q(first.summary)));
    EXPECT_TRUE(shows("WHAT YOU'LL LEARN"));
    EXPECT_TRUE(shows(q(first.concepts)));
    EXPECT_TRUE(shows("EXAMPLE"));
    EXPECT_TRUE(shows(q(first.example)));
    EXPECT_TRUE(shows("YOUR TASK"));
    EXPECT_TRUE(shows(q(first.task)));
    EXPECT_TRUE(shows("NEED A NUDGE?"));
    EXPECT_TRUE(shows("Reveal a hint only if you need a little help."));
    // No next-lesson button while the selected lesson is not complete.
    EXPECT_EQ(page_button("Next lesson \u2192"), nullptr);

    // "&" is a character of the text, not a keyboard mnemonic.
    QAbstractButton* copy = page_button("Copy example & open " + SANDBOX_SITE_NAME);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->shortcut().isEmpty());
    EXPECT_EQ(copy->accessibleName(), "Copy example & open " + SANDBOX_SITE_NAME);
    press("Copy example & open " + SANDBOX_SITE_NAME);
    // The example goes to the clipboard and the sandbox site opens, one URL per press.
    EXPECT_EQ(desktop.clipboard, q(first.example));
    ASSERT_EQ(desktop.opened_urls.size(), 1u);
    EXPECT_EQ(desktop.opened_urls.back(), PYTHON_SANDBOX_URL);

    // Hints, one press each.
    QStringList hints;
    for (const std::string& hint : first.hints) {
        hints << q(hint);
    }
    // Each press reveals one more hint; after n+1 presses the list shows the first n+1 hints
    // numbered, e.g. after the second press "1. ..." and "2. ...".
    for (int n = 0; n < 3; ++n) {
        press(QStringLiteral("Reveal hint %1 of 3").arg(n + 1));
        EXPECT_TRUE(shows(ui::numbered_list_text(hints, n + 1))) << n;
    }
    ASSERT_NE(page_button("All hints revealed"), nullptr);
    EXPECT_FALSE(page_button("All hints revealed")->isEnabled());
    EXPECT_TRUE(shows("1. " + hints[0] + "\n2. " + hints[1] + "\n3. " + hints[2]));
    // The revealed count is saved in progress under the lesson id: three after the three presses.
    const PackProgress revealed = *app->pack_manager.get_progress();
    ASSERT_NE(revealed.lesson_hints.find(first.id), nullptr);
    EXPECT_EQ(*revealed.lesson_hints.find(first.id), 3);

    // Completing the first lesson asks to go on; no keeps it selected.
    desktop.answers = {false};
    press("Mark task complete");
    ASSERT_NE(question("Lesson complete!"), nullptr);
    EXPECT_EQ(question("Lesson complete!")->message,
              "Nice work finishing this lesson. Would you like to continue to the next lesson?");
    EXPECT_EQ(question("Lesson complete!")->parent, root.get());
    EXPECT_EQ(app->pack_lesson_index, 0);
    EXPECT_EQ(look_of(done(first.title)), ui::GREEN);
    EXPECT_EQ(page_button(done(first.title))->accessibleName(), q(first.title) + ", completed");
    EXPECT_NE(page_button("Task complete"), nullptr);
    // Only the first lesson's id is recorded as completed.
    EXPECT_EQ(app->pack_manager.get_progress()->completed_lessons, std::vector<std::string>{first.id});

    // Pressing it again saves nothing but asks again; yes goes on.
    const std::string saved = read_text(progress());
    const std::size_t boxes = desktop.boxes.size();
    desktop.answers = {true};
    press("Task complete");
    // The completed lesson's button still asks the question, one more box, and the yes answer
    // moves to lesson 1.
    EXPECT_EQ(desktop.boxes.size(), boxes + 1);
    EXPECT_EQ(desktop.last_box().title, "Lesson complete!");
    EXPECT_EQ(read_text(progress()), saved);
    EXPECT_EQ(app->pack_lesson_index, 1);
    EXPECT_EQ(app->pack_section, "lesson");
    EXPECT_EQ(look_of(open(second.title)), ui::GREEN);
    EXPECT_NE(page_button("Mark task complete"), nullptr);

    // "Next lesson →" appears on a completed lesson with a successor.
    press(done(first.title));
    EXPECT_EQ(app->pack_lesson_index, 0);
    press("Next lesson \u2192");
    EXPECT_EQ(app->pack_lesson_index, 1);

    // The last lesson asks nothing.
    press("Mark task complete");
    EXPECT_EQ(desktop.boxes.size(), boxes + 1);
    EXPECT_EQ(desktop.unexpected_questions, 0);
    EXPECT_NE(page_button("Task complete"), nullptr);
    EXPECT_EQ(page_button("Next lesson \u2192"), nullptr);
    EXPECT_NE(page_button(done(second.title)), nullptr);
    press("Pack home");
    // Completion shows on the overview counts after returning to Pack home.
    EXPECT_TRUE(shows("2 of 2 lessons " + DOT + " 0 of 3 challenges " + DOT + " 0 of 5 project milestones"));
}

TEST_F(MyPacks, LessonsFollowThePackFileOrderAndAnItemWithoutHints) {
    // A pack whose lessons are in the other order and whose first lesson has no hints.
    nlohmann::ordered_json document = shipped().document;
    // Swaps the two lessons and empties the hints of the one now first, then ships that file
    // through a new manager.
    std::swap(document["lessons"][0], document["lessons"][1]);
    document["lessons"][0]["hints"] = nlohmann::ordered_json::array();
    const fs::path own = folder.path() / "own" / "files-and-folders.json";
    write_text(own, document.dump(2) + "\n");
    app->pack_manager = PackManager(data_dir(), own);
    install_and_open("lesson");

    const std::string first_title = document["lessons"][0]["title"];
    const std::string second_title = document["lessons"][1]["title"];
    // The first lesson in the file opens selected, so order follows the file and not the original
    // lesson ids.
    EXPECT_EQ(look_of(open(first_title)), ui::GREEN);
    EXPECT_NE(page_button(open(second_title)), nullptr);
    EXPECT_TRUE(shows("Reveal a hint only if you need a little help."));
    // With no hints the button starts as the disabled "All hints revealed".
    ASSERT_NE(page_button("All hints revealed"), nullptr);
    EXPECT_FALSE(page_button("All hints revealed")->isEnabled());
}

// Reveals stop at three: an item with more hints offers three, and its button is never enabled
// when pressing it could reveal nothing.
TEST_F(MyPacks, HintButtonIsEnabledOnlyWhileAHintCanBeRevealed) {
    nlohmann::ordered_json document = shipped().document;
    for (const char* list : {"lessons", "challenges"}) {
        // The first lesson and the first challenge each get five hints, more than the three the
        // page offers.
        document[list][0]["hints"] = {"one", "two", "three", "four", "five"};
    }
    const fs::path own = folder.path() / "own" / "files-and-folders.json";
    write_text(own, document.dump(2) + "\n");
    app->pack_manager = PackManager(data_dir(), own);
    struct Case {
        std::string section;
        QString reveal;
    };
    // Lessons label their button "Reveal hint", challenges "Show hint"; both count to 3 even
    // though five hints exist.
    for (const Case& c : {Case{"lesson", "Reveal hint %1 of %2"}, Case{"challenge", "Show hint %1 of %2"}}) {
        SCOPED_TRACE(c.section);
        // Installing again over the existing pack between the two sections; the lesson and
        // challenge hint counts are kept apart in progress.
        install_and_open(c.section);
        for (int seen = 0; seen < 3; ++seen) {
            press(c.reveal.arg(seen + 1).arg(3));
        }
        EXPECT_TRUE(shows("1. one\n2. two\n3. three"));
        ASSERT_NE(page_button("All hints revealed"), nullptr);
        EXPECT_FALSE(page_button("All hints revealed")->isEnabled());
        // No button anywhere offers a fourth hint.
        for (QAbstractButton* shown : app->body->findChildren<QAbstractButton*>()) {
            EXPECT_FALSE(shown->text().contains("hint 4")) << shown->text().toStdString();
        }
    }
    EXPECT_TRUE(desktop.boxes.empty());
}

// The reader's message names the broken file's path; it wraps inside the window at its narrowest.
TEST_F(MyPacks, LoadFailureMessageWrapsInsideTheWindow) {
    app->pack_manager.install();
    // A long unterminated value makes the parse fail with an error whose position is far into a
    // 300-character token.
    write_text(installed(), "{\"id\": \"files-and-folders\", \"title\": " + std::string(300, 'x'));
    root->show();
    // A fixed window size, set after showing, so the layout is measured at the width the wrap must
    // fit.
    root->resize(860, 620);
    open_page();
    // Lets the shown window lay out before widths are measured.
    QApplication::processEvents();
    QLabel* message = nullptr;
    for (QLabel* shown : app->body->findChildren<QLabel*>()) {
        if (shown->text().startsWith("Could not read the Files & Folders pack: ")) {
            message = shown;
        }
    }
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->wordWrap());
    // Line, column and reason, but nothing read from the broken file.
    EXPECT_FALSE(message->text().contains("last read")) << message->text().toStdString();
    EXPECT_FALSE(message->text().contains("xxxxxxxxxx")) << message->text().toStdString();
    // The label's right edge in viewport coordinates; it must not pass the viewport's width.
    const int right = message->mapTo(app->canvas->viewport(), QPoint(message->width(), 0)).x();
    EXPECT_LE(right, app->canvas->viewport()->width());
    EXPECT_LE(app->canvas->widget()->width(), app->canvas->viewport()->width());
    // A zero maximum means the canvas never scrolls sideways.
    EXPECT_EQ(app->canvas->horizontalScrollBar()->maximum(), 0);
    // Every line of it is inside the label.
    EXPECT_GE(message->height(), message->heightForWidth(message->width()));
}

TEST_F(MyPacks, ChallengesAreMarkedPracticedAfterTheQuestion) {
    const Pack pack = shipped();
    const PackChallenge& second = pack.challenges[1];
    install_and_open("challenge");
    EXPECT_TRUE(shows("Practice the new skills"));
    for (std::size_t i = 0; i < 3; ++i) {
        // Only the first challenge starts selected with the green look; the others are plain
        // buttons, whose look is an invalid QColor.
        EXPECT_EQ(look_of(open(pack.challenges[i].title)), i == 0 ? ui::GREEN : QColor()) << i;
    }

    press(open(second.title));
    EXPECT_EQ(app->pack_challenge_index, 1);
    EXPECT_EQ(app->pack_section, "challenge");
    EXPECT_EQ(look_of(open(second.title)), ui::GREEN);
    // The level is shown upper-cased before " CHALLENGE".
    EXPECT_TRUE(shows(q(second.level).toUpper() + " CHALLENGE"));
    EXPECT_TRUE(shows(q(second.title)));
    EXPECT_TRUE(shows(q(second.concepts)));
    EXPECT_TRUE(shows("YOUR MISSION"));
    EXPECT_TRUE(shows(q(second.prompt)));
    EXPECT_TRUE(shows("Reveal hints one at a time if you get stuck."));
    EXPECT_TRUE(shows("STARTER CODE"));
    EXPECT_TRUE(shows(q(second.starter_code)));
    EXPECT_TRUE(
        shows("The app cannot automatically check code entered on the external site. After you try the "
              "challenge there, you can mark it as practiced here."));

    press("Show hint 1 of 3");
    EXPECT_TRUE(shows("1. " + q(second.hints[0])));
    // One hint shown, and the button now offers the second.
    EXPECT_NE(page_button("Show hint 2 of 3"), nullptr);

    press("Copy starter code & open " + SANDBOX_SITE_NAME);
    EXPECT_EQ(desktop.clipboard, q(second.starter_code));

    // Declining the question records nothing and keeps the button.
    desktop.answers = {false};
    press("Mark as practiced");
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "question");
    EXPECT_EQ(desktop.last_box().title, "Mark challenge as practiced?");
    EXPECT_EQ(desktop.last_box().message,
              "This saves your self-reported progress. Kelvara cannot verify code "
              "entered on " +
                  SANDBOX_SITE_NAME + ".");
    EXPECT_TRUE(app->pack_manager.get_progress()->completed_challenges.empty());
    EXPECT_NE(page_button("Mark as practiced"), nullptr);

    desktop.answers = {true};
    press("Mark as practiced");
    // Accepting stores the second challenge's id only.
    EXPECT_EQ(app->pack_manager.get_progress()->completed_challenges, std::vector<std::string>{second.id});
    ASSERT_NE(page_button("Challenge practiced"), nullptr);
    EXPECT_FALSE(page_button("Challenge practiced")->isEnabled());
    EXPECT_EQ(look_of(done(second.title)), ui::GREEN);
    // Both questions, the declined and the accepted one, and no other box.
    EXPECT_EQ(desktop.boxes.size(), 2u);
}

TEST_F(MyPacks, MilestonesOneByOneThenFinishTheProject) {
    const PackProject project = shipped().project;
    install_and_open("project");
    EXPECT_TRUE(shows(q(project.title).toUpper()));
    EXPECT_TRUE(shows(q(project.summary)));
    EXPECT_TRUE(shows(q(project.skills)));
    EXPECT_TRUE(shows("PROJECT MILESTONES"));
    EXPECT_TRUE(shows(q(project.starter_code)));

    press("Copy starter & open " + SANDBOX_SITE_NAME);
    EXPECT_EQ(desktop.clipboard, q(project.starter_code));

    const QString finish = "Finish project";
    // Milestones are pressed out of order, 3, 0, 4, 1, 2; "Finish project" stays disabled until
    // all five are done.
    for (const int index : {3, 0, 4, 1, 2}) {
        ASSERT_NE(page_button(finish), nullptr);
        EXPECT_FALSE(page_button(finish)->isEnabled());
        press(open(project.milestones[static_cast<std::size_t>(index)]));
        QAbstractButton* milestone = page_button(done(project.milestones[static_cast<std::size_t>(index)]));
        ASSERT_NE(milestone, nullptr) << index;
        // A done milestone's button is disabled, so it cannot be undone from the page.
        EXPECT_FALSE(milestone->isEnabled());
        EXPECT_EQ(milestone->accessibleName(),
                  q(project.milestones[static_cast<std::size_t>(index)]) + ", completed");
    }
    EXPECT_TRUE(desktop.boxes.empty());
    // Stored in ascending order, 0 to 4, whatever order they were pressed in.
    EXPECT_EQ(app->pack_manager.get_progress()->completed_milestones,
              (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(shows("Project completed. You can still revisit the lessons and challenges."));

    press(finish);
    // Finishing the project asks nothing and shows no box.
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_TRUE(app->pack_manager.get_progress()->project_completed);
    ASSERT_NE(page_button("Project complete"), nullptr);
    EXPECT_FALSE(page_button("Project complete")->isEnabled());
    EXPECT_EQ(look_of("Project complete"), ui::DISABLED_PRIMARY);
    EXPECT_TRUE(shows("Project completed. You can still revisit the lessons and challenges."));
    press("Pack home");
    // Finishing the project completes no lessons or challenges: 0 of 2 and 0 of 3 stay.
    EXPECT_TRUE(shows("0 of 2 lessons " + DOT + " 0 of 3 challenges " + DOT + " 5 of 5 project milestones"));
}

// Each action of the page with "progress.tmp" in the way: a folder stands where it must go.
TEST_F(MyPacks, FailedProgressWritesShowTheirBoxAndKeepThePage) {
    const Pack pack = shipped();
    struct Case {
        std::string section;
        QString press;
        // Queued answers for the one action that asks first, "Mark as practiced".
        std::vector<bool> answers;
        QString title;
    };
    const std::vector<Case> cases{
        {"lesson", "Mark task complete", {}, "Could not save pack progress"},
        {"lesson", "Reveal hint 1 of 3", {}, "Could not save pack progress"},
        {"challenge", "Show hint 1 of 3", {}, "Could not save pack progress"},
        {"challenge", "Mark as practiced", {true}, "Could not save pack progress"},
        {"project", open(pack.project.milestones[2]), {}, "Could not save project progress"},
        {"project", "Finish project", {}, "Could not finish project"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press.toStdString());
        app->pack_manager.uninstall();
        app->pack_manager.install();
        // The finish case needs all five milestones so its button is enabled and press() can click
        // it.
        write_text(progress(),
                   c.press == "Finish project" ? R"({"completed_milestones": [0, 1, 2, 3, 4]})" : "{}");
        const std::string saved = read_text(progress());
        // A folder in the temporary name's place makes the save fail before progress.json is
        // touched.
        fs::create_directories(progress_tmp());
        app->pack_section = c.section;
        open_page();
        const QPointer<QWidget> page = current_page();
        // Drops any boxes from the set-up so the checks see only the press's boxes.
        desktop.boxes.clear();
        desktop.answers = {c.answers.begin(), c.answers.end()};

        press(c.press);
        finish_deletions();
        ASSERT_FALSE(desktop.boxes.empty());
        EXPECT_EQ(desktop.last_box().kind, "error");
        EXPECT_EQ(desktop.last_box().parent, root.get());
        EXPECT_EQ(desktop.last_box().title, c.title);
        EXPECT_EQ(desktop.last_box().message, q("Is a directory: " + progress_tmp().string()));
        EXPECT_FALSE(page.isNull());
        // The pressed button is still there, so the page did not move on to the saved state.
        EXPECT_NE(page_button(c.press), nullptr);
        EXPECT_EQ(read_text(progress()), saved);
        // The failed save left nothing inside the folder standing in its way.
        EXPECT_TRUE(fs::is_empty(progress_tmp()));
        EXPECT_EQ(desktop.unexpected_questions, 0);
    }
}

TEST_F(MyPacks, AFailedWriteLeavesNoTemporaryFileBehind) {
    install_and_open("project");
    // Saved through the manager, after the page was built; open_page below rebuilds it to show
    // milestone 1 as done.
    app->pack_manager.complete_milestone(1);
    const std::string saved = read_text(progress());
    const QString first = open(shipped().project.milestones[0]);
    open_page();

    {
        // "progress.tmp" can be made but not written whole: the file-size limit is hit.
        const FileSizeLimit limit(10);
        press(first);
    }
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.last_box().title, "Could not save project progress");
    EXPECT_EQ(desktop.last_box().message, q("File too large: " + progress_tmp().string()));
    // symlink_status checks the path itself, so any kind of entry left there fails the check.
    EXPECT_FALSE(fs::exists(fs::symlink_status(progress_tmp())));
    // The earlier progress, with milestone 1, is unchanged.
    EXPECT_EQ(read_text(progress()), saved);

    // The next press works.
    press(first);
    // Still one box: the second press succeeded without a message.
    EXPECT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(app->pack_manager.get_progress()->completed_milestones, (std::vector<std::int64_t>{0, 1}));
}

TEST_F(MyPacks, FailedInstallsShowTheirBoxAndLeaveNoTemporaryFile) {
    struct Case {
        std::string name;
        std::function<void(MyPacks&)> setup;
        QString shown_before;  // a button of the state the page must stay in
        std::function<std::string(MyPacks&)> message;
        // When true, the press runs under a file-size limit so writing the copy fails partway.
        bool copy_cannot_be_written = false;  // the file-size limit stops writing the copy
    };
    const std::vector<Case> cases{
        {"a folder where the pack must go",
         [](MyPacks& t) { write_text(t.installed() / "keep.txt", "mine"); }, "Install free sample pack",
         [](MyPacks& t) { return "Is a directory: " + t.installed().string(); }},
        {"a file where the install folder must go", [](MyPacks& t) { write_text(t.install_dir(), "a file"); },
         "Install free sample pack",
         [](MyPacks& t) { return "Not a directory: " + t.install_dir().string(); }},
        {"repair: the copy cannot be written", [](MyPacks& t) { write_text(t.installed(), "damaged"); },
         "Repair pack installation", [](MyPacks& t) { return "File too large: " + t.pack_tmp().string(); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no data folder at all before its set-up.
        fs::remove_all(data_dir());
        c.setup(*this);
        open_page();
        const QPointer<QWidget> page = current_page();
        desktop.boxes.clear();

        {
            // Built only for the case that needs the limit, and lifted when the block ends.
            std::optional<FileSizeLimit> limit;
            if (c.copy_cannot_be_written) {
                limit.emplace(100);
            }
            press(c.shown_before);
        }
        finish_deletions();
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.last_box().kind, "error");
        EXPECT_EQ(desktop.last_box().title, "Could not install pack");
        // The whole message is compared: the reason followed by the path that failed.
        EXPECT_EQ(desktop.last_box().message, q(c.message(*this)));
        EXPECT_FALSE(page.isNull());
        EXPECT_NE(page_button(c.shown_before), nullptr);
        // No temporary copy remains in any case.
        EXPECT_FALSE(fs::exists(fs::symlink_status(pack_tmp())));
    }
}

TEST_F(MyPacks, APackRemovedBehindThePageIsReportedWhenSaving) {
    install_and_open("lesson");
    // The pack file is deleted while the page still shows it installed.
    fs::remove(installed());
    press("Mark task complete");
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.last_box().title, "Could not save pack progress");
    // Saving checks the installed pack first and refuses, so no progress file is created.
    EXPECT_EQ(desktop.last_box().message, "Install the pack before saving progress.");
    EXPECT_FALSE(fs::exists(progress()));

    // Built again, the page shows what is on disk.
    open_page();
    EXPECT_NE(page_button("Install free sample pack"), nullptr);
}

// Every widget of every state gets the height it needs: nothing is squeezed or cut off.
TEST_F(MyPacks, EveryStateLaysOutWithoutSqueezing) {
    root->show();
    // Runs the event loop a few times so layouts settle, then checks each visible widget's height
    // against what it asks for.
    const auto check = [&](const std::string& state) {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
        }
        for (QWidget* widget : app->body->findChildren<QWidget*>()) {
            if (!widget->isVisible()) {
                continue;
            }
            // Widgets whose height follows their width are checked against heightForWidth at the
            // width they got; others against their minimum size hint.
            const int needed = widget->hasHeightForWidth() ? widget->heightForWidth(widget->width())
                                                           : widget->minimumSizeHint().height();
            EXPECT_GE(widget->height(), needed) << state << ": " << widget->metaObject()->className();
        }
    };
    open_page();
    check("not installed");
    // Fills in as much as the page can show: every milestone, the project finished and one lesson
    // hint revealed.
    app->pack_manager.install();
    for (const std::int64_t index : {0, 1, 2, 3, 4}) {
        app->pack_manager.complete_milestone(index);
    }
    app->pack_manager.complete_project();
    app->pack_manager.reveal_hint("paths-with-pathlib", "lesson_hints");
    for (const std::string section : {"overview", "lesson", "challenge", "project"}) {
        app->pack_section = section;
        open_page();
        check(section);
    }
    // A progress file holding an array gives the load-failure state.
    write_text(progress(), "[]");
    open_page();
    check("load failure");
}

}  // namespace
}  // namespace kelvara::testing
