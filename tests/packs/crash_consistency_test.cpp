// Saves cut short by SIGKILL at random moments: after every kill both progress files still load
// and hold one of the states that were being saved; a leftover .tmp never breaks the next start.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "../core/test_support.hpp"
#include "packs/packs.hpp"
#include "progress/files.hpp"
#include "progress/progress.hpp"

namespace kelvara {
namespace {

using testing::TempFolder;
using testing::TEST_TODAY;

constexpr int STATES = 97;

// The k-th state written by the child: profile details and pack hints that cycle.
std::string full_name(int k) {
    return "Learner number " + std::to_string(k) + " \u00e9\U0001F600";
}
std::string address(int k) {
    return std::string(static_cast<std::size_t>(50 + k * 7), 'a' + static_cast<char>(k % 26));
}
OrderedMap<std::int64_t> pack_hints(int k) {
    OrderedMap<std::int64_t> hints;
    hints.set(PACK_LESSON_IDS[0], k % 4);
    hints.set(PACK_LESSON_IDS[1], (k / 4) % 4);
    return hints;
}

// Saves the states in turn, for ever; the parent kills it.
[[noreturn]] void save_forever(const std::filesystem::path& progress_path,
                               const std::filesystem::path& packs) {
    try {
        ProgressStore store(progress_path, [] { return TEST_TODAY; });
        PackManager manager(packs);
        for (int i = 0;; ++i) {
            const int k = i % STATES;
            store.update_profile_details(full_name(k), "", "", address(k), "", "");
            manager._update_progress("lesson_hints", pack_hints(k));
        }
    } catch (...) {
        std::_Exit(3);
    }
}

TEST(CrashConsistency, KilledSavesLeaveAWholeEarlierStateOnDisk) {
    TempFolder folder;
    const auto data = folder.path() / "Kelvara - Trelvan";
    const auto progress_path = data / "progress.json";
    const auto packs = data / "Packs";
    PackManager(packs).install();

    std::mt19937 random(20261216);
    int kills = 0;
    int leftovers = 0;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (kills < 250 && std::chrono::steady_clock::now() < give_up) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            save_forever(progress_path, packs);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 15000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own, status " << status;
        ++kills;
        leftovers += std::filesystem::exists(temporary_sibling(progress_path)) ? 1 : 0;

        if (!std::filesystem::exists(progress_path)) {
            continue;  // killed before its first save finished
        }
        const ProgressStore store(progress_path, [] { return TEST_TODAY; });
        bool known = false;
        for (int k = 0; k < STATES && !known; ++k) {
            known = store.state().profile_full_name == full_name(k) &&
                    store.state().profile_address == address(k);
        }
        ASSERT_TRUE(known) << "progress.json holds a state that was never saved, after kill " << kills;

        const auto progress = PackManager(packs).get_progress();
        ASSERT_TRUE(progress.has_value());
        bool known_pack = progress->lesson_hints.empty();
        for (int k = 0; k < STATES && !known_pack; ++k) {
            known_pack = progress->lesson_hints == pack_hints(k);
        }
        ASSERT_TRUE(known_pack) << "the pack progress file holds a state that was never saved";
    }
    EXPECT_GE(kills, 200);
    std::printf("%d kills, %d of them left a progress.tmp behind\n", kills, leftovers);
}

}  // namespace
}  // namespace kelvara
