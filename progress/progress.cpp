/*
 * Turns the text of a progress file into a ProgressState and back again, and keeps that state for
 * the running program through ProgressStore. Reading goes through read_json_document and
 * FileReader, which checks each member against the content catalogues (lessons, challenges, games,
 * demo products) and fails with a ValidationError naming the first bad member. Writing goes
 * through write_progress, which emits every member in one fixed order with JsonTextWriter. Each
 * ProgressStore method that changes state first validates its input, then changes state_ in
 * memory, then saves with _save. If the save throws IoError, the method puts back what it changed
 * and rethrows, so state_ keeps matching the file on disk.
 */
#include "progress/progress.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "content/challenges.hpp"
#include "content/games.hpp"
#include "content/shop.hpp"
#include "progress/files.hpp"
#include "progress/json_read.hpp"
#include "progress/json_text.hpp"
#include "progress/text.hpp"

namespace kelvara {

using Json = nlohmann::ordered_json;

namespace {

// A linear search, because a list is sorted only when it is read; later additions are appended at
// the end, so a binary search could miss them.
bool contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Removes every element equal to `value`, not only the first.
void remove_value(std::vector<std::string>& list, std::string_view value) {
    std::erase(list, value);
}

// A JSON number written as a whole number that fits the signed 64-bit range. Larger whole
// numbers are refused rather than misread.
std::optional<std::int64_t> whole_number(const Json& value) {
    // The unsigned test comes first because the library reports a non-negative integer as both
    // unsigned and integer. Reading 18446744073709551615 as int64_t would wrap it, so it is
    // refused here instead. A number written with a fraction or an exponent, such as 3.0, is
    // neither kind and gives nullopt.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    return std::nullopt;
}

// Holds references to the document and the path, so it must not outlive the caller's variables.
// Every failure names only the member and the path, never the offending value.
class FileReader {
public:
    FileReader(const Json& document, const std::string& path_text) : document_(document), path_(path_text) {}

    [[noreturn]] void fail(std::string_view key) const {
        throw ValidationError("Invalid " + std::string(key) + " in progress file: " + path_);
    }

    // A member that is absent gives nullptr, and each caller then keeps its default.
    const Json* member(std::string_view key) const {
        const auto it = document_.find(std::string(key));
        return it == document_.end() ? nullptr : &*it;
    }

    // Distinct strings, sorted by code point.
    std::vector<std::string> string_set(std::string_view key) const {
        std::vector<std::string> result;
        if (const Json* value = member(key)) {
            result = string_list(*value, key);
            std::sort(result.begin(), result.end());
            result.erase(std::unique(result.begin(), result.end()), result.end());
        }
        return result;
    }

    // Keeps the file's order and any duplicates. A single non-string element makes the whole
    // member invalid.
    std::vector<std::string> string_list(const Json& value, std::string_view key) const {
        if (!value.is_array()) {
            fail(key);
        }
        std::vector<std::string> result;
        result.reserve(value.size());
        for (const Json& element : value) {
            if (!element.is_string()) {
                fail(key);
            }
            result.push_back(element.get<std::string>());
        }
        return result;
    }

    // An object keyed by ids that `known` accepts; each value converted by `convert`, which
    // returns nullopt for a value that breaks the member's rule.
    template <class Value, class Known, class Convert>
    OrderedMap<Value> id_map(std::string_view key, Known known, Convert convert) const {
        OrderedMap<Value> result;
        const Json* value = member(key);
        if (value == nullptr) {
            return result;
        }
        if (!value->is_object()) {
            fail(key);
        }
        for (const auto& [id, element] : value->items()) {
            if (!known(id)) {
                fail(key);
            }
            std::optional<Value> converted = convert(id, element);
            if (!converted) {
                fail(key);
            }
            result.set(id, std::move(*converted));
        }
        return result;
    }

