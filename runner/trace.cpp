/*
 * Reads the harness's trace lines into a compact recording and rebuilds any step from it. Each "t"
 * line becomes a Step whose variable changes are appended to the shared changes_ list, with every
 * name, value and detail stored as an id into a pool of unique texts. "ti" lines record typed
 * input and attach it to the step that follows, and the first "tend" line keeps the stop note.
 * After each step, apply advances the running frames in last_, and a copy is saved before every
 * 128th step, so state() starts from the nearest copy and replays at most 128 steps; describe_step
 * turns the result into a sentence.
 */
#include "runner/trace.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

namespace kelvara {

namespace {

// Rebuilding a step replays at most this many steps from the checkpoint before it.
constexpr std::size_t CHECKPOINT_EVERY = 128;
// The ids the constructor's first three intern calls hand out, in that order; id 1 holds "…",
// which intern returns once the pool is full.
constexpr std::uint32_t EMPTY_TEXT = 0;
constexpr std::uint32_t CUT_TEXT = 1;  // stands for any text past the pool's bound
constexpr std::uint32_t MODULE_NAME = 2;
// A step line whose line number is above this is dropped.
constexpr int MAX_LINE = 10'000'000;
// How many changed values a sentence names before "and 2 more".
constexpr std::size_t SENTENCE_CHANGES = 3;

// A backslash before t, n or r gives a tab, line break or carriage return; before any other byte
// it gives that byte, and at the very end it is kept. Reading stops a few bytes past MAX_TEXT,
// which is enough for cut to see that the text was longer and add its ellipsis.
std::string unescape(std::string_view text) {
    std::string out;
    out.reserve(std::min(text.size(), Trace::MAX_TEXT + 4));
    for (std::size_t i = 0; i < text.size() && out.size() <= Trace::MAX_TEXT + 4; ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

// At most `bytes` bytes of `text`, never splitting a UTF-8 sequence; a cut text ends with "…".
std::string cut(std::string text, std::size_t bytes) {
    if (text.size() <= bytes) {
        return text;
    }
    // Three bytes are left for the ellipsis. Backing up over continuation bytes puts the cut
    // before a lead byte: with bytes 1024 and text[1021] the second byte of a two-byte letter, end
    // becomes 1020 and the result is 1023 bytes.
    std::size_t end = bytes - 3;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    text.resize(end);
    text += "\u2026";
    return text;
}

template <typename Number>
bool number(std::string_view text, Number& value, Number most) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end && value >= 0 && value <= most;
}

// Gives at most most + 1 fields, and the rest of the line is dropped. read_line passes 1031, so a
// line with more fields comes back with 1032, leaving an odd 1025 change fields, and is rejected
// whole.
std::vector<std::string_view> split_fields(std::string_view line, std::size_t most) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos || fields.size() > most) {
            return fields;
        }
        line.remove_prefix(tab + 1);
    }
}

// "(2, 4, 6)" as the call wrote it: "2, 4, 6".
std::string spread(const std::string& tuple) {
    // A value not in parentheses is shown with a leading *, and a one-element tuple loses its
    // trailing comma: "(5,)" gives "5".
    if (tuple.size() < 2 || tuple.front() != '(' || tuple.back() != ')') {
        return "*" + tuple;
    }
    std::string inner = tuple.substr(1, tuple.size() - 2);
    if (!inner.empty() && inner.back() == ',') {
        inner.pop_back();
    }
    return inner;
}

}  // namespace

Trace::Trace() {
    intern("");
    intern("\u2026");
    intern("<module>");
    last_.stack.push_back({MODULE_NAME, 0, {}});
}

std::uint32_t Trace::intern(std::string_view text) {
    if (const auto found = pooled_.find(text); found != pooled_.end()) {
        return found->second;
    }
    // Once the pool is full, every new text reads as the ellipsis, and reading goes on with
    // shortened values.
    if (pool_bytes_ + text.size() > MAX_POOL_BYTES ||
        pool_.size() >= std::numeric_limits<std::uint32_t>::max()) {
        return CUT_TEXT;
    }
    pool_.emplace_back(text);
    pool_bytes_ += text.size();
    const auto id = static_cast<std::uint32_t>(pool_.size() - 1);
    // The key views the string inside the deque, which stays in place as more texts are added.
    pooled_.emplace(pool_.back(), id);
    return id;
}

