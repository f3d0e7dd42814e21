#pragma once

// The application object: owns the main window's shell (header, navigation, scrollable page
// body), routes between the nine pages and holds every selection that survives page switches.
// Each page's renderer and handlers live in the page's own source file.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop.hpp"
#include "checkout/mock_checkout.hpp"
#include "content/curriculum.hpp"
#include "insights/practice.hpp"
#include "packs/packs.hpp"
#include "progress/iso_date.hpp"
#include "progress/progress.hpp"
#include "runner/practice_runner.hpp"

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

namespace kelvara {

class KeyboardRules;
class PracticeCard;

namespace ui {
class FlatButton;
}
class PracticeSessions;

// The play state of one game; kept in memory only.
struct GameSession {
    std::optional<int> round;  // absent: not being played
    int score = 0;
    bool answered = false;
    std::optional<int> chosen;
    std::string feedback;
};

// The nine pages, in navigation order.
inline const QStringList PAGE_NAMES{"Start Here", "Home",     "Lessons", "Challenges", "Games",
                                    "Projects",   "My Packs", "Shop",    "Profile"};

// The card caption `text` in `card`, with `aside` at the right end of its line.
void caption_with(QWidget* card, const QString& text, QWidget* aside);

class KelvaraApp {
public:
    using TodayFunction = std::function<Date()>;

    // Builds the whole window in `root` and shows the first page. `pack_manager` defaults to the
    // standard locations; tests pass their own, and their own desktop and today.
    KelvaraApp(QWidget* root, ProgressStore& progress, Desktop& desktop, TodayFunction today = local_today,
               std::optional<PackManager> pack_manager = std::nullopt);
    ~KelvaraApp();
    KelvaraApp(const KelvaraApp&) = delete;
    KelvaraApp& operator=(const KelvaraApp&) = delete;

    // ---- Shell ---------------------------------------------------------------------------------
    void show_page(const QString& page);
    void _close_app();
    Date _today() const { return today_(); }

    QWidget* root;
    ProgressStore& progress;
    Desktop& desktop;

    int lesson_index = 0;
    int project_index = 0;
    int challenge_index = 0;
    int game_index = 0;
    std::map<std::string, GameSession> game_sessions;
    QString page = QStringLiteral("Home");
    // Shared so that a pending poll can hold a weak reference: a poll of an ended checkout must never
    // mistake a new session at the same address for its own.
    std::shared_ptr<MockCheckoutSession> mock_checkout_session;
    QPointer<QWidget> mock_checkout_window;
    PackManager pack_manager;
    std::string pack_section = "overview";
    int pack_lesson_index = 0;
    int pack_challenge_index = 0;
    QString profile_picture_draft;
    // Runs the learner's code on the practice cards; made by the first card (tests set their own).
    std::shared_ptr<PracticeRunner> practice_runner;
    // What each practice card shows and runs; it outlives the pages, so a rebuilt page carries on.
    std::shared_ptr<PracticeSessions> practice_sessions;
    // The limits of the runs of practice cards and workspaces (tests shorten them).
    RunLimits practice_limits;
    // The practice card of the page shown, which "Try it here" and Ctrl+E go to; pages that have
    // one set it, and it empties when the page is thrown away.
    QPointer<PracticeCard> practice_card;
    std::optional<QImage> profile_photo_image;
    // The Lessons page's practice sets: the exercise each lesson shows, and the hints revealed of each
    // exercise ("lesson/01-slug"), for as long as the app runs.
    std::map<std::string, int> shown_exercise;
    std::map<std::string, int> exercise_hints_shown;

    QWidget* nav_frame = nullptr;
    // Page name and nav button, in navigation order.
    std::vector<std::pair<QString, ui::FlatButton*>> page_buttons;
    QWidget* viewport = nullptr;
    QWidget* body = nullptr;
    QScrollArea* canvas = nullptr;
    QPointer<QLabel> profile_picture_preview;

    // ---- Shared widgets ------------------------------------------------------------------------
    QFrame* _card(QWidget* parent, int padding = 20);
    // `wrap_subtitle` wraps a subtitle that is not the page's own text (a reader's message) at the
    // page's width.
    void _heading(const QString& eyebrow, const QString& title, const QString& subtitle,
                  bool wrap_subtitle = false);
    QFrame* _stat_card(QWidget* parent, const QString& label, const QString& value, const QString& caption);
    // `aside` (a button) goes at the right end of the caption's line.
    void _detail_section(QWidget* parent, const QString& title, const QString& body_text,
                         QWidget* aside = nullptr);

    // ---- Practice card ---------------------------------------------------------------------------
    // Scrolls the page's practice card into view and puts the cursor in its editor.
    void _go_to_practice();
    // "Try it here ↓", which does the same; the page places it beside the item's task or prompt.
    QPushButton* _try_it_here_button(QWidget* parent);

