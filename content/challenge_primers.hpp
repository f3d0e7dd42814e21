#pragma once

// "Before you start": a short primer for each catalogue challenge. The challenges are open from the
// first day, before any lesson, so each primer teaches, with an example of its own rather than the
// answer, what its challenge needs that a newcomer has not met yet. A primer is made of notes like
// the lessons' "more to know" notes.

#include <array>
#include <span>
#include <string_view>

#include "content/challenges.hpp"
#include "content/lesson_extras.hpp"

namespace kelvara {

struct ChallengePrimer {
    std::string_view challenge_id;
    std::span<const LessonNote> notes;
};

// One row per challenge, in the catalogue's order.
extern const std::array<ChallengePrimer, CHALLENGE_COUNT> CHALLENGE_PRIMERS;

// The primer of a challenge, in the order its notes are shown; empty for an unknown id.
std::span<const LessonNote> challenge_primer(std::string_view challenge_id);

}  // namespace kelvara