    // An absent member gives `fallback`. A member that is present but not a string fails, and that
    // includes null.
    std::string text(std::string_view key, std::string fallback) const {
        const Json* value = member(key);
        if (value == nullptr) {
            return fallback;
        }
        if (!value->is_string()) {
            fail(key);
        }
        return value->get<std::string>();
    }

private:
    const Json& document_;
    const std::string& path_;
};

bool is_lesson(std::string_view id) {
    return find_lesson(id) != nullptr;
}
bool is_challenge(std::string_view id) {
    return find_challenge(id) != nullptr;
}

// Accepts a whole number from 0 to `limit` inclusive. With limit 3, the values 0 to 3 pass, while
// -1, 4 and 2.5 give nullopt.
std::optional<std::int64_t> count_up_to(const Json& value, std::int64_t limit) {
    const auto number = whole_number(value);
    if (!number || *number < 0 || *number > limit) {
        return std::nullopt;
    }
    return number;
}

// Dereferences the lesson without a null test, which is safe only because id_map has already
// called is_lesson for this id.
std::optional<std::int64_t> quiz_score(std::string_view lesson_id, const Json& value) {
    return count_up_to(value, static_cast<std::int64_t>(find_lesson(lesson_id)->quiz.size()));
}

// Any name that matches none of the five tests maps to profile_picture, so callers must pass only
// names taken from PROFILE_DETAIL_LIMITS.
std::string& profile_detail(ProgressState& state, std::string_view member) {
    if (member == "profile_full_name")
        return state.profile_full_name;
    if (member == "profile_email")
        return state.profile_email;
    if (member == "profile_birthday")
        return state.profile_birthday;
    if (member == "profile_address")
        return state.profile_address;
    if (member == "profile_billing_address")
        return state.profile_billing_address;
    return state.profile_picture;
}

// "profile_billing_address" -> "Profile billing address"
std::string member_label(std::string_view member) {
    std::string label(member);
    std::replace(label.begin(), label.end(), '_', ' ');
    label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
    return label;
}

// Every id must be a known product and must not appear earlier in the list. If any pack is bought,
// "pro" must appear somewhere in the list; the file check does not require it to come before the
// pack, whereas record_demo_purchase does.
bool valid_demo_purchases(const std::vector<std::string>& purchases) {
    bool needs_pro = false;
    for (std::size_t i = 0; i < purchases.size(); ++i) {
        const DemoProduct* product = find_demo_product(purchases[i]);
        if (product == nullptr || std::find(purchases.begin(), purchases.begin() + static_cast<long>(i),
                                            purchases[i]) != purchases.begin() + static_cast<long>(i)) {
            return false;
        }
        needs_pro = needs_pro || product->kind == "pack";
    }
    return !needs_pro || contains(purchases, "pro");
}

// A stage missing from STAGES_INDEX gives nullopt, which project_is_unlocked treats as locked.
std::optional<int> stage_position(std::string_view stage) {
    for (const auto& entry : STAGES_INDEX) {
        if (entry.stage == stage) {
            return entry.index;
        }
    }
    return std::nullopt;
}

// The defaulted comparison of Date orders by year, then month, then day, so a birthday equal to
// today is allowed.
bool birthday_allowed(std::string_view birthday, const Date& today) {
    const auto date = parse_iso_date(birthday);
    return date && *date <= today;
}

// These non-template overloads beat the templates below for an exact match. A list of strings
// therefore takes the faster string_array path, while other vectors and maps recurse element by
// element.
void write_value(JsonTextWriter& out, const std::string& text) {
    out.value(std::string_view(text));
}
void write_value(JsonTextWriter& out, const std::vector<std::string>& texts) {
    out.string_array(texts);
}
void write_value(JsonTextWriter& out, std::int64_t number) {
    out.value(number);
}
void write_value(JsonTextWriter& out, bool flag) {
    out.value(flag);
}

template <class Element>
void write_value(JsonTextWriter& out, const std::vector<Element>& list) {
    out.begin_array();
    for (const auto& element : list) {
        write_value(out, element);
    }
    out.end_array();
}

template <class Value>
void write_value(JsonTextWriter& out, const OrderedMap<Value>& map) {
    out.begin_object();
    for (const auto& [key, value] : map) {
        out.key(key);
        write_value(out, value);
    }
    out.end_object();
}

template <class Value>
void write_member(JsonTextWriter& out, std::string_view name, const Value& value) {
    out.key(name);
    write_value(out, value);
}

}  // namespace

// The JSON error's line and column are dropped, so the message names only the file. `today` is
// used only to reject a future birthday.
ProgressState parse_progress_file(std::string_view text, const std::string& path_text, const Date& today) {
    Json document;
    try {
        document = read_json_document(text);
    } catch (const JsonReadError&) {
        throw ValidationError("Progress file is not valid JSON: " + path_text);
    }
    if (!document.is_object()) {
        throw ValidationError("Progress file must contain a JSON object: " + path_text);
    }
    const FileReader file(document, path_text);
    ProgressState state;

    state.completed_lessons = file.string_set("completed_lessons");
    state.completed_projects = file.string_set("completed_projects");
    state.daily_tasks = file.string_set("daily_tasks");
    state.completed_challenges = file.string_set("completed_challenges");
    state.completed_games = file.string_set("completed_games");
    state.activity_days = file.string_set("activity_days");

    // All six lists are read before any is checked against its catalogue, so a member that is not
    // an array fails before an unknown id can.
    for (const auto& id : state.completed_challenges) {
        if (!is_challenge(id))
            file.fail("completed_challenges");
    }
    for (const auto& id : state.completed_games) {
        if (find_game(id) == nullptr)
            file.fail("completed_games");
    }
    for (const auto& day : state.activity_days) {
        if (!is_iso_date(day))
            file.fail("activity_days");
    }
    // When activity_days is absent or empty, the daily task days stand in for it. Those days are
    // then checked under the name "daily_tasks", because that is where they came from. When
    // activity_days has entries, daily_tasks is never checked as dates.
    if (state.activity_days.empty()) {
        state.activity_days = state.daily_tasks;
        for (const auto& day : state.activity_days) {
            if (!is_iso_date(day))
                file.fail("daily_tasks");
        }
    }

    // A hint count may equal the number of hints, meaning all of them have been seen; one more
    // than that fails.
    state.challenge_hints =
        file.id_map<std::int64_t>("challenge_hints", is_challenge, [](auto id, const Json& v) {
            return count_up_to(v, static_cast<std::int64_t>(find_challenge(id)->hints.size()));
        });
    state.lesson_hints = file.id_map<std::int64_t>("lesson_hints", is_lesson, [](auto id, const Json& v) {
        return count_up_to(v, static_cast<std::int64_t>(find_lesson(id)->hints.size()));
    });

    // Accepts the whole unsigned 64-bit range. A negative or fractional value fails, and an absent
    // member leaves the default.
    if (const Json* xp = file.member("xp")) {
        if (xp->is_number_unsigned()) {
            state.xp = xp->get<std::uint64_t>();
        } else if (xp->is_number_integer() && xp->get<std::int64_t>() >= 0) {
            state.xp = static_cast<std::uint64_t>(xp->get<std::int64_t>());
        } else {
            file.fail("xp");
        }
    }
    if (const Json* onboarding = file.member("onboarding_complete")) {
        if (!onboarding->is_boolean())
            file.fail("onboarding_complete");
        state.onboarding_complete = onboarding->get<bool>();
    }

    state.latest_quiz_scores = file.id_map<std::int64_t>("latest_quiz_scores", is_lesson, quiz_score);
    // Each position must index a question, from 0 to size minus 1. For a lesson with no questions
    // the limit is -1, so only an empty array passes. Order and duplicates are kept as written,
    // unlike record_quiz_score, which sorts the positions and removes duplicates.
    state.latest_quiz_missed = file.id_map<std::vector<std::int64_t>>(
        "latest_quiz_missed", is_lesson,
        [](std::string_view id, const Json& v) -> std::optional<std::vector<std::int64_t>> {
            if (!v.is_array())
                return std::nullopt;
            const auto questions = static_cast<std::int64_t>(find_lesson(id)->quiz.size());
            std::vector<std::int64_t> positions;
            for (const Json& element : v) {
                const auto position = count_up_to(element, questions - 1);
                if (!position)
                    return std::nullopt;
                positions.push_back(*position);
            }
            return positions;
        });
    state.challenge_last_results = file.id_map<bool>("challenge_last_results", is_challenge,
                                                     [](auto, const Json& v) -> std::optional<bool> {
                                                         if (!v.is_boolean())
                                                             return std::nullopt;
                                                         return v.get<bool>();
                                                     });
    state.challenge_failed_tests = file.id_map<std::vector<std::string>>(
        "challenge_failed_tests", is_challenge,
        [](auto, const Json& v) -> std::optional<std::vector<std::string>> {
            if (!v.is_array())
                return std::nullopt;
            std::vector<std::string> labels;
            for (const Json& element : v) {
                if (!element.is_string())
                    return std::nullopt;
                labels.push_back(element.get<std::string>());
            }
            return labels;
        });
    state.quiz_scores = file.id_map<std::int64_t>("quiz_scores", is_lesson, quiz_score);

    // Read as a list, not a set, so that valid_demo_purchases can reject a duplicate rather than
    // silently drop it.
    if (const Json* purchases = file.member("demo_purchases")) {
        state.demo_purchases = file.string_list(*purchases, "demo_purchases");
        if (!valid_demo_purchases(state.demo_purchases))
            file.fail("demo_purchases");
    }

    // Trims before counting, so an absent member becomes "Learner", and a name made only of blanks
    // counts 0 and fails.
    const std::string name = trim(file.text("profile_name", "Learner"));
    const std::size_t name_length = code_point_count(name);
    if (name_length < 1 || name_length > PROFILE_NAME_LIMIT)
        file.fail("profile_name");
    state.profile_name = name;

    // The length limit applies to the untrimmed value, while the trimmed value is what gets stored
    // and then checked for format.
    for (const auto& [member, limit] : PROFILE_DETAIL_LIMITS) {
        const std::string value = file.text(member, "");
        if (code_point_count(value) > limit)
            file.fail(member);
        profile_detail(state, member) = trim(value);
    }
    if (!state.profile_email.empty() && !is_email_address(state.profile_email)) {
        file.fail("profile_email");
    }
    if (!state.profile_birthday.empty() && !birthday_allowed(state.profile_birthday, today)) {
        file.fail("profile_birthday");
    }
    if (!state.profile_picture.empty() && !has_picture_extension(state.profile_picture)) {
        file.fail("profile_picture");
    }
    return state;
}

namespace {

// The estimate allows about 24 bytes for each day or lesson entry and doubles the address lengths
// to leave room for escapes. It only saves regrowth; the writer grows anyway if the guess is
// short.
void write_progress(JsonTextWriter& out, const ProgressState& state) {
    // The day lists dominate a large file; reserving once spares the string its regrowth.
    out.reserve(
        4096 + (state.activity_days.size() + state.daily_tasks.size() + state.completed_lessons.size()) * 24 +
        state.profile_address.size() * 2 + state.profile_billing_address.size() * 2);
    out.begin_object();
    write_member(out, "completed_lessons", state.completed_lessons);
    write_member(out, "completed_projects", state.completed_projects);
    write_member(out, "daily_tasks", state.daily_tasks);
    write_member(out, "quiz_scores", state.quiz_scores);
    write_member(out, "completed_challenges", state.completed_challenges);
    write_member(out, "challenge_hints", state.challenge_hints);
    write_member(out, "completed_games", state.completed_games);
    write_member(out, "activity_days", state.activity_days);
    write_member(out, "onboarding_complete", state.onboarding_complete);
    write_member(out, "lesson_hints", state.lesson_hints);
    write_member(out, "latest_quiz_scores", state.latest_quiz_scores);
    write_member(out, "latest_quiz_missed", state.latest_quiz_missed);
    write_member(out, "challenge_last_results", state.challenge_last_results);
    write_member(out, "challenge_failed_tests", state.challenge_failed_tests);
    write_member(out, "demo_purchases", state.demo_purchases);
    write_member(out, "profile_name", state.profile_name);
    write_member(out, "profile_full_name", state.profile_full_name);
    write_member(out, "profile_email", state.profile_email);
    write_member(out, "profile_birthday", state.profile_birthday);
    write_member(out, "profile_address", state.profile_address);
    write_member(out, "profile_billing_address", state.profile_billing_address);
    write_member(out, "profile_picture", state.profile_picture);
    // xp is written directly because it is the only unsigned member, and JsonTextWriter has a
    // uint64_t overload.
    out.key("xp");
    out.value(state.xp);
    out.end_object();
}

}  // namespace

// Uses a fresh writer on every call and copies the text out, unlike _save, which reuses one
// buffer.
std::string progress_file_text(const ProgressState& state) {
    JsonTextWriter out;
    write_progress(out, state);
    return out.finish();
}

// Prefers APPDATA, then HOME, then the password database entry for the current user id. A value
// that is set but relative is skipped as if it were unset.
std::filesystem::path default_data_folder() {
    // Only an absolute folder will do: a relative one would put the learner's data wherever the
    // program happened to be started.
    const auto absolute = [](const char* text) { return text != nullptr && text[0] == '/'; };
    std::filesystem::path base;
    if (const char* appdata = std::getenv("APPDATA"); absolute(appdata)) {
        base = appdata;
    } else if (const char* home = std::getenv("HOME"); absolute(home)) {
        base = home;
    } else {
        // The account's own home folder, as the password database names it.
        const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
        // sysconf returns -1 when there is no suggested size, and 16384 is used in that case.
        std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
        passwd entry{};
        passwd* found = nullptr;
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
            !absolute(found->pw_dir)) {
            throw IoError("No home folder is known for this account: set HOME");
        }
        base = found->pw_dir;
    }
    return base / "Kelvara - Trelvan";
}

