#pragma once

// The application object: owns the main window's shell (header, navigation, scrollable page
// body), routes between the nine pages and holds every selection that survives page switches.
// Each page's renderer and handlers live in the page's own source file.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QImage>

#include "app/desktop.hpp"
#include "checkout/mock_checkout.hpp"
#include "content/curriculum.hpp"
#include "insights/practice.hpp"
#include "packs/packs.hpp"
#include "progress/iso_date.hpp"
#include "progress/progress.hpp"

class QFrame;
class QLabel;
class QScrollArea;
class QWidget;

namespace kelvara {

namespace ui {
class FlatButton;
}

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
    std::unique_ptr<MockCheckoutSession> mock_checkout_session;
    QPointer<QWidget> mock_checkout_window;
    PackManager pack_manager;
    std::string pack_section = "overview";
    int pack_lesson_index = 0;
    int pack_challenge_index = 0;
    QString profile_picture_draft;
    std::optional<QImage> profile_photo_image;

    QWidget* nav_frame = nullptr;
    // Page name and nav button, in navigation order.
    std::vector<std::pair<QString, ui::FlatButton*>> page_buttons;
    QWidget* viewport = nullptr;
    QWidget* body = nullptr;
    QScrollArea* canvas = nullptr;
    QPointer<QLabel> profile_picture_preview;

    // ---- Shared widgets ------------------------------------------------------------------------
    QFrame* _card(QWidget* parent, int padding = 20);
    void _heading(const QString& eyebrow, const QString& title, const QString& subtitle);
    QFrame* _stat_card(QWidget* parent, const QString& label, const QString& value, const QString& caption);
    void _detail_section(QWidget* parent, const QString& title, const QString& body_text);

    // ---- Sandbox launcher ----------------------------------------------------------------------
    void _open_python_sandbox(std::optional<QString> code = std::nullopt);
    void _add_python_sandbox_action(QWidget* parent, std::optional<QString> code = std::nullopt);

    // ---- Home and Start Here (app/home.cpp) ----------------------------------------------------
    void _show_onboarding();
    void _finish_onboarding(const QString& next_page = QStringLiteral("Home"));
    void _show_home();
    void _complete_daily_task();
    void _open_recommendation(const Recommendation& recommendation);
    void _open_lesson(const std::string& lesson_id);
    const Lesson& _daily_lesson() const;
    int _completed_lesson_count() const;

    // ---- Lessons (app/lessons.cpp) and the quiz dialog (app/quiz.cpp) --------------------------
    void _show_lessons();

    // ---- Challenges (app/challenges.cpp) -------------------------------------------------------
    void _show_challenges();

    // ---- Games (app/games.cpp) -----------------------------------------------------------------
    void _show_games();

    // ---- Projects (app/projects.cpp) -----------------------------------------------------------
    void _show_projects();

    // ---- My Packs (app/my_packs.cpp) -----------------------------------------------------------
    void _show_my_packs();

    // ---- Shop and checkout (app/shop.cpp) ------------------------------------------------------
    void _show_shop();

    // ---- Profile (app/profile.cpp) -------------------------------------------------------------
    void _show_profile();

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
};

}  // namespace kelvara
