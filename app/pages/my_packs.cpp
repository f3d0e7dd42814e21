// The My Packs page: installing the "Files & Folders" pack and working through its lessons,
// challenges and project. Every rendering reads the installed pack and its progress from disk
// again; the page itself keeps only the selected section, lesson and challenge.

#include <QBoxLayout>
#include <QPushButton>
#include <algorithm>

#include "app/kelvara_app.hpp"
#include "app/pages/sandbox.hpp"
#include "app/practice/practice_card.hpp"
#include "app/practice/workspace_card.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/card.hpp"
#include "app/widgets/code_box.hpp"
#include "app/widgets/default_button.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/focus_place.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/sidebar_list.hpp"
#include "app/widgets/text_label.hpp"
#include "app/widgets/texts.hpp"

namespace kelvara {

using namespace ui;

namespace {

// The page name given to show_page. Every handler below rebuilds the My Packs page through it.
const QString PAGE = QStringLiteral("My Packs");

// These are the section keys held in pack_section. _show_my_packs compares pack_section against
// them to choose what to render.
const std::string OVERVIEW = "overview";
const std::string LESSON = "lesson";
const std::string CHALLENGE = "challenge";
const std::string PROJECT = "project";
// These two are passed as the section argument of reveal_hint, one for lesson hints and one for
// challenge hints.
const std::string LESSON_HINTS = "lesson_hints";
const std::string CHALLENGE_HINTS = "challenge_hints";

// Load failure.
const QString LOAD_FAILURE_TITLE = QStringLiteral("Could not load pack data.");
// %1 is filled with the pack manager's install directory, so the learner can see which folder the
// error is about.
const QString PACK_DATA_FOLDER = QStringLiteral("Pack data folder: %1");
const QString REPAIR = QStringLiteral("Repair pack installation");
const QString REMOVE = QStringLiteral("Remove pack files and saved progress");

// Not installed.
const QString OFFER_TITLE = QStringLiteral("Add a new learning path.");
const QString OFFER_SUBTITLE =
    QStringLiteral("Packs add focused lessons and projects without changing your core Python learning path.");
const QString OFFER_CAPTION = QStringLiteral("FILES & FOLDERS  \u00B7  FREE SAMPLE PACK");
const QString OFFER_NAME = QStringLiteral("Files & Folders");
const QString OFFER_DESCRIPTION = QStringLiteral(
    "Learn pathlib and text files through two lessons, three coding challenges, and a guided Notes Organizer "
    "project.");
const QString INSTALL = QStringLiteral("Install free sample pack");
const QString OFFER_NOTE = QStringLiteral(
    "Installing copies the pack into this Windows user account's local app-data folder. "
    "This prototype does not download paid content or use Shop purchases.");

// Overview.
const QString COUNTS =
    QStringLiteral("%1 of %2 lessons \u00B7 %3 of %4 challenges \u00B7 %5 of %6 project milestones");
const QString UNINSTALL = QStringLiteral("Uninstall pack");

// Lessons.
const QString EXAMPLE_CAPTION = QStringLiteral("EXAMPLE");
// %1 is filled with SANDBOX_SITE_NAME, as in the other sandbox buttons.
const QString COPY_EXAMPLE = QStringLiteral("Copy example & open %1");
const QString HINT_CAPTION = QStringLiteral("NEED A NUDGE?");
const QString LESSON_HINT_PLACEHOLDER = QStringLiteral("Reveal a hint only if you need a little help.");
// %1 is the number of the next hint and %2 is the number of hints offered. For example, 1 revealed
// of 3 gives "Reveal hint 2 of 3".
const QString REVEAL_HINT = QStringLiteral("Reveal hint %1 of %2");
const QString ALL_HINTS_REVEALED = QStringLiteral("All hints revealed");
const QString TASK_COMPLETE = QStringLiteral("Task complete");
const QString MARK_TASK_COMPLETE = QStringLiteral("Mark task complete");
const QString NEXT_LESSON = QStringLiteral("Next lesson \u2192");

// Challenges.
const QString PRACTICE_NOTE = QStringLiteral("Practice the new skills");
// %1 is filled with the challenge's level in upper case.
const QString CHALLENGE_LEVEL = QStringLiteral("%1 CHALLENGE");
const QString CHALLENGE_HINT_PLACEHOLDER = QStringLiteral("Reveal hints one at a time if you get stuck.");
const QString SHOW_HINT = QStringLiteral("Show hint %1 of %2");
const QString STARTER_CAPTION = QStringLiteral("STARTER CODE");
const QString SELF_REPORT_NOTE = QStringLiteral(
    "The app cannot automatically check code entered on the external site. "
    "After you try the challenge there, you can mark it as practiced here.");
// On the pack's home, under the challenges' self-reporting line.
const QString OFFLINE_CHECK_NOTE = QStringLiteral(
    "Each challenge also has a practice card, under its starter code, that checks your code offline on this "
    "computer.");
const QString MARK_PRACTICED = QStringLiteral("Mark as practiced");
const QString CHALLENGE_PRACTICED = QStringLiteral("Challenge practiced");

// Project.
const QString COPY_STARTER = QStringLiteral("Copy starter & open %1");
const QString MILESTONES_CAPTION = QStringLiteral("PROJECT MILESTONES");
const QString PROJECT_COMPLETE = QStringLiteral("Project complete");
const QString FINISH_PROJECT = QStringLiteral("Finish project");
const QString PROJECT_DONE_NOTE =
    QStringLiteral("Project completed. You can still revisit the lessons and challenges.");

// Message boxes.
const QString INSTALL_FAILED = QStringLiteral("Could not install pack");
const QString UNINSTALL_QUESTION = QStringLiteral("Uninstall Files & Folders?");
const QString UNINSTALL_MESSAGE =
    QStringLiteral("The pack files and its saved pack progress will be removed from this computer.");
const QString UNINSTALL_FAILED = QStringLiteral("Could not uninstall pack");
const QString SAVE_FAILED = QStringLiteral("Could not save pack progress");
const QString LESSON_DONE_QUESTION = QStringLiteral("Lesson complete!");
const QString LESSON_DONE_MESSAGE =
    QStringLiteral("Nice work finishing this lesson. Would you like to continue to the next lesson?");
const QString PRACTICED_QUESTION = QStringLiteral("Mark challenge as practiced?");
// %1 is filled with SANDBOX_SITE_NAME when the question is asked.
const QString PRACTICED_MESSAGE =
    QStringLiteral("This saves your self-reported progress. Kelvara cannot verify code entered on %1.");
const QString MILESTONE_FAILED = QStringLiteral("Could not save project progress");
const QString FINISH_FAILED = QStringLiteral("Could not finish project");

// One tab of the section bar: its label and a pointer to one of the section keys above.
struct Tab {
    QString text;
    const std::string* section;
};
// The tabs appear left to right in this order.
const Tab TABS[] = {{QStringLiteral("Pack home"), &OVERVIEW},
                    {QStringLiteral("Lessons"), &LESSON},
                    {QStringLiteral("Challenges"), &CHALLENGE},
                    {QStringLiteral("Project"), &PROJECT}};

// Takes the exception's message as UTF-8, so the error box shows the same text the reader
// produced.
QString error_text(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

template <class Item>
bool contains(const std::vector<Item>& items, const Item& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// A selection field as a position in a list of `count` items; the first when it points nowhere.
std::size_t position_in(int index, std::size_t count) {
    // For example, index 5 with 3 items gives 0, and so does -1, so a selection that no longer
    // fits the pack falls back to the first item.
    return index >= 0 && static_cast<std::size_t>(index) < count ? static_cast<std::size_t>(index) : 0;
}

QStringList texts_of(const std::vector<std::string>& items) {
    QStringList result;
    for (const std::string& item : items) {
        result << qs(item);
    }
    return result;
}

// Screen readers hear "Working with Paths, completed" in place of the bare mark.
void describe_mark(QWidget* widget, bool done, const QString& title) {
    // The name comes from marked_name rather than from the button text, so the mark characters are
    // never read aloud.
    widget->setAccessibleName(marked_name(title, done));
}

// One themed item of a pack sidebar: primary when selected, default otherwise.
void pack_sidebar_item(QWidget* sidebar, bool done, const QString& title, bool selected,
                       std::function<void()> on_click) {
    const QString text = done_mark(done, title);
    // Selection changes the kind of button, not just its style. The primary button is cast to
    // QPushButton so that both branches share one type.
    QPushButton* button = selected
                              ? static_cast<QPushButton*>(primary_button(sidebar, text, std::move(on_click)))
                              : default_button(sidebar, text, std::move(on_click));
    describe_mark(button, done, title);
    if (selected) {
        button->setAccessibleDescription(QStringLiteral("Selected"));
        // On the lists, the selected row is where keyboard focus starts; the tab row defers to it
        // there.
        set_first_control(button);
    }
    place_in_sidebar(sidebar, button, QMargins(6, 5, 6, 5));
}

// The hint card's text and button for `revealed` of `hints`, `placeholder` while none is shown.
struct HintState {
    // The text under the caption: the placeholder, or the numbered list of revealed hints.
    QString text;
    QString button;
    // Whether another hint can still be revealed; this sets whether the button is enabled.
    bool more;
    int next;  // the number of the hint the button reveals
};
HintState hint_state(const std::vector<std::string>& hints, const OrderedMap<std::int64_t>& counts,
                     const std::string& id, const QString& placeholder, const QString& reveal) {
    // A missing entry means no hints have been revealed yet.
    const std::int64_t* count = counts.find(id);
    const std::int64_t revealed = count != nullptr ? *count : 0;
    // Reveals stop at PACK_HINT_LIMIT: hints beyond it are never offered, so the button is never
    // enabled when pressing it could reveal nothing.
    const auto total = std::min(static_cast<std::int64_t>(hints.size()), PACK_HINT_LIMIT);
    HintState state;
    // With no hints at all, the placeholder stays even if a count has been stored.
    state.text = revealed == 0 || total == 0
                     ? placeholder
                     : numbered_list_text(texts_of(hints), static_cast<int>(revealed));
    // For example, with 3 hints and a limit of at least 3: revealed 1 gives more true, next 2 and
    // "Reveal hint 2 of 3"; revealed 3 gives more false and "All hints revealed".
    state.more = revealed < total;
    state.next = static_cast<int>(revealed) + 1;
    state.button = state.more ? reveal.arg(revealed + 1).arg(total) : ALL_HINTS_REVEALED;
    return state;
}

QLabel* hint_text(QWidget* parent, const QString& text, int above, int below) {
    // Hint text wraps at 620 pixels and fills the card's width.
    QLabel* hint = text_label(parent, text, INK, font(Face::Body, 9), 620);
    place(parent, hint, above, below, Anchor::Fill);
    return hint;
}

// Runs one pack operation; its failure is shown in an error box titled `title`. True on success.
template <class Operation>
bool attempt(Desktop& desktop, QWidget* parent, const QString& title, Operation operation) {
    // Only ValidationError and IoError are caught and shown. Any other exception leaves this
    // function and reaches the caller.
    try {
        operation();
        return true;
    } catch (const ValidationError& error) {
        desktop.show_error(parent, title, error_text(error));
    } catch (const IoError& error) {
        desktop.show_error(parent, title, error_text(error));
    }
    return false;
}

// Ends a horizontal row: the stretch keeps the row's buttons packed at its start.
void end_row(QWidget* row_widget) {
    static_cast<QBoxLayout*>(row_widget->layout())->addStretch(1);
}

}  // namespace

// ---- Rendering ---------------------------------------------------------------------------------

void KelvaraApp::_show_my_packs() {
    // Both reads share one try block, so a failure in either one shows the same repair screen.
    std::optional<Pack> pack;
    std::optional<PackProgress> pack_progress;
    std::optional<QString> failure;
    try {
        pack = pack_manager.get_installed_pack();
        pack_progress = pack_manager.get_progress();
    } catch (const ValidationError& error) {
        failure = error_text(error);
    } catch (const IoError& error) {
        failure = error_text(error);
    }
    if (failure) {
        // A damaged pack or progress file never stops the page: the learner repairs or removes it.
        // The reader's message names a path and may be long: it wraps rather than runs off the window.
        _heading(PAGE, LOAD_FAILURE_TITLE, *failure, true);
        // The folder is shown as a muted note wrapped at 850 pixels, under a heading that carries
        // the reader's message.
        muted_note(body, PACK_DATA_FOLDER.arg(QString::fromStdString(pack_manager.install_dir().string())),
                   850);
        // Repair runs the same install as the offer. Remove goes through the same confirmed
        // uninstall as the home section.
        place(body, primary_button(body, REPAIR, [this] { _install_files_pack(); }), 10, 5, Anchor::Left);
        QPushButton* remove = default_button(body, REMOVE, [this] { _uninstall_files_pack(); });
        keep_focus_off(remove);
        place(body, remove, 0, 0, Anchor::Left);
        return;
    }

    if (!pack) {
        // With no pack installed, the section is reset so that a later install starts at the home
        // section.
        pack_section = OVERVIEW;
        _heading(PAGE, OFFER_TITLE, OFFER_SUBTITLE);
        QFrame* offer = _card(body, 18);
        place(body, offer, 0, 14, Anchor::Fill);
        card_caption(offer, OFFER_CAPTION);
        place(offer, label(offer, OFFER_NAME, LabelRole::CardTitle), 6, 4, Anchor::Left);
        place(offer, text_label(offer, OFFER_DESCRIPTION, INK, font(Face::Body, 10), 850), 0, 0,
              Anchor::Fill);
        place(offer, primary_button(offer, INSTALL, [this] { _install_files_pack(); }), 12, 0, Anchor::Left);
        muted_note(body, OFFER_NOTE, 850);
        return;
    }

    // The pack file was removed between the two reads: nothing saved yet as far as the page knows.
    const PackProgress shown_progress = pack_progress.value_or(PackProgress{});
    // The pack's title and summary become the heading of every section.
    _heading(PAGE, qs(pack->title), qs(pack->summary));
    _pack_section_navigation();
    // Any other value, OVERVIEW included, falls through to the home section and is set back to
    // OVERVIEW.
    if (pack_section == LESSON) {
        _show_pack_lessons(*pack, shown_progress);
    } else if (pack_section == CHALLENGE) {
        _show_pack_challenges(*pack, shown_progress);
    } else if (pack_section == PROJECT) {
        _show_pack_project(*pack, shown_progress);
    } else {
        pack_section = OVERVIEW;
        _show_installed_pack_overview(*pack, shown_progress);
    }
}

void KelvaraApp::_pack_section_navigation() {
    QWidget* tabs = row(body, BACKGROUND);
    tabs->setAccessibleName(QStringLiteral("Pack sections"));
    for (const Tab& tab : TABS) {
        // The key is copied so the lambda owns its string. select is then handed to whichever
        // button kind is chosen.
        const std::string section = *tab.section;
        const auto select = [this, section] { _select_pack_section(section); };
        FlatButton* button = section == pack_section ? primary_button(tabs, tab.text, select)
                                                     : navigation_button(tabs, tab.text, select);
        if (section == pack_section) {
            button->setAccessibleDescription(QStringLiteral("Current section"));
            // The keyboard starts at the section's tab, or at the selected row where it has a list.
            if (section == OVERVIEW || section == PROJECT) {
                set_first_control(button);
            }
        }
        place(tabs, button, 0, 5, Anchor::Left);
    }
    end_row(tabs);
    place(body, tabs, 0, 14, Anchor::Fill);
}

void KelvaraApp::_show_installed_pack_overview(const Pack& pack, const PackProgress& pack_progress) {
    QFrame* summary = _card(body, 16);
    place(body, summary, 0, 14, Anchor::Fill);
    // For example, 1 of 2 lessons, 0 of 3 challenges and 2 of 4 milestones give "1 of 2 lessons ·
    // 0 of 3 challenges · 2 of 4 project milestones".
    const QString counts = COUNTS.arg(pack_progress.completed_lessons.size())
                               .arg(pack.lessons.size())
                               .arg(pack_progress.completed_challenges.size())
                               .arg(pack.challenges.size())
                               .arg(pack_progress.completed_milestones.size())
                               .arg(pack.project.milestones.size());
    place(summary, text_label(summary, counts, GREEN, font(Face::Semibold, 11)), 0, 0, Anchor::Left);

    struct Entry {
        QString title;
        QString description;
        const std::string* section;
        QString more = {};  // a further sentence under the description
    };
    // Each entry opens one section. Only the challenges entry carries the extra sentence about the
    // offline practice card.
    const Entry entries[] = {
        {QStringLiteral("Lessons"), QStringLiteral("Learn how to build paths and safely read or write text."),
         &LESSON},
        {QStringLiteral("Coding challenges"),
         QStringLiteral("Practice with %1 and self-report completion.").arg(SANDBOX_SITE_NAME), &CHALLENGE,
         OFFLINE_CHECK_NOTE},
        {QStringLiteral("Notes Organizer project"),
         QStringLiteral("Apply the pack skills in a guided project."), &PROJECT},
    };
    for (const Entry& entry : entries) {
        QFrame* entry_card = _card(body, 14);
        place(body, entry_card, 0, 10, Anchor::Fill);
        place(entry_card, label(entry_card, entry.title, LabelRole::CardTitle), 0, 0, Anchor::Left);
        // Without an extra sentence, the description keeps an 8-pixel gap below it. With one, that
        // gap moves under the sentence instead.
        place(entry_card, text_label(entry_card, entry.description, MUTED, font(Face::Body, 9)), 4,
              entry.more.isEmpty() ? 8 : 0, Anchor::Left);
        if (!entry.more.isEmpty()) {
            place(entry_card, text_label(entry_card, entry.more, MUTED, font(Face::Body, 9)), 2, 8,
                  Anchor::Left);
        }
        const std::string section = *entry.section;
        // The label is "Open " plus the lower-cased title, such as "Open coding challenges".
        place(entry_card,
              default_button(entry_card, QStringLiteral("Open ") + entry.title.toLower(),
                             [this, section] { _select_pack_section(section); }),
              0, 0, Anchor::Left);
    }
    QPushButton* uninstall = default_button(body, UNINSTALL, [this] { _uninstall_files_pack(); });
    keep_focus_off(uninstall);
    place(body, uninstall, 4, 0, Anchor::Left);
}

void KelvaraApp::_show_pack_lessons(const Pack& pack, const PackProgress& pack_progress) {
    // The stored index is fitted to the current pack before use, so the sidebar highlight and the
    // detail panel always agree.
    const std::size_t selected = position_in(pack_lesson_index, pack.lessons.size());
    const SidebarList list = sidebar_list(body);
    for (std::size_t i = 0; i < pack.lessons.size(); ++i) {
        const PackLesson& item = pack.lessons[i];
        const int position = static_cast<int>(i);
        // Each lambda captures its position by value, and selecting it also switches the section
        // to lessons.
        pack_sidebar_item(list.sidebar, contains(pack_progress.completed_lessons, item.id), qs(item.title),
                          i == selected, [this, position] { _select_pack_lesson(position); });
    }

    const PackLesson& lesson = pack.lessons[selected];
    QWidget* detail = list.detail;
    place(detail, text_label(detail, qs(lesson.title), INK, font(Face::Semibold, 23)), 0, 5, Anchor::Left);
    place(detail, text_label(detail, qs(lesson.summary), MUTED, font(Face::Body, 10), 650), 0, 12,
          Anchor::Fill);
    _detail_section(detail, QStringLiteral("WHAT YOU'LL LEARN"), qs(lesson.concepts));

    QFrame* example = _card(detail, 12);
    place(detail, example, 0, 10, Anchor::Fill);
    card_caption(example, EXAMPLE_CAPTION);
    const QString example_code = qs(lesson.example);
    // The same example_code string feeds both the code panel and the copy button's lambda.
    dark_code_panel(example, example_code, 10);
    place(example,
          default_button(example, COPY_EXAMPLE.arg(SANDBOX_SITE_NAME),
                         [this, example_code] { _open_python_sandbox(example_code); }),
          0, 0, Anchor::Left);

    _detail_section(detail, QStringLiteral("YOUR TASK"), qs(lesson.task), _try_it_here_button(detail));

    QFrame* hints = _card(detail, 12);
    place(detail, hints, 0, 10, Anchor::Fill);
    card_caption(hints, HINT_CAPTION);
    // The lesson's hints are counted against the lesson_hints counts in the progress file.
    const HintState hint =
        hint_state(lesson.hints, pack_progress.lesson_hints, lesson.id, LESSON_HINT_PLACEHOLDER, REVEAL_HINT);
    hint_text(hints, hint.text, 5, 7);
    // The id is copied because pack is a local of _show_my_packs that ends with this render, while
    // the button's handler runs later.
    const std::string lesson_id = lesson.id;
    QPushButton* reveal =
        default_button(hints, hint.button, [this, lesson_id] { _reveal_pack_hint(lesson_id, LESSON_HINTS); });
    reveal->setEnabled(hint.more);
    set_focus_role(reveal, QStringLiteral("hint"), hint.next);
    place(hints, reveal, 0, 0, Anchor::Left);

    // Practise the task, then mark it complete.
    const bool done = contains(pack_progress.completed_lessons, lesson.id);
    // The practice card receives done, so it can reflect a lesson that is already completed.
    practice_card = add_practice_card(*this, detail, lesson, done);

    QWidget* actions = row(detail, BACKGROUND);
    FlatButton* mark = primary_button(actions, done ? TASK_COMPLETE : MARK_TASK_COMPLETE,
                                      [this, lesson_id] { _complete_pack_lesson(lesson_id); });
    keep_focus_off(mark);
    place(actions, mark, 0, 0, Anchor::Left);
    // Next lesson appears only when this lesson is done and another lesson follows it.
    if (done && selected + 1 < pack.lessons.size()) {
        const int next = static_cast<int>(selected) + 1;
        place(actions, default_button(actions, NEXT_LESSON, [this, next] { _select_pack_lesson(next); }), 8,
              0, Anchor::Left);
    }
    end_row(actions);
    place(detail, actions, 12, 12, Anchor::Fill);
}

void KelvaraApp::_show_pack_challenges(const Pack& pack, const PackProgress& pack_progress) {
    muted_note(body, PRACTICE_NOTE, 0, 0, 10);
    // Uses the same fitting as the lessons list, applied to the challenge index.
    const std::size_t selected = position_in(pack_challenge_index, pack.challenges.size());
    const SidebarList list = sidebar_list(body);
    for (std::size_t i = 0; i < pack.challenges.size(); ++i) {
        const PackChallenge& item = pack.challenges[i];
        const int position = static_cast<int>(i);
        pack_sidebar_item(list.sidebar, contains(pack_progress.completed_challenges, item.id), qs(item.title),
                          i == selected, [this, position] { _select_pack_challenge(position); });
    }

    const PackChallenge& challenge = pack.challenges[selected];
    QWidget* detail = list.detail;
    place(detail,
          text_label(detail, CHALLENGE_LEVEL.arg(qs(challenge.level).toUpper()), GREEN,
                     font(Face::Semibold, 9)),
          0, 0, Anchor::Left);
    place(detail, text_label(detail, qs(challenge.title), INK, font(Face::Semibold, 22)), 3, 5, Anchor::Left);
    place(detail, text_label(detail, qs(challenge.concepts), MUTED, font(Face::Body, 9)), 0, 8, Anchor::Left);
    _detail_section(detail, QStringLiteral("YOUR MISSION"), qs(challenge.prompt),
                    _try_it_here_button(detail));

    QFrame* hints = _card(detail, 12);
    place(detail, hints, 0, 10, Anchor::Fill);
    // Challenges read their counts from challenge_hints and use their own placeholder and "Show
    // hint" wording.
    const HintState hint = hint_state(challenge.hints, pack_progress.challenge_hints, challenge.id,
                                      CHALLENGE_HINT_PLACEHOLDER, SHOW_HINT);
    hint_text(hints, hint.text, 0, 6);
    const std::string challenge_id = challenge.id;
    QPushButton* reveal = default_button(
        hints, hint.button, [this, challenge_id] { _reveal_pack_hint(challenge_id, CHALLENGE_HINTS); });
    reveal->setEnabled(hint.more);
    set_focus_role(reveal, QStringLiteral("hint"), hint.next);
    place(hints, reveal, 0, 0, Anchor::Left);

    QFrame* starter = _card(detail, 12);
    place(detail, starter, 0, 10, Anchor::Fill);
    card_caption(starter, STARTER_CAPTION);
    dark_code_panel(starter, qs(challenge.starter_code), 9);
    // The sandbox action takes the same starter code that the dark panel above displays.
    _add_python_sandbox_action(starter, qs(challenge.starter_code));

    // Practise first, then mark.
    const bool done = contains(pack_progress.completed_challenges, challenge.id);
    practice_card = add_practice_card(*this, detail, challenge, done);

    // The note explains that marking is self-reported, just before the mark button.
    muted_note(detail, SELF_REPORT_NOTE, 620, 10, 8);
    FlatButton* mark = primary_button(detail, done ? CHALLENGE_PRACTICED : MARK_PRACTICED,
                                      [this, challenge_id] { _mark_pack_challenge_practiced(challenge_id); });
    // A practiced challenge keeps its button but disables it, so it cannot be marked twice.
    mark->setEnabled(!done);
    keep_focus_off(mark);
    place(detail, mark, 0, 0, Anchor::Left);
}

void KelvaraApp::_show_pack_project(const Pack& pack, const PackProgress& pack_progress) {
    const PackProject& project = pack.project;
    // The project section sets its own heading from the project's title, summary and skills.
    _heading(qs(project.title), qs(project.summary), qs(project.skills));

    QFrame* starter = _card(body, 12);
    place(body, starter, 0, 12, Anchor::Fill);
    card_caption(starter, STARTER_CAPTION);
    const QString starter_code = qs(project.starter_code);
    dark_code_panel(starter, starter_code, 9);
    place(starter,
          default_button(starter, COPY_STARTER.arg(SANDBOX_SITE_NAME),
                         [this, starter_code] { _open_python_sandbox(starter_code); }),
          0, 0, Anchor::Left);

    QFrame* milestones = _card(body, 14);
    place(body, milestones, 0, 12, Anchor::Fill);
    card_caption(milestones, MILESTONES_CAPTION, false, 0, 5);
    for (std::size_t i = 0; i < project.milestones.size(); ++i) {
        // Milestones are recorded by position as an int64, so membership is checked by index and
        // not by the milestone's text.
        const auto position = static_cast<std::int64_t>(i);
        const bool done = contains(pack_progress.completed_milestones, position);
        const QString milestone = qs(project.milestones[i]);
        const int index = static_cast<int>(i);
        QPushButton* button = default_button(
            milestones, done_mark(done, milestone), [this, index] { _complete_pack_milestone(index); },
            Qt::AlignLeft);
        // A recorded milestone's button is disabled, so each milestone can be recorded only once
        // from here.
        button->setEnabled(!done);
        keep_focus_off(button);  // pressing one records the milestone
        describe_mark(button, done, milestone);
        place(milestones, button, 3, 3, Anchor::Fill);
    }

    // Completion is judged by count. For example, 3 milestones with 3 recorded positions makes
    // Finish available.
    const bool all_done = pack_progress.completed_milestones.size() == project.milestones.size();
    FlatButton* finish =
        primary_button(body, pack_progress.project_completed ? PROJECT_COMPLETE : FINISH_PROJECT,
                       [this] { _complete_pack_project(); });
    // Finish is enabled only when every milestone counts as done and the project has not already
    // been finished.
    finish->setEnabled(all_done && !pack_progress.project_completed);
    keep_focus_off(finish);
    place(body, finish, 0, 0, Anchor::Left);
    if (pack_progress.project_completed) {
        // The green note appears only after the project has been finished.
        place(body, text_label(body, PROJECT_DONE_NOTE, GREEN, font(Face::Semibold, 9)), 7, 0, Anchor::Left);
    }
    // Where the project is built: its own files, kept between runs, and checked milestones.
    add_workspace_card(*this, body, project, pack_progress.completed_milestones);
}

// ---- Handlers ----------------------------------------------------------------------------------

void KelvaraApp::_select_pack_section(const std::string& section) {
    // Changing section only sets the key; the rebuild renders the section that matches it.
    pack_section = section;
    show_page(PAGE);
}

void KelvaraApp::_select_pack_lesson(int index) {
    // Choosing a lesson also switches the section, so the Next lesson button and sidebar clicks
    // always land in the lessons view.
    pack_lesson_index = index;
    pack_section = LESSON;
    show_page(PAGE);
}

void KelvaraApp::_select_pack_challenge(int index) {
    // This does the same for challenges: it sets the index and the section together before the
    // rebuild.
    pack_challenge_index = index;
    pack_section = CHALLENGE;
    show_page(PAGE);
}

void KelvaraApp::_install_files_pack() {
    // A failed install is shown in an error box and leaves the page as it was. A success lands on
    // the home section.
    if (!attempt(desktop, root, INSTALL_FAILED, [&] { pack_manager.install(); })) {
        return;
    }
    pack_section = OVERVIEW;
    show_page(PAGE);
}

void KelvaraApp::_uninstall_files_pack() {
    // No is the default answer, so dismissing the question keeps the pack and its progress.
    if (!desktop.ask_yes_no(root, UNINSTALL_QUESTION, UNINSTALL_MESSAGE, Desktop::Answer::No)) {
        return;
    }
    if (!attempt(desktop, root, UNINSTALL_FAILED, [&] { pack_manager.uninstall(); })) {
        return;
    }
    // After removal, the rebuild finds no pack and shows the offer.
    pack_section = OVERVIEW;
    show_page(PAGE);
}

void KelvaraApp::_complete_pack_lesson(const std::string& lesson_id) {
    // The lesson is saved first. If that fails, no question follows.
    if (!attempt(desktop, root, SAVE_FAILED, [&] { pack_manager.complete_lesson(lesson_id); })) {
        return;
    }
    // The lesson is saved; a pack that cannot be read again now is shown by the page's load
    // failure state, without the question.
    std::optional<Pack> pack;
    try {
        // The pack is read again so the question can tell whether a next lesson exists. A
        // ValidationError is treated as no pack.
        pack = pack_manager.get_installed_pack();
    } catch (const ValidationError&) {
        pack.reset();
    }
    // The index check guards the cast to size_t. The question is asked only when another lesson
    // follows in the pack just read.
    if (pack && pack_lesson_index >= 0 &&
        static_cast<std::size_t>(pack_lesson_index) + 1 < pack->lessons.size() &&
        desktop.ask_yes_no(root, LESSON_DONE_QUESTION, LESSON_DONE_MESSAGE, Desktop::Answer::Yes)) {
        ++pack_lesson_index;
    }
    show_page(PAGE);
}

void KelvaraApp::_reveal_pack_hint(const std::string& content_id, const std::string& section) {
    // Each reveal is saved through the pack manager with the section key that was passed in.
    if (!attempt(desktop, root, SAVE_FAILED, [&] { pack_manager.reveal_hint(content_id, section); })) {
        return;
    }
    show_page(PAGE);
}

void KelvaraApp::_mark_pack_challenge_practiced(const std::string& challenge_id, bool verified) {
    // When verified is true, the self-report question is skipped and the challenge is saved
    // directly.
    if (!verified && !desktop.ask_yes_no(root, PRACTICED_QUESTION, PRACTICED_MESSAGE.arg(SANDBOX_SITE_NAME),
                                         Desktop::Answer::Yes)) {
        return;
    }
    if (!attempt(desktop, root, SAVE_FAILED, [&] { pack_manager.complete_challenge(challenge_id); })) {
        return;
    }
    show_page(PAGE);
}

void KelvaraApp::_complete_pack_milestone(int index) {
    // The milestone's position is widened to int64, the type the milestone list in PackProgress
    // holds.
    if (!attempt(desktop, root, MILESTONE_FAILED,
                 [&] { pack_manager.complete_milestone(static_cast<std::int64_t>(index)); })) {
        return;
    }
    show_page(PAGE);
}

void KelvaraApp::_complete_pack_project() {
    // After a successful finish, the rebuild shows "Project complete" and the completion note.
    if (!attempt(desktop, root, FINISH_FAILED, [&] { pack_manager.complete_project(); })) {
        return;
    }
    show_page(PAGE);
}

}  // namespace kelvara
