// The harness channel reader, fed what a program could write on the channel: never crashes, keeps
// within its bound, and reads the same whatever the chunks the bytes arrive in.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "runner/harness_channel.hpp"

namespace {

// Sums the length of every text the report keeps: the top-level error's type and message, each
// check's feedback, traceback and error texts, and each test's name and message. Labels, statuses
// and details are left out, and this sum is what is held against KEPT_BYTES below.
std::size_t kept_bytes(const kelvara::ChannelReport& report) {
    std::size_t kept = report.error ? report.error->type.size() + report.error->message.size() : 0;
    for (const kelvara::CheckOutcome& check : report.checks) {
        kept += check.feedback.size() + check.traceback.size();
        if (check.error) {
            kept += check.error->type.size() + check.error->message.size();
        }
    }
    for (const kelvara::TestOutcome& test : report.tests) {
        kept += test.name.size() + test.message.size();
    }
    return kept;
}

// Compares the two reports field by field, the error line included. Tests and checks are compared
// pairwise in order, so a change of order counts as a difference.
bool same(const kelvara::ChannelReport& a, const kelvara::ChannelReport& b) {
    const auto same_error = [](const std::optional<kelvara::LearnerError>& x,
                               const std::optional<kelvara::LearnerError>& y) {
        return x.has_value() == y.has_value() &&
               (!x || (x->type == y->type && x->message == y->message && x->line == y->line));
    };
    if (!same_error(a.error, b.error) || a.exit_code != b.exit_code || a.started != b.started ||
        a.checks_started != b.checks_started || a.done != b.done || a.checks.size() != b.checks.size()) {
        return false;
    }
    if (a.tests.size() != b.tests.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.tests.size(); ++i) {
        if (a.tests[i].name != b.tests[i].name || a.tests[i].status != b.tests[i].status ||
            a.tests[i].message != b.tests[i].message) {
            return false;
        }
    }
    for (std::size_t i = 0; i < a.checks.size(); ++i) {
        const kelvara::CheckOutcome& x = a.checks[i];
        const kelvara::CheckOutcome& y = b.checks[i];
        if (x.label != y.label || x.status != y.status || x.detail != y.detail || x.feedback != y.feedback ||
            x.traceback != y.traceback || !same_error(x.error, y.error)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The first byte gives the number of checks, the second the seed of the chunk sizes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // Between 0 and 7 identical checks: a first byte of 13 gives 5.
    std::vector<kelvara::PracticeCheck> checks(data[0] % 8, kelvara::PracticeCheck{"label", "True"});
    unsigned chunk_seed = data[1];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);

    kelvara::HarnessChannel whole(checks);
    const std::vector<kelvara::ChannelSignal> whole_signals = whole.feed(bytes);

    kelvara::HarnessChannel chunked(checks);
    std::vector<kelvara::ChannelSignal> chunked_signals;
    // Chunk lengths come from a linear congruential step on the seed byte and run from 1 to 97
    // bytes. For example, a seed of 0 becomes 12345, and 12345 >> 16 is 0, so the first chunk is 1
    // byte. substr cuts short a last chunk that runs past the end, and at then passes the size,
    // which ends the loop.
    for (std::size_t at = 0; at < bytes.size();) {
        chunk_seed = chunk_seed * 1103515245u + 12345u;
        const std::size_t length = 1 + (chunk_seed >> 16) % 97;
        for (const kelvara::ChannelSignal signal : chunked.feed(bytes.substr(at, length))) {
            chunked_signals.push_back(signal);
        }
        at += length;
    }

    // Aborts when chunking changed the signals or the report, when the report does not hold one
    // outcome per check, or when the kept text outgrows its bound.
    if (whole_signals != chunked_signals || !same(whole.report(), chunked.report()) ||
        whole.report().checks.size() != checks.size() ||
        kept_bytes(whole.report()) > kelvara::HarnessChannel::KEPT_BYTES) {
        std::abort();
    }
    return 0;
}
