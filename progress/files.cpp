#include "progress/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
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

// The learner's details are in these files: only the account may read them. O_NOFOLLOW: a link
// standing at the path is never written through.
int open_for_writing(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, PRIVATE_FILE_MODE);
}

// Where a write to `path` must land: a symbolic link at `path` (a progress file kept in a synced
// folder, say) is followed to the file it names, so the link stays and its target is replaced.
std::filesystem::path write_target(const std::filesystem::path& path) {
    std::filesystem::path target = path;
    for (int links = 0; links < 40; ++links) {
        std::error_code error;
        if (std::filesystem::symlink_status(target, error).type() != std::filesystem::file_type::symlink) {
            return target;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) {
            throw IoError(error.message() + ": " + target.string());
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    throw_io_error(ELOOP, path);
}

// The mode of the replaced file when it is stricter than the files we make; never wider.
mode_t mode_for(const std::filesystem::path& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        return existing.st_mode & PRIVATE_FILE_MODE;
    }
    return PRIVATE_FILE_MODE;
}

}  // namespace

namespace {

// 0 when `folder` is a folder now, else the error that stops making it.
int make_private_folders(const std::filesystem::path& folder) {
    std::error_code error;
    if (folder.empty() || std::filesystem::is_directory(folder, error)) {
        return 0;
    }
    if (folder.has_parent_path() && folder.parent_path() != folder) {
        if (const int failure = make_private_folders(folder.parent_path()); failure != 0) {
            return failure;
        }
    }
    if (::mkdir(folder.c_str(), PRIVATE_FOLDER_MODE) != 0 && errno != EEXIST) {
        return errno;
    }
    return std::filesystem::is_directory(folder, error) ? 0 : ENOTDIR;
}

}  // namespace

void create_private_folders(const std::filesystem::path& folder) {
    // Reported for the folder asked for, as the standard library's create_directories does.
    if (const int failure = make_private_folders(folder); failure != 0) {
        throw_io_error(failure, folder);
    }
}

void write_whole_file(const std::filesystem::path& path, std::string_view content, bool sync) {
    FileDescriptor fd(open_for_writing(path));
    if (fd.get() < 0) {
        throw_io_error(errno, path);
    }
    // An existing file keeps its inode, and with it a mode the open did not set.
    if (::fchmod(fd.get(), PRIVATE_FILE_MODE) != 0) {
        throw_io_error(errno, path);
    }
    write_to(fd, path, content, sync);
}

std::filesystem::path temporary_sibling(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary.replace_extension(".tmp");
    return temporary;
}

void write_file_atomically(const std::filesystem::path& path, std::string_view content, bool sync,
                           const std::function<void(const std::filesystem::path&)>& check) {
    const std::filesystem::path target = write_target(path);
    const std::filesystem::path folder = target.parent_path();
    const std::filesystem::path temporary = temporary_sibling(target);
    FileDescriptor fd(open_for_writing(temporary));
    if (fd.get() < 0 && errno == ELOOP) {
        // A link left at our temporary path: remove the link itself and write a file of our own.
        if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
            throw_io_error(errno, temporary);
        }
        fd.reset(open_for_writing(temporary));
    }
    if (fd.get() < 0 && (errno == ENOENT || errno == ENOTDIR) && !folder.empty()) {
        // The folder is missing (or something else stands in its place): make it, reporting
        // what stops that, and try once more. Checking only now keeps the usual save to the
        // calls it needs.
        create_private_folders(folder);
        fd.reset(open_for_writing(temporary));
    }
    if (fd.get() < 0) {
        throw_io_error(errno, temporary);
    }
    try {
        // A leftover temporary file keeps its own mode through O_TRUNC; set the one we want.
        if (::fchmod(fd.get(), mode_for(target)) != 0) {
            throw_io_error(errno, temporary);
        }
        write_to(fd, temporary, content, sync);
        if (check) {
            check(temporary);
        }
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            throw_io_error(errno, target);
        }
    } catch (...) {
        // unlink never removes a folder that happens to stand where the temporary file should go.
        // When the temporary file cannot be deleted either, that is the failure to report: it is
        // the one the learner has to deal with.
        if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
            throw_io_error(errno, temporary);
        }
        throw;
    }
    if (sync) {
        sync_folder(folder);
    }
}

}  // namespace kelvara
