#pragma once

// unittest writes its whole report on standard error, so the console would show it all in the error
// colour. This reads the report as it streams in and gives each line the colour a learner expects:
// the list of tests and the summary ("Ran 3 tests in 0.002s", "OK", "FAILED (failures=1)") in the
// console's own colour, each failure's block (from its line of "=" to the end of its traceback) and a
// traceback of the run itself in the error colour.

#include <QString>
#include <vector>

#include "app/practice/practice_session.hpp"

namespace kelvara {

class TestReportColours {
public:
    // The pieces for `text`, the next part of what a tests run wrote on standard error. The start of
    // a line that may turn out to be one of the report's rulers waits for the rest of its line.
    std::vector<ConsolePiece> take(const QString& text);
    // What waits still, once the run has ended.
    std::vector<ConsolePiece> flush();

private:
    ConsolePiece::Kind classify(const QString& line);
    ConsolePiece::Kind current() const {
        return in_failure_ ? ConsolePiece::Kind::Err : ConsolePiece::Kind::Out;
    }

    QString waiting_;
    bool mid_line_ = false;  // part of the line was given out already, in the colour of its start
    bool in_failure_ = false;
    bool heading_next_ = false;  // the line after a failure's "=" ruler: "FAIL: test_x (…)"
    bool ruler_next_ = false;    // the "-" ruler under that heading
};

}  // namespace kelvara
