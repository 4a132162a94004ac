// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "plainfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Windows keeps no FIFO or device under a name in a folder; a folder is what may stand in a file's
// place there.
namespace
{
struct PlainFileText {
    Q_DECLARE_TR_FUNCTIONS(PlainFile)
};
} // namespace

QString whatIsNoPlainFile(const QByteArray &path)
{
    const QFileInfo info(QFile::decodeName(path));
    if (!info.exists() || info.isFile()) {
        return {};
    }
    return info.isDir() ? PlainFileText::tr("a directory") : PlainFileText::tr("no plain file");
}

QString noPlainFileReason(const QString &what)
{
    return PlainFileText::tr("it is %1, not a plain file").arg(what);
}

Result openPlainFile(QFile &file, const QByteArray &path, QIODevice::OpenMode mode)
{
    const QString name = QFile::decodeName(path);
    const QFileInfo info(name);
    if (info.isDir()) {
        return Failure::onFile(QDir::toNativeSeparators(name), PlainFileText::tr("Is a directory"));
    }
    if (const QString what = whatIsNoPlainFile(path); !what.isEmpty()) {
        return Failure::onFile(QDir::toNativeSeparators(name), noPlainFileReason(what));
    }
    file.setFileName(name);
    if (!file.open(mode)) {
        return Failure::onFile(QDir::toNativeSeparators(name), file.errorString());
    }
    return Result::success();
}
