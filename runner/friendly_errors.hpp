#pragma once

// One plain sentence for a beginner about why a practice run went wrong, shown above the traceback.

#include <string>

#include "runner/practice_runner.hpp"

namespace kelvara {

// The sentence for `result` (run under `limits`), or an empty text when the run went well or its
// error is not one of the common kinds. `console`: the learner could type the program's input (and
// end it) while it ran, rather than giving it all beforehand.
std::string friendly_explanation(const RunResult& result, const RunLimits& limits, bool console = false);

// The sentence for a statement typed in the shell that ended with `error`, or that was stopped
// (`stopped`: at its wall or processor time limit, or by the learner); empty when there is none.
// `workspace`: the shell works in a project's workspace.
std::string friendly_shell_explanation(const std::optional<LearnerError>& error, StopReason stopped,
                                       const RunLimits& limits, bool workspace = false);

// The sentence for a check that ended in an error while it called the learner's code or ran out of
// time, or an empty text for a check that passed, failed or was not run.
std::string friendly_check_explanation(const CheckOutcome& check, const RunLimits& limits);

}  // namespace kelvara