std::size_t Trace::memory_bytes() const {
    std::size_t bytes =
        sizeof(*this) + steps_.capacity() * sizeof(Step) + changes_.capacity() * sizeof(Change);
    for (const std::string& text : pool_) {
        // The text, its string object, and the index's node (view, id, hash, bucket, allocation).
        bytes += sizeof(std::string) + (text.size() > 15 ? text.capacity() + 1 : 0) + 64;
    }
    for (const Frames& frames : checkpoints_) {
        bytes += sizeof(Frames) + frames.stack.capacity() * sizeof(Frame);
        for (const Frame& frame : frames.stack) {
            bytes += frame.variables.capacity() * sizeof(frame.variables[0]);
        }
    }
    for (const TraceInput& input : inputs_) {
        bytes += sizeof(TraceInput) + input.text.capacity();
    }
    return bytes;
}

void Trace::apply(Frames& frames, std::size_t index) const {
    const Step& step = steps_[index];
    // A Return or Unwind step keeps its frame so that step still shows the function's variables;
    // the frame is popped here, at the next step.
    if (frames.pop_pending) {
        frames.pop_pending = false;
        if (frames.stack.size() > 1) {
            frames.stack.pop_back();
        }
    }
    // Taken after the pop, so after a return this is the caller's line, the one that made the
    // call.
    frames.previous_line = frames.stack.back().line;
    // Past MAX_DEPTH no frame is pushed, and the changes of deeper calls land in the deepest kept
    // frame.
    if (step.event == StepEvent::Call && frames.stack.size() < MAX_DEPTH) {
        frames.stack.push_back({step.detail, step.line, {}});
    }
    for (std::uint32_t i = step.first_change; i < step.first_change + step.change_count; ++i) {
        const Change& change = changes_[i];
        // Removing a name that is not there does nothing; a new name is appended, which keeps
        // first-seen order.
        auto& variables = change.global ? frames.stack.front().variables : frames.stack.back().variables;
        const auto found = std::find_if(variables.begin(), variables.end(),
                                        [&](const auto& variable) { return variable.first == change.name; });
        if (change.removed) {
            if (found != variables.end()) {
                variables.erase(found);
            }
        } else if (found != variables.end()) {
            found->second = change.value;
        } else {
            variables.emplace_back(change.name, change.value);
        }
    }
    frames.stack.back().line = step.line;
    if (step.event == StepEvent::Return || step.event == StepEvent::Unwind) {
        frames.pop_pending = true;
    }
}

StepState Trace::state(std::size_t index) const {
    StepState state;
    if (index >= steps_.size()) {
        return state;
    }
    // Example: index 300 copies checkpoints_[2], the frames before step 256, and replays steps 256
    // to 300. An index at or past size() gives a default StepState.
    const std::size_t checkpoint = index / CHECKPOINT_EVERY;
    Frames frames = checkpoints_[checkpoint];
    for (std::size_t i = checkpoint * CHECKPOINT_EVERY; i <= index; ++i) {
        apply(frames, i);
    }
    const Step& step = steps_[index];
    state.index = index;
    state.event = step.event;
    state.line = step.line;
    state.previous_line = frames.previous_line;
    state.detail = text(step.detail);
    state.message = text(step.message);
    state.output_length = step.output_length;
    state.previous_output_length = index > 0 ? steps_[index - 1].output_length : 0;
    state.after_call = index > 0 && steps_[index - 1].event == StepEvent::Call;
    // A TraceInput's step is the step that followed the read, so this is true just after typed
    // input.
    state.read_input = std::any_of(inputs_.begin(), inputs_.end(),
                                   [&](const TraceInput& input) { return input.step == index; });
    state.frames.reserve(frames.stack.size());
    for (std::size_t depth = 0; depth < frames.stack.size(); ++depth) {
        const Frame& frame = frames.stack[depth];
        StepFrame shown{text(frame.function), frame.line, {}};
        shown.variables.reserve(frame.variables.size());
        for (const auto& [name, value] : frame.variables) {
            shown.variables.push_back({text(name), text(value), false});
        }
        state.frames.push_back(std::move(shown));
    }
    // Removed names are already gone from the frames, so they are skipped; names are matched by
    // text.
    for (std::uint32_t i = step.first_change; i < step.first_change + step.change_count; ++i) {
        const Change& change = changes_[i];
        if (change.removed) {
            continue;
        }
        StepFrame& frame = change.global ? state.frames.front() : state.frames.back();
        for (StepVariable& variable : frame.variables) {
            if (variable.name == text(change.name)) {
                variable.changed = true;
            }
        }
    }
    return state;
}

