/*
 * Declares a catalogue of GAME_COUNT games, each with exactly three rounds. Each round has a
 * story, three options, the right option's position and feedback. find_game looks up a game by id.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kelvara {

struct GameRound {
    std::string_view story;
    std::array<std::string_view, 3> options;
    int answer;  // position of the right option
    std::string_view feedback;
};

struct Game {
    std::string_view id;
    std::string_view title;
    std::string_view theme;
    int xp;
    std::string_view intro;
    std::array<GameRound, 3> rounds;
};

inline constexpr std::size_t GAME_COUNT = 3;
extern const std::array<Game, GAME_COUNT> GAMES;

const Game* find_game(std::string_view id);

}  // namespace kelvara
