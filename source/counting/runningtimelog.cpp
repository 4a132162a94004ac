// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runningtimelog.h"

#include "clock.h"
#include "logline.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace
{
// A log line is far shorter; reading no more keeps a large file of such a name cheap.
constexpr qint64 readLimit = 256;

// QSaveFile links the finished new file under the log's name, a dot and six letters or digits,
// and then renames it over the log: a run killed between the two leaves a whole line there.
bool isInterruptedReplacement(const QFileInfo &entry)
{
    static const QRegularExpression name(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(RunningTimeLog::fileName.toString()) + uR"(\.[A-Za-z0-9]{6})"_qs));
    QFile file(entry.filePath());
    return name.match(entry.fileName()).hasMatch() && file.open(QIODevice::ReadOnly) && isLogLine(file.read(readLimit));
}
} // namespace

RunningTimeLog::RunningTimeLog(const Clock &clock)
    : m_clock(clock)
    // kept for messages: once the directory is gone the current path can no longer be read
    , m_path(QDir::current().absoluteFilePath(fileName.toString()))
{
    const QStringList candidates {fileName.toString() + u".??????"_qs};
    for (const QFileInfo &entry :
        QDir::current().entryInfoList(candidates, QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (isInterruptedReplacement(entry)) {
            QFile::remove(entry.filePath());
        }
    }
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