void Trace::read_line(std::string_view line) {
    // Fields: "t", a one-letter event, three numbers (line and output length first), detail,
    // message, then name and value pairs. The name's tag L or G sets a local or global, and l or g
    // removes one and ignores its value.
    if (line.rfind("t\t", 0) == 0) {
        if (steps_.size() >= MAX_STEPS) {
            return;
        }
        const std::vector<std::string_view> fields = split_fields(line, 7 + 2 * MAX_CHANGES);
        if (fields.size() < 7 || (fields.size() - 7) % 2 != 0 || fields[1].size() != 1) {
            return;
        }
        Step step{};
        switch (fields[1][0]) {
            case 'l':
                step.event = StepEvent::Line;
                break;
            case 'c':
                step.event = StepEvent::Call;
                break;
            case 'r':
                step.event = StepEvent::Return;
                break;
            case 'x':
                step.event = StepEvent::Exception;
                break;
            case 'u':
                step.event = StepEvent::Unwind;
                break;
            case 'e':
                step.event = StepEvent::End;
                break;
            default:
                return;
        }
        int line_number = 0;
        std::uint32_t output = 0;
        std::uint32_t input = 0;
        if (!number(fields[2], line_number, MAX_LINE) ||
            !number(fields[3], output, std::numeric_limits<std::uint32_t>::max()) ||
            !number(fields[4], input, std::numeric_limits<std::uint32_t>::max())) {
            return;
        }
        const std::size_t changes_before = changes_.size();
        for (std::size_t i = 7; i + 1 < fields.size(); i += 2) {
            const std::string_view tagged = fields[i];
            if (tagged.size() < 2 ||
                (tagged[0] != 'L' && tagged[0] != 'G' && tagged[0] != 'l' && tagged[0] != 'g')) {
                // Drops the step together with the changes already appended for it, so changes_
                // holds only kept steps' changes.
                changes_.resize(changes_before);
                return;
            }
            const bool removed = tagged[0] == 'l' || tagged[0] == 'g';
            changes_.push_back({intern(cut(unescape(tagged.substr(1)), MAX_TEXT)),
                                removed ? EMPTY_TEXT : intern(cut(unescape(fields[i + 1]), MAX_TEXT)),
                                tagged[0] == 'G' || tagged[0] == 'g', removed});
        }
        step.line = line_number;
        step.output_length = output;
        step.first_change = static_cast<std::uint32_t>(changes_before);
        step.change_count = static_cast<std::uint32_t>(changes_.size() - changes_before);
        step.detail = intern(cut(unescape(fields[5]), MAX_TEXT));
        step.message = intern(cut(unescape(fields[6]), MAX_TEXT));
        // Taken before the step is added, so checkpoints_[k] holds the frames before step k * 128,
        // as state() expects.
        if (steps_.size() % CHECKPOINT_EVERY == 0) {
            checkpoints_.push_back(last_);
        }
        // Input read since the last step belongs to this one: it takes this step's index and the
        // output printed by now.
        if (input_pending_) {
            input_pending_ = false;
            inputs_.back().output_length = output;
            inputs_.back().step = steps_.size();
        }
        steps_.push_back(step);
        apply(last_, steps_.size() - 1);
    } else if (line.rfind("ti\t", 0) == 0) {
        // Input stops being kept at either bound; each line is cut to what the input bound leaves.
        if (steps_.size() >= MAX_STEPS || input_bytes_ >= MAX_INPUT_BYTES) {
            return;
        }
        std::string text = unescape(line.substr(3));
        text = cut(std::move(text), std::min(MAX_TEXT * 64, MAX_INPUT_BYTES - input_bytes_));
        input_bytes_ += text.size();
        // Several input lines before one step join into one TraceInput.
        if (input_pending_) {
            inputs_.back().text += text;
        } else {
            const std::size_t printed = steps_.empty() ? 0 : steps_.back().output_length;
            inputs_.push_back({printed, steps_.size(), std::move(text)});
            input_pending_ = true;
        }
    } else if (line.rfind("tend\t", 0) == 0 && stop_note_.empty()) {
        stop_note_ = cut(unescape(line.substr(5)), MAX_TEXT);
    }
}

