// Progress files: any bytes either load or are refused with a ValidationError; whatever loads is
// written back and reads back as the same record.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "progress/progress.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kelvara::Date today{2025, 3, 10};
    try {
        const kelvara::ProgressState state = kelvara::parse_progress_file(text, "progress.json", today);
        const std::string saved = kelvara::progress_file_text(state);
        if (kelvara::parse_progress_file(saved, "progress.json", today) != state) {
            std::abort();  // a saved record must read back unchanged
        }
    } catch (const kelvara::ValidationError&) {
    }
    return 0;
}
