// Challenges are checked with the real harness, their own tests first and then the added checks:
// correct solutions, written in several ways, pass them all; each plausible wrong solution fails at
// least one; the starter code fails; and a solution that crashes after defining the function is
// never solved.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "check_runs.hpp"
#include "content/challenges.hpp"

namespace kelvara {
namespace {

using check_runs::Attempt;
using check_runs::Verdict;

// Each entry names a challenge id, a short label, the expected verdict and the submitted code.
// Wrong entries model specific mistakes that the checks must catch. For example, "split at single
// blanks" turns "  learn   Python  " into eight pieces instead of two words. "counts y as a vowel"
// gives 1 for "python" instead of 1 only if no test has a y. The test suite below is built over
// this vector's indices, so appending an entry adds a parameterised case without any other change.
const std::vector<Attempt> CHALLENGE_ATTEMPTS{
    {"friendly-greeting", "f-string", Verdict::Right,
     R"py(def greet(name):
    return f"Hello, {name}!")py"},
    {"friendly-greeting", "joined with +", Verdict::Right,
     R"py(def greet(name):
    return "Hello, " + name + "!")py"},
    {"friendly-greeting", "format()", Verdict::Right,
     R"py(def greet(name):
    greeting = "Hello, {}!".format(name)
    return greeting)py"},
    {"friendly-greeting", "prints instead of returning", Verdict::Wrong,
     R"py(def greet(name):
    print(f"Hello, {name}!"))py"},
    {"friendly-greeting", "the first name written in", Verdict::Wrong,
     R"py(def greet(name):
    return "Hello, Ada!")py"},
    {"friendly-greeting", "knows only the sample names", Verdict::Wrong,
     R"py(def greet(name):
    if name == "Ada":
        return "Hello, Ada!"
    if name == "Sam":
        return "Hello, Sam!"
    return "Hello!")py"},
    {"friendly-greeting", "capitalises the name", Verdict::Wrong,
     R"py(def greet(name):
    return f"Hello, {name.capitalize()}!")py"},
    {"friendly-greeting", "keeps only the first word", Verdict::Wrong,
     R"py(def greet(name):
    return f"Hello, {name.split()[0]}!")py"},
    {"friendly-greeting", "forgets the f", Verdict::Wrong,
     R"py(def greet(name):
    return "Hello, {name}!")py"},

    {"even-check", "comparison", Verdict::Right,
     R"py(def is_even(number):
    return number % 2 == 0)py"},
    {"even-check", "if and else", Verdict::Right,
     R"py(def is_even(number):
    if number % 2 == 0:
        return True
    else:
        return False)py"},
    {"even-check", "not and a remainder", Verdict::Right,
     R"py(def is_even(number):
    return not number % 2)py"},
    {"even-check", "halving", Verdict::Right,
     R"py(def is_even(number):
    return number // 2 * 2 == number)py"},
    {"even-check", "the odd test", Verdict::Wrong,
     R"py(def is_even(number):
    return number % 2 == 1)py"},
    {"even-check", "always True", Verdict::Wrong,
     R"py(def is_even(number):
    return True)py"},
    {"even-check", "text in place of True and False", Verdict::Wrong,
     R"py(def is_even(number):
    if number % 2 == 0:
        return "True"
    return "False")py"},
    {"even-check", "nothing returned for odd numbers", Verdict::Wrong,
     R"py(def is_even(number):
    if number % 2 == 0:
        return True)py"},
    {"even-check", "the sample numbers written in", Verdict::Wrong,
     R"py(def is_even(number):
    return number in (0, -4))py"},
    {"even-check", "the remainder itself", Verdict::Wrong,
     R"py(def is_even(number):
    return number % 2)py"},

    {"count-vowels", "loop and counter", Verdict::Right,
     R"py(def count_vowels(text):
    count = 0
    for character in text.lower():
        if character in "aeiou":
            count += 1
    return count)py"},
    {"count-vowels", "sum over a comprehension", Verdict::Right,
     R"py(def count_vowels(text):
    return sum(1 for c in text.lower() if c in "aeiou"))py"},
    {"count-vowels", "count() per vowel", Verdict::Right,
     R"py(def count_vowels(text):
    lower = text.lower()
    return sum(lower.count(vowel) for vowel in "aeiou"))py"},
    {"count-vowels", "both cases listed", Verdict::Right,
     R"py(def count_vowels(text):
    count = 0
    for i in range(len(text)):
        if text[i] in "aeiouAEIOU":
            count = count + 1
    return count)py"},
    {"count-vowels", "forgets upper-case letters", Verdict::Wrong,
     R"py(def count_vowels(text):
    count = 0
    for character in text:
        if character in "aeiou":
            count += 1
    return count)py"},
    {"count-vowels", "counts y as a vowel", Verdict::Wrong,
     R"py(def count_vowels(text):
    return sum(1 for c in text.lower() if c in "aeiouy"))py"},
    {"count-vowels", "counts each vowel once", Verdict::Wrong,
     R"py(def count_vowels(text):
    return len(set(c for c in text.lower() if c in "aeiou")))py"},
    {"count-vowels", "skips the last letter", Verdict::Wrong,
     R"py(def count_vowels(text):
    count = 0
    for i in range(len(text) - 1):
        if text[i].lower() in "aeiou":
            count += 1
    return count)py"},
    {"count-vowels", "skips the first letter", Verdict::Wrong,
     R"py(def count_vowels(text):
    count = 0
    for i in range(1, len(text)):
        if text[i].lower() in "aeiou":
            count += 1
    return count)py"},
    {"count-vowels", "the sample words written in", Verdict::Wrong,
     R"py(def count_vowels(text):
    return {"python": 1, "EDUCATION": 5}.get(text, 0))py"},

    {"word-counter", "split()", Verdict::Right,
     R"py(def word_count(text):
    return len(text.split()))py"},
    {"word-counter", "a loop over split()", Verdict::Right,
     R"py(def word_count(text):
    count = 0
    for word in text.split():
        count += 1
    return count)py"},
    {"word-counter", "starts of words", Verdict::Right,
     R"py(def word_count(text):
    count = 0
    inside = False
    for character in text:
        if character.isspace():
            inside = False
        elif not inside:
            inside = True
            count += 1
    return count)py"},
    {"word-counter", "split at single blanks", Verdict::Wrong,
     R"py(def word_count(text):
    return len(text.split(" ")))py"},
    {"word-counter", "counts the blanks", Verdict::Wrong,
     R"py(def word_count(text):
    return text.count(" ") + 1)py"},
    {"word-counter", "drops empty pieces of split(\" \")", Verdict::Wrong,
     R"py(def word_count(text):
    return len([word for word in text.split(" ") if word]))py"},
    {"word-counter", "strips, then splits at blanks", Verdict::Wrong,
     R"py(def word_count(text):
    return len(text.strip().split(" ")) if text else 0)py"},
    {"word-counter", "the sample sentences written in", Verdict::Wrong,
     R"py(def word_count(text):
    return {"Python is fun": 3, "  learn   Python  ": 2}.get(text, 0))py"},

    {"pack-path-name", "Path.name", Verdict::Right,
     R"py(from pathlib import Path


def file_name(path_text):
    return Path(path_text).name)py"},
    {"pack-path-name", "split at slashes", Verdict::Right,
     R"py(def file_name(path_text):
    return path_text.split("/")[-1])py"},
    {"pack-path-name", "os.path.basename", Verdict::Right,
     R"py(import os


def file_name(path_text):
    return os.path.basename(path_text))py"},
    {"pack-path-name", "after the last slash", Verdict::Right,
     R"py(def file_name(path_text):
    return path_text[path_text.rfind("/") + 1:])py"},
    {"pack-path-name", "Path.stem drops the suffix", Verdict::Wrong,
     R"py(from pathlib import Path


def file_name(path_text):
    return Path(path_text).stem)py"},
    {"pack-path-name", "takes the first part", Verdict::Wrong,
     R"py(def file_name(path_text):
    return path_text.split("/")[0])py"},
    {"pack-path-name", "after the first slash", Verdict::Wrong,
     R"py(def file_name(path_text):
    return path_text[path_text.find("/") + 1:])py"},
    {"pack-path-name", "lower-cases the name", Verdict::Wrong,
     R"py(from pathlib import Path


def file_name(path_text):
    return Path(path_text).name.lower())py"},
    {"pack-path-name", "stem and suffix glued", Verdict::Wrong,
     R"py(from pathlib import Path


def file_name(path_text):
    path = Path(path_text)
    return path.name.split(".")[0] + path.suffix)py"},
    {"pack-path-name", "the sample paths written in", Verdict::Wrong,
     R"py(def file_name(path_text):
    return {"notes/ideas.txt": "ideas.txt", "school/2025/plan.txt": "plan.txt"}.get(path_text, path_text))py"},

    {"pack-count-lines", "pathlib", Verdict::Right,
     R"py(from pathlib import Path


def count_lines(path_text):
    path = Path(path_text)
    if not path.exists():
        return 0
    return len(path.read_text(encoding="utf-8").splitlines()))py"},
    {"pack-count-lines", "open() and try", Verdict::Right,
     R"py(def count_lines(path_text):
    try:
        with open(path_text, encoding="utf-8") as file:
            return len(file.read().splitlines())
    except FileNotFoundError:
        return 0)py"},
    {"pack-count-lines", "a loop over the lines", Verdict::Right,
     R"py(import os


def count_lines(path_text):
    if not os.path.exists(path_text):
        return 0
    count = 0
    with open(path_text, encoding="utf-8") as lines:
        for _ in lines:
            count += 1
    return count)py"},
    {"pack-count-lines", "no test for a missing file", Verdict::Wrong,
     R"py(def count_lines(path_text):
    with open(path_text, encoding="utf-8") as file:
        return len(file.read().splitlines()))py"},
    {"pack-count-lines", "splits at line breaks", Verdict::Wrong,
     R"py(from pathlib import Path


def count_lines(path_text):
    path = Path(path_text)
    if not path.exists():
        return 0
    return len(path.read_text(encoding="utf-8").split("\n")))py"},
    {"pack-count-lines", "counts line breaks", Verdict::Wrong,
     R"py(from pathlib import Path


def count_lines(path_text):
    path = Path(path_text)
    if not path.exists():
        return 0
    return path.read_text(encoding="utf-8").count("\n"))py"},
    {"pack-count-lines", "skips blank lines", Verdict::Wrong,
     R"py(from pathlib import Path


def count_lines(path_text):
    path = Path(path_text)
    if not path.exists():
        return 0
    return len([line for line in path.read_text(encoding="utf-8").splitlines() if line.strip()]))py"},
    {"pack-count-lines", "one more than the line breaks, unless the text ends with one", Verdict::Wrong,
     R"py(from pathlib import Path


def count_lines(path_text):
    path = Path(path_text)
    if not path.exists():
        return 0
    text = path.read_text(encoding="utf-8")
    return text.count("\n") + (not text.endswith("\n")))py"},
    {"pack-count-lines", "the sample files written in", Verdict::Wrong,
     R"py(from pathlib import Path


def count_lines(path_text):
    return {"three.txt": 3, "two.txt": 2}.get(path_text, 0))py"},

    {"pack-safe-filename", "the hint: hyphens become spaces", Verdict::Right,
     R"py(def safe_filename(title):
    kept = ""
    for character in title:
        if character.isalnum() or character in " _":
            kept += character
        elif character == "-":
            kept += " "
    words = kept.lower().split()
    name = "-".join(words)
    if name == "":
        name = "untitled"
    return name + ".txt")py"},
    {"pack-safe-filename", "comprehension and replace()", Verdict::Right,
     R"py(def safe_filename(title):
    kept = "".join(c for c in title.lower() if c.isalnum() or c in " -_")
    return ("-".join(kept.replace("-", " ").split()) or "untitled") + ".txt")py"},
    {"pack-safe-filename", "regular expressions", Verdict::Right,
     R"py(import re


def safe_filename(title):
    kept = re.sub(r"[^\w\s-]", "", title).lower()
    name = re.sub(r"[\s-]+", "-", kept).strip("-")
    return (name or "untitled") + ".txt")py"},
    {"pack-safe-filename", "the old hint: hyphens kept as words", Verdict::Wrong,
     R"py(def safe_filename(title):
    kept = ""
    for character in title:
        if character.isalnum() or character in " -_":
            kept += character
    name = "-".join(kept.lower().split())
    if name == "":
        name = "untitled"
    return name + ".txt")py"},
    {"pack-safe-filename", "letters only", Verdict::Wrong,
     R"py(def safe_filename(title):
    kept = "".join(c for c in title if c.isalpha() or c == " ")
    return ("-".join(kept.lower().split()) or "untitled") + ".txt")py"},
    {"pack-safe-filename", "default only for blank titles", Verdict::Wrong,
     R"py(def safe_filename(title):
    if title.strip() == "":
        return "untitled.txt"
    kept = "".join(c for c in title if c.isalnum() or c in " _")
    return "-".join(kept.lower().split()) + ".txt")py"},
    {"pack-safe-filename", "hyphens dropped", Verdict::Wrong,
     R"py(def safe_filename(title):
    kept = "".join(c for c in title if c.isalnum() or c in " _")
    return ("-".join(kept.lower().split()) or "untitled") + ".txt")py"},
    {"pack-safe-filename", "underscores become hyphens", Verdict::Wrong,
     R"py(def safe_filename(title):
    kept = "".join(c if c.isalnum() else " " for c in title)
    return ("-".join(kept.lower().split()) or "untitled") + ".txt")py"},
    {"pack-safe-filename", "only replaces blanks", Verdict::Wrong,
     R"py(def safe_filename(title):
    name = title.strip().lower().replace(" ", "-")
    if name == "":
        name = "untitled"
    return name + ".txt")py"},
};

// Holds what a check run needs for one challenge, whether it comes from the core challenges or
// from the shipped pack.
struct Challenged {
    std::string starter;
    // The order matters: the first entries are the challenge's own tests, and the
    // EveryChallengeHasAddedChecks test counts those to prove that at least one added check
    // follows.
    std::vector<PracticeCheck> checks;  // the challenge's tests, then the added checks
};

// The core challenges are searched first, so an id present both there and in the pack resolves to
// the core one. If neither has the id, a runtime_error is thrown, which fails whichever test asked
// for it.
Challenged challenge_of(std::string_view id) {
    Challenged found;
    if (const Challenge* challenge = find_challenge(id)) {
        for (const ChallengeTest& test : challenge->tests) {
            // Core tests carry a label and an expression, and both are copied into owned strings
            // so that the checks do not depend on where the challenge stores its text.
            found.checks.push_back({std::string(test.label), std::string(test.expression)});
        }
        // For core challenges the added checks come from a separate table keyed by id, and they
        // are appended after the own tests.
        for (PracticeCheck& check : check_runs::checks_of(extra_challenge_checks(id))) {
            found.checks.push_back(std::move(check));
        }
        found.starter = challenge->starter_code;
        return found;
    }
    // For pack challenges, both the own tests and the added ones live on the pack entry itself, as
    // tests and extra_tests.
    const PackChallenge* challenge = check_runs::shipped_pack().find_challenge(id);
    if (challenge == nullptr) {
        throw std::runtime_error("no challenge " + std::string(id));
    }
    found.checks = check_runs::checks_of(challenge->tests);
    for (PracticeCheck& check : check_runs::checks_of(challenge->extra_tests)) {
        found.checks.push_back(std::move(check));
    }
    found.starter = challenge->starter_code;
    return found;
}

// Gathers the ids of the core challenges and the pack challenges into one sorted set, so an id
// present in both appears once.
std::set<std::string> all_challenge_ids() {
    std::set<std::string> ids;
    for (const Challenge& challenge : CHALLENGES) {
        ids.emplace(challenge.id);
    }
    for (const PackChallenge& challenge : check_runs::shipped_pack().challenges) {
        ids.insert(challenge.id);
    }
    return ids;
}

// Comparing both sets for equality with every id requires each challenge to have at least one
// right and one wrong attempt. It also makes an attempt that names an unknown id fail the test.
TEST(ChallengeAttempts, CoverEveryChallengeWithRightAndWrongSolutions) {
    std::set<std::string> right;
    std::set<std::string> wrong;
    for (const Attempt& attempt : CHALLENGE_ATTEMPTS) {
        (attempt.verdict == Verdict::Right ? right : wrong).emplace(attempt.item);
    }
    EXPECT_EQ(right, all_challenge_ids());
    EXPECT_EQ(wrong, all_challenge_ids());
}

// The parameter is an index into CHALLENGE_ATTEMPTS rather than the Attempt itself, which keeps
// the parameter type trivial.
class ChallengeAttempt : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ChallengeAttempt, IsSolvedExactlyWhenItIsRight) {
    // Looking up by index also fetches the challenge's checks, and the call throws if the attempt
    // names an unknown challenge.
    const Attempt& attempt = CHALLENGE_ATTEMPTS[GetParam()];
    const Challenged challenge = challenge_of(attempt.item);
    // The program gets an empty string as input, so any input() call in an attempt would hit end
    // of input.
    const RunResult result = check_runs::run_checked(attempt.code, "", challenge.checks);
    // An empty failure means the harness itself ran. A non-empty one aborts the case before
    // verdicts are judged, because a broken run would say nothing about the attempt.
    ASSERT_EQ(result.failure, "");
    // One result per check is required. Without this, solved could judge a run that stopped early
    // with fewer results.
    ASSERT_EQ(result.checks.size(), challenge.checks.size()) << check_runs::describe(result);
    // Solved must hold for Right attempts and fail for Wrong ones, so a wrong attempt that slips
    // past all checks fails here as much as a right one that is rejected.
    EXPECT_EQ(check_runs::solved(result, challenge.checks.size()), attempt.verdict == Verdict::Right)
        << attempt.item << ", " << attempt.what << "\n"
        << check_runs::describe(result);
}

// Case names come from attempt_name instead of the index, so reordering the vector keeps failures
// identifiable. GoogleTest rejects duplicate parameter names, so two attempts must not map to the
// same name.
INSTANTIATE_TEST_SUITE_P(RightAndWrong, ChallengeAttempt,
                         ::testing::Range<std::size_t>(0, CHALLENGE_ATTEMPTS.size()), [](const auto& info) {
                             return check_runs::attempt_name(CHALLENGE_ATTEMPTS[info.param]);
                         });

// Each challenge must have more checks than its own tests, and its untouched starter code must not
// count as solved.
TEST(ChallengeChecks, EveryChallengeHasAddedChecksAndItsStarterIsNotSolved) {
    for (const std::string& id : all_challenge_ids()) {
        const Challenged challenge = challenge_of(id);
        const Challenge* core = find_challenge(id);
        // The pack lookup is dereferenced directly here. challenge_of on the line above has
        // already thrown for any id found in neither source.
        const std::size_t own = core != nullptr ? core->tests.size()
                                                : check_runs::shipped_pack().find_challenge(id)->tests.size();
        EXPECT_GT(challenge.checks.size(), own) << id << " has no added checks";
        // The starter runs against the full list of checks, own tests and added ones alike, with
        // no input.
        const RunResult result = check_runs::run_checked(challenge.starter, "", challenge.checks);
        EXPECT_FALSE(check_runs::solved(result, challenge.checks.size())) << id << "\n"
                                                                          << check_runs::describe(result);
    }
}

// The function is right, but a leftover input() finds no input and stops the program: the checks may
// all pass, yet the challenge is not solved, and the result says which error stopped it.
TEST(ChallengeChecks, ASolutionThatCrashesAfterDefiningTheFunctionIsNotSolved) {
    // Only the first Right attempt of each challenge, in vector order, is tried.
    // insert(...).second is false for an id already seen, so the rest are skipped.
    std::set<std::string_view> tried;
    for (const Attempt& attempt : CHALLENGE_ATTEMPTS) {
        if (attempt.verdict != Verdict::Right || !tried.insert(attempt.item).second) {
            continue;
        }
        const Challenged challenge = challenge_of(attempt.item);
        // The input() call is placed at module level after the function is defined. With empty
        // input it raises EOFError once the definition already exists, so checks run against a
        // correct function may still pass.
        const RunResult result = check_runs::run_checked(
            std::string(attempt.code) + "\n\nanswer = input(\"Name: \")\n", "", challenge.checks);
        // The run must report the error that stopped the program, and its type must be EOFError,
        // so the crash is attributed to the leftover input() and not to something else.
        ASSERT_TRUE(result.error) << attempt.item << "\n" << check_runs::describe(result);
        EXPECT_EQ(result.error->type, "EOFError") << attempt.item;
        // Passing checks are not enough. A program that ended in an error must not be counted as
        // solved.
        EXPECT_FALSE(check_runs::solved(result, challenge.checks.size())) << attempt.item;
    }
}

}  // namespace
}  // namespace kelvara
