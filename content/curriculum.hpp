#pragma once

// The fixed learning path: stages, lessons and projects. The tables are constant data built into
// the program; their order is the order pages list them in, and their ids are stored in progress
// files, so neither may change.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace kelvara {

inline constexpr std::size_t STAGE_COUNT = 5;
extern const std::array<std::string_view, STAGE_COUNT> STAGES;

struct QuizQuestion {
    std::string_view question;
    std::array<std::string_view, 4> options;
    int answer;  // position of the right option
    std::string_view explanation;
};

struct Lesson {
    std::string_view id;
    std::string_view stage;
    std::string_view title;
    std::string_view summary;
    std::string_view concepts;
    std::string_view example;                       // lines separated by '\n', no final line break
    std::optional<std::string_view> example_input;  // what a learner would type, each line ended by '\n'
    std::string_view task;
    std::array<std::string_view, 3> hints;
    std::array<QuizQuestion, 2> quiz;
};

struct Project {
    std::string_view id;
    std::string_view stage;
    std::string_view title;
    std::string_view size;
    std::string_view description;
    std::string_view skills;
    std::span<const std::string_view> milestones;  // 4 or 5 steps
};

inline constexpr std::size_t LESSON_COUNT = 15;
inline constexpr std::size_t PROJECT_COUNT = 5;
extern const std::array<Lesson, LESSON_COUNT> LESSONS;
extern const std::array<Project, PROJECT_COUNT> PROJECTS;

// First row with that id, or nullptr.
const Lesson* find_lesson(std::string_view id);
const Project* find_project(std::string_view id);

// Position of a stage name in STAGES, or nullopt for a name that is no stage.
std::optional<int> stage_index(std::string_view stage);

}  // namespace kelvara
