// Pack progress files: any bytes load or are refused with a ValidationError.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "packs/packs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kelvara-fuzz-packs-" + std::to_string(::getpid()));
    static kelvara::PackManager manager = [] {
        kelvara::PackManager made(folder);
        made.install();
        return made;
    }();
    {
        std::ofstream out(manager.progress_path(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        (void)manager.get_progress();
    } catch (const kelvara::ValidationError&) {
    }
    return 0;
}