std::filesystem::path default_progress_path() {
    return default_data_folder() / "progress.json";
}

// state_ is initialised from _load(), which reads path_ and today_. That works only because
// members are initialised in declaration order, so both must be declared before state_.
ProgressStore::ProgressStore(std::optional<std::filesystem::path> path, TodayFunction today)
    : path_(path ? std::move(*path) : default_progress_path()), today_(std::move(today)), state_(_load()) {}

ProgressState ProgressStore::_empty_state() {
    return ProgressState{};
}

// Only a missing file counts as a new learner. A status error leaves some other type, so the file
// is read, and read_file reports the system's error.
ProgressState ProgressStore::_load() const {
    std::error_code error;
    const auto status = std::filesystem::status(path_, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return _empty_state();
    }
    // Anything else that exists (or cannot even be examined) is read, so a folder or an
    // unreadable file reports the system's own message.
    const std::string text = read_file(path_);
    return parse_progress_file(text, path_.string(), today_());
}

// Reuses the same writer buffer on every save. The view from finish_view stays valid only until
// the next clear.
void ProgressStore::_save() {
    save_text_.clear();
    write_progress(save_text_, state_);
    write_file_atomically(path_, save_text_.finish_view(), sync_on_save_);
}

std::string ProgressStore::_today_text() const {
    return to_iso_text(today_());
}

