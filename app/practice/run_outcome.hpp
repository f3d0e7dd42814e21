#pragma once

// What a card or a workspace says once a run is over: the status line ("Finished in 0.04 s.",
// "Ended with NameError."), the sentence that explains an error or a stop, and the line to mark in
// the editor. Kept in the session, so it holds whether or not the view that started the run is
// still there.

#include <QString>

#include "app/practice/practice_session.hpp"
#include "runner/practice_runner.hpp"

namespace kelvara {

// `nothing_printed` is added to the status of a clean run that printed nothing.
void describe_result(PracticeSession& session, const RunResult& result, bool check,
                     const QString& nothing_printed);

// The same for a workspace's "Run tests": the status says how the tests went ("3 tests: 2 passed,
// 1 failed") rather than how the process ended, unless the run itself went wrong.
void describe_tests(PracticeSession& session, const RunResult& result);

QString from_utf8(const std::string& text);
std::string utf8(const QString& text);

}  // namespace kelvara
