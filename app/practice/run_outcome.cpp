/*
 * Turns a finished RunResult into what a PracticeSession shows: a status line, an explanation
 * sentence and the editor line to mark. describe_result goes through the outcomes in a fixed
 * order: the runner's own failure, a cancel, an input wait or other stop, an error met by a check,
 * and finally how the process ended. describe_tests runs describe_result first, then replaces the
 * status with a count of test outcomes when the run ended on its own terms. The two converters
 * carry text between QString and UTF-8 std::string.
 */
#include "app/practice/run_outcome.hpp"

#include <QStringList>
#include <algorithm>

#include "runner/friendly_errors.hpp"

namespace kelvara {

// The std::string is built from a pointer and an explicit length, so zero bytes inside the text
// are kept rather than ending the string.
std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The length is passed explicitly, so every byte is decoded, zero bytes included.
QString from_utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// "3 tests: 2 passed, 1 failed", "3 tests: all passed", "1 test: failed".
QString tests_status(const RunResult& result) {
    // The larger of the outcomes received and the count the run reported, so tests that never
    // reported still count: 3 outcomes with tests_found 5 gives found 5.
    const std::size_t found = std::max(result.tests.size(), result.tests_found.value_or(0));
    if (found == 0) {
        return QStringLiteral("No tests found.");
    }
    std::size_t passed = 0;
    std::size_t failed = 0;
    std::size_t skipped = 0;
    for (const TestOutcome& test : result.tests) {
        passed += test.status == TestOutcome::Status::Pass ? 1 : 0;
        // An error inside a test counts as a failure.
        failed +=
            test.status == TestOutcome::Status::Fail || test.status == TestOutcome::Status::Error ? 1 : 0;
        skipped += test.status == TestOutcome::Status::Skip ? 1 : 0;
    }
    // Whatever has no pass, fail or skip is "not run": found 5 with 2 passed and 1 failed leaves
    // 2.
    const std::size_t not_run = found - std::min(found, passed + failed + skipped);
    const QString head = found == 1 ? QStringLiteral("1 test") : QStringLiteral("%1 tests").arg(found);
    // "all passed" only when every found test passed: found 3 and passed 3 gives "3 tests: all
    // passed".
    if (passed == found && failed == 0) {
        return head + (found == 1 ? QStringLiteral(": passed") : QStringLiteral(": all passed"));
    }
    QStringList parts;
    // A zero count is left out. For a single test, the word stands alone, as in "1 test: failed".
    // Otherwise the count leads: found 3, passed 2, failed 1 gives "3 tests: 2 passed, 1 failed".
    const auto part = [&parts, found](std::size_t count, const QString& word) {
        if (count == found && found == 1) {
            parts << word;
        } else if (count > 0) {
            parts << QStringLiteral("%1 %2").arg(count).arg(word);
        }
    };
    part(passed, QStringLiteral("passed"));
    part(failed, QStringLiteral("failed"));
    part(skipped, QStringLiteral("skipped"));
    part(not_run, QStringLiteral("not run"));
    return head + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

}  // namespace

void describe_tests(PracticeSession& session, const RunResult& result) {
    // Fills the explanation and the marked line as for a plain run. An empty nothing_printed adds
    // nothing to a clean status.
    describe_result(session, result, false, QString());
    // unittest ends with status 1 when a test failed, and prints nothing on standard output: neither
    // is news. A run stopped, killed or failed with an error of its own keeps its own status.
    if (result.failure.empty() && result.stopped == StopReason::None && !result.error &&
        (result.signal == 0 || !result.tests_stopped_in.empty())) {
        session.status = tests_status(result);
    }
}

void describe_result(PracticeSession& session, const RunResult& result, bool check,
                     const QString& nothing_printed) {
    // Default limits, used only to word the explanations.
    const RunLimits limits;
    // The runner's own failure clears the status and returns before marked_line is touched, so the
    // previous mark stays.
    if (!result.failure.empty()) {
        session.status.clear();
        session.explanation = from_utf8(result.failure);
        return;
    }
    // A cancel also returns before marked_line, keeping the earlier mark.
    if (result.stopped == StopReason::Cancelled) {
        session.status = QStringLiteral("Stopped.");
        session.explanation =
            QStringLiteral("You stopped the program; everything it printed until then is shown.");
        return;
    }
    if (result.stopped == StopReason::InputWait) {
        session.explanation = QStringLiteral(
                                  "Your program waited %1 minutes for input and was stopped: type a "
                                  "line and press Enter when it asks, or End input when you are done.")
                                  .arg(limits.input_wait.count() / 60000);
    } else {
        session.explanation = from_utf8(friendly_explanation(result, limits, !check));
    }
    // 0 stands for "no line to mark" when the program raised nothing.
    session.marked_line = result.error ? result.error->line : 0;
    // Only when the program itself raised nothing. The first check that ended in an error with
    // details replaces the explanation and the mark.
    if (check && !result.error) {
        // An error that a check met inside the learner's code is explained like a program's own.
        for (const CheckOutcome& outcome : result.checks) {
            if (outcome.status == CheckStatus::Error && outcome.error) {
                session.explanation = from_utf8(friendly_check_explanation(outcome, limits));
                session.marked_line = outcome.error->line;
                break;
            }
        }
    }

    // The order decides the status. An error that also gave exit status 1 reads "Ended with
    // NameError.", not the exit status.
    if (result.stopped != StopReason::None) {
        session.status = QStringLiteral("Stopped at the limit.");
    } else if (result.error) {
        session.status = QStringLiteral("Ended with %1.").arg(from_utf8(result.error->type));
    } else if (result.exit_code && *result.exit_code != 0) {
        session.status = QStringLiteral("Ended with exit status %1.").arg(*result.exit_code);
    } else if (result.signal != 0) {
        session.status = QStringLiteral("Stopped by the system.");
    } else {
        // Two decimals: 0.0412 seconds gives "Finished in 0.04 s."
        session.status = QStringLiteral("Finished in %1 s.").arg(result.seconds, 0, 'f', 2);
        // The nothing-printed suffix is added only to a plain run, never to a check.
        if (!check && !session.printed_anything()) {
            session.status += QLatin1Char(' ') + nothing_printed;
        }
    }
}

}  // namespace kelvara
