// The trace reader, fed what a program could write on the harness's channel: never crashes, keeps
// within its bounds, and every step it kept can be rebuilt and told in words.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runner/trace.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const kelvara::Trace trace = kelvara::Trace::read(bytes);
    if (trace.size() > kelvara::Trace::MAX_STEPS || trace.stop_note().size() > kelvara::Trace::MAX_TEXT) {
        std::abort();
    }
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const kelvara::StepState state = trace.state(i);
        // The program's own frame is always there, however the calls and returns were mixed up.
        if (state.frames.empty() || state.frames.size() > kelvara::Trace::MAX_DEPTH || state.index != i) {
            std::abort();
        }
        for (const kelvara::StepFrame& frame : state.frames) {
            for (const kelvara::StepVariable& variable : frame.variables) {
                if (variable.value.size() > kelvara::Trace::MAX_TEXT ||
                    variable.name.size() > kelvara::Trace::MAX_TEXT) {
                    std::abort();
                }
            }
        }
        (void)kelvara::describe_step(state);
    }
    return 0;
}
