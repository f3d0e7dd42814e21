#pragma once

// The optional "Files & Folders" content pack: its fixed ids, the reader and validator of pack
// files, and the PackManager that installs the pack into the learner's data folder and keeps the
// learner's progress through it in a file of its own. Nothing here is cached: every call reads the
// files again, so callers always see what is on disk.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "progress/errors.hpp"
#include "progress/progress.hpp"

namespace kelvara {

inline constexpr std::string_view PACK_ID = "files-and-folders";
inline constexpr std::string_view PACK_FILENAME = "files-and-folders.json";
inline constexpr std::string_view PACK_PROGRESS_FILENAME = "progress.json";
// Unordered sets of ids, kept sorted; the pack file decides the order in which pages list them.
inline constexpr std::array<std::string_view, 2> PACK_LESSON_IDS{"paths-with-pathlib",
                                                                 "reading-and-writing-text"};
inline constexpr std::array<std::string_view, 3> PACK_CHALLENGE_IDS{"pack-count-lines", "pack-path-name",
                                                                    "pack-safe-filename"};
inline constexpr std::string_view PACK_PROJECT_ID = "pack-notes-organizer";
inline constexpr std::size_t PACK_MILESTONE_COUNT = 5;
// The most hints the pack progress file records as revealed for one lesson or challenge.
inline constexpr std::int64_t PACK_HINT_LIMIT = 3;

struct PackChallengeTest {
    std::string label;
    std::string expression;  // one line of Python, true for a correct solution

    friend bool operator==(const PackChallengeTest&, const PackChallengeTest&) = default;
};

struct PackLesson {
    std::string id;
    std::string title;
    std::string summary;
    std::string concepts;
    std::string example;
    std::string task;
    std::vector<std::string> hints;
    // "task_checks": whether the task is done; empty when the file has none (an older pack file).
    std::vector<PackChallengeTest> task_checks;

    friend bool operator==(const PackLesson&, const PackLesson&) = default;
};

struct PackChallenge {
    std::string id;
    std::string title;
    std::string level;
    std::string concepts;
    std::string prompt;
    std::string starter_code;
    std::vector<std::string> hints;
    std::vector<PackChallengeTest> tests;
    // "extra_tests": run after `tests`; empty when the file has none (an older pack file).
    std::vector<PackChallengeTest> extra_tests;

    friend bool operator==(const PackChallenge&, const PackChallenge&) = default;
};

// The checks of one project milestone and what their run reads on standard input.
struct PackMilestoneCheck {
    std::vector<PackChallengeTest> checks;
    std::string input;

    friend bool operator==(const PackMilestoneCheck&, const PackMilestoneCheck&) = default;
};

struct PackProject {
    std::string id;
    std::string title;
    std::string summary;
    std::string skills;
    std::string starter_code;
    std::vector<std::string> milestones;  // exactly PACK_MILESTONE_COUNT, known by position
    // "milestone_checks": one entry per milestone, in their order; empty when the file has none or
    // they are malformed.
    std::vector<PackMilestoneCheck> milestone_checks;

    friend bool operator==(const PackProject&, const PackProject&) = default;
};

// A validated pack file. Lessons and challenges are in file order.
struct Pack {
    std::string id;
    std::string title;
    std::string summary;
    std::int64_t version = 1;
    std::vector<PackLesson> lessons;
    std::vector<PackChallenge> challenges;
    PackProject project;
    // The whole file as parsed, fields that the format does not name included.
    nlohmann::ordered_json document;

    const PackLesson* find_lesson(std::string_view lesson_id) const;
    const PackChallenge* find_challenge(std::string_view challenge_id) const;