// An empty `day` means today. The new day is inserted at its sorted position, which relies on
// activity_days being sorted; string_set sorts it on load and this method is the only place that
// adds to it. Duplicates are detected by exact text.
void ProgressStore::_mark_activity(std::string_view day, bool save) {
    const std::string text = day.empty() ? _today_text() : std::string(day);
    if (!is_iso_date(text)) {
        throw ValidationError("Not a valid date: " + text);
    }
    auto& days = state_.activity_days;
    if (contains(days, text)) {
        return;
    }
    days.insert(std::upper_bound(days.begin(), days.end(), text), text);
    // When `save` is false, the caller saves afterwards and restores activity_days itself if that
    // save fails.
    if (save) {
        try {
            _save();
        } catch (const IoError&) {
            remove_value(days, text);
            throw;
        }
    }
}

// The activity day is recorded and saved even when the lesson was already completed, so revisiting
// a lesson still counts as activity for today.
void ProgressStore::complete_lesson(std::string_view lesson_id) {
    if (find_lesson(lesson_id) == nullptr) {
        throw ValidationError("Unknown lesson: " + std::string(lesson_id));
    }
    _mark_activity();
    if (contains(state_.completed_lessons, lesson_id)) {
        return;
    }
    state_.completed_lessons.emplace_back(lesson_id);
    try {
        _save();
    } catch (const IoError&) {
        state_.completed_lessons.pop_back();
        throw;
    }
}

