/*
 * Turns the outcome of a run into one plain sentence for the learner. A stop for time or a cancel
 * is worded first; otherwise the Python error's type and message are mapped by error_sentence. The
 * three public functions serve a whole program, what was typed in the shell and a check, and each
 * passes a Caller so that where() words the location for that context. An empty string means no
 * sentence applies, and workspace wordings are tried before the general ones.
 */
#include "runner/friendly_errors.hpp"

#include <signal.h>

namespace kelvara {

namespace {

// Whose code met the error: the learner's whole program, their code as a check called it, or what they
// typed in the shell.
enum class Caller { Program, Check, Shell };

// "Line 3" when the learner's code is involved, else "Your program" ("Your code" for a check). In the
// shell, "Line 3 of your program" or "What you typed".
std::string where(const LearnerError& error, Caller caller) {
    // A line of 0 or less means no line of the learner's code was reported.
    if (error.line > 0) {
        return "Line " + std::to_string(error.line) + (caller == Caller::Shell ? " of your program" : "");
    }
    return caller == Caller::Program ? "Your program" : caller == Caller::Check ? "Your code" : "What you typed";
}

// The text between the first pair of single quotes of `message`: the name in "name 'x' is not
// defined", the module in "No module named 'x'".
std::string quoted(const std::string& message) {
    // "name 'total' is not defined" gives total; with fewer than two quotes the result is empty,
    // and the callers then use a general wording.
    const std::size_t open = message.find('\'');
    const std::size_t close = open == std::string::npos ? open : message.find('\'', open + 1);
    return close == std::string::npos ? std::string() : message.substr(open + 1, close - open - 1);
}

std::string lower_first(std::string text) {
    // Only ASCII A to Z change; any other first byte, including the start of a UTF-8 sequence,
    // stays.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    return text;
}

bool starts_with(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

std::string memory_sentence(const RunLimits& limits) {
    // The shift rounds down to whole MiB: 268435456 bytes show as 256, and 1.5 MiB shows as 1.
    return "Your program ran out of memory (it may use " + std::to_string(limits.memory_bytes >> 20) +
           " MiB): is a list or a text growing without end?";
}

// "1 MiB", "512 KiB", "100 bytes".
std::string size_text(std::uint64_t bytes) {
    // The larger unit is used only when it divides exactly: 524288 gives "512 KiB", while 1536
    // gives "1536 bytes".
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) {
        return std::to_string(bytes >> 20) + " MiB";
    }
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) {
        return std::to_string(bytes >> 10) + " KiB";
    }
    return std::to_string(bytes) + " bytes";
}

// The workspace's own refusals (the harness says "The workspace holds at most …"), and in a
// workspace run a file too large, which there means the workspace is full.
std::string workspace_sentence(const LearnerError& error, bool workspace, Caller caller) {
    // Either the error text or its errno prefix marks a refusal for file size.
    const bool file_too_large =
        error.message.find("File too large") != std::string::npos || starts_with(error.message, "[Errno 27]");
    const std::string at = where(error, caller);
    if (workspace && error.type == "FileNotFoundError") {
        // A lesson's sentence would say that the folder starts empty; a workspace keeps its files.
        return at +
               " opens a file that is not in the project's workspace: check its name and its folder "
               "against the workspace's files.";
    }
    // The harness's message carries WORKSPACE_MAX_FILES formatted the same way, so only the
    // workspace's own refusal matches, not any OSError.
    if (error.type == "OSError" &&
        error.message.find("workspace holds at most " + std::to_string(WORKSPACE_MAX_FILES) + " files") !=
            std::string::npos) {
        return at + " makes a new file, but a project's workspace holds at most " +
               std::to_string(WORKSPACE_MAX_FILES) + " files: delete the files you no longer need.";
    }
    // The harness's size text is recognised in any run, but a plain too-large file counts as a
    // full workspace only in a workspace run; elsewhere it falls to the per-file sentence in
    // error_sentence.
    if (error.type == "OSError" && (error.message.find("workspace holds at most " +
                                                       size_text(WORKSPACE_MAX_BYTES)) != std::string::npos ||
                                    (workspace && file_too_large))) {
        return at + " writes more than there is room for: a project's workspace holds at most " +
               size_text(WORKSPACE_MAX_BYTES) +
               " in all. Write less, or delete the files you no longer need.";
    }
    // Empty: not a workspace case, so error_sentence goes on to the general wordings.
    return {};
}

std::string error_sentence(const LearnerError& error, const RunLimits& limits, bool console, Caller caller,
                           bool workspace = false) {
    const std::string& type = error.type;
    const std::string at = where(error, caller);
    // Tried first so that a workspace's FileNotFoundError and OSError get their own wording, not
    // the general ones below.
    if (std::string sentence = workspace_sentence(error, workspace, caller); !sentence.empty()) {
        return sentence;
    }
    // Tested before the general IndentationError case, since both share the type.
    if (type == "IndentationError" && starts_with(error.message, "unexpected indent")) {
        return at +
               " is indented more than Python expects: only the lines of a block, after a line that ends "
               "with a colon, move to the right; line it up with the line above it.";
    }
    if (type == "IndentationError" || type == "TabError") {
        return at +
               " is not indented the way Python expects: line up each block with four spaces per level, "
               "and indent the lines after one that ends with a colon.";
    }
    // Opens with "Python cannot read" instead of where(), so it words the location itself in lower
    // case.
    if (type == "SyntaxError") {
        return "Python cannot read " +
               (error.line > 0           ? "line " + std::to_string(error.line)
                : caller == Caller::Shell ? std::string("what you typed")
                                          : std::string("your program")) +
               ": look for a missing bracket, quote or colon, or a misspelt word.";
    }
    if (type == "NameError" || type == "UnboundLocalError") {
        const std::string name = quoted(error.message);
        return at + " uses " + (name.empty() ? "a name" : "the name '" + name + "'") +
               " that Python does not know yet: check its spelling, or give it a value before you use it.";
    }
    if (type == "TypeError") {
        return at +
               " uses a value of the wrong type, such as adding text to a number: convert it first with "
               "str(), int() or float(), or check what the function expects.";
    }
    if (type == "ValueError") {
        return at +
               " got a value of the right type that cannot be used, such as int(\"abc\"): check what was "
               "typed or passed in.";
    }
    if (type == "ZeroDivisionError") {
        return at + " divides by zero, which has no answer: check the number you divide by.";
    }
    if (type == "IndexError") {
        return at +
               " asks for a position that is not there: positions start at 0, so the last one is the "
               "length minus 1.";
    }
    if (type == "KeyError") {
        // Python's message for a KeyError is the key as written, quotes included, so it is
        // inserted as it stands: 'age'.
        return at + " looks up the key " + error.message +
               ", which the dictionary does not have: check the spelling, or use .get().";
    }
    if (type == "AttributeError") {
        return at +
               " asks a value for something it does not have: check the name after the dot and the kind "
               "of value before it.";
    }
    if (type == "FileNotFoundError") {
        return at +
               " opens a file that is not there: check its name. Each run starts in an empty folder that "
               "is cleared afterwards, so files written by an earlier run are gone; a project's workspace "
               "keeps its files.";
    }
    if (type == "OSError" && (error.message.find("File too large") != std::string::npos ||
                              starts_with(error.message, "[Errno 27]"))) {
        return at + " writes a file larger than " + size_text(limits.file_bytes) +
               ", the most a practice run may write to one file: write less into it.";
    }
    // The order matters: a check's input, then the console's ended input, then the input box.
    if (type == "EOFError" && caller == Caller::Check) {
        return "input() found no more input to read: the check gave your program less input than it asked "
               "for.";
    }
    if (type == "EOFError" && console) {
        return at +
               " asked for more input after the input was ended (with Ctrl+D or \"End input\"): run it "
               "again and type one line for each input() call.";
    }
    if (type == "EOFError") {
        return "input() found no more input to read: type one line in the input box for each input() "
               "call.";
    }
    if (type == "MemoryError") {
        return memory_sentence(limits);
    }
    if (type == "RecursionError") {
        return at + " is part of a function that keeps calling itself without end.";
    }
    if (type == "ModuleNotFoundError") {
        const std::string name = quoted(error.message);
        return "There is no module " + (name.empty() ? std::string("of that name") : "named '" + name + "'") +
               " here: practice runs offer Python's own standard library only.";
    }
    // Empty for any other type; callers then show nothing, or for a check a sentence that names
    // the type.
    return {};
}

}  // namespace

