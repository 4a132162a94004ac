// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLockFile>
#include <QObject>

#include <chrono>

class QDir;
class QLocalServer;
class QLocalSocket;

/// One KelVora counts in a folder for each user, so that one run alone writes the folder's log.
/// The first start there claims the folder; a later start finds the claim and asks the running one
/// to come up instead of counting beside it, handing it the activation of its own launch. A claim ends with its
/// process, however that ends: a start after a kill, a crash or a power cut claims the folder anew.
class CountingClaim : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        Claimed, ///< this process counts in the folder
        HeldElsewhere, ///< another process of the user's counts there; holder() tells which
        Unchecked, ///< no lock file could be made; problem() tells why
    };

    /// For @p folder, which is the same folder by whatever path it is reached, a symbolic link
    /// among them.
    explicit CountingClaim(const QDir &folder, QObject *parent = nullptr);
    ~CountingClaim() override;

    /// Claims the folder unless a running process holds it; a claim left by a process that has
    /// ended is taken over. Needs no event loop.
    Outcome claim();

    /// The folder by its canonical path, as the system writes it, e.g. "/home/ann" or "C:\Users\ann".
    QString folder() const;
    /// The process that holds the claim elsewhere, by its process id.
    qint64 holder() const { return m_holder; }
    /// Why the claim could not be made or answered, e.g. "cannot create the lock file
    /// /run/user/1000/kelvora-1f2e3d4c5b6a7988.lock: permission denied".
    QString problem() const { return m_problem; }

    /// Asks the process that holds the claim to come up, as a restore from the taskbar would, with
    /// the @p activation that this start's launch carries (opaque bytes, at most 1 KiB), and waits at
    /// most @p timeout for its answer, also while it is still starting. Returns whether it answered
    /// in time; holder() then names it. One that answers later does not act on the request. Needs
    /// no event loop.
    bool askHolderToComeUp(std::chrono::milliseconds timeout, const QByteArray &activation = {});

    /// Once claimed, answers later starts in the folder from the event loop, each with the process
    /// id, raising comeUpRequested for each that still waits for the answer; stops when the
    /// application quits. Returns false, with problem() set, when it cannot.
    bool answerLaterStarts();

    /// Gives the folder up, its lock file and socket removed, for the next start there. The
    /// claim ends so when the application quits, also where the system ends the program right
    /// after, as Windows does at the end of a session.
    void release();

Q_SIGNALS:
    /// A later start asks the holder to come up, with the activation that it handed over.
    void comeUpRequested(const QByteArray &activation);

private:
    struct LaterStart;
    void acceptLaterStarts();
    void answer(QLocalSocket *socket, LaterStart &laterStart);

    const QString m_folder;
    const QString m_key;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
    qint64 m_holder = 0;
    QString m_problem;
};
