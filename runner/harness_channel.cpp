/*
 * Turns the harness's report channel into a ChannelReport and a list of signals. feed cuts the
 * arriving bytes into newline-ended lines and carries an unfinished line over to the next call.
 * read_line splits each line on tabs and acts on its first field, trying read_shell_line first
 * once the shell has started. Every text stored in the report goes through keep, which unescapes
 * it and charges it to one shared budget, so the report stays bounded however much is written.
 * read_harness_channel runs the same reader over a whole channel and copies the outcome into a
 * RunResult.
 */
#include "runner/harness_channel.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

#include "runner/practice_runner.hpp"

namespace kelvara {

namespace {

// Longer lines than the harness ever writes (its fields are bounded) are dropped whole.
constexpr std::size_t LINE_BYTES = 128u << 10;
// Caps on single fields, measured after unescaping; the shared KEPT_BYTES budget may cut a field
// shorter still.
constexpr std::size_t TYPE_BYTES = 256;
constexpr std::size_t MESSAGE_BYTES = 16u << 10;
constexpr std::size_t TRACEBACK_BYTES = 64u << 10;
constexpr std::size_t TEST_NAME_BYTES = 1024;
// The shell's prompts are ">>> " and "... ".
constexpr std::size_t PROMPT_BYTES = 16;

// Always yields at least one field: an empty line gives one empty field and two adjacent tabs give
// an empty field between them, so fields[0] can be read unchecked.
std::vector<std::string_view> split_fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(tab + 1);
    }
}

// A backslash before t, n or r becomes that control character; before any other character it
// yields that character alone, so a doubled backslash becomes one, and a final lone backslash
// stays.
std::string unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

// At most `bytes` bytes of `text`, never splitting a UTF-8 sequence.
void cut_to(std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) {
        return;
    }
    // Steps back over continuation bytes (10xxxxxx) so the cut lands before a lead byte: "abc"
    // then é (C3 A9) cut to 4 bytes finds A9 at index 4 and keeps "abc".
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    text.resize(end);
}

// A whole decimal number that fits an int, else nothing.
std::optional<int> whole_number(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars refuses a leading '+' or space but takes '-', and reports an out-of-range value
    // such as "2147483648" as an error, so both give nothing.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// One NotRun outcome per check in the given order, so a "check" line's index names a position in
// `checks`; checks the harness never reports stay NotRun.
HarnessChannel::HarnessChannel(std::vector<PracticeCheck> checks) {
    report_.checks.reserve(checks.size());
    for (PracticeCheck& check : checks) {
        report_.checks.push_back({std::move(check.label), CheckStatus::NotRun, {}});
    }
}

std::vector<ChannelSignal> HarnessChannel::feed(std::string_view bytes) {
    std::vector<ChannelSignal> announced;
    // shell_news_ only describes this call's lines.
    shell_news_.clear();
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        // A piece joins the unfinished line only while the total stays within LINE_BYTES; past
        // that the line is marked skipped, its bytes so far dropped, and later pieces up to its
        // newline dropped too.
        if (!skipping_ && partial_.size() + piece.size() <= LINE_BYTES) {
            partial_.append(piece);
        } else {
            skipping_ = true;
            partial_.clear();
        }
        // Without a newline the piece waits in partial_ for the next feed, so a last line that
        // never ends is never read.
        if (end == std::string_view::npos) {
            break;
        }
        if (!skipping_) {
            read_line(partial_, announced);
        }
        partial_.clear();
        skipping_ = false;
        bytes.remove_prefix(end + 1);
    }
    return announced;
}

std::string HarnessChannel::keep(std::string_view text, std::size_t limit) {
    std::string kept = unescape(text);
    // The cut is the smaller of the field's cap and what remains of KEPT_BYTES; once the budget is
    // spent every kept text is empty.
    cut_to(kept, std::min(limit, KEPT_BYTES - kept_));
    kept_ += kept.size();
    return kept;
}

