#pragma once

// One plain sentence for a beginner about why a practice run went wrong, shown above the traceback.

#include <string>

#include "runner/practice_runner.hpp"

namespace kelvara {

// The sentence for `result` (run under `limits`), or an empty text when the run went well or its
// error is not one of the common kinds.
std::string friendly_explanation(const RunResult& result, const RunLimits& limits);

}  // namespace kelvara
