#pragma once

// "More to know": short notes that go with a lesson. Each explains, in a sentence or two and a small
// example, something that a later project, a challenge, the content pack or the lesson's own example
// relies on but that the lesson path would otherwise explain too late or only in a hint. The notes
// sit beside the catalogue so that the lesson records keep their fields.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace kelvara {

struct LessonNote {
    std::string_view text;     // one or two plain sentences
    std::string_view example;  // Python, lines separated by '\n', no final line break
    std::string_view output;   // what the example prints, no final line break; empty when it prints nothing
};

struct LessonExtras {
    std::string_view lesson_id;
    std::span<const LessonNote> notes;
};

inline constexpr std::size_t LESSON_EXTRAS_COUNT = 10;
// In path order; a lesson that has no notes has no row.
extern const std::array<LessonExtras, LESSON_EXTRAS_COUNT> LESSON_EXTRAS;

// The notes of a lesson, in the order they are shown; empty for a lesson without notes.
std::span<const LessonNote> lesson_notes(std::string_view lesson_id);

}  // namespace kelvara
