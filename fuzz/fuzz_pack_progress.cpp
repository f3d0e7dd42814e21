// Pack progress files: any bytes load or are refused with a ValidationError. Read from memory.

#include <cstdint>
#include <string_view>

#include "packs/packs.hpp"
#include "progress/errors.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)kelvara::_parse_pack_progress(std::string_view(reinterpret_cast<const char*>(data), size),
                                            "progress.json");
    } catch (const kelvara::ValidationError&) {
    }
    return 0;
}