// The day is validated before any change, because _mark_activity would otherwise use today for an
// empty text.
void ProgressStore::complete_daily_task(std::string_view day) {
    if (!is_iso_date(day)) {
        throw ValidationError("Not a valid date: " + std::string(day));
    }
    _mark_activity(day);
    if (contains(state_.daily_tasks, day)) {
        return;
    }
    state_.daily_tasks.emplace_back(day);
    try {
        _save();
    } catch (const IoError&) {
        state_.daily_tasks.pop_back();
        throw;
    }
}

// All input is validated before anything changes. Copies of the three maps and of the days are
// taken so that a failed save can restore them as a whole.
void ProgressStore::record_quiz_score(std::string_view lesson_id, std::int64_t score,
                                      const std::vector<std::int64_t>& missed_questions) {
    const Lesson* lesson = find_lesson(lesson_id);
    if (lesson == nullptr) {
        throw ValidationError("Unknown lesson: " + std::string(lesson_id));
    }
    const auto questions = static_cast<std::int64_t>(lesson->quiz.size());
    if (score < 0 || score > questions) {
        throw ValidationError("Quiz score must be between 0 and " + std::to_string(questions) + ".");
    }
    for (const std::int64_t position : missed_questions) {
        if (position < 0 || position >= questions) {
            throw ValidationError("Missed question indexes are invalid.");
        }
    }
    const auto scores = state_.quiz_scores;
    const auto latest_scores = state_.latest_quiz_scores;
    const auto latest_missed = state_.latest_quiz_missed;
    const std::vector<std::string> days = state_.activity_days;
    const std::int64_t* best = state_.quiz_scores.find(lesson_id);
    // The best score only rises. For example, with a best of 3, a new score of 2 keeps 3 as the
    // best and records 2 as the latest.
    state_.quiz_scores.set(lesson_id, std::max(score, best ? *best : 0));
    state_.latest_quiz_scores.set(lesson_id, score);
    // Missed positions are stored sorted and without duplicates, so {2, 0, 2} is stored as {0, 2}.
    std::vector<std::int64_t> missed = missed_questions;
    std::sort(missed.begin(), missed.end());
    missed.erase(std::unique(missed.begin(), missed.end()), missed.end());
    state_.latest_quiz_missed.set(lesson_id, std::move(missed));
    try {
        // Passing false means a single save covers the score and the activity day.
        _mark_activity({}, false);
        _save();
    } catch (const IoError&) {
        state_.quiz_scores = scores;
        state_.latest_quiz_scores = latest_scores;
        state_.latest_quiz_missed = latest_missed;
        state_.activity_days = days;
        throw;
    }
}

