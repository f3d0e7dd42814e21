#pragma once

// Shared fixtures of the core tests: a fresh temporary data folder per test and file helpers.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <csignal>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "progress/iso_date.hpp"

namespace kelvara::testing {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvara-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Sets an inode flag on a folder for as long as it lives: FS_IMMUTABLE_FL (nothing in it can be
// added or removed) or FS_APPEND_FL (entries can be added but not removed). These stop root too,
// so the tests can make a deletion fail for real. `active()` is false where the file system has no
// such flags.
class FolderFlag {
public:
    FolderFlag(const std::filesystem::path& folder, int flag)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
        int flags = 0;
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            original_ = flags;
            flags |= flag;
            active_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~FolderFlag() {
        if (active_) {
            ::ioctl(fd_, FS_IOC_SETFLAGS, &original_);
        }
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FolderFlag(const FolderFlag&) = delete;
    FolderFlag& operator=(const FolderFlag&) = delete;
    bool active() const { return active_; }

private:
    int fd_;
    int original_ = 0;
    bool active_ = false;
};

// Limits the size of files this process writes for as long as it lives, so that a write fails
// for real ("File too large") part-way, also for root. SIGXFSZ is ignored meanwhile so the write
// returns the error instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &original_);
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = original_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &original_);
        std::signal(SIGXFSZ, previous_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit original_{};
    void (*previous_handler_)(int) = SIG_DFL;
};

inline void write_text(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// 10 March 2025, a Monday: the fixed "today" of the tests.
inline constexpr Date TEST_TODAY{2025, 3, 10};

}  // namespace kelvara::testing
