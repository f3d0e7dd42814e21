#include "runner/friendly_errors.hpp"

#include <signal.h>

namespace kelvara {

namespace {

// "Line 3" when the learner's code is involved, else "Your program".
std::string where(const LearnerError& error) {
    return error.line > 0 ? "Line " + std::to_string(error.line) : std::string("Your program");
}

// The text between the first pair of single quotes of `message`: the name in "name 'x' is not
// defined", the module in "No module named 'x'".
std::string quoted(const std::string& message) {
    const std::size_t open = message.find('\'');
    const std::size_t close = open == std::string::npos ? open : message.find('\'', open + 1);
    return close == std::string::npos ? std::string() : message.substr(open + 1, close - open - 1);
}

std::string memory_sentence(const RunLimits& limits) {
    return "Your program ran out of memory (it may use " + std::to_string(limits.memory_bytes >> 20) +
           " MiB): is a list or a text growing without end?";
}

}  // namespace

std::string friendly_explanation(const RunResult& result, const RunLimits& limits) {
    const auto wall = std::to_string(limits.wall_time.count() / 1000);
    if (result.stopped == StopReason::WallTime) {
        return "Your program was stopped after " + wall +
               " seconds: it may be stuck in a loop that never ends, or waiting for something.";
    }
    if (result.stopped == StopReason::CpuTime) {
        return "Your program was stopped after " + std::to_string(limits.cpu_seconds) +
               " seconds of work: it may be stuck in a loop that never ends.";
    }
    if (!result.error) {
        // Killed without a word from Python: the memory limit is the usual cause.
        if (result.stopped == StopReason::None && (result.signal == SIGKILL || result.signal == SIGSEGV)) {
            return memory_sentence(limits);
        }
        return {};
    }
    const LearnerError& error = *result.error;
    const std::string& type = error.type;
    if (type == "IndentationError" || type == "TabError") {
        return where(error) +
               " is not indented the way Python expects: line up each block with four spaces per level, "
               "and indent the lines after one that ends with a colon.";
    }
    if (type == "SyntaxError") {
        return "Python cannot read " + (error.line > 0 ? "line " + std::to_string(error.line) : "your program") +
               ": look for a missing bracket, quote or colon, or a misspelt word.";
    }
    if (type == "NameError" || type == "UnboundLocalError") {
        const std::string name = quoted(error.message);
        return where(error) + " uses " + (name.empty() ? "a name" : "the name '" + name + "'") +
               " that Python does not know yet: check its spelling, or give it a value before you use it.";
    }
    if (type == "TypeError") {
        return where(error) +
               " uses a value of the wrong type, such as adding text to a number: convert it first with "
               "str(), int() or float(), or check what the function expects.";
    }
    if (type == "ValueError") {
        return where(error) +
               " got a value of the right type that cannot be used, such as int(\"abc\"): check what was "
               "typed or passed in.";
    }
    if (type == "ZeroDivisionError") {
        return where(error) + " divides by zero, which has no answer: check the number you divide by.";
    }
    if (type == "IndexError") {
        return where(error) +
               " asks for a position that is not there: positions start at 0, so the last one is the "
               "length minus 1.";
    }
    if (type == "KeyError") {
        return where(error) + " looks up the key " + error.message +
               ", which the dictionary does not have: check the spelling, or use .get().";
    }
    if (type == "AttributeError") {
        return where(error) +
               " asks a value for something it does not have: check the name after the dot and the kind "
               "of value before it.";
    }
    if (type == "EOFError") {
        return "input() found no more input to read: type one line in the input box for each input() "
               "call.";
    }
    if (type == "MemoryError") {
        return memory_sentence(limits);
    }
    if (type == "RecursionError") {
        return where(error) + " is part of a function that keeps calling itself without end.";
    }
    if (type == "ModuleNotFoundError") {
        const std::string name = quoted(error.message);
        return "There is no module " + (name.empty() ? std::string("of that name") : "named '" + name + "'") +
               " here: practice runs offer Python's own standard library only.";
    }
    return {};
}

}  // namespace kelvara
