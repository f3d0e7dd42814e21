// Pack files: any bytes are read and validated, or refused with a ValidationError. The text is
// read from memory, so the fuzzer spends its time in the reader and validator, not in file writes.

#include <cstdint>
#include <string_view>

#include "packs/packs.hpp"
#include "progress/errors.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)kelvara::_parse_pack(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const kelvara::ValidationError&) {
    }
    return 0;
}
