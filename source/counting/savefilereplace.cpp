// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "replacefile.h"

#include <QDir>
#include <QSaveFile>

// Windows keeps every folder's name as the text it is, so Qt's own atomic write reaches any folder.
Result replaceFile(const QString &path, const std::function<QByteArray()> &content)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        return Failure::onFile(QDir::toNativeSeparators(path), file.errorString());
    }
    const QByteArray data = content();
    // the data waits in Qt's buffer until the flush, and a commit whose flush fails (a full
    // disk) still puts the empty new file in place and reports success
    if (file.write(data) != data.size() || !file.flush() || !file.commit()) {
        return Failure::onFile(QDir::toNativeSeparators(path), file.errorString());
    }
    return Result::success();
}
