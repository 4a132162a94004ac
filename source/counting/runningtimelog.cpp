// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runningtimelog.h"

#include "clock.h"
#include "logline.h"
#include "plainfile.h"
#include "replacefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

#include <map>

namespace
{
struct LogText {
    Q_DECLARE_TR_FUNCTIONS(RunningTimeLog)
};

// A whole log line is some 54 bytes; anything much longer is no line of ours.
constexpr qint64 longestLine = 256;

QByteArray head(const QString &path)
{
    // a FIFO in the log's place would wait for a writer
    QFile file;
    if (!openPlainFile(file, QFile::encodeName(path), QIODevice::ReadOnly)) {
        return {};
    }
    return file.read(longestLine + 1);
}
} // namespace

QString LogNotice::summary() const
{
    return failing ? LogText::tr("Cannot write the running-time log")
                   : LogText::tr("The running-time log is written again");
}

QString LogNotice::body() const
{
    if (!failing) {
        return path;
    }
    // what failed and why first, where a notification list that cuts the text still shows them
    return LogText::tr("Cannot write the running-time log: %1. Counting goes on; %2 keeps its last line.")
        .arg(reason, path);
}

QString LogNotice::consoleLine() const
{
    if (!failing) {
        return LogText::tr("kelvora: the running-time log %1 is written again").arg(path);
    }
    return LogText::tr(
        "kelvora: cannot write the running-time log %1: %2; counting goes on and the file keeps its last line")
        .arg(path, reason);
}

RunningTimeLog::RunningTimeLog(const Clock &clock)
    : m_clock(clock)
    // kept for messages, as the system writes paths: once the directory is gone the current path
    // can no longer be read
    , m_path(QDir::toNativeSeparators(QDir::current().absoluteFilePath(fileName.toString())))
{
}

RunningTimeLog::Written RunningTimeLog::write(const Counters &counters)
{
    // the time is read once the file is open, as the line is the record of that moment
    QDateTime at = m_clock.now();
    const Result replaced = replaceFile(fileName.toString(), [&] {
        at = m_clock.now();
        return logLine(counters, at);
    });
    return {bool(replaced), noteOutcome(replaced), LoggedMinute {at, counters}};
}

std::optional<LogNotice> RunningTimeLog::noteOutcome(const Result &replaced)
{
    const bool inPlace = bool(replaced);
    if (m_failing == !inPlace) {
        return std::nullopt;
    }
    m_failing = !inPlace;
    // the notice names the path as it was when the run began, so of the failure only its reason
    const LogNotice notice {m_failing, m_path, inPlace ? QString() : replaced.failure().reason};
    qWarning("%s", qUtf8Printable(notice.consoleLine()));
    return notice;
}

QStringList finishInterruptedReplace(const QDir &folder)
{
    // the name replaceFile() gives the new file, as Qt's QSaveFile behind it on Windows does: the
    // log's, a dot and six random letters or digits
    static const QRegularExpression newFileName(
        u"^"_qs % QRegularExpression::escape(RunningTimeLog::fileName.toString()) % uR"(\.[A-Za-z0-9]{6}$)"_qs);
    const QString logPath = folder.filePath(RunningTimeLog::fileName.toString());
    const std::optional<LoggedMinute> logged = readLogLine(head(logPath));

    QStringList takenAway;
    // each replace that did not happen holds a later line than the log's; a copy the user made of
    // the log holds the same line or an older one
    std::multimap<QDateTime, QString> interrupted;
    const QFileInfoList candidates = folder.entryInfoList(
        {RunningTimeLog::fileName + u".??????"}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &candidate : candidates) {
        // a FIFO or a device of that name is no file of ours, and not to be removed
        if (!newFileName.match(candidate.fileName()).hasMatch()
            || !whatIsNoPlainFile(QFile::encodeName(candidate.filePath())).isEmpty()) {
            continue;
        }
        if (candidate.size() == 0) {
            // cut short before its line: nothing in it to keep
            if (QFile::remove(candidate.filePath())) {
                takenAway.append(candidate.fileName());
            }
        } else if (const std::optional<LoggedMinute> newer = readLogLine(head(candidate.filePath()));
                   newer && logged && newer->at > logged->at) {
            interrupted.emplace(newer->at, candidate.filePath());
        }
    }
    if (interrupted.empty()) {
        return takenAway;
    }
    // the latest of them is the last record the killed run made
    const QString latest = interrupted.rbegin()->second;
    // where the log cannot take the later line, the files that hold it stay for a later start; the
    // reason is this run's log writer's to tell, at its first line
    if (const Result replaced = replaceFile(logPath, [&] { return head(latest); }); !replaced) {
        return takenAway;
    }
    for (const auto &entry : interrupted) {
        if (QFile::remove(entry.second)) {
            takenAway.append(QFileInfo(entry.second).fileName());
        }
    }
    return takenAway;
}
