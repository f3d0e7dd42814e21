// Reading the harness's channel: the same report and signals whatever the chunks the bytes arrive in,
// escapes undone, and nothing the program could write there crashes the reader or grows it without
// bound.

#include "runner/harness_channel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner/practice_runner.hpp"

namespace kelvara {
namespace {

const std::vector<PracticeCheck> THREE_CHECKS{
    {"Greets Ada", "greet('Ada') == 'Hello, Ada!'"}, {"Divides", "share(1, 0) == 0"}, {"Stops", "forever()"}};

// A whole run as the harness reports it.
const std::string WHOLE_RUN =
    "start\n"
    "wait\n"
    "go\n"
    "error\tValueError\t7\tbad\\tvalue\\nsecond line \\\\ \xe2\x9c\x93\n"
    "checks\n"
    "check\t0\tfail\tgreet('Ada') returned 'Hello Ada'; expected 'Hello, Ada!'\n"
    "check\t1\terror\tZeroDivisionError\t4\tdivision by zero\tTraceback (most recent call last):\\n"
    "  File \"main.py\", line 4, in share\\nZeroDivisionError: division by zero\\n\n"
    "check\t2\ttimeout\n"
    "done\n";

const std::vector<ChannelSignal> WHOLE_RUN_SIGNALS{ChannelSignal::Started, ChannelSignal::WaitingForInput,
                                                   ChannelSignal::InputRead, ChannelSignal::ChecksStarted,
                                                   ChannelSignal::Done};

class ChannelInChunks : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ChannelInChunks, GivesTheSameReportAndSignals) {
    HarnessChannel channel(THREE_CHECKS);
    std::vector<ChannelSignal> signals;
    const std::string_view bytes = WHOLE_RUN;
    for (std::size_t at = 0; at < bytes.size(); at += GetParam()) {
        for (const ChannelSignal signal : channel.feed(bytes.substr(at, GetParam()))) {
            signals.push_back(signal);
        }
    }
    EXPECT_EQ(signals, WHOLE_RUN_SIGNALS);

    const ChannelReport& report = channel.report();
    EXPECT_TRUE(report.started && report.checks_started && report.done);
    ASSERT_TRUE(report.error);
    EXPECT_EQ(report.error->type, "ValueError");
    EXPECT_EQ(report.error->line, 7);
    EXPECT_EQ(report.error->message, "bad\tvalue\nsecond line \\ \xe2\x9c\x93");

    ASSERT_EQ(report.checks.size(), 3u);
    EXPECT_EQ(report.checks[0].label, "Greets Ada");
    EXPECT_EQ(report.checks[0].status, CheckStatus::Fail);
    EXPECT_EQ(report.checks[0].feedback, "greet('Ada') returned 'Hello Ada'; expected 'Hello, Ada!'");

    const CheckOutcome& divides = report.checks[1];
    EXPECT_EQ(divides.status, CheckStatus::Error);
    ASSERT_TRUE(divides.error);
    EXPECT_EQ(divides.error->type, "ZeroDivisionError");
    EXPECT_EQ(divides.error->line, 4);
    EXPECT_EQ(divides.error->message, "division by zero");
    EXPECT_EQ(divides.detail, "ZeroDivisionError: division by zero");
    EXPECT_EQ(divides.traceback,
              "Traceback (most recent call last):\n  File \"main.py\", line 4, in share\n"
              "ZeroDivisionError: division by zero\n");

