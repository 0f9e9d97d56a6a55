#include "ui/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include "util/paths.h"

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

// How long a start tries to reach the copy that holds the lock, which may
// have taken it an instant ago and not be listening yet.
constexpr int kHandOverMs = 5000;
constexpr int kRetryMs = 50;

// The same for every start by this user with this home directory, so another
// HOME (a second profile, a test) runs a copy of its own.
QString instanceKey() {
    QByteArray id = QByteArray::fromStdString(util::homeDir());
#if defined(Q_OS_UNIX)
    id += ':' + QByteArray::number(getuid());
#endif
    return u"corvane-"_s +
           QString::fromLatin1(
               QCryptographicHash::hash(id, QCryptographicHash::Sha256).toHex().left(24));
}

// The connection itself is the request to show the window; the first copy
// closes it once it has. Staying until then keeps the request from ending
// before the first copy took it, which on Windows (Wine at least) makes Qt's
// pipe server give up listening.
bool askToShow(const QString& key) {
    QLocalSocket socket;
    socket.connectToServer(key);
    if (!socket.waitForConnected(kRetryMs)) return false;
    return socket.state() == QLocalSocket::UnconnectedState ||
           socket.waitForDisconnected(kHandOverMs);
}

}  // namespace

SingleInstance::SingleInstance(const QString& key, const QString& lockPath)
    : key_(key), lock_(lockPath) {
    // Never stale by age: the first copy may run for weeks. A lock whose
    // process has ended is still taken over.
    lock_.setStaleLockTime(0);
}

util::Result<std::unique_ptr<SingleInstance>> SingleInstance::claim() {
    const QString key = instanceKey();
#if defined(Q_OS_WIN)
    // Qt's runtime folder there is the profile folder itself; this one follows a test's.
    const QString dir = QString::fromStdString(util::homeDir());
#else
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
    std::unique_ptr<SingleInstance> instance(
        new SingleInstance(key, QDir(dir).filePath(key + u".lock"_s)));
    const QDeadlineTimer deadline(kHandOverMs);
    do {
        if (instance->lock_.tryLock(0)) {
            instance->listen();
            return instance;
        }
        if (askToShow(key)) return nullptr;
        QThread::msleep(kRetryMs);
    } while (!deadline.hasExpired());
    return util::failure("another copy of CorVane is running but does not answer");
}

void SingleInstance::listen() {
    // A socket left by a copy that crashed would block the name; the lock says it is ours now.
    QLocalServer::removeServer(key_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        while (QLocalSocket* peer = server_.nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            if (onHandOver_) onHandOver_();
            peer->disconnectFromServer();
        }
    });
    // Without the socket later starts cannot hand over, but the lock still
    // keeps them from running beside this copy.
    (void)server_.listen(key_);
}

}  // namespace corvane::ui
