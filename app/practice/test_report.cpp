#include "app/practice/test_report.hpp"

#include <algorithm>

namespace kelvara {

namespace {

// unittest's rulers are 70 characters; a shorter run of the same character is some other text.
constexpr int RULER_LENGTH = 70;
const QString TRACEBACK = QStringLiteral("Traceback (most recent call last):");

bool ruler_of(const QString& line, QChar character) {
    return line.size() == RULER_LENGTH &&
           std::all_of(line.begin(), line.end(), [character](QChar c) { return c == character; });
}

// The start of a line that may still become a ruler or the start of a traceback.
bool may_become_marker(const QString& start) {
    const auto all_of = [&start](QChar character) {
        return start.size() <= RULER_LENGTH &&
               std::all_of(start.begin(), start.end(), [character](QChar c) { return c == character; });
    };
    return all_of(QLatin1Char('=')) || all_of(QLatin1Char('-')) || TRACEBACK.startsWith(start);
}

void add(std::vector<ConsolePiece>& pieces, ConsolePiece::Kind kind, const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    if (!pieces.empty() && pieces.back().kind == kind) {
        pieces.back().text += text;
    } else {
        pieces.push_back({kind, text});
    }
}

}  // namespace

ConsolePiece::Kind TestReportColours::classify(const QString& line) {
    if (ruler_of(line, QLatin1Char('='))) {
        in_failure_ = true;
        heading_next_ = true;
        ruler_next_ = false;
        return ConsolePiece::Kind::Err;
    }
    if (in_failure_) {
        if (heading_next_) {
            heading_next_ = false;
            ruler_next_ = true;
            return ConsolePiece::Kind::Err;
        }
        if (ruler_of(line, QLatin1Char('-')) && !ruler_next_) {
            // The ruler above "Ran 3 tests in …": the failures are over.
            in_failure_ = false;
            return ConsolePiece::Kind::Out;
        }
        ruler_next_ = false;
        return ConsolePiece::Kind::Err;
    }
    if (line.startsWith(TRACEBACK)) {
        // The run itself failed (the tests could not be gathered): the rest is its error.
        in_failure_ = true;
        return ConsolePiece::Kind::Err;
    }
    return ConsolePiece::Kind::Out;
}

std::vector<ConsolePiece> TestReportColours::take(const QString& text) {
    std::vector<ConsolePiece> pieces;
    waiting_ += text;
    qsizetype from = 0;
    for (qsizetype end = waiting_.indexOf(QLatin1Char('\n')); end >= 0;
         end = waiting_.indexOf(QLatin1Char('\n'), from)) {
        const QString line = waiting_.mid(from, end - from);
        add(pieces, mid_line_ ? current() : classify(line), line + QLatin1Char('\n'));
        mid_line_ = false;
        from = end + 1;
    }
    waiting_.remove(0, from);
    if (!waiting_.isEmpty() && (mid_line_ || !may_become_marker(waiting_))) {
        // "test_add (test_sums.Sums.test_add) ... " shows while its test runs.
        add(pieces, mid_line_ ? current() : classify(waiting_), waiting_);
        mid_line_ = true;
        waiting_.clear();
    }
    return pieces;
}

std::vector<ConsolePiece> TestReportColours::flush() {
    std::vector<ConsolePiece> pieces;
    if (!waiting_.isEmpty()) {
        add(pieces, mid_line_ ? current() : classify(waiting_), waiting_);
        waiting_.clear();
    }
    mid_line_ = false;
    return pieces;
}

}  // namespace kelvara
