// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "countingclaim.h"

#include "claimplaces.h"
#include "handover.h"
#include "locks.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <memory>

namespace
{
// the holder's answer is one short line; anything longer is no holder of ours
constexpr qint64 longestAnswer = 32;
// how long the holder waits for a later start to say what it wants
constexpr std::chrono::milliseconds requestTimeout {5000};
// how often a later start tries again while the holder is still starting and not yet listening
constexpr std::chrono::milliseconds retryInterval {20};

QString canonicalFolder(const QDir &folder)
{
    const QString canonical = folder.canonicalPath();
    // a folder removed meanwhile has no canonical path left
    return canonical.isEmpty() ? folder.absolutePath() : canonical;
}

// The same for the same folder and user, and different for different ones: the home folder stands
// for the user, as Windows names its pipes for all users alike.
QString claimKey(const QString &folder)
{
    const QByteArray identity = (QDir::homePath() % u'\n' % folder).toUtf8();
    return u"kelvora-"_qs
        + QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(16));
}

QString lockProblem(QLockFile::LockError error)
{
    switch (error) {
    case QLockFile::PermissionError:
        return CountingClaim::tr("permission denied");
    case QLockFile::UnknownError:
        return CountingClaim::tr("the system refused it (a full disk?)");
    case QLockFile::NoError:
    case QLockFile::LockFailedError:
        break;
    }
    return {};
}

int remainingMs(const QDeadlineTimer &deadline)
{
    return int(std::max<qint64>(0, deadline.remainingTime()));
}
} // namespace

CountingClaim::CountingClaim(const QDir &folder, QObject *parent)
    : QObject(parent), m_folder(canonicalFolder(folder)), m_key(claimKey(m_folder)), m_lock(claimLockPath(m_key))
{
    // a claim is held for as long as the program runs, so its age says nothing of whether it is left over
    m_lock.setStaleLockTime(0);
}

CountingClaim::~CountingClaim() = default;

QString CountingClaim::folder() const
{
    return QDir::toNativeSeparators(m_folder);
}

CountingClaim::Outcome CountingClaim::claim()
{
    if (m_lock.fileName().isEmpty()) {
        m_problem = tr("there is no folder of the user's own for its lock file");
        return Outcome::Unchecked;
    }
    // a lock left empty by a start killed while it made it names nobody, and is taken over
    if (m_lock.isLocked() || takeLock(m_lock)) {
        return Outcome::Claimed;
    }
    if (m_lock.error() == QLockFile::LockFailedError) {
        m_lock.getLockInfo(&m_holder, nullptr, nullptr);
        return Outcome::HeldElsewhere;
    }
    m_problem = tr("cannot create the lock file %1: %2").arg(m_lock.fileName(), lockProblem(m_lock.error()));
    return Outcome::Unchecked;
}

bool CountingClaim::askHolderToComeUp(std::chrono::milliseconds timeout, const QByteArray &activation)
{
    const QDeadlineTimer deadline(timeout);
    QLocalSocket holder;
    while (true) {
        holder.connectToServer(claimServerName(m_key));
        if (holder.waitForConnected(remainingMs(deadline))) {
            break;
        }
        if (deadline.hasExpired()) {
            m_problem = tr("it does not listen: %1").arg(holder.errorString());
            return false;
        }
        holder.abort();
        QThread::msleep(retryInterval.count());
    }
    holder.write(HandOver::request(activation));
    while (!holder.canReadLine() && holder.bytesAvailable() < longestAnswer
        && holder.waitForReadyRead(remainingMs(deadline))) { }
    const std::optional<qint64> pid = HandOver::readAnswer(holder.readLine(longestAnswer));
    // a start that has said "nothing started" must not see the window come up after all
    if (!pid || deadline.hasExpired()) {
        m_problem = tr("it does not answer");
        return false;
    }
    holder.write(HandOver::confirmation);
    if (!holder.waitForBytesWritten(remainingMs(deadline)) && holder.bytesToWrite() > 0) {
        m_problem = tr("it does not answer");
        return false;
    }
    holder.disconnectFromServer();
    m_holder = *pid;
    return true;
}

bool CountingClaim::answerLaterStarts()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = claimServerName(m_key);
    // a run that was killed leaves its socket behind; the claim is this process's, so the socket is no one's
    QLocalServer::removeServer(name);
    if (!m_server->listen(name)) {
        m_problem = tr("cannot listen at %1: %2").arg(name, m_server->errorString());
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &CountingClaim::acceptLaterStarts);
    // the server and its socket go with the event loop, while the application can still remove them
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &CountingClaim::release);
    return true;
}

void CountingClaim::release()
{
    delete m_server;
    m_server = nullptr;
    m_lock.unlock();
}

struct CountingClaim::LaterStart {
    QByteArray received;
    // set once the request is read and answered
    std::optional<QByteArray> activation;
};

void CountingClaim::acceptLaterStarts()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // the connection goes with the socket, and the later start's state with the connection
        auto laterStart = std::make_shared<LaterStart>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, laterStart] { answer(socket, *laterStart); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(requestTimeout, socket, &QObject::deleteLater);
    }
}

void CountingClaim::answer(QLocalSocket *socket, LaterStart &laterStart)
{
    laterStart.received += socket->readAll();
    if (!laterStart.activation) {
        const HandOver::Request request = HandOver::readRequest(laterStart.received);
        if (request.kind == HandOver::Request::Kind::Incomplete) {
            return;
        }
        if (request.kind == HandOver::Request::Kind::Stranger) {
            socket->disconnectFromServer();
            return;
        }
        laterStart.activation = request.activation;
        laterStart.received.remove(0, request.length);
        socket->write(HandOver::answer(QCoreApplication::applicationPid()));
        socket->flush();
    }
    // A holder that was stopped or busy may read a request long after the later start gave up on it
    // and said "nothing started"; only the later start's word after the answer makes it act.
    if (laterStart.received.size() < HandOver::confirmation.size()
        && HandOver::confirmation.startsWith(laterStart.received)) {
        return;
    }
    if (laterStart.received == HandOver::confirmation) {
        Q_EMIT comeUpRequested(*laterStart.activation);
    }
    socket->disconnectFromServer();
}
