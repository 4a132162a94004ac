// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runningtimelog.h"

#include "clock.h"
#include "logline.h"

#include <QDir>
#include <QSaveFile>

RunningTimeLog::RunningTimeLog(const Clock &clock)
    : m_clock(clock)
    // kept for messages: once the directory is gone the current path can no longer be read
    , m_path(QDir::current().absoluteFilePath(fileName.toString()))
{
}

bool RunningTimeLog::write(const Counters &counters)
{
    QSaveFile file(fileName.toString());
    // an administrator may prepare a writable log in a directory that takes no new files;
    // then the file is rewritten in place, as atomic replacement is impossible there
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        reportFailure(file.errorString());
        return false;
    }
    const QByteArray line = logLine(counters, m_clock.now());
    // the line waits in Qt's buffer until the flush, and a commit whose flush fails (a full
    // disk) still puts the empty new file in place and reports success
    if (file.write(line) != line.size() || !file.flush() || !file.commit()) {
        reportFailure(file.errorString());
        return false;
    }
    reportRecovery();
    return true;
}

void RunningTimeLog::reportFailure(const QString &reason)
{
    if (m_failing) {
        return;
    }
    m_failing = true;
    qWarning("%s",
        qUtf8Printable(u"kelvora: cannot write the running-time log " % m_path % u": " % reason
            % u"; counting goes on and the file keeps its last line"));
}

void RunningTimeLog::reportRecovery()
{
    if (!m_failing) {
        return;
    }
    m_failing = false;
    qWarning("%s", qUtf8Printable(u"kelvora: the running-time log " % m_path % u" is written again"));
}
