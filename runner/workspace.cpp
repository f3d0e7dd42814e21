/*
 * Keeps a project's workspace, a folder of learner files, and checks each name given before
 * touching the disk. Paths are reached one part at a time through descriptors opened from the
 * workspace root with O_NOFOLLOW, so no link inside is followed, and list_into walks the tree the
 * same way. Writes first re-list the workspace to check the file count and byte limits, then go to
 * a temporary file that is synced and renamed over the name. A new workspace is built in a sibling
 * folder and renamed into place, and reset first renames the old one to a numbered backup.
 */
#include "runner/workspace.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include "progress/files.hpp"

namespace kelvara {

namespace fs = std::filesystem;

namespace {

// Files being written are named so; they are never listed and never count.
constexpr std::string_view TEMPORARY_PREFIX = ".kelvara-tmp-";
// The bounds name_problem applies to one part between slashes and to the whole name.
constexpr std::size_t LONGEST_PART = 200;
constexpr std::size_t LONGEST_NAME = 1000;

// Owns one descriptor and closes it when destroyed. Move-assignment swaps, so the old descriptor
// closes with the moved-from temporary, as in parent_of's folder = Fd(fd).
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd& operator=(Fd&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Empty parts are kept: "a//b" gives a, empty, b; "a/" gives a and an empty part; "" gives one
// empty part. There is always at least one part, which parent_of takes as the last.
std::vector<std::string> parts_of(std::string_view name) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        parts.emplace_back(name.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

std::string in_quotes(std::string_view name) {
    return "\u201C" + Workspace::shown_name(name) + "\u201D";
}

bool has_control_characters(std::string_view name) {
    return std::any_of(name.begin(), name.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

void check_name(std::string_view name) {
    if (const std::optional<std::string> problem = Workspace::name_problem(name)) {
        throw WorkspaceError(*problem);
    }
}

// The name of a file that is there already: a program may have made one whose name holds control
// characters, which the learner must still be able to rename or delete.
void check_existing_name(std::string_view name) {
    // Control characters become '_' so only the other rules apply: such a name is still refused
    // for "..", empty parts, length or the temporary prefix.
    std::string plain(name);
    std::replace_if(
        plain.begin(), plain.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; },
        '_');
    check_name(plain);
}

Fd open_root(const fs::path& folder) {
    // O_NOFOLLOW makes this fail when the workspace folder is itself a link.
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) {
        throw_io_error(errno, folder);
    }
    return fd;
}

// The folder that holds `name`'s last part, reached without following links; its missing folders
// are made when `make` is set. Returns the folder and the last part.
std::pair<Fd, std::string> parent_of(const fs::path& root, std::string_view name, bool make) {
    std::vector<std::string> parts = parts_of(name);
    std::string leaf = std::move(parts.back());
    parts.pop_back();
    Fd folder = open_root(root);
    std::string walked;
    for (const std::string& part : parts) {
        walked += walked.empty() ? part : "/" + part;
        // Opened relative to the folder before it with O_NOFOLLOW, so a link on the way fails with
        // ELOOP instead of being followed.
        int fd = ::openat(folder.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT && make) {
            // EEXIST is let through, so a folder made at the same moment is opened rather than
            // reported.
            if (::mkdirat(folder.get(), part.c_str(), PRIVATE_FOLDER_MODE) != 0 && errno != EEXIST) {
                throw_io_error(errno, root / walked);
            }
            fd = ::openat(folder.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (fd < 0) {
            // Example: writing data/notes.txt where data is a file or a link names “data” as not a
            // folder of the workspace.
            if (errno == ELOOP || errno == ENOTDIR) {
                throw WorkspaceError(in_quotes(walked) +
                                     " is not a folder of the workspace (it is a file or a "
                                     "link), so " +
                                     in_quotes(name) + " cannot be there.");
            }
            if (errno == ENOENT) {
                throw WorkspaceError(in_quotes(name) + " is not in the workspace.");
            }
            throw_io_error(errno, root / walked);
        }
        folder = Fd(fd);
    }
    return {std::move(folder), std::move(leaf)};
}

struct Found {
    bool exists = false;
    bool regular = false;
    bool link = false;
    bool folder = false;
    std::uintmax_t size = 0;
};

Found look_at(int folder, const std::string& leaf, const fs::path& path) {
    struct stat info {};
    if (::fstatat(folder, leaf.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) {
            return {};
        }
        throw_io_error(errno, path);
    }
    Found found;
    found.exists = true;
    found.regular = S_ISREG(info.st_mode);
    found.link = S_ISLNK(info.st_mode);
    found.folder = S_ISDIR(info.st_mode);
    // Only regular files have a size; a link counts 0 bytes and is never followed.
    found.size = found.regular ? static_cast<std::uintmax_t>(info.st_size) : 0;
    return found;
}

void list_into(int folder, const std::string& prefix, int depth, std::vector<WorkspaceEntry>& entries,
               const fs::path& root) {
    // closedir closes the descriptor it holds, so the stream gets a copy and `folder` stays open
    // for look_at and openat.
    const int copy = ::dup(folder);
    if (copy < 0) {
        throw_io_error(errno, root / prefix);
    }
    DIR* dir = ::fdopendir(copy);
    if (dir == nullptr) {
        const int error = errno;
        ::close(copy);
        throw_io_error(error, root / prefix);
    }
    std::vector<std::string> folders;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // replace_in's temporary files are skipped, so a half-written file is never shown or
        // counted.
        if (name == "." || name == ".." || name.starts_with(TEMPORARY_PREFIX)) {
            continue;
        }
        const Found found = look_at(folder, name, root / (prefix + name));
        if (found.folder) {
            folders.push_back(name);
        } else if (found.regular || found.link) {
            entries.push_back({prefix + name, found.size, found.link});
        }
    }
    ::closedir(dir);
    // At MAX_DEPTH a folder's files are listed but its subfolders are not entered; a subfolder
    // that cannot be opened is skipped without error.
    if (depth >= Workspace::MAX_DEPTH) {
        return;
    }
    for (const std::string& name : folders) {
        const Fd inner(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (inner.get() >= 0) {
            list_into(inner.get(), prefix + name + "/", depth + 1, entries, root);
        }
    }
}

void write_all(int fd, std::string_view text, const fs::path& path) {
    // write may take less than asked; the loop goes on from where it stopped and retries after
    // EINTR.
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw_io_error(errno, path);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Writes `text` to a new temporary file in `folder` and renames it to `leaf`.
void replace_in(int folder, const std::string& leaf, std::string_view text, const fs::path& path) {
    std::random_device random;
    std::string temporary;
    int fd = -1;
    // O_EXCL never opens a file already there: a taken random name is retried, up to 16 times, and
    // any other error ends it at once.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = std::string(TEMPORARY_PREFIX) + std::to_string(random());
        fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      PRIVATE_FILE_MODE);
        if (fd < 0 && errno != EEXIST) {
            throw_io_error(errno, path);
        }
    }
    if (fd < 0) {
        throw_io_error(EEXIST, path);
    }
    try {
        const Fd file(fd);
        write_all(file.get(), text, path);
        // The data is synced before the rename makes it visible under the name.
        if (::fsync(file.get()) != 0) {
            throw_io_error(errno, path);
        }
        // Renaming replaces a link standing at the name itself; it never writes where one points.
        if (::renameat(folder, temporary.c_str(), folder, leaf.c_str()) != 0) {
            throw_io_error(errno, path);
        }
    } catch (...) {
        ::unlinkat(folder, temporary.c_str(), 0);
        throw;
    }
    ::fsync(folder);
}

std::string mib(std::uintmax_t bytes) {
    char text[32];
    // One decimal place: 21495808 bytes, 20 MiB plus 512 KiB, gives "20.5".
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

}  // namespace

fs::path Workspace::folder_for(const fs::path& code_folder, std::string_view project_id) {
    return code_folder / "projects" / std::string(project_id);
}

// Line breaks, tabs and carriage returns become \n, \t and \r; other control bytes become \x and
// two lowercase hex digits, so byte 0x01 shows as \x01.
std::string Workspace::shown_name(std::string_view name) {
    std::string shown;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            static constexpr char HEX[] = "0123456789abcdef";
            shown += "\\x";
            shown += HEX[byte >> 4];
            shown += HEX[byte & 15];
        } else {
            shown += c;
        }
    }
    return shown;
}

// Only the first problem found is told: whole-name checks run first, then each part between
// slashes is checked.
std::optional<std::string> Workspace::name_problem(std::string_view name) {
    if (name.empty()) {
        return "Give the file a name, such as notes.txt.";
    }
    if (name.size() > LONGEST_NAME) {
        return "That name is too long.";
    }
    if (name.front() == '/') {
        return "Use a name inside the workspace, such as data/notes.txt, not a path that starts with /.";
    }
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return "A file name cannot hold control characters or line breaks.";
        }
    }
    for (const std::string& part : parts_of(name)) {
        if (part == "..") {
            return "A name cannot contain \u201C..\u201D: the files stay inside the workspace.";
        }
        if (part.empty() || part == ".") {
            return "A name cannot have an empty part, \u201C.\u201D or a / at its end: use names such as "
                   "data/notes.txt.";
        }
        if (part.size() > LONGEST_PART) {
            return "That name is too long.";
        }
        if (part.starts_with(TEMPORARY_PREFIX)) {
            return "Names that start with " + std::string(TEMPORARY_PREFIX) + " are kept for the app itself.";
        }
    }
    return std::nullopt;
}

bool Workspace::exists() const {
    std::error_code error;
    // symlink_status: a link standing at the folder's place is not a workspace, and an error
    // counts as none.
    return fs::is_directory(fs::symlink_status(folder_, error));
}

void Workspace::create(const std::vector<StarterFile>& starter) const {
    // An existing workspace is left as it is; starter files go only into a new one.
    if (exists()) {
        return;
    }
    const fs::path parent = folder_.parent_path();
    create_private_folders(parent);
    // Made aside and renamed into place, so that a workspace is never half made.
    std::string pattern = (parent / (".new-" + folder_.filename().string() + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw_io_error(errno, parent);
    }
    const fs::path made(pattern);
    try {
        // Writing through a Workspace on the new folder puts starter files under the same name and
        // size rules.
        const Workspace fresh(made);
        for (const StarterFile& file : starter) {
            fresh.write(file.name, file.text);
        }
        if (::rename(made.c_str(), folder_.c_str()) != 0) {
            const int error = errno;
            // When another create finished first, this copy is removed and the workspace already
            // there is kept.
            if ((error == EEXIST || error == ENOTEMPTY) && exists()) {
                std::error_code ignored;
                fs::remove_all(made, ignored);
                return;
            }
            throw_io_error(error, folder_);
        }
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(made, ignored);
        throw;
    }
}

std::vector<WorkspaceEntry> Workspace::list() const {
    std::vector<WorkspaceEntry> entries;
    const Fd root = open_root(folder_);
    list_into(root.get(), "", 0, entries, folder_);
    // Byte order of the names; list_into yields them in folder order.
    std::sort(entries.begin(), entries.end(),
              [](const WorkspaceEntry& a, const WorkspaceEntry& b) { return a.name < b.name; });
    return entries;
}

std::uintmax_t Workspace::bytes() const {
    std::uintmax_t total = 0;
    for (const WorkspaceEntry& entry : list()) {
        total += entry.size;
    }
    return total;
}

std::string Workspace::read(std::string_view name) const {
    // The other rules are checked first and their message wins; otherwise the name is refused with
    // a hint to rename or delete, which rename and remove allow.
    if (has_control_characters(name)) {
        check_existing_name(name);
        throw WorkspaceError(in_quotes(name) +
                             " has control characters in its name, so the app cannot open it: rename it "
                             "(or delete it).");
    }
    check_name(name);
    const auto [folder, leaf] = parent_of(folder_, name, false);
    // O_NONBLOCK keeps the open from waiting on a named pipe, which the S_ISREG check then
    // refuses.
    const Fd file(::openat(folder.get(), leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        if (errno == ELOOP) {
            throw WorkspaceError(in_quotes(name) +
                                 " is a link; the app opens only the workspace's own files.");
        }
        if (errno == ENOENT) {
            throw WorkspaceError(in_quotes(name) + " is not in the workspace.");
        }
        throw_io_error(errno, folder_ / std::string(name));
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        throw_io_error(errno, folder_ / std::string(name));
    }
    if (!S_ISREG(info.st_mode)) {
        throw WorkspaceError(in_quotes(name) + " is not a file.");
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw_io_error(errno, folder_ / std::string(name));
        }
        if (count == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(count));
        // Checked as the text grows, so reading stops at most one buffer past MAX_BYTES.
        if (text.size() > MAX_BYTES) {
            throw WorkspaceError(in_quotes(name) + " is larger than a workspace may hold.");
        }
    }
    return text;
}

void Workspace::write(std::string_view name, std::string_view text) const {
    check_name(name);
    // The limits use a fresh listing, and replacing a file counts its new size instead of its old
    // one: 19 MiB in all with a 2 MiB file rewritten as 3 MiB gives 20 MiB. Only a new name counts
    // against MAX_FILES.
    const std::vector<WorkspaceEntry> entries = exists() ? list() : std::vector<WorkspaceEntry>{};
    std::uintmax_t total = 0;
    std::uintmax_t replaced = 0;
    bool present = false;
    for (const WorkspaceEntry& entry : entries) {
        total += entry.size;
        if (entry.name == name) {
            present = true;
            replaced = entry.size;
        }
    }
    if (!present && entries.size() >= MAX_FILES) {
        throw WorkspaceError("A workspace holds at most " + std::to_string(MAX_FILES) +
                             " files: delete one before adding another.");
    }
    const std::uintmax_t after = total - replaced + text.size();
    if (after > MAX_BYTES) {
        throw WorkspaceError("A workspace holds at most 20 MiB; with this file it would hold " + mib(after) +
                             " MiB.");
    }
    const auto [folder, leaf] = parent_of(folder_, name, true);
    const Found found = look_at(folder.get(), leaf, folder_ / std::string(name));
    // A link at the name is replaced by the file, not written through, since replace_in renames
    // over it.
    if (found.folder) {
        throw WorkspaceError(in_quotes(name) + " is a folder.");
    }
    replace_in(folder.get(), leaf, text, folder_ / std::string(name));
}

void Workspace::add(std::string_view name, std::string_view text) const {
    check_name(name);
    // The listing catches files and links; look_at below also catches a folder or anything else at
    // the name.
    for (const WorkspaceEntry& entry : list()) {
        if (entry.name == name) {
            throw WorkspaceError("There is already a file called " + in_quotes(name) + ".");
        }
    }
    {
        // The block closes this parent folder before write opens its own.
        const auto [folder, leaf] = parent_of(folder_, name, true);
        if (look_at(folder.get(), leaf, folder_ / std::string(name)).exists) {
            throw WorkspaceError("There is already something called " + in_quotes(name) + ".");
        }
    }
    write(name, text);
}

void Workspace::rename(std::string_view from, std::string_view to) const {
    // `from` may hold control characters that a program put there; `to` must meet every rule.
    check_existing_name(from);
    check_name(to);
    if (from == to) {
        return;
    }
    const auto [source, source_leaf] = parent_of(folder_, from, false);
    const Found found = look_at(source.get(), source_leaf, folder_ / std::string(from));
    // Folders are not renamed; only a file or a link moves.
    if (!found.regular && !found.link) {
        throw WorkspaceError(in_quotes(from) + " is not in the workspace.");
    }
    // Missing folders of the new name are made; the file count does not change, so no limit is
    // checked.
    const auto [target, target_leaf] = parent_of(folder_, to, true);
    // Never over an existing name: the learner asked for a rename, not a replacement.
    if (::renameat2(source.get(), source_leaf.c_str(), target.get(), target_leaf.c_str(), RENAME_NOREPLACE) !=
        0) {
        if (errno == EEXIST) {
            throw WorkspaceError("There is already a file called " + in_quotes(to) + ".");
        }
        throw_io_error(errno, folder_ / std::string(to));
    }
}

void Workspace::remove(std::string_view name) const {
    check_existing_name(name);
    const auto [folder, leaf] = parent_of(folder_, name, false);
    // Flag 0 removes only non-folders; a folder gives EISDIR.
    if (::unlinkat(folder.get(), leaf.c_str(), 0) != 0) {
        if (errno == ENOENT) {
            throw WorkspaceError(in_quotes(name) + " is not in the workspace.");
        }
        if (errno == EISDIR) {
            throw WorkspaceError(in_quotes(name) + " is a folder.");
        }
        throw_io_error(errno, folder_ / std::string(name));
    }
}

fs::path Workspace::reset(const std::vector<StarterFile>& starter, std::string_view stamp) const {
    // Backups sit beside the workspace as "<folder> backup <stamp>", then with " 2", " 3" and so
    // on added until nothing holds the name.
    const std::string base = folder_.filename().string() + " backup " + std::string(stamp);
    fs::path backup;
    if (exists()) {
        for (int number = 1;; ++number) {
            backup = folder_.parent_path() / (number == 1 ? base : base + " " + std::to_string(number));
            std::error_code error;
            if (!fs::exists(fs::symlink_status(backup, error))) {
                break;
            }
        }
        // RENAME_NOREPLACE: a backup made after the search fails the reset instead of being
        // overwritten.
        if (::renameat2(AT_FDCWD, folder_.c_str(), AT_FDCWD, backup.c_str(), RENAME_NOREPLACE) != 0) {
            throw_io_error(errno, backup);
        }
    }
    create(starter);
    // An empty path when there was no workspace to back up.
    return backup;
}

}  // namespace kelvara
