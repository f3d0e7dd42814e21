#include "app/single_instance.hpp"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

#include "progress/errors.hpp"
#include "progress/files.hpp"

namespace kelvara {

namespace {

constexpr QByteArrayView SHOW_REQUEST = "show\n";

QString path_text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The socket's name: short enough for any data folder (socket paths are limited to about 100
// bytes), the same for every spelling of the folder, and distinct per account.
QString server_name_for(const std::filesystem::path& data_folder) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::weakly_canonical(data_folder, error);
    if (error) {
        folder = std::filesystem::absolute(data_folder);
    }
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(folder.string()),
                                                       QCryptographicHash::Sha256)
                                  .toHex()
                                  .left(24);
    return QStringLiteral("kelvara-%1-%2").arg(::getuid()).arg(QString::fromLatin1(digest));
}

std::filesystem::path lock_path(const std::filesystem::path& data_folder) {
    try {
        create_private_folders(data_folder);
    } catch (const IoError&) {
        // The lock below fails as well; the program runs without one.
    }
    return data_folder / SingleInstance::LOCK_FILE_NAME;
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& data_folder)
    : lock_(path_text(lock_path(data_folder))), server_name_(server_name_for(data_folder)) {
    // A running copy's lock never goes stale with age, however long it runs; one whose process is
    // gone is stale at once.
    lock_.setStaleLockTime(0);
    if (lock_.tryLock(0)) {
        _listen();
        return;
    }
    first_ = lock_.error() != QLockFile::LockFailedError;
}

void SingleInstance::_listen() {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(server_name_)) {
        // A socket left by a copy that crashed; we hold the lock, so it is nobody's now.
        QLocalServer::removeServer(server_name_);
        server_.listen(server_name_);
    }
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().startsWith(SHOW_REQUEST.toByteArray()) && on_show_requested) {
                    on_show_requested();
                }
                socket->disconnectFromServer();
            });
        }
    });
}

bool SingleInstance::ask_first_copy_to_show(int timeout_ms) {
    // The first copy may still be starting: it listens right after taking the lock, so keep trying
    // for a moment.
    const QDeadlineTimer deadline(timeout_ms);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(server_name_);
        if (socket.waitForConnected(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)))) {
            socket.write(SHOW_REQUEST.toByteArray());
            const bool sent = socket.waitForBytesWritten(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
            // The first copy closes the connection once it has read the request.
            socket.waitForDisconnected(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
            return sent;
        }
        QThread::msleep(50);
    }
    return false;
}

}  // namespace kelvara