    friend bool operator==(const Pack&, const Pack&) = default;
};

// The shipped pack file: "content_packs"/PACK_FILENAME in the executable's folder, or in the source
// tree when the executable has no such file beside it (a development build). Reads nothing.
std::filesystem::path _shipped_pack_path();
// The same choice for a given executable folder and source "content_packs" folder (may be empty).
std::filesystem::path _shipped_pack_path_in(const std::filesystem::path& executable_folder,
                                            const std::filesystem::path& source_folder);

// Reads and validates a pack file. Every failure, the operating system's included, is a
// ValidationError.
Pack _read_pack(const std::filesystem::path& path);
// The same for a pack file's text already in memory.
Pack _parse_pack(std::string_view text);

// Throws ValidationError at the first rule that `pack` breaks.
void _validate_pack(const nlohmann::ordered_json& pack);

// The learner's progress through the pack, fields in the order of its file.
struct PackProgress {
    std::vector<std::string> completed_lessons{};  // sorted and distinct as read; new ones appended
    OrderedMap<std::int64_t> lesson_hints{};       // revealed hints per lesson, 0 to PACK_HINT_LIMIT
    std::vector<std::string> completed_challenges{};
    OrderedMap<std::int64_t> challenge_hints{};
    std::vector<std::int64_t> completed_milestones{};  // positions 0 to 4
    bool project_completed = false;

    friend bool operator==(const PackProgress&, const PackProgress&) = default;
};

// Reads a pack progress file's text; `path` names the file in messages. Throws ValidationError.
PackProgress _parse_pack_progress(std::string_view text, const std::filesystem::path& path);

// The value of one PackProgress field, as _update_progress takes and returns it.
using PackProgressValue =
    std::variant<std::vector<std::string>, OrderedMap<std::int64_t>, std::vector<std::int64_t>, bool>;

class PackManager {
public:
    // `data_dir` replaces the packs folder {base}/"Kelvara - Trelvan"/"Packs" and `shipped_path`
    // the shipped pack file. Touches no file.
    explicit PackManager(std::optional<std::filesystem::path> data_dir = std::nullopt,
                         std::optional<std::filesystem::path> shipped_path = std::nullopt);

    const std::filesystem::path& data_dir() const { return data_dir_; }
    const std::filesystem::path& shipped_path() const { return shipped_path_; }
    const std::filesystem::path& install_dir() const { return install_dir_; }
    const std::filesystem::path& installed_path() const { return installed_path_; }
    const std::filesystem::path& progress_path() const { return progress_path_; }

    // The installed pack file exists as a regular file; its content is not read.
    bool is_installed() const;
    // Absent when not installed. Throws ValidationError for an unreadable or invalid pack file.
    std::optional<Pack> get_installed_pack() const;
    // Validates the shipped file and copies it into install_dir through "files-and-folders.tmp".
    // Leaves the pack progress file alone. Throws ValidationError or IoError.
    Pack install();
    // Deletes install_dir with everything in it; nothing to do when it does not exist.
    void uninstall();

    // Absent when not installed.
    std::optional<PackProgress> get_progress() const;
    // The progress file's record, or the empty record when there is no file.
    PackProgress _load_progress() const;
    // Rewrites the whole progress file with the field named `key` set to `value`; returns the
    // field's previous value. `key` must name a field and `value` hold that field's type.
    PackProgressValue _update_progress(std::string_view key, PackProgressValue value);

    void complete_lesson(std::string_view lesson_id);
    // `section` is "lesson_hints" or "challenge_hints". Returns the newly revealed hint, or absent
    // when there is none left to reveal.
    std::optional<std::string> reveal_hint(std::string_view content_id, std::string_view section);
    void complete_challenge(std::string_view challenge_id);
    void complete_milestone(std::int64_t index);
    // A milestone is a position, never true or false.
    template <class Flag>
    requires std::same_as<Flag, bool>
    void complete_milestone(Flag) = delete;
    void complete_project();

private:
    void _require_installed() const;

    std::filesystem::path data_dir_;
    std::filesystem::path shipped_path_;
    std::filesystem::path install_dir_;
    std::filesystem::path installed_path_;
    std::filesystem::path progress_path_;
};

}  // namespace kelvara
