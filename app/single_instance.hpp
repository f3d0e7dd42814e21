#pragma once

// One running copy per data folder. Two copies on one folder would each keep their own record and
// the next save of one would silently erase what the other saved; so the first copy holds a lock
// file in the data folder and listens on a local socket, and a second start asks it to come to the
// front instead. A lock left by a copy that crashed is taken over.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <filesystem>
#include <functional>

namespace kelvara {

class SingleInstance : public QObject {
public:
    // Makes the data folder when it is missing and tries to take its lock.
    explicit SingleInstance(const std::filesystem::path& data_folder);

    // False when another running copy holds the data folder. True when this copy holds it, and
    // also when no lock can be made there at all (a folder we cannot write): the program then runs
    // as before, and its saves report the folder's problem.
    bool is_first() const { return first_; }

    // Asks the copy that holds the folder to bring its window to the front. Returns whether it
    // received the request within `timeout_ms`.
    bool ask_first_copy_to_show(int timeout_ms = 3000);

    // Called in the first copy for each such request.
    std::function<void()> on_show_requested;

    static constexpr const char* LOCK_FILE_NAME = "kelvara.lock";

private:
    void _listen();

    QLockFile lock_;
    QLocalServer server_;
    QString server_name_;
    bool first_ = true;
};

}  // namespace kelvara
