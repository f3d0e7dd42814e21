#pragma once

// The learner's saved progress: the ProgressState record, its file progress.json, and every
// operation that changes it. Each operation validates first, saves the whole record atomically,
// and puts back exactly what it changed when the save fails.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/curriculum.hpp"
#include "progress/errors.hpp"
#include "progress/iso_date.hpp"
#include "progress/json_text.hpp"

namespace kelvara {

// A map that keeps insertion order: loaded members keep the file's order, new ones go last.
template <class Value>
class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;

    const Value* find(std::string_view key) const {
        for (const auto& entry : entries_) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // Changes the value in place, or appends a new member at the end.
    void set(std::string_view key, Value value) {
        for (auto& entry : entries_) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        entries_.emplace_back(std::string(key), std::move(value));
    }
    void erase(std::string_view key) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; });
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    std::vector<Entry> entries_;
};

// The record of progress.json, members in the file's order.
struct ProgressState {
    std::vector<std::string> completed_lessons;
    std::vector<std::string> completed_projects;
    std::vector<std::string> daily_tasks;
    OrderedMap<std::int64_t> quiz_scores;
    std::vector<std::string> completed_challenges;
    OrderedMap<std::int64_t> challenge_hints;
    std::vector<std::string> completed_games;
    std::vector<std::string> activity_days;
    bool onboarding_complete = false;
    OrderedMap<std::int64_t> lesson_hints;
    OrderedMap<std::int64_t> latest_quiz_scores;
    OrderedMap<std::vector<std::int64_t>> latest_quiz_missed;
    OrderedMap<bool> challenge_last_results;
    OrderedMap<std::vector<std::string>> challenge_failed_tests;
    std::vector<std::string> demo_purchases;
    std::string profile_name = "Learner";
    std::string profile_full_name;
    std::string profile_email;
    std::string profile_birthday;
    std::string profile_address;
    std::string profile_billing_address;
    std::string profile_picture;
    std::uint64_t xp = 0;

    friend bool operator==(const ProgressState&, const ProgressState&) = default;
};

struct ProfileDetailLimit {
    std::string_view member;
    std::size_t limit;
};

// Maximum lengths of the profile details, in the order they are checked.
inline constexpr std::array<ProfileDetailLimit, 6> PROFILE_DETAIL_LIMITS{{
    {"profile_full_name", 100},
    {"profile_email", 254},
    {"profile_birthday", 10},
    {"profile_address", 1000},
    {"profile_billing_address", 1000},
    {"profile_picture", 1024},
}};

inline constexpr std::size_t PROFILE_NAME_LIMIT = 40;

struct StageIndexEntry {
    std::string_view stage;
    int index;
};

inline constexpr std::array<StageIndexEntry, 5> STAGES_INDEX{{
    {"Getting Started", 0},
    {"Core Foundations", 1},
    {"Working with Data", 2},
    {"Building Real Programs", 3},
    {"Professional Practices", 4},
}};

// The ProgressState as the progress file writes it (ending with a line break).
std::string progress_file_text(const ProgressState& state);

// Validates the text of a progress file against the catalogue; `path_text` is used in messages.
// Throws ValidationError.
ProgressState parse_progress_file(std::string_view text, const std::string& path_text, const Date& today);

// base/"Kelvara - Trelvan", base being $APPDATA when set (even empty), else the home folder.
std::filesystem::path default_data_folder();
std::filesystem::path default_progress_path();

class ProgressStore {
public:
    using TodayFunction = std::function<Date()>;

    // Loads `path` (default: default_progress_path()). Throws ValidationError or IoError.
    explicit ProgressStore(std::optional<std::filesystem::path> path = std::nullopt,
                           TodayFunction today = local_today);

    const std::filesystem::path& path() const { return path_; }
    const ProgressState& state() const { return state_; }

    void complete_lesson(std::string_view lesson_id);
    std::optional<std::string> reveal_lesson_hint(std::string_view lesson_id);
    void record_quiz_score(std::string_view lesson_id, std::int64_t score,
                           const std::vector<std::int64_t>& missed_questions = {});
    int complete_challenge(std::string_view challenge_id);
    std::optional<std::string> reveal_challenge_hint(std::string_view challenge_id);
    void record_challenge_result(std::string_view challenge_id, bool passed,
                                 const std::vector<std::string>& failed_tests = {});
    int complete_game(std::string_view game_id);
    void complete_project(std::string_view project_id);
    bool project_is_unlocked(const Project& project) const;
    void complete_daily_task(std::string_view day);
    void complete_onboarding();
    bool record_demo_purchase(std::string_view product_id);
    void clear_demo_purchases();
    void update_profile_details(std::string_view full_name, std::string_view email, std::string_view birthday,
                                std::string_view address, std::string_view billing_address,
                                std::string_view profile_picture);
    void update_profile_name(std::string_view name);

    // Benchmarks measure the save without the flush to disk; the application always flushes.
    void set_sync_on_save(bool sync) { sync_on_save_ = sync; }

private:
    static ProgressState _empty_state();
    ProgressState _load() const;
    void _save();
    void _mark_activity(std::string_view day = {}, bool save = true);
    std::string _today_text() const;

    std::filesystem::path path_;
    TodayFunction today_;
    ProgressState state_;
    bool sync_on_save_ = true;
    JsonTextWriter save_text_;  // kept between saves for its buffer
};

}  // namespace kelvara
