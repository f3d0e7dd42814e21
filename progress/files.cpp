#include "progress/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "progress/errors.hpp"

namespace kelvara {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    void reset(int fd) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }
    // Closes now and reports the result, so a failing close is not lost.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

void write_all(int fd, std::string_view content, const std::filesystem::path& path) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw_io_error(errno, path);
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

void sync_folder(const std::filesystem::path& folder) {
    // Makes the rename itself durable; a folder that cannot be opened for this is no failure.
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) {
        ::fsync(fd.get());
    }
}

}  // namespace

void throw_io_error(int error_number, const std::filesystem::path& path) {
    throw IoError(std::string(std::strerror(error_number)) + ": " + path.string());
}

std::string read_file(const std::filesystem::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        throw_io_error(errno, path);
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw_io_error(errno, path);
        }
        if (count == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
    return content;
}

namespace {

void write_to(FileDescriptor& fd, const std::filesystem::path& path, std::string_view content, bool sync) {
    write_all(fd.get(), content, path);
    if (sync && ::fsync(fd.get()) != 0) {
        throw_io_error(errno, path);
    }
    if (fd.close() != 0) {
        throw_io_error(errno, path);
    }
}

int open_for_writing(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

}  // namespace

void write_whole_file(const std::filesystem::path& path, std::string_view content, bool sync) {
    FileDescriptor fd(open_for_writing(path));
    if (fd.get() < 0) {
        throw_io_error(errno, path);
    }
    write_to(fd, path, content, sync);
}

std::filesystem::path temporary_sibling(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary.replace_extension(".tmp");
    return temporary;
}

void write_file_atomically(const std::filesystem::path& path, std::string_view content, bool sync) {
    const std::filesystem::path folder = path.parent_path();
    const std::filesystem::path temporary = temporary_sibling(path);
    FileDescriptor fd(open_for_writing(temporary));
    if (fd.get() < 0 && (errno == ENOENT || errno == ENOTDIR) && !folder.empty()) {
        // The folder is missing (or something else stands in its place): make it, reporting
        // what stops that, and try once more. Checking only now keeps the usual save to the
        // calls it needs.
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            throw IoError(error.message() + ": " + folder.string());
        }
        fd.reset(open_for_writing(temporary));
    }
    if (fd.get() < 0) {
        throw_io_error(errno, temporary);
    }
    try {
        write_to(fd, temporary, content, sync);
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            throw_io_error(errno, path);
        }
    } catch (...) {
        // unlink never removes a folder that happens to stand where the temporary file should go.
        ::unlink(temporary.c_str());
        throw;
    }
    if (sync) {
        sync_folder(folder);
    }
}

}  // namespace kelvara
