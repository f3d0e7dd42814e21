#pragma once

// A recording of one run of a learner's program, step by step (Step through): at each step the line,
// what happened (a line about to run, a call, a return, an exception), the learner's frames with
// their variables, and how much the program had printed and read by then. The harness sends only the
// values that changed; the trace keeps them that way (every text once, in a pool) and rebuilds the
// frames of a step from the nearest checkpoint. Its reader takes the harness's channel as untrusted:
// bounded, and never throwing on bad input.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelvara {

enum class StepEvent : std::uint8_t {
    Line,       // about to run `line`
    Call,       // a function of the program was called: a frame with its arguments
    Return,     // the innermost frame returns `detail`
    Exception,  // `line` raised `detail` (message: `message`)
    Unwind,     // the innermost frame ended by the exception `detail`
    End,        // the program's last line has run
};

struct StepVariable {
    std::string name;
    std::string value;
    bool changed = false;  // changed at this step (or new)
};

struct StepFrame {
    std::string function;  // "<module>" for the program's own globals
    int line = 0;          // where this frame is
    std::vector<StepVariable> variables;
};

// One step as a view shows it.
struct StepState {
    std::size_t index = 0;
    StepEvent event = StepEvent::Line;
    int line = 0;           // the current line
    int previous_line = 0;  // the line that ran just before (0: none)
    std::string detail;
    std::string message;
    std::size_t output_length = 0;           // bytes of standard output printed so far
    std::size_t previous_output_length = 0;  // the same one step before
    bool read_input = false;                 // the program read typed input just before this step
    bool after_call = false;                 // the first line of a function just called
    std::vector<StepFrame> frames;           // outermost first; the module's globals are frames[0]
    std::string sentence;
};

// What the program read, how much it had printed when it read it, and the step that followed.
struct TraceInput {
    std::size_t output_length = 0;
    std::size_t step = 0;
    std::string text;
};

class Trace {
public:
    Trace();
    Trace(Trace&&) = default;
    Trace& operator=(Trace&&) = default;
    // The pool's index points into its own texts.
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    static constexpr std::size_t MAX_STEPS = 10000;
    // Bounds on what the reader keeps of untrusted lines.
    static constexpr std::size_t MAX_TEXT = 1024;
    static constexpr std::size_t MAX_CHANGES = 512;
    static constexpr std::size_t MAX_DEPTH = 2000;
    static constexpr std::size_t MAX_POOL_BYTES = 6u << 20;
    static constexpr std::size_t MAX_INPUT_BYTES = 1u << 20;

    std::size_t size() const { return steps_.size(); }
    bool empty() const { return steps_.empty(); }
    // A step with its frames rebuilt; `index` must be below size().
    StepState state(std::size_t index) const;
    // Why the recording stopped before the program's end ("stepped through the first 10,000 steps"),
    // or empty.
    const std::string& stop_note() const { return stop_note_; }
    const std::vector<TraceInput>& inputs() const { return inputs_; }
    // What the trace holds in memory, in bytes (roughly, from above).
    std::size_t memory_bytes() const;

    // Reading: one line of the channel (without its line break). Lines that are not the trace's, or
    // are malformed, are ignored.
    void read_line(std::string_view line);
    // A whole channel, line by line.
    static Trace read(std::string_view channel);

private:
    struct Change {
        std::uint32_t name;
        std::uint32_t value;
        bool global;
        bool removed;
    };
    struct Step {
        std::int32_t line;
        std::uint32_t output_length;
        std::uint32_t first_change;
        std::uint32_t change_count;
        std::uint32_t detail;
        std::uint32_t message;
        StepEvent event;
    };
    struct Frame {
        std::uint32_t function;
        std::int32_t line;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> variables;  // name, value; in first-seen order
    };
    struct Frames {
        std::vector<Frame> stack;
        bool pop_pending = false;
        int previous_line = 0;
    };

    std::uint32_t intern(std::string_view text);
    const std::string& text(std::uint32_t id) const { return pool_[id]; }
    void apply(Frames& frames, std::size_t index) const;
    Frames start_frames() const;

    std::vector<Step> steps_;
    std::vector<Change> changes_;
    std::deque<std::string> pool_;  // a deque: its texts never move, so the index can view them
    std::unordered_map<std::string_view, std::uint32_t> pooled_;
    std::size_t pool_bytes_ = 0;
    std::vector<Frames> checkpoints_;  // the frames before step k * CHECKPOINT_EVERY
    Frames last_;                      // the frames after the last step read
    std::vector<TraceInput> inputs_;
    std::size_t input_bytes_ = 0;
    bool input_pending_ = false;
    std::string stop_note_;
};

// The sentence that tells a step in words: "Line 4: total becomes 15", "Calls average(2, 4, 6)",
// "average returns 4.0", "Line 7 raises ZeroDivisionError".
std::string describe_step(const StepState& step);

}  // namespace kelvara