    // ---- Sandbox launcher ----------------------------------------------------------------------
    void _open_python_sandbox(std::optional<QString> code = std::nullopt);
    void _add_python_sandbox_action(QWidget* parent, std::optional<QString> code = std::nullopt);

    // ---- Home and Start Here (app/pages/home.cpp) ----------------------------------------------
    void _show_onboarding();
    void _finish_onboarding(const QString& next_page = QStringLiteral("Home"));
    void _show_home();
    void _complete_daily_task();
    void _open_recommendation(const Recommendation& recommendation);
    void _open_lesson(const std::string& lesson_id);
    const Lesson& _daily_lesson() const;
    int _completed_lesson_count() const;

    // ---- Lessons (app/pages/lessons.cpp) and the quiz dialog (app/pages/quiz.cpp) --------------
    void _show_lessons();
    void _select_lesson(int index);
    void _render_lesson_detail(QWidget* parent);
    void _render_lesson_hints(QWidget* parent, const Lesson& lesson);
    void _reveal_lesson_hint();
    void _complete_lesson();
    // Opens the lesson's quiz over the main window and returns at once.
    void _start_quiz(const Lesson& lesson);

    // ---- Challenges (app/pages/challenges.cpp) -------------------------------------------------
    void _show_challenges();
    void _select_challenge(int index);
    void _render_challenge_detail(QWidget* parent);
    void _reveal_challenge_hint();
    // `verified`: the practice card has just seen every check pass, so no confirmation is asked.
    void _mark_challenge_practiced(const std::string& challenge_id, bool verified = false);

    // ---- Games (app/pages/games.cpp) -----------------------------------------------------------
    void _show_games();
    void _select_game(int index);
    void _render_game_detail(QWidget* parent);
    void _start_game();
    // `choice` is the position of the selected option, or -1 when none is selected.
    void _submit_game_round(int choice);

    // ---- Projects (app/pages/projects.cpp) -----------------------------------------------------
    void _show_projects();
    void _select_project(int index);
    void _render_project_detail(QWidget* parent);
    void _complete_project();

    // ---- My Packs (app/pages/my_packs.cpp) -----------------------------------------------------
    void _show_my_packs();
    void _pack_section_navigation();
    void _show_installed_pack_overview(const Pack& pack, const PackProgress& pack_progress);
    void _show_pack_lessons(const Pack& pack, const PackProgress& pack_progress);
    void _show_pack_challenges(const Pack& pack, const PackProgress& pack_progress);
    void _show_pack_project(const Pack& pack, const PackProgress& pack_progress);
    void _select_pack_section(const std::string& section);
    void _install_files_pack();
    void _uninstall_files_pack();
    void _select_pack_lesson(int index);
    void _complete_pack_lesson(const std::string& lesson_id);
    void _reveal_pack_hint(const std::string& content_id, const std::string& section);
    void _select_pack_challenge(int index);
    void _mark_pack_challenge_practiced(const std::string& challenge_id, bool verified = false);
    void _complete_pack_milestone(int index);
    void _complete_pack_project();

    // ---- Shop and checkout (app/pages/shop.cpp) ------------------------------------------------
    void _show_shop();
    void _render_demo_product(const std::string& product_id, QWidget* parent);
    void _open_mock_checkout(const std::string& product_id);
    void _poll_mock_checkout(const std::string& product_id, const std::weak_ptr<MockCheckoutSession>& session,
                             const QPointer<QWidget>& window);
    void _cancel_mock_checkout(const std::weak_ptr<MockCheckoutSession>& session,
                               const QPointer<QWidget>& window);
    void _reset_demo_purchases();
    // Context of the pending poll timers: they are dropped with the application.
    QObject mock_checkout_polls;

    // ---- Profile (app/pages/profile.cpp) -------------------------------------------------------
    // The profile form of the page shown: field key ("full_name", "email", "birthday", "address",
    // "billing_address") to its entry or text box.
    using ProfileFields = std::map<std::string, QWidget*>;
    void _show_profile();
    void _add_profile_entry(QWidget* parent, ProfileFields& fields, const QString& label,
                            const std::string& key, const QString& value);
    void _add_profile_text(QWidget* parent, ProfileFields& fields, const QString& label,
                           const std::string& key, const QString& value);
    void _refresh_profile_picture_preview();
    void _choose_profile_picture();
    void _remove_profile_picture();
    void _save_profile_details(const ProfileFields& fields);
    // Builds the Profile page again with what the learner typed or chose but has not saved.
    void _show_profile_keeping_form();
    void _discard_profile_picture(const std::filesystem::path& path);

private:
    void _setup_styles();
    void _build_shell();
    void _center_window();
    void _clear_body();
    void _create_scrollable_page();
    void _highlight_nav(const QString& page);

    TodayFunction today_;
    class WheelFilter;
    class CloseFilter;
    std::unique_ptr<WheelFilter> wheel_filter_;
    std::unique_ptr<CloseFilter> close_filter_;
    std::unique_ptr<KeyboardRules> keyboard_rules_;
};

}  // namespace kelvara