// An already completed project returns before any activity is recorded, unlike complete_lesson,
// and nothing is saved.
void ProgressStore::complete_project(std::string_view project_id) {
    if (find_project(project_id) == nullptr) {
        throw ValidationError("Unknown project: " + std::string(project_id));
    }
    if (contains(state_.completed_projects, project_id)) {
        return;
    }
    const std::vector<std::string> days = state_.activity_days;
    state_.completed_projects.emplace_back(project_id);
    try {
        _mark_activity({}, false);
        _save();
    } catch (const IoError&) {
        state_.completed_projects.pop_back();
        state_.activity_days = days;
        throw;
    }
}

namespace {

// Adds XP without wrapping around; a learner cannot come near the limit, but a hand-edited file can.
std::uint64_t add_xp(std::uint64_t xp, int award) {
    // Saturates at the maximum instead of wrapping. For example, with xp equal to the maximum
    // minus 10 and an award of 25, the result is the maximum.
    const auto gain = static_cast<std::uint64_t>(award);
    return xp > std::numeric_limits<std::uint64_t>::max() - gain ? std::numeric_limits<std::uint64_t>::max()
                                                                 : xp + gain;
}

}  // namespace

// Returns 0 for a challenge already completed. Otherwise it returns the catalogue award, even when
// saturation added less than that.
int ProgressStore::complete_challenge(std::string_view challenge_id) {
    const Challenge* challenge = find_challenge(challenge_id);
    if (challenge == nullptr) {
        throw ValidationError("Unknown challenge: " + std::string(challenge_id));
    }
    if (contains(state_.completed_challenges, challenge_id)) {
        return 0;
    }
    const std::uint64_t xp = state_.xp;
    const std::vector<std::string> days = state_.activity_days;
    state_.completed_challenges.emplace_back(challenge_id);
    state_.xp = add_xp(xp, challenge->xp);
    try {
        _mark_activity({}, false);
        _save();
    } catch (const IoError&) {
        state_.completed_challenges.pop_back();
        state_.xp = xp;
        state_.activity_days = days;
        throw;
    }
    return challenge->xp;
}

// Works exactly like complete_challenge, but for games and their own award.
int ProgressStore::complete_game(std::string_view game_id) {
    const Game* game = find_game(game_id);
    if (game == nullptr) {
        throw ValidationError("Unknown game: " + std::string(game_id));
    }
    if (contains(state_.completed_games, game_id)) {
        return 0;
    }
    const std::uint64_t xp = state_.xp;
    const std::vector<std::string> days = state_.activity_days;
    state_.completed_games.emplace_back(game_id);
    state_.xp = add_xp(xp, game->xp);
    try {
        _mark_activity({}, false);
        _save();
    } catch (const IoError&) {
        state_.completed_games.pop_back();
        state_.xp = xp;
        state_.activity_days = days;
        throw;
    }
    return game->xp;
}