    EXPECT_EQ(report.checks[2].label, "Stops");
    EXPECT_EQ(report.checks[2].status, CheckStatus::Timeout);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChannelInChunks, ::testing::Values(1, 2, 3, 7, 64, 100000));

// Lines in the wrong place or of the wrong shape change nothing.
TEST(Channel, IgnoresWhatTheHarnessNeverWrites) {
    HarnessChannel channel(THREE_CHECKS);
    const std::vector<ChannelSignal> signals = channel.feed(
        "check\t0\tpass\n"     // before the checks start: the program's own doing
        "start\textra\n"       // a known word with fields it never has
        "exit\t99999999999\n"  // no whole number that fits
        "exit\t12abc\n"
        "error\tValueError\t3\n"  // a field short
        "\n\t\t\n\\\n"
        "start\n"
        "exit\t-3\n"
        "checks\n"
        "check\t3\tpass\n"  // no such check
        "check\t-1\tpass\n"
        "check\t0x1\tpass\n"
        "check\t0\tmaybe\n"  // no such verdict
        "check\t1\tpass\textra\n"
        "check\t2\terror\tTypeError\t-5\tm\tt\n"  // a line number below zero means none
        "error\tTypeError\t1\tlate\n"             // the program's error comes before the checks
        "done\n"
        "check\t0\tpass\n"  // after the end
        "wait\n");
    EXPECT_EQ(signals, (std::vector<ChannelSignal>{ChannelSignal::Started, ChannelSignal::ChecksStarted,
                                                   ChannelSignal::Done}));
    const ChannelReport& report = channel.report();
    EXPECT_FALSE(report.error);
    EXPECT_EQ(report.exit_code, -3);
    EXPECT_EQ(report.checks[0].status, CheckStatus::NotRun);
    EXPECT_EQ(report.checks[1].status, CheckStatus::NotRun);
    ASSERT_EQ(report.checks[2].status, CheckStatus::Error);
    EXPECT_EQ(report.checks[2].error->line, 0);
}

TEST(Channel, DropsAnOverlongLineAndReadsTheNext) {
    HarnessChannel channel(THREE_CHECKS);
    channel.feed("start\nchecks\ncheck\t0\tfail\t");
    const std::string flood(300'000, 'x');
    for (int i = 0; i < 10; ++i) {
        channel.feed(flood);
    }
    channel.feed("\ncheck\t1\tpass\n");
    EXPECT_EQ(channel.report().checks[0].status, CheckStatus::NotRun);
    EXPECT_EQ(channel.report().checks[1].status, CheckStatus::Pass);
}

TEST(Channel, KeepsAtMostItsBoundOfTextInAll) {
    std::vector<PracticeCheck> checks(400, PracticeCheck{"check", "True"});
    HarnessChannel channel(checks);
    channel.feed("start\nchecks\n");
    const std::string traceback(60'000, 't');
    for (std::size_t i = 0; i < checks.size(); ++i) {
        channel.feed("check\t" + std::to_string(i) + "\terror\tE\t1\tmessage\t" + traceback + "\n");
    }
    channel.feed("done\n");
    std::size_t kept = 0;
    for (const CheckOutcome& check : channel.report().checks) {
        EXPECT_EQ(check.status, CheckStatus::Error);
        kept += check.traceback.size() + check.error->type.size() + check.error->message.size();
    }
    EXPECT_LE(kept, HarnessChannel::KEPT_BYTES);
    EXPECT_GT(kept, HarnessChannel::KEPT_BYTES / 2);
    EXPECT_TRUE(channel.report().done);
}

TEST(Channel, CutsKeptTextOnlyBetweenCharacters) {
    // Each check mark is three bytes: a cut in the middle of one would leave invalid UTF-8.
    std::string marks;
    for (int i = 0; i < 30'000; ++i) {
        marks += "\xe2\x9c\x93";
    }
    HarnessChannel channel(std::vector<PracticeCheck>{{"one", "True"}});
    channel.feed("start\nchecks\ncheck\t0\terror\tE\t1\tm\t" + marks + "\n");
    const std::string& kept = channel.report().checks[0].traceback;
    ASSERT_FALSE(kept.empty());
    EXPECT_LT(kept.size(), marks.size());
    EXPECT_EQ(kept.size() % 3, 0u);
}

// The shell's lines count only once the program has ended and the shell started, and each says its
// prompt or its statement's error in order, however many come in one read.
TEST(Channel, TellsTheShellsLinesInOrder) {
    HarnessChannel channel({});
    EXPECT_EQ(channel.feed("start\nprompt\t>>> \nline\nline-error\tE\t1\tm\n"),
              std::vector<ChannelSignal>{ChannelSignal::Started});
    EXPECT_TRUE(channel.shell_news().empty());

    const std::vector<ChannelSignal> signals = channel.feed(
        "shell\nprompt\t>>> \nwait\ngo\nline\nline-stopped\tcpu\n"
        "line-error\tKeyboardInterrupt\tnot a line\t\nprompt\t... \n"
        "prompt\t" + std::string(100, '>') + "\nline-error\tNameError\t4\tname\\tx\n"
        "shell\nline-stopped\twall\n");
    EXPECT_EQ(signals, (std::vector<ChannelSignal>{ChannelSignal::ShellStarted, ChannelSignal::Prompt,
                                                   ChannelSignal::WaitingForInput, ChannelSignal::InputRead,
                                                   ChannelSignal::LineStarted, ChannelSignal::LineStopped,
                                                   ChannelSignal::LineError, ChannelSignal::Prompt,
                                                   ChannelSignal::LineError}));
    const std::vector<ShellNews>& news = channel.shell_news();
    ASSERT_EQ(news.size(), 6u);
    EXPECT_EQ(news[1].prompt, ">>> ");
    ASSERT_TRUE(news[3].error);
    EXPECT_EQ(news[3].error->type, "KeyboardInterrupt");
    EXPECT_EQ(news[3].error->line, 0);
    EXPECT_EQ(news[4].prompt, "... ");
    ASSERT_TRUE(news[5].error);
    EXPECT_EQ(news[5].error->line, 4);
    EXPECT_EQ(news[5].error->message, "name\tx");
    // None of it is the program's own error.
    EXPECT_FALSE(channel.report().error);
}

}  // namespace
}  // namespace kelvara
