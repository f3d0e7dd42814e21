/*
 * Reads a JSON learning pack with a fixed set of lesson, challenge and project ids, and keeps a
 * separate progress file for it inside a data folder. Pack text goes through read_json_document,
 * then _validate_pack, then pack_from_json, which relies on the validator having checked every
 * field it reads. PackManager installs the shipped file by copying it into the data folder. Its
 * progress methods each reload the progress file from disk, change one field through replace_field
 * and rewrite the whole file, so nothing is cached between calls. Every progress change except
 * _update_progress itself requires an installed pack.
 */
#include "packs/packs.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <set>
#include <stdexcept>
#include <system_error>

#include "progress/files.hpp"
#include "progress/json_read.hpp"

namespace kelvara {

using Json = nlohmann::ordered_json;

namespace fs = std::filesystem;

namespace {

// These two names serve both as keys in the progress file and as the section argument that
// reveal_hint accepts.
constexpr std::string_view LESSON_HINTS = "lesson_hints";
constexpr std::string_view CHALLENGE_HINTS = "challenge_hints";

template <std::size_t N>
bool is_one_of(const std::array<std::string_view, N>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// --- Reading pack files ---

[[noreturn]] void fail_read(std::string_view error) {
    throw ValidationError("Could not read the Files & Folders pack: " + std::string(error));
}

// nlohmann's find returns end() for a missing key and also for a value that is not an object, so
// callers can probe any JSON value before its type has been checked.
const Json* member(const Json& object, std::string_view key) {
    const auto it = object.find(std::string(key));
    return it == object.end() ? nullptr : &*it;
}

bool is_text(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    return value != nullptr && value->is_string();
}

bool all_texts(const Json& object, std::initializer_list<std::string_view> keys) {
    return std::all_of(keys.begin(), keys.end(), [&](std::string_view key) { return is_text(object, key); });
}

// A null pointer gives false, so the result of member() can be passed straight in; an empty array
// gives true.
bool is_text_array(const Json* value) {
    return value != nullptr && value->is_array() &&
           std::all_of(value->begin(), value->end(), [](const Json& element) { return element.is_string(); });
}

// An array of exactly ids.size() entries whose object entries carry, as a set, exactly `ids`.
template <std::size_t N>
bool has_entries_for(const Json& pack, std::string_view key, const std::array<std::string_view, N>& ids) {
    // Requiring both N entries and N distinct text ids means each fixed id appears exactly once
    // and every entry is an object. For example, with N = 3, entries with ids a, a and b fill the
    // set with only 2 ids and are refused.
    const Json* entries = member(pack, key);
    if (entries == nullptr || !entries->is_array() || entries->size() != N) {
        return false;
    }
    std::set<std::string, std::less<>> found;
    for (const Json& entry : *entries) {
        if (entry.is_object() && is_text(entry, "id")) {
            found.insert(entry["id"].get<std::string>());
        }
    }
    return found.size() == N &&
           std::all_of(ids.begin(), ids.end(), [&](std::string_view id) { return found.contains(id); });
}

// An optional array of checks: absent, or objects whose "label" and "expression" are texts.
bool is_optional_check_array(const Json& entry, std::string_view key) {
    // A missing field and an empty array both pass.
    const Json* checks = member(entry, key);
    return checks == nullptr ||
           (checks->is_array() && std::all_of(checks->begin(), checks->end(), [](const Json& check) {
                return check.is_object() && all_texts(check, {"label", "expression"});
            }));
}

// Only used where has_entries_for or an is_text check has already shown the id to be a text.
std::string entry_id(const Json& entry) {
    return entry["id"].get<std::string>();
}

std::vector<std::string> texts(const Json& array) {
    return array.get<std::vector<std::string>>();
}

std::string text(const Json& object, const char* key) {
    return object[key].get<std::string>();
}

// A missing field gives no checks; the array's shape was checked by _validate_pack.
std::vector<PackChallengeTest> checks_of(const Json& entry, std::string_view key) {
    std::vector<PackChallengeTest> checks;
    if (const Json* array = member(entry, key)) {
        for (const Json& check : *array) {
            checks.push_back({.label = text(check, "label"), .expression = text(check, "expression")});
        }
    }
    return checks;
}

// The optional "milestone_checks" of the project. They came after the format's rules were fixed, and
// a pack without working checks is still a pack to learn from: a malformed field is not a validation
// error, it only leaves the milestones unchecked (all of them, so that none is checked by another's
// checks).
std::vector<PackMilestoneCheck> milestone_checks_of(const Json& project) {
    // All or nothing: a wrong count or one bad entry gives an empty list. Unlike lesson
    // task_checks, each entry here must have a "checks" array. "input" is optional and defaults to
    // an empty string.
    const Json* entries = member(project, "milestone_checks");
    if (entries == nullptr || !entries->is_array() || entries->size() != PACK_MILESTONE_COUNT) {
        return {};
    }
    std::vector<PackMilestoneCheck> milestones;
    for (const Json& entry : *entries) {
        const Json* input = entry.is_object() ? member(entry, "input") : nullptr;
        if (!entry.is_object() || !is_optional_check_array(entry, "checks") ||
            member(entry, "checks") == nullptr || (input != nullptr && !input->is_string())) {
            return {};
        }
        milestones.push_back({.checks = checks_of(entry, "checks"),
                              .input = input == nullptr ? std::string() : input->get<std::string>()});
    }
    return milestones;
}

// This runs only on a document that passed _validate_pack, and it reads fields without checking
// them again. It takes the document by value so the same JSON can be moved into pack.document at
// the end, after every field has been copied out of it.
Pack pack_from_json(Json document) {
    Pack pack;
    pack.id = text(document, "id");
    pack.title = text(document, "title");
    pack.summary = text(document, "summary");
    // _validate_pack has already shown that this is the whole number 1.
    pack.version = document["version"].get<std::int64_t>();
    for (const Json& entry : document["lessons"]) {
        pack.lessons.push_back({.id = text(entry, "id"),
                                .title = text(entry, "title"),
                                .summary = text(entry, "summary"),
                                .concepts = text(entry, "concepts"),
                                .example = text(entry, "example"),
                                .task = text(entry, "task"),
                                .hints = texts(entry["hints"]),
                                .task_checks = checks_of(entry, "task_checks")});
    }
    for (const Json& entry : document["challenges"]) {
        PackChallenge challenge{.id = text(entry, "id"),
                                .title = text(entry, "title"),
                                .level = text(entry, "level"),
                                .concepts = text(entry, "concepts"),
                                .prompt = text(entry, "prompt"),
                                .starter_code = text(entry, "starter_code"),
                                .hints = texts(entry["hints"]),
                                .tests = checks_of(entry, "tests"),
                                .extra_tests = checks_of(entry, "extra_tests")};
        pack.challenges.push_back(std::move(challenge));
    }
    const Json& project = document["project"];
    pack.project = {.id = text(project, "id"),
                    .title = text(project, "title"),
                    .summary = text(project, "summary"),
                    .skills = text(project, "skills"),
                    .starter_code = text(project, "starter_code"),
                    .milestones = texts(project["milestones"]),
                    .milestone_checks = milestone_checks_of(project)};
    pack.document = std::move(document);
    return pack;
}

// --- Pack progress ---

[[noreturn]] void fail_progress_field(std::string_view field, const fs::path& path) {
    throw ValidationError("Invalid " + std::string(field) + " in pack progress: " + path.string());
}

// A JSON number written as a whole number (never true or false) within [low, high].
std::optional<std::int64_t> whole_number_in(const Json& value, std::int64_t low, std::int64_t high) {
    std::int64_t number = 0;
    if (value.is_number_unsigned()) {
        const auto unsigned_number = value.get<std::uint64_t>();
        if (unsigned_number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        number = static_cast<std::int64_t>(unsigned_number);
    } else if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
    } else {
        return std::nullopt;
    }
    if (number < low || number > high) {
        return std::nullopt;
    }
    return number;
}

// Sorting and then removing duplicates gives one canonical form, so repeated or reordered entries
// in a file all load the same way.
template <class Value>
void sort_distinct(std::vector<Value>& values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

// A missing field gives an empty list. A non-array value, or any element that is not one of the
// allowed ids, makes the whole file fail.
template <std::size_t N>
std::vector<std::string> id_set(const Json& document, std::string_view field,
                                const std::array<std::string_view, N>& allowed, const fs::path& path) {
    std::vector<std::string> ids;
    const Json* value = member(document, field);
    if (value == nullptr) {
        return ids;
    }
    if (!value->is_array()) {
        fail_progress_field(field, path);
    }
    for (const Json& element : *value) {
        if (!element.is_string() || !is_one_of(allowed, element.get_ref<const std::string&>())) {
            fail_progress_field(field, path);
        }
        ids.push_back(element.get<std::string>());
    }
    sort_distinct(ids);
    return ids;
}

// Each key must be an allowed id and each value a whole number from 0 to PACK_HINT_LIMIT; a single
// bad pair makes the whole file fail.
template <std::size_t N>
OrderedMap<std::int64_t> hint_counts(const Json& document, std::string_view field,
                                     const std::array<std::string_view, N>& allowed, const fs::path& path) {
    OrderedMap<std::int64_t> counts;
    const Json* value = member(document, field);
    if (value == nullptr) {
        return counts;
    }
    if (!value->is_object()) {
        fail_progress_field(field, path);
    }
    for (const auto& [id, count] : value->items()) {
        const auto number = whole_number_in(count, 0, PACK_HINT_LIMIT);
        if (!is_one_of(allowed, id) || !number) {
            fail_progress_field(field, path);
        }
        counts.set(id, *number);
    }
    return counts;
}

Json counts_json(const OrderedMap<std::int64_t>& counts) {
    Json object = Json::object();
    for (const auto& [id, count] : counts) {
        object[id] = count;
    }
    return object;
}

// All six fields are always written, even when empty. The dump indents by 2, escapes non-ASCII
// characters, and replaces invalid UTF-8 instead of throwing.
std::string progress_text(const PackProgress& progress) {
    Json document = Json::object();
    document["completed_lessons"] = progress.completed_lessons;
    document["lesson_hints"] = counts_json(progress.lesson_hints);
    document["completed_challenges"] = progress.completed_challenges;
    document["challenge_hints"] = counts_json(progress.challenge_hints);
    document["completed_milestones"] = progress.completed_milestones;
    document["project_completed"] = progress.project_completed;
    return document.dump(2, ' ', true, Json::error_handler_t::replace) + "\n";
}

// Puts `value` into the field named `key` and hands back what the field held.
template <class Field>
PackProgressValue swap_field(Field& field, std::string_view key, PackProgressValue&& value) {
    // A value of the wrong alternative throws std::invalid_argument before the field is touched.
    Field* replacement = std::get_if<Field>(&value);
    if (replacement == nullptr) {
        throw std::invalid_argument("Wrong value type for pack progress field " + std::string(key));
    }
    // The old content is moved out first, so the previous value returned holds what the field had
    // before the assignment.
    PackProgressValue previous = std::move(field);
    field = std::move(*replacement);
    return previous;
}

PackProgressValue replace_field(PackProgress& progress, std::string_view key, PackProgressValue&& value) {
    if (key == "completed_lessons")
        return swap_field(progress.completed_lessons, key, std::move(value));
    if (key == LESSON_HINTS)
        return swap_field(progress.lesson_hints, key, std::move(value));
    if (key == "completed_challenges")
        return swap_field(progress.completed_challenges, key, std::move(value));
    if (key == CHALLENGE_HINTS)
        return swap_field(progress.challenge_hints, key, std::move(value));
    if (key == "completed_milestones")
        return swap_field(progress.completed_milestones, key, std::move(value));
    if (key == "project_completed")
        return swap_field(progress.project_completed, key, std::move(value));
    // An unknown key throws std::invalid_argument, not ValidationError, so this case is reported
    // apart from bad file content.
    throw std::invalid_argument("Unknown pack progress field " + std::string(key));
}

// --- Files ---

// Clears what a failed install may have left at the temporary path, a folder included: the path
// is the install's own, and anything there would block every later install.
void clear_leftover_temporary(const fs::path& temporary) {
    // symlink_status does not follow links, so a dangling link still counts as present and gets
    // removed. The error_code form reports a missing path as not_found instead of throwing.
    std::error_code error;
    if (fs::symlink_status(temporary, error).type() == fs::file_type::not_found) {
        return;
    }
    // remove_all deletes a symbolic link itself, never what it points to.
    fs::remove_all(temporary, error);
    if (error) {
        throw IoError(error.message() + ": " + temporary.string());
    }
}

// This reads a Linux procfs link. On any error the result is an empty path, which
// _shipped_pack_path treats as an unknown folder.
fs::path executable_folder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : executable.parent_path();
}

}  // namespace

const PackLesson* Pack::find_lesson(std::string_view lesson_id) const {
    const auto it =
        std::find_if(lessons.begin(), lessons.end(), [&](const auto& l) { return l.id == lesson_id; });
    return it == lessons.end() ? nullptr : &*it;
}

const PackChallenge* Pack::find_challenge(std::string_view challenge_id) const {
    const auto it = std::find_if(challenges.begin(), challenges.end(),
                                 [&](const auto& c) { return c.id == challenge_id; });
    return it == challenges.end() ? nullptr : &*it;
}

// The copy beside the executable wins whenever it exists, or when no source folder holding the
// file is known. The source folder is used only when the executable folder is known, the beside
// copy is missing, and the source folder has the file.
fs::path _shipped_pack_path_in(const fs::path& executable_folder, const fs::path& source_folder) {
    const fs::path beside_executable = executable_folder / "content_packs" / PACK_FILENAME;
    std::error_code error;
    if (executable_folder.empty() || fs::exists(beside_executable, error) || source_folder.empty() ||
        !fs::exists(source_folder / PACK_FILENAME, error)) {
        // Also when neither exists, so that a failure names the place where the file belongs.
        return beside_executable;
    }
    return source_folder / PACK_FILENAME;
}

// Without an executable folder, the source folder is used. If the build defines no source folder,
// the result is the bare file name, which is resolved against the working directory.
fs::path _shipped_pack_path() {
#ifdef KELVARA_CONTENT_PACKS_SOURCE_DIR
    const fs::path source_folder = KELVARA_CONTENT_PACKS_SOURCE_DIR;
#else
    const fs::path source_folder;
#endif
    const fs::path folder = executable_folder();
    if (folder.empty()) {
        return source_folder / PACK_FILENAME;
    }
    return _shipped_pack_path_in(folder, source_folder);
}

// The checks run in a fixed order: pack id, metadata (version must be exactly 1), lessons,
// challenges, project. The first failure throws. Each entry_id call in an error message relies on
// has_entries_for having already run for that array.
void _validate_pack(const Json& pack) {
    if (!pack.is_object() || !is_text(pack, "id") || entry_id(pack) != PACK_ID) {
        throw ValidationError("Invalid learning pack: unexpected pack id.");
    }
    const Json* version = member(pack, "version");
    if (!all_texts(pack, {"title", "summary"}) || version == nullptr || !whole_number_in(*version, 1, 1)) {
        throw ValidationError("Invalid learning pack metadata.");
    }

    if (!has_entries_for(pack, "lessons", PACK_LESSON_IDS)) {
        throw ValidationError("Invalid Files & Folders lessons.");
    }
    for (const Json& lesson : pack["lessons"]) {
        if (!all_texts(lesson, {"title", "summary", "concepts", "example", "task"})) {
            throw ValidationError("Invalid lesson content: " + entry_id(lesson) + ".");
        }
        if (!is_text_array(member(lesson, "hints"))) {
            throw ValidationError("Invalid lesson hints: " + entry_id(lesson) + ".");
        }
        if (!is_optional_check_array(lesson, "task_checks")) {
            throw ValidationError("Invalid lesson task_checks: " + entry_id(lesson) + ".");
        }
    }

    if (!has_entries_for(pack, "challenges", PACK_CHALLENGE_IDS)) {
        throw ValidationError("Invalid Files & Folders challenges.");
    }
    for (const Json& challenge : pack["challenges"]) {
        const std::string id = entry_id(challenge);
        if (!all_texts(challenge, {"title", "level", "concepts", "prompt", "starter_code"})) {
            throw ValidationError("Invalid challenge content: " + id + ".");
        }
        const Json* hints = member(challenge, "hints");
        const Json* tests = member(challenge, "tests");
        // Unlike lessons, a challenge must have a non-empty "tests" array. The array shape of
        // "hints" is checked here and its elements below, so each kind of failure gets its own
        // message.
        if (hints == nullptr || !hints->is_array() || tests == nullptr || !tests->is_array() ||
            tests->empty()) {
            throw ValidationError("Invalid challenge checks: " + id + ".");
        }
        if (!is_text_array(hints)) {
            throw ValidationError("Invalid challenge hints: " + id + ".");
        }
        for (const Json& check : *tests) {
            if (!check.is_object() || !all_texts(check, {"label", "expression"})) {
                throw ValidationError("Invalid challenge tests: " + id + ".");
            }
        }
        if (!is_optional_check_array(challenge, "extra_tests")) {
            throw ValidationError("Invalid challenge extra_tests: " + id + ".");
        }
    }

    const Json* project = member(pack, "project");
    if (project == nullptr || !project->is_object() || !is_text(*project, "id") ||
        entry_id(*project) != PACK_PROJECT_ID ||
        !all_texts(*project, {"title", "summary", "skills", "starter_code"})) {
        throw ValidationError("Invalid Files & Folders project.");
    }
    const Json* milestones = member(*project, "milestones");
    // is_text_array fails on a null pointer or a non-array, so size() is reached only when
    // milestones points to an array.
    if (!is_text_array(milestones) || milestones->size() != PACK_MILESTONE_COUNT) {
        throw ValidationError("Invalid Files & Folders project.");
    }
}

// A read failure becomes a ValidationError through fail_read, so callers of _read_pack and
// _parse_pack only have to catch one kind of error.
Pack _read_pack(const fs::path& path) {
    std::string text;
    try {
        text = read_file(path);
    } catch (const IoError& error) {
        fail_read(error.what());
    }
    return _parse_pack(text);
}

// This works on text in memory; _read_pack adds only the file read on top of it.
Pack _parse_pack(std::string_view text) {
    Json document;
    try {
        document = read_json_document(text);
    } catch (const JsonReadError& error) {
        fail_read(error.what());
    }
    _validate_pack(document);
    return pack_from_json(std::move(document));
}

// The later members are built from data_dir_ and install_dir_. This depends on data_dir_,
// install_dir_ and the two file paths being declared in that order, because members are
// initialised in declaration order.
PackManager::PackManager(std::optional<fs::path> data_dir, std::optional<fs::path> shipped_path)
    : data_dir_(data_dir ? std::move(*data_dir) : default_data_folder() / "Packs"),
      shipped_path_(shipped_path ? std::move(*shipped_path) : _shipped_pack_path()),
      install_dir_(data_dir_ / PACK_ID),
      installed_path_(install_dir_ / PACK_FILENAME),
      progress_path_(install_dir_ / PACK_PROGRESS_FILENAME) {}

// Returns false without throwing when the path is missing or unreadable, or when it is a folder
// rather than a file.
bool PackManager::is_installed() const {
    std::error_code error;
    return fs::is_regular_file(installed_path_, error);
}

// The installed file is read and validated again on every call, so a damaged copy throws
// ValidationError here.
std::optional<Pack> PackManager::get_installed_pack() const {
    if (!is_installed()) {
        return std::nullopt;
    }
    return _read_pack(installed_path_);
}

// The shipped file is read and validated before any folder is made, so a bad source leaves the
// data folder untouched. Whatever sits at the temporary path is cleared before the atomic write.
Pack PackManager::install() {
    Pack pack = _read_pack(shipped_path_);
    create_private_folders(install_dir_);
    clear_leftover_temporary(temporary_sibling(installed_path_));
    // The copy is validated again before it replaces the installed file: the shipped file may
    // have changed since it was read.
    write_file_atomically(installed_path_, read_file(shipped_path_), true,
                          [](const fs::path& copy) { (void)_read_pack(copy); });
    return pack;
}

// Removes the whole install folder, the progress file included. A missing folder is a no-op, and a
// dangling link is still removed.
void PackManager::uninstall() {
    std::error_code error;
    if (fs::symlink_status(install_dir_, error).type() == fs::file_type::not_found) {
        return;
    }
    // remove_all deletes a symbolic link itself, never what it points to.
    fs::remove_all(install_dir_, error);
    if (error) {
        throw IoError(error.message() + ": " + install_dir_.string());
    }
}

std::optional<PackProgress> PackManager::get_progress() const {
    if (!is_installed()) {
        return std::nullopt;
    }
    return _load_progress();
}

// A missing file gives default progress. A file that exists but cannot be read is reported as
// invalid JSON, through the same ValidationError as a parse failure.
PackProgress PackManager::_load_progress() const {
    const fs::path& path = progress_path_;
    std::error_code error;
    if (fs::status(path, error).type() == fs::file_type::not_found) {
        return {};
    }
    std::string text;
    try {
        text = read_file(path);
    } catch (const IoError&) {
        throw ValidationError("Pack progress is not valid JSON: " + path.string());
    }
    return _parse_pack_progress(text, path);
}

// Only the six known fields are read, and any other top-level field is ignored. Each field that is
// present must be valid, and a missing field keeps its default. Milestone positions must lie from
// 0 to PACK_MILESTONE_COUNT - 1 and are stored sorted and without duplicates.
PackProgress _parse_pack_progress(std::string_view text, const fs::path& path) {
    Json document;
    try {
        document = read_json_document(text);
    } catch (const JsonReadError&) {
        throw ValidationError("Pack progress is not valid JSON: " + path.string());
    }
    if (!document.is_object()) {
        throw ValidationError("Pack progress must be a JSON object: " + path.string());
    }

    PackProgress progress;
    progress.completed_lessons = id_set(document, "completed_lessons", PACK_LESSON_IDS, path);
    progress.completed_challenges = id_set(document, "completed_challenges", PACK_CHALLENGE_IDS, path);
    if (const Json* milestones = member(document, "completed_milestones")) {
        if (!milestones->is_array()) {
            fail_progress_field("completed_milestones", path);
        }
        for (const Json& element : *milestones) {
            const auto position =
                whole_number_in(element, 0, static_cast<std::int64_t>(PACK_MILESTONE_COUNT) - 1);
            if (!position) {
                fail_progress_field("completed_milestones", path);
            }
            progress.completed_milestones.push_back(*position);
        }
        sort_distinct(progress.completed_milestones);
    }
    progress.lesson_hints = hint_counts(document, LESSON_HINTS, PACK_LESSON_IDS, path);
    progress.challenge_hints = hint_counts(document, CHALLENGE_HINTS, PACK_CHALLENGE_IDS, path);
    if (const Json* completed = member(document, "project_completed")) {
        if (!completed->is_boolean()) {
            fail_progress_field("project_completed", path);
        }
        progress.project_completed = completed->get<bool>();
    }
    return progress;
}

PackProgressValue PackManager::_update_progress(std::string_view key, PackProgressValue value) {
    // The key and the value's type are checked on a throwaway record first, so a caller's mistake
    // stops before anything is read or written.
    PackProgress probe;
    // replace_field consumes its value, so the probe gets a copy and the original is kept for the
    // real change.
    replace_field(probe, key, PackProgressValue(value));

    // Reloading just before the write keeps every other field as it is on disk now.
    PackProgress progress = _load_progress();
    PackProgressValue previous = replace_field(progress, key, std::move(value));
    // write_file_atomically creates install_dir and its parents, writes "progress.tmp", flushes it
    // and renames it over "progress.json"; on failure it removes "progress.tmp".
    write_file_atomically(progress_path_, progress_text(progress));
    return previous;
}

void PackManager::_require_installed() const {
    if (!is_installed()) {
        throw ValidationError("Install the pack before saving progress.");
    }
}

// The id is checked before installation, so an unknown id fails even when nothing is installed. An
// id that is already completed causes no write. A new id is appended at the end, and the next load
// sorts it into place.
void PackManager::complete_lesson(std::string_view lesson_id) {
    if (!is_one_of(PACK_LESSON_IDS, lesson_id)) {
        throw ValidationError("Unknown pack lesson: " + std::string(lesson_id));
    }
    _require_installed();
    std::vector<std::string> completed = _load_progress().completed_lessons;
    if (std::find(completed.begin(), completed.end(), lesson_id) != completed.end()) {
        return;
    }
    completed.emplace_back(lesson_id);
    _update_progress("completed_lessons", std::move(completed));
}

void PackManager::complete_challenge(std::string_view challenge_id) {
    if (!is_one_of(PACK_CHALLENGE_IDS, challenge_id)) {
        throw ValidationError("Unknown pack challenge: " + std::string(challenge_id));
    }
    _require_installed();
    std::vector<std::string> completed = _load_progress().completed_challenges;
    if (std::find(completed.begin(), completed.end(), challenge_id) != completed.end()) {
        return;
    }
    completed.emplace_back(challenge_id);
    _update_progress("completed_challenges", std::move(completed));
}

// The index must lie from 0 to PACK_MILESTONE_COUNT - 1. The same no-write rule for repeats
// applies as for lessons and challenges.
void PackManager::complete_milestone(std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(PACK_MILESTONE_COUNT)) {
        throw ValidationError("Unknown project milestone: " + std::to_string(index));
    }
    _require_installed();
    std::vector<std::int64_t> completed = _load_progress().completed_milestones;
    if (std::find(completed.begin(), completed.end(), index) != completed.end()) {
        return;
    }
    completed.push_back(index);
    _update_progress("completed_milestones", std::move(completed));
}

void PackManager::complete_project() {
    _require_installed();
    // Loaded milestones are distinct positions within that range, so reaching PACK_MILESTONE_COUNT
    // of them means every milestone is done.
    if (_load_progress().completed_milestones.size() != PACK_MILESTONE_COUNT) {
        throw ValidationError("Complete all project milestones before finishing the project.");
    }
    _update_progress("project_completed", true);
}

// The section must be exactly one of the two hint keys, and any other section is refused even for
// a known id. The stored count is the index of the next hint to show. For example, with 3 hints
// and a count of 1, this returns hints[1] and stores 2; with a count of 3 it returns nullopt and
// writes nothing.
std::optional<std::string> PackManager::reveal_hint(std::string_view content_id, std::string_view section) {
    const bool lesson = section == LESSON_HINTS;
    const bool known = lesson ? is_one_of(PACK_LESSON_IDS, content_id)
                              : section == CHALLENGE_HINTS && is_one_of(PACK_CHALLENGE_IDS, content_id);
    if (!known) {
        throw ValidationError("Unknown pack hint target: " + std::string(content_id));
    }
    _require_installed();
    const std::optional<Pack> pack = get_installed_pack();
    if (!pack) {
        // Removed between the two checks.
        throw ValidationError("Install the pack before saving progress.");
    }
    // The validator guarantees one entry per fixed id.
    const std::vector<std::string>& hints =
        lesson ? pack->find_lesson(content_id)->hints : pack->find_challenge(content_id)->hints;

    const PackProgress progress = _load_progress();
    // The map is copied so the loaded progress stays const while the count changes.
    OrderedMap<std::int64_t> counts = lesson ? progress.lesson_hints : progress.challenge_hints;
    const std::int64_t* current = counts.find(content_id);
    const std::int64_t revealed = current ? *current : 0;
    // The progress file refuses counts above the limit, so hints beyond it are never revealed.
    const auto available = std::min<std::int64_t>(static_cast<std::int64_t>(hints.size()), PACK_HINT_LIMIT);
    if (revealed >= available) {
        return std::nullopt;
    }
    counts.set(content_id, revealed + 1);
    // The count is saved before the hint is returned. If the write throws, no hint is shown and
    // the stored count stays as it was.
    _update_progress(section, std::move(counts));
    return hints[static_cast<std::size_t>(revealed)];
}

}  // namespace kelvara