std::string friendly_explanation(const RunResult& result, const RunLimits& limits, bool console) {
    // Divided by 1000 and truncated, so 2500 shows as 2 seconds.
    const auto wall = std::to_string(limits.wall_time.count() / 1000);
    // A stop for time takes precedence over any Python error the result carries.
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
    return error_sentence(*result.error, limits, console, Caller::Program, result.workspace);
}

std::string friendly_shell_explanation(const std::optional<LearnerError>& error, StopReason stopped,
                                       const RunLimits& limits, bool workspace) {
    // Added to each stop sentence, not to error sentences.
    const std::string kept = " The shell and its names are still there.";
    if (stopped == StopReason::WallTime) {
        return "What you typed was stopped after " + std::to_string(limits.wall_time.count() / 1000) +
               " seconds: it may be stuck in a loop that never ends, or waiting for something." + kept;
    }
    if (stopped == StopReason::CpuTime) {
        return "What you typed was stopped after " + std::to_string(limits.cpu_seconds) +
               " seconds of work: it may be stuck in a loop that never ends." + kept;
    }
    if (stopped == StopReason::Cancelled) {
        return "You stopped what you typed." + kept;
    }
    // console is true here, so an EOFError in the shell gets the wording about ended input.
    return error ? error_sentence(*error, limits, true, Caller::Shell, workspace) : std::string();
}

