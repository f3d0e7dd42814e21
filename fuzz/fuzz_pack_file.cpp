// Pack files: any bytes are read and validated, or refused with a ValidationError.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "packs/packs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                              ("kelvara-fuzz-pack-" + std::to_string(::getpid()) + ".json");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        (void)kelvara::_read_pack(file);
    } catch (const kelvara::ValidationError&) {
    }
    return 0;
}
