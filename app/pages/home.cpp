// The Start Here welcome page and the Home dashboard, with their handlers.

#include <QBoxLayout>
#include <QFontMetrics>

#include "app/kelvara_app.hpp"
#include "app/pages/sandbox.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/card.hpp"
#include "app/widgets/default_button.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/focus_place.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/picture_text_label.hpp"
#include "app/widgets/text_label.hpp"
#include "app/widgets/texts.hpp"
#include "content/challenges.hpp"
#include "content/games.hpp"
#include "insights/achievements.hpp"
#include "insights/practice.hpp"

namespace kelvara {

using namespace ui;

namespace {

// Fixed English names, whatever the desktop's language.
const char* const WEEKDAY_NAMES[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};
// Indexed with month - 1, so months run from 1 to 12.
const char* const MONTH_NAMES[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// "Monday, March 10"
QString long_date(const Date& date) {
    // iso_weekday gives 1 for Monday through 7 for Sunday, matching the order of WEEKDAY_NAMES
    // after subtracting 1; the day number goes in last, unpadded.
    return QStringLiteral("%1, %2 %3")
        .arg(QLatin1String(WEEKDAY_NAMES[iso_weekday(date) - 1]), QLatin1String(MONTH_NAMES[date.month - 1]))
        .arg(date.day);
}

// "1 day", "0 days", "4 days"
QString day_count(int days) {
    // Only exactly 1 is singular; 0 and every other count take the plural.
    return days == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(days);
}

// Three cases by current streak: 0 invites a return, 1 names the best streak instead (best 1 reads
// 1 day), and 2 or more counts the days in a row, so 5 gives 5 days in a row.
QString streak_message(const StreakSummary& streak) {
    if (streak.current == 0) {
        return QStringLiteral("No streak to protect. Come back whenever it suits you.");
    }
    if (streak.current == 1) {
        return QStringLiteral("You practiced today. Your best streak is %1.").arg(day_count(streak.best));
    }
    return QStringLiteral("You've practiced %1 days in a row. Missing a day never erases your learning.")
        .arg(streak.current);
}

// Linear search over saved ids, used for lessons and daily task dates alike.
bool contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The first lesson not yet completed, or the last one when all are.
const Lesson& next_lesson(const ProgressState& state) {
    // Walks LESSONS in their listed order, so which lesson comes next depends on that order, not
    // on when lessons were completed.
    for (const Lesson& lesson : LESSONS) {
        if (!contains(state.completed_lessons, lesson.id)) {
            return lesson;
        }
    }
    return LESSONS.back();
}

// Where practice happens first; the sandbox site stays the second way.
const QString PRACTICE_HERE = QStringLiteral(
    "Every lesson, challenge and project has a practice area that runs your Python right here on this "
    "computer, offline; %1 is a second way.");

// A titled step of the Start Here card; `more` is a further sentence under the description.
void step_block(QWidget* card_widget, const QString& title, const QString& description,
                const QString& more = {}) {
    // Each step is its own surface frame stacked in the card; the optional sentence is added only
    // when non-empty, in ink rather than muted.
    QWidget* block = frame(card_widget, SURFACE);
    place(card_widget, block, 10, 0, Anchor::Fill);
    place(block, text_label(block, title, INK, font(Face::Semibold, 10)), 0, 0, Anchor::Left);
    place(block, text_label(block, description, MUTED, font(Face::Body, 9), 800), 2, 0, Anchor::Fill);
    if (!more.isEmpty()) {
        place(block, text_label(block, more, INK, font(Face::Body, 9), 800), 2, 0, Anchor::Fill);
    }
}

// One badge: "{emoji}  {mark}  {title}" in a column 24 characters wide, then its description.
void badge_row(QWidget* card_widget, const BadgeRecord& record) {
    // The name column is 24 widths of the digit 0 in the name font, so names line up across rows
    // whatever their length; the description then gets stretch 1 and takes the rest of the row.
    QWidget* line = row(card_widget, SURFACE);
    place(card_widget, line, 7, 0, Anchor::Fill);
    const QString title = qs(record.badge.title);
    const QString description = qs(record.badge.description);
    const QFont name_font = font(Face::Semibold, 9);
    QLabel* name = emoji_text_label(
        line, qs(record.badge.emoji) + QStringLiteral("  ") + done_mark(record.earned, title),
        record.earned ? INK : MUTED, name_font,
        24 * QFontMetrics(name_font).horizontalAdvance(QLatin1Char('0')));
    place(line, name, 0, 0, Anchor::Fill);
    QLabel* about = text_label(line, description, MUTED, font(Face::Body, 9));
    static_cast<QBoxLayout*>(line->layout())->addWidget(about, 1);
    // The mark and the colour say whether the badge is earned; say it in words too.
    const QString spoken = marked_name(title, record.earned);
    // Row and name label both carry the spoken name and description, so whichever one assistive
    // tools land on reads the same.
    line->setAccessibleName(spoken);
    line->setAccessibleDescription(description);
    name->setAccessibleName(spoken);
    name->setAccessibleDescription(description);
}

}  // namespace

// ---- Start Here --------------------------------------------------------------------------------

void KelvaraApp::_show_onboarding() {
    // Welcome page: three step blocks, a note on the third-party sandbox site, then two ways to
    // finish onboarding.
    _heading(
        QStringLiteral("Welcome to Kelvara"), QStringLiteral("Learn by making things."),
        QStringLiteral(
            "A friendly, offline learning path. Work at your own pace and come back whenever you like."));

    QFrame* steps = _card(body, 22);
    place(body, steps, 0, 14, Anchor::Fill);
    card_caption(steps, QStringLiteral("YOUR FIRST STEPS"));
    step_block(steps, QStringLiteral("1. Learn"),
               QStringLiteral("Open Lessons for short explanations, examples, optional hints, and quizzes."));
    // Step 2 is the only one with a second sentence: the offline practice note, filled in with the
    // sandbox site's name.
    step_block(
        steps, QStringLiteral("2. Practice"),
        QStringLiteral("Use %1 for coding activities, then play the themed Games.").arg(SANDBOX_SITE_NAME),
        PRACTICE_HERE.arg(SANDBOX_SITE_NAME));
    step_block(steps, QStringLiteral("3. Build"),
               QStringLiteral("Follow Projects as you learn. Your progress and XP save on this computer."));

    QFrame* note = _card(body, 16);
    place(body, note, 0, 14, Anchor::Fill);
    card_caption(note, QStringLiteral("PRACTICE WITH %1").arg(SANDBOX_SITE_NAME.toUpper()), true);
    place(note,
          text_label(
              note,
              QStringLiteral("%1 is a separate third-party website. Example and starter code is copied to "
                             "your clipboard when you choose a copy-and-open action; it is never sent "
                             "automatically. Paste it on the site yourself, and review its current privacy "
                             "and security practices before entering private or sensitive code.")
                  .arg(SANDBOX_SITE_NAME),
              INK, font(Face::Body, 9), 800),
          5, 0, Anchor::Fill);

    QWidget* actions = row(body, BACKGROUND);
    place(body, actions, 0, 0, Anchor::Left);
    // Start learning uses _finish_onboarding's default page, while Open lessons passes Lessons;
    // both save onboarding as done first.
    place(actions,
          primary_button(actions, QStringLiteral("Start learning"), [this] { _finish_onboarding(); }));
    place(actions,
          default_button(actions, QStringLiteral("Open lessons"),
                         [this] { _finish_onboarding(QStringLiteral("Lessons")); }),
          8, 0);
}

// Saves first and navigates only on success: a failed save keeps the learner on this page with an
// error, so either button can be tried again.
void KelvaraApp::_finish_onboarding(const QString& next_page) {
    try {
        progress.complete_onboarding();
    } catch (const IoError& error) {
        desktop.show_error(root, QStringLiteral("Could not save your preference"),
                           QString::fromUtf8(error.what()));
        return;
    }
    show_page(next_page);
}

// ---- Home ----------------------------------------------------------------------------------------

void KelvaraApp::_show_home() {
    // Reads today once and passes it to the streak, the daily task and the badges, so all parts of
    // the page agree on one date.
    const ProgressState& state = progress.state();
    const Date today = _today();
    const StreakSummary streak = study_streak(state.activity_days, today);

    _heading(QStringLiteral("Your learning journey"), QStringLiteral("A little Python, every day."),
             QStringLiteral(
                 "Learn by doing: follow a lesson, try the task, take the quiz, and build something real."));

    // Today's practice.
    const Lesson& daily = _daily_lesson();
    // daily_tasks holds ISO date texts; the day counts as done when today's text is among them,
    // the same key _complete_daily_task saves.
    const bool done_today = contains(state.daily_tasks, to_iso_text(today));
    QFrame* daily_card = _card(body, 21);
    place(body, daily_card, 0, 16, Anchor::Fill);
    card_caption(daily_card, QStringLiteral("TODAY'S PRACTICE  \u00B7  ") + long_date(today));
    place(daily_card, label(daily_card, qs(daily.title), LabelRole::CardTitle), 9, 5, Anchor::Left);
    QLabel* task = label(daily_card, qs(daily.task), LabelRole::Surface);
    wrap_at(task, 760);
    place(daily_card, task, 0, 0, Anchor::Fill);
    FlatButton* daily_button = primary_button(
        daily_card, done_today ? QStringLiteral("Done for today") : QStringLiteral("Mark today's task done"),
        [this] { _complete_daily_task(); });
    // Disabled once done, and kept off by keep_focus_off, so the keyboard is not handed to it when
    // another control goes away.
    daily_button->setEnabled(!done_today);
    keep_focus_off(daily_button);
    place(daily_card, daily_button, 14, 0, Anchor::Left);

    // Counters.
    QWidget* counters = row(body, BACKGROUND);
    place(body, counters, 0, 16, Anchor::Fill);
    // Each row is the name, value and caption of one stat card; STREAK goes through day_count, so
    // it reads 1 day or n days.
    const QString counter_values[][3] = {
        {QStringLiteral("LESSONS"),
         QStringLiteral("%1 / %2").arg(_completed_lesson_count()).arg(static_cast<int>(LESSONS.size())),
         QStringLiteral("completed")},
        {QStringLiteral("PROJECTS"), QString::number(state.completed_projects.size()),
         QStringLiteral("finished")},
        {QStringLiteral("XP"), QString::number(state.xp), QStringLiteral("earned")},
        {QStringLiteral("STREAK"), day_count(streak.current), QStringLiteral("no pressure, just practice")},
    };
    const int counter_count = static_cast<int>(std::size(counter_values));
    for (int i = 0; i < counter_count; ++i) {
        const auto& [name, value, caption] = counter_values[i];
        // Outer edges get 0 and inner ones 6: with four cards the spacing pairs are 0 and 6, 6 and
        // 6, 6 and 6, then 6 and 0.
        place(counters, _stat_card(counters, name, value, caption), i == 0 ? 0 : 6,
              i + 1 == counter_count ? 0 : 6, Anchor::Fill);
    }

    // The recommended activity.
    const Recommendation recommendation = recommend_practice(state);
    QFrame* practice = _card(body, 17);
    place(body, practice, 0, 16, Anchor::Fill);
    card_caption(practice, QStringLiteral("PRACTICE PICKED FOR YOU"));
    place(practice, label(practice, qs(recommendation.title), LabelRole::CardTitle), 6, 3, Anchor::Left);
    QLabel* reason = label(practice, qs(recommendation.reason), LabelRole::Surface);
    wrap_at(reason, 760);
    place(practice, reason, 0, 0, Anchor::Fill);
    // The recommendation is captured by value, since the local is gone by the time the button is
    // clicked.
    place(practice,
          primary_button(practice, qs(recommendation.action),
                         [this, recommendation] { _open_recommendation(recommendation); }),
          10, 0, Anchor::Left);
    muted_note(practice, PRACTICE_HERE.arg(SANDBOX_SITE_NAME), 760, 10, 0);

    // Badges and the streak message.
    const std::vector<BadgeRecord> badges = earned_badges(state, today);
    // Counts only the earned records; the caption sets this against all badges, e.g. 3 OF 8
    // EARNED.
    const auto earned =
        std::count_if(badges.begin(), badges.end(), [](const BadgeRecord& b) { return b.earned; });
    QFrame* badge_card = _card(body, 17);
    place(body, badge_card, 0, 16, Anchor::Fill);
    card_caption(badge_card,
                 QStringLiteral("BADGES  \u00B7  %1 OF %2 EARNED").arg(earned).arg(badges.size()));
    for (const BadgeRecord& record : badges) {
        badge_row(badge_card, record);
    }
    // The streak message sits under the badges rather than with the STREAK counter.
    muted_note(badge_card, streak_message(streak), 800, 10, 0);

    // The next lesson.
    const Lesson& next = next_lesson(state);
    QFrame* up_next = _card(body, 20);
    place(body, up_next, 0, 0, Anchor::Fill);
    place(up_next, label(up_next, QStringLiteral("UP NEXT"), LabelRole::Muted), 0, 0, Anchor::Left);
    place(up_next, label(up_next, qs(next.title), LabelRole::CardTitle), 7, 4, Anchor::Left);
    QLabel* about =
        label(up_next, qs(next.stage) + QStringLiteral("  \u00B7  ") + qs(next.summary), LabelRole::Surface);
    wrap_at(about, 760);
    place(up_next, about, 0, 0, Anchor::Fill);
    // Copied into a std::string so the button's lambda owns the id after this page has been built.
    const std::string next_id(next.id);
    place(up_next,
          primary_button(up_next, QStringLiteral("Open lesson"), [this, next_id] { _open_lesson(next_id); }),
          13, 0, Anchor::Left);

    // Links to the other learning pages.
    const std::pair<QString, QString> links[] = {
        {QStringLiteral("Explore the learning path"), QStringLiteral("Lessons")},
        {QStringLiteral("Try a quick challenge"), QStringLiteral("Challenges")},
        {QStringLiteral("Play a themed game"), QStringLiteral("Games")},
    };
    // Only the first link gets 8 as its first spacing value; the rest get 0.
    bool first = true;
    for (const auto& [text, target] : links) {
        place(body, navigation_button(body, text, [this, target] { show_page(target); }), first ? 8 : 0, 0,
              Anchor::Left);
        first = false;
    }
}

// Saves today's ISO date text, the same key _show_home checks, then rebuilds Home so the daily
// button turns to Done for today; a failed save shows an error and rebuilds nothing.
void KelvaraApp::_complete_daily_task() {
    try {
        progress.complete_daily_task(to_iso_text(_today()));
    } catch (const IoError& error) {
        desktop.show_error(root, QStringLiteral("Could not save progress"), QString::fromUtf8(error.what()));
        return;
    }
    show_page(QStringLiteral("Home"));
}

// Dispatches on kind: a lesson opens through _open_lesson, while a challenge or game has its id
// looked up to set its index before its page shows. An id found nowhere leaves the index as it
// was.
void KelvaraApp::_open_recommendation(const Recommendation& recommendation) {
    if (recommendation.kind == "lesson") {
        _open_lesson(recommendation.id);
        return;
    }
    if (recommendation.kind == "challenge") {
        for (std::size_t i = 0; i < CHALLENGES.size(); ++i) {
            if (CHALLENGES[i].id == recommendation.id) {
                challenge_index = static_cast<int>(i);
                break;
            }
        }
        show_page(QStringLiteral("Challenges"));
        return;
    }
    if (recommendation.kind == "game") {
        for (std::size_t i = 0; i < GAMES.size(); ++i) {
            if (GAMES[i].id == recommendation.id) {
                game_index = static_cast<int>(i);
                break;
            }
        }
    }
    // Reached for a game, and also for any kind other than the three above, which ends on the
    // Games page with game_index unchanged.
    show_page(QStringLiteral("Games"));
}

// Selects the lesson with this id; an unknown id keeps lesson_index, so Lessons opens on the
// lesson chosen before.
void KelvaraApp::_open_lesson(const std::string& lesson_id) {
    for (std::size_t i = 0; i < LESSONS.size(); ++i) {
        if (LESSONS[i].id == lesson_id) {
            lesson_index = static_cast<int>(i);
            break;
        }
    }
    show_page(QStringLiteral("Lessons"));
}

// The day's lesson depends only on today's date.
const Lesson& KelvaraApp::_daily_lesson() const {
    return daily_lesson(_today());
}

// Counts from saved progress through completed_lesson_count; the LESSONS counter on Home shows it.
int KelvaraApp::_completed_lesson_count() const {
    return completed_lesson_count(progress.state());
}

}  // namespace kelvara