void HarnessChannel::read_line(std::string_view line, std::vector<ChannelSignal>& announced) {
    // Lines after "done" cannot change the report.
    if (report_.done) {
        return;
    }
    const std::vector<std::string_view> fields = split_fields(line);
    const std::string_view kind = fields[0];
    // A shell line kind that read_shell_line does not match still falls through to the kinds
    // below.
    if (shell_started_ && read_shell_line(kind, fields, announced)) {
        return;
    }
    if (kind == "start" && fields.size() == 1) {
        report_.started = true;
        announced.push_back(ChannelSignal::Started);
    } else if (kind == "wait" && fields.size() == 1) {
        announced.push_back(ChannelSignal::WaitingForInput);
    } else if (kind == "go" && fields.size() == 1) {
        announced.push_back(ChannelSignal::InputRead);
    } else if (kind == "error" && fields.size() == 4 && !report_.error && !report_.checks_started) {
        LearnerError error;
        error.type = keep(fields[1], TYPE_BYTES);
        error.line = std::max(0, whole_number(fields[2]).value_or(0));
        error.message = keep(fields[3], MESSAGE_BYTES);
        report_.error = std::move(error);
    } else if (kind == "exit" && fields.size() == 2 && !report_.checks_started) {
        if (const std::optional<int> code = whole_number(fields[1])) {
            report_.exit_code = code;
        }
    } else if (kind == "checks" && fields.size() == 1 && !report_.checks_started) {
        report_.checks_started = true;
        announced.push_back(ChannelSignal::ChecksStarted);
    } else if (kind == "check" && fields.size() >= 3 && report_.checks_started) {
        const std::optional<int> index = whole_number(fields[1]);
        // A negative, unreadable or out-of-range index drops the line.
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= report_.checks.size()) {
            return;
        }
        CheckOutcome& kept = report_.checks[static_cast<std::size_t>(*index)];
        CheckOutcome outcome;
        outcome.label = kept.label;
        const std::string_view status = fields[2];
        if (status == "pass" && fields.size() == 3) {
            outcome.status = CheckStatus::Pass;
        } else if (status == "fail" && fields.size() <= 4) {
            outcome.status = CheckStatus::Fail;
            outcome.feedback = fields.size() == 4 ? keep(fields[3], MESSAGE_BYTES) : std::string();
            outcome.detail = outcome.feedback;
        } else if (status == "error" && (fields.size() == 7 || fields.size() == 8)) {
            LearnerError error;
            error.type = keep(fields[3], TYPE_BYTES);
            error.line = std::max(0, whole_number(fields[4]).value_or(0));
            error.message = keep(fields[5], MESSAGE_BYTES);
            outcome.status = CheckStatus::Error;
            outcome.detail = error.message.empty() ? error.type : error.type + ": " + error.message;
            outcome.traceback = keep(fields[6], TRACEBACK_BYTES);
            outcome.doing = fields.size() == 8 ? keep(fields[7], MESSAGE_BYTES) : std::string();
            outcome.error = std::move(error);
        } else if (status == "timeout" && fields.size() == 3) {
            outcome.status = CheckStatus::Timeout;
        } else {
            return;
        }
        kept = std::move(outcome);
    } else if (kind == "test" && fields.size() == 4 && report_.started && !report_.checks_started) {
        read_test(fields);
    } else if (kind == "tests" && fields.size() == 2 && report_.started && !report_.tests_found) {
        if (const std::optional<int> found = whole_number(fields[1]); found && *found >= 0) {
            report_.tests_found = static_cast<std::size_t>(*found);
        }
    } else if (kind == "running" && fields.size() == 2 && report_.started && !report_.checks_started) {
        // The previous name's bytes are returned to the budget before the new one is kept, so only
        // the latest name counts; the min keeps kept_ from wrapping below zero.
        kept_ -= std::min(kept_, report_.test_running.size());
        report_.test_running = keep(fields[1], TEST_NAME_BYTES);
    } else if (kind == "killed" && fields.size() == 2) {
        if (const std::optional<int> signal = whole_number(fields[1]);
            signal && *signal > 0 && *signal < 65) {
            report_.killed_by = signal;
        }
    } else if (kind == "shell" && fields.size() == 1 && report_.started && !report_.checks_started &&
               !shell_started_) {
        shell_started_ = true;
        announced.push_back(ChannelSignal::ShellStarted);
        shell_news_.push_back({ChannelSignal::ShellStarted, {}, {}});
    } else if (kind == "done" && fields.size() == 1) {
        report_.done = true;
        announced.push_back(ChannelSignal::Done);
    }
}