Trace Trace::read(std::string_view channel) {
    Trace trace;
    while (!channel.empty()) {
        const std::size_t end = channel.find('\n');
        if (end == std::string_view::npos) {
            break;  // a line cut off by the end of the channel is not whole
        }
        trace.read_line(channel.substr(0, end));
        channel.remove_prefix(end + 1);
    }
    return trace;
}

namespace {

// Names up to three changed variables, innermost frame first and then globals, and counts the
// rest: five changes give "a becomes 1, b becomes 2, c becomes 3 and 2 more"; two give "a becomes
// 1 and b becomes 2". The innermost frame is collected only when it is not the module's, so
// globals are never told twice.
std::string changes_sentence(const StepState& step, bool locals_too) {
    std::vector<std::string> said;
    std::size_t more = 0;
    auto collect = [&](const StepFrame& frame) {
        for (const StepVariable& variable : frame.variables) {
            if (!variable.changed) {
                continue;
            }
            if (said.size() < SENTENCE_CHANGES) {
                said.push_back(variable.name + " becomes " + variable.value);
            } else {
                ++more;
            }
        }
    };
    if (step.frames.empty()) {
        return {};
    }
    if (locals_too && step.frames.size() > 1) {
        collect(step.frames.back());
    }
    collect(step.frames.front());
    std::string sentence;
    for (std::size_t i = 0; i < said.size(); ++i) {
        sentence += (i == 0 ? "" : i + 1 == said.size() && more == 0 ? " and " : ", ") + said[i];
    }
    if (more > 0) {
        sentence += " and " + std::to_string(more) + " more";
    }
    return sentence;
}

}  // namespace

std::string describe_step(const StepState& step) {
    // At module level there is no function frame to name, so the step's own detail is used.
    const std::string function = step.frames.size() > 1 ? step.frames.back().function : step.detail;
    switch (step.event) {
        case StepEvent::Call: {
            std::string arguments;
            if (!step.frames.empty()) {
                for (const StepVariable& variable : step.frames.back().variables) {
                    // The call step's changes fill the new frame, so the changed variables are its
                    // arguments. A method's self is left out, and the parameter the message names
                    // is spread.
                    if (!variable.changed ||
                        (variable.name == "self" && step.detail.find('.') != std::string::npos)) {
                        continue;
                    }
                    if (!arguments.empty()) {
                        arguments += ", ";
                    }
                    arguments += variable.name == step.message && !step.message.empty()
                                     ? spread(variable.value)
                                     : variable.value;
                }
            }
            return "Calls " + step.detail + "(" + arguments + ")";
        }
        case StepEvent::Return:
            return function + " returns " + step.detail;
        case StepEvent::Exception:
            return "Line " + std::to_string(step.line) + " raises " + step.detail;
        case StepEvent::Unwind:
            return step.frames.size() > 1 ? function + " ends with " + step.detail
                                          : "The program stops with " + step.detail;
        case StepEvent::End: {
            const std::string changes = changes_sentence(step, false);
            const std::string line = "Line " + std::to_string(step.line);
            if (!changes.empty()) {
                return line + ": " + changes + "; the program ends";
            }
            return step.output_length > step.previous_output_length ? line + " prints; the program ends"
                                                                    : std::string("The program ends");
        }
        case StepEvent::Line:
            break;
    }
    // A Line step is about to run its line, so the sentence tells what previous_line did: its
    // changes, else printing, else reading input, else that it ran.
    if (step.after_call && step.frames.size() > 1) {
        return step.frames.back().function + " starts at line " + std::to_string(step.line);
    }
    if (step.index == 0 || step.previous_line == 0) {
        return "Starts at line " + std::to_string(step.line);
    }
    const std::string ran = "Line " + std::to_string(step.previous_line);
    const std::string changes = changes_sentence(step, true);
    if (!changes.empty()) {
        return ran + ": " + changes;
    }
    if (step.output_length > step.previous_output_length) {
        return ran + " prints";
    }
    if (step.read_input) {
        return ran + " reads the line you typed";
    }
    return ran + " runs";
}

}  // namespace kelvara
