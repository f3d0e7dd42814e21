#pragma once

#include <filesystem>
#include <optional>

class QApplication;

namespace kelvara {

class Desktop;

// The start-up sequence: load progress (a failure is shown over the bare window and ends the
// program normally), build the application, run the event loop. Returns the exit status.
int run_kelvara(QApplication& application, Desktop& desktop,
                std::optional<std::filesystem::path> progress_path = std::nullopt);

}  // namespace kelvara