bool HarnessChannel::read_shell_line(std::string_view kind, const std::vector<std::string_view>& fields,
                                     std::vector<ChannelSignal>& announced) {
    // The prompt is bounded on its raw, still-escaped size; a longer one matches no kind and is
    // ignored.
    if (kind == "prompt" && fields.size() == 2 && fields[1].size() <= PROMPT_BYTES) {
        announced.push_back(ChannelSignal::Prompt);
        shell_news_.push_back({ChannelSignal::Prompt, unescape(fields[1]), {}});
    } else if (kind == "line" && fields.size() == 1) {
        announced.push_back(ChannelSignal::LineStarted);
    } else if (kind == "line-error" && fields.size() == 4) {
        // Kept for as long as the line is followed, not in the report: a shell may meet many.
        LearnerError error;
        // Cut to the same caps as report fields but not charged to KEPT_BYTES.
        error.type = unescape(fields[1]);
        cut_to(error.type, TYPE_BYTES);
        error.line = std::max(0, whole_number(fields[2]).value_or(0));
        error.message = unescape(fields[3]);
        cut_to(error.message, MESSAGE_BYTES);
        announced.push_back(ChannelSignal::LineError);
        shell_news_.push_back({ChannelSignal::LineError, {}, std::move(error)});
    } else if (kind == "line-stopped" && fields.size() == 2 && fields[1] == "cpu") {
        announced.push_back(ChannelSignal::LineStopped);
        shell_news_.push_back({ChannelSignal::LineStopped, {}, {}});
    } else {
        return false;
    }
    return true;
}

void HarnessChannel::read_test(const std::vector<std::string_view>& fields) {
    using Status = TestOutcome::Status;
    const std::string_view status = fields[1];
    const std::optional<Status> known = status == "pass"    ? std::optional(Status::Pass)
                                        : status == "fail"  ? std::optional(Status::Fail)
                                        : status == "error" ? std::optional(Status::Error)
                                        : status == "skip"  ? std::optional(Status::Skip)
                                                            : std::nullopt;
    // Tests past MAX_TESTS, like those with an unknown status, are dropped.
    if (!known || report_.tests.size() >= MAX_TESTS) {
        return;
    }
    TestOutcome test;
    test.status = *known;
    test.name = keep(fields[2], TEST_NAME_BYTES);
    test.message = keep(fields[3], MESSAGE_BYTES);
    report_.tests.push_back(std::move(test));
}

void read_harness_channel(const std::string& channel, const std::vector<PracticeCheck>& checks,
                          RunResult& result) {
    HarnessChannel reader(checks);
    reader.feed(channel);
    ChannelReport report = reader.report();
    // An error already in `result` is replaced only when the channel reported one; checks and
    // tests are always overwritten.
    if (report.error) {
        result.error = std::move(report.error);
    }
    result.checks = std::move(report.checks);
    result.tests = std::move(report.tests);
    result.tests_found = report.tests_found;
    // The harness says "done" after the last test: a run that ended before is cut short.
    if (report.tests_found && !report.done && result.tests.size() < *report.tests_found) {
        result.tests_stopped_in =
            report.test_running.empty() ? std::string("the first test") : std::move(report.test_running);
    }
    // bubblewrap ends with 128 + N for a program killed by signal N; the signal teller inside said which.
    if (report.killed_by && result.exit_code && *result.exit_code == 128 + *report.killed_by &&
        result.signal == 0) {
        // A killed_by of 9 with exit code 137 becomes signal 9 and no exit code; a signal already
        // set in `result` is left alone.
        result.signal = *report.killed_by;
        result.exit_code.reset();
    }
}

}  // namespace kelvara
