#pragma once

// The system's font configuration, read on another processor while the toolkit starts. Reading it
// (every configuration file and font cache) is one of the largest parts of start-up, and the toolkit
// only needs it when the first text is measured, after it has set itself up.

#include <thread>

namespace kelvara::ui {

class FontConfigLoader {
public:
    // Starts reading. Where no thread can be started, the toolkit reads it later itself.
    FontConfigLoader();
    ~FontConfigLoader();
    FontConfigLoader(const FontConfigLoader&) = delete;
    FontConfigLoader& operator=(const FontConfigLoader&) = delete;

    // Waits until it has been read: call before the first text is measured, so that the toolkit
    // does not read it a second time alongside.
    void wait();

private:
    std::thread thread_;
};

}  // namespace kelvara::ui