namespace {

// The stored count is both the number of hints seen and the index of the next one. For example,
// with 3 hints and 1 seen, the count becomes 2 and hints[1] is returned. Once all hints are seen,
// nothing is saved and no activity is recorded. activity_days is passed in so it can be restored,
// because `mark_and_save` changes it through the store.
template <class Item>
std::optional<std::string> reveal_next_hint(const Item& item, OrderedMap<std::int64_t>& seen_hints,
                                            std::vector<std::string>& activity_days,
                                            const std::function<void()>& mark_and_save) {
    const std::string id(item.id);
    const std::int64_t* entry = seen_hints.find(id);
    const std::int64_t seen = entry ? *entry : 0;
    if (seen >= static_cast<std::int64_t>(item.hints.size())) {
        return std::nullopt;
    }
    const std::vector<std::string> days = activity_days;
    seen_hints.set(id, seen + 1);
    try {
        mark_and_save();
    } catch (const IoError&) {
        // A count that was absent before is erased rather than set to 0, so a failed save leaves
        // the map as it was.
        if (seen > 0) {
            seen_hints.set(id, seen);
        } else {
            seen_hints.erase(id);
        }
        activity_days = days;
        throw;
    }
    return std::string(item.hints[static_cast<std::size_t>(seen)]);
}

}  // namespace

std::optional<std::string> ProgressStore::reveal_lesson_hint(std::string_view lesson_id) {
    const Lesson* lesson = find_lesson(lesson_id);
    if (lesson == nullptr) {
        throw ValidationError("Unknown lesson: " + std::string(lesson_id));
    }
    return reveal_next_hint(*lesson, state_.lesson_hints, state_.activity_days, [this] {
        _mark_activity({}, false);
        _save();
    });
}

std::optional<std::string> ProgressStore::reveal_challenge_hint(std::string_view challenge_id) {
    const Challenge* challenge = find_challenge(challenge_id);
    if (challenge == nullptr) {
        throw ValidationError("Unknown challenge: " + std::string(challenge_id));
    }
    return reveal_next_hint(*challenge, state_.challenge_hints, state_.activity_days, [this] {
        _mark_activity({}, false);
        _save();
    });
}

// failed_tests is stored as given, whether or not the challenge passed.
void ProgressStore::record_challenge_result(std::string_view challenge_id, bool passed,
                                            const std::vector<std::string>& failed_tests) {
    if (find_challenge(challenge_id) == nullptr) {
        throw ValidationError("Unknown challenge: " + std::string(challenge_id));
    }
    const auto results = state_.challenge_last_results;
    const auto failures = state_.challenge_failed_tests;
    const std::vector<std::string> days = state_.activity_days;
    // The challenge's members move to the end of both maps.
    state_.challenge_last_results.erase(challenge_id);
    state_.challenge_last_results.set(challenge_id, passed);
    state_.challenge_failed_tests.erase(challenge_id);
    state_.challenge_failed_tests.set(challenge_id, failed_tests);
    try {
        _mark_activity({}, false);
        _save();
    } catch (const IoError&) {
        state_.challenge_last_results = results;
        state_.challenge_failed_tests = failures;
        state_.activity_days = days;
        throw;
    }
}

void ProgressStore::complete_onboarding() {
    if (state_.onboarding_complete) {
        return;
    }
    state_.onboarding_complete = true;
    try {
        _save();
    } catch (const IoError&) {
        state_.onboarding_complete = false;
        throw;
    }
}

bool ProgressStore::record_demo_purchase(std::string_view product_id) {
    const DemoProduct* product = find_demo_product(product_id);
    if (product == nullptr) {
        throw ValidationError("Unknown demo product: " + std::string(product_id));
    }
    // The Pro check comes before the duplicate check, so a pack bought without Pro always throws,
    // even when it is already in the list.
    if (product->kind == "pack" && !contains(state_.demo_purchases, "pro")) {
        throw ValidationError("A demo Pro purchase is required before demo packs.");
    }
    if (contains(state_.demo_purchases, product_id)) {
        return false;
    }
    state_.demo_purchases.emplace_back(product_id);
    try {
        _save();
    } catch (const IoError&) {
        state_.demo_purchases.pop_back();
        throw;
    }
    return true;
}