std::string friendly_check_explanation(const CheckOutcome& check, const RunLimits& limits) {
    if (check.status == CheckStatus::Timeout) {
        // The time is the budget shared by all the checks, not a limit for this one.
        return "This check ran out of time (the checks have " + std::to_string(CHECKS_TIME_BUDGET.count()) +
               " seconds together): the code it called may be stuck in a loop that never ends, or waiting "
               "for something.";
    }
    if (check.status != CheckStatus::Error || !check.error) {
        return {};
    }
    const LearnerError& error = *check.error;
    if (error.line == 0 && error.type == "NameError" && !quoted(error.message).empty()) {
        // The check itself names something the program never defined: usually a misspelt function.
        return "A check uses the name '" + quoted(error.message) +
               "', which your program does not define: use exactly the name the task asks for.";
    }
    const std::string sentence = error_sentence(error, limits, false, Caller::Check);
    // "While the check was calling average(2, 4, 6), line 2 divides by zero, …"
    const std::string during = check.doing.empty() ? std::string("While a check called your code")
                                                   : "While the check was " + check.doing;
    if (sentence.empty()) {
        return where(error, Caller::Check) + " raised " + error.type + " " + lower_first(during) + ".";
    }
    std::string lowered = sentence;
    // Only sentences that open with where()'s words or "There" are lowered; others, such as
    // "Python cannot read" and "input() found", keep their first letter after the comma.
    if (starts_with(lowered, "Line ") || starts_with(lowered, "Your ") || starts_with(lowered, "There ")) {
        lowered[0] = static_cast<char>(lowered[0] - 'A' + 'a');
    }
    return during + ", " + lowered;
}

}  // namespace kelvara
