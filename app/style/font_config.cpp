#include "app/style/font_config.hpp"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <system_error>

namespace kelvara::ui {

FontConfigLoader::FontConfigLoader() {
    try {
        // FcInit keeps the configuration it reads as the library's current one, which is what the
        // toolkit's own FcInit call then finds.
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
}

FontConfigLoader::~FontConfigLoader() {
    wait();
}

void FontConfigLoader::wait() {
    if (thread_.joinable()) {
        thread_.join();
        // The reading thread's scratch memory sat in an allocator arena of its own; give it back.
        malloc_trim(0);
    }
}

}  // namespace kelvara::ui