void ProgressStore::clear_demo_purchases() {
    if (state_.demo_purchases.empty()) {
        return;
    }
    std::vector<std::string> purchases = std::move(state_.demo_purchases);
    // A moved-from vector has an unspecified state, so clear() makes it reliably empty before the
    // save.
    state_.demo_purchases.clear();
    try {
        _save();
    } catch (const IoError&) {
        state_.demo_purchases = std::move(purchases);
        throw;
    }
}

// Relies on PROFILE_DETAIL_LIMITS listing the members in this parameter order: index 1 is the
// email, 2 the birthday and 5 the picture. Lengths are checked before trimming, as when reading.
// Every check runs before any member changes, and a failed save restores all six members.
void ProgressStore::update_profile_details(std::string_view full_name, std::string_view email,
                                           std::string_view birthday, std::string_view address,
                                           std::string_view billing_address,
                                           std::string_view profile_picture) {
    const std::array<std::string_view, 6> values{full_name, email,           birthday,
                                                 address,   billing_address, profile_picture};
    std::array<std::string, 6> trimmed;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& [member, limit] = PROFILE_DETAIL_LIMITS[i];
        if (code_point_count(values[i]) > limit) {
            throw ValidationError(member_label(member) + " must be no more than " + std::to_string(limit) +
                                  " characters.");
        }
        trimmed[i] = trim(values[i]);
    }
    const std::string& new_email = trimmed[1];
    const std::string& new_birthday = trimmed[2];
    const std::string& new_picture = trimmed[5];
    if (!new_email.empty() && !is_email_address(new_email)) {
        throw ValidationError("Enter a valid email address or leave it blank.");
    }
    if (!new_birthday.empty()) {
        const auto date = parse_iso_date(new_birthday);
        if (!date) {
            throw ValidationError("Birthday must use YYYY-MM-DD format.");
        }
        if (*date > today_()) {
            throw ValidationError("Birthday cannot be in the future.");
        }
    }
    if (!new_picture.empty() && !has_picture_extension(new_picture)) {
        throw ValidationError("Profile picture must be a PNG or GIF image.");
    }
    std::array<std::string, 6> previous;
    for (std::size_t i = 0; i < PROFILE_DETAIL_LIMITS.size(); ++i) {
        std::string& field = profile_detail(state_, PROFILE_DETAIL_LIMITS[i].member);
        previous[i] = std::exchange(field, trimmed[i]);
    }
    try {
        _save();
    } catch (const IoError&) {
        for (std::size_t i = 0; i < PROFILE_DETAIL_LIMITS.size(); ++i) {
            profile_detail(state_, PROFILE_DETAIL_LIMITS[i].member) = std::move(previous[i]);
        }
        throw;
    }
}

// Trims before counting, so a name of blanks fails. An unchanged name returns without saving.
void ProgressStore::update_profile_name(std::string_view name) {
    std::string trimmed = trim(name);
    const std::size_t length = code_point_count(trimmed);
    if (length < 1 || length > PROFILE_NAME_LIMIT) {
        throw ValidationError("Profile name must contain 1 to 40 characters.");
    }
    if (trimmed == state_.profile_name) {
        return;
    }
    std::string previous = std::exchange(state_.profile_name, std::move(trimmed));
    try {
        _save();
    } catch (const IoError&) {
        state_.profile_name = std::move(previous);
        throw;
    }
}

// A project is unlocked only when every lesson whose stage comes at or before the project's stage
// has been completed. For example, with the project at stage index 2, an incomplete lesson at
// index 1 keeps it locked. Lessons whose stage is unknown are ignored.
bool ProgressStore::project_is_unlocked(const Project& project) const {
    const auto stage = stage_position(project.stage);
    if (!stage) {
        return false;
    }
    for (const Lesson& lesson : LESSONS) {
        const auto lesson_stage = stage_position(lesson.stage);
        if (lesson_stage && *lesson_stage <= *stage && !contains(state_.completed_lessons, lesson.id)) {
            return false;
        }
    }
    return true;
}

}  // namespace kelvara
