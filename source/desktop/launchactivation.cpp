// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "launchactivation.h"

#include <QStringBuilder>

#include <algorithm>
#include <limits>

namespace
{
// the data of an X client message of format 8
constexpr qsizetype messagePieceSize = 20;
} // namespace

QByteArray LaunchActivation::toBytes() const
{
    // The time goes first because its digits hold no newline, so the first newline marks where the
    // id begins.
    return QByteArray::number(time) % '\n' % startupId;
}

LaunchActivation LaunchActivation::fromBytes(const QByteArray &bytes)
{
    const qsizetype end = bytes.indexOf('\n');
    if (end < 0) {
        return {};
    }
    bool isNumber = false;
    const uint time = bytes.left(end).toUInt(&isNumber);
    const QByteArray startupId = bytes.mid(end + 1);
    // A second newline or a NUL in the id voids the whole input, time included; an empty id
    // passes, so "5\n" gives the time 5 alone.
    if (!isNumber || startupId.contains('\n') || startupId.contains('\0')) {
        return {};
    }
    return {startupId, time};
}

std::optional<std::uint32_t> startupIdTime(const QByteArray &startupId)
{
    // The last match counts, since the text before it may itself contain "_TIME".
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0) {
        return std::nullopt;
    }
    const QByteArray digits = startupId.mid(at + 5);
    // toULongLong takes blanks and a sign; the protocol writes plain digits
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    bool isNumber = false;
    const qulonglong time = digits.toULongLong(&isNumber);
    // The 64-bit parse fails on overflow, and the range check turns down what 32 bits cannot hold,
    // such as 4294967296.
    if (!isNumber || time == 0 || time > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return std::uint32_t(time);
}

QByteArray startupRemoveMessage(const QByteArray &startupId)
{
    const bool needsQuotes
        = startupId.isEmpty() || startupId.contains(' ') || startupId.contains('"') || startupId.contains('\\');
    if (!needsQuotes) {
        return "remove: ID=" % startupId;
    }
    QByteArray quoted = startupId;
    // Backslashes go first; the other way round, those put before quotes would be doubled too.
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return "remove: ID=\"" % quoted % '"';
}

QList<QByteArray> startupMessagePieces(const QByteArray &message)
{
    QByteArray whole = message;
    whole.append('\0');
    // The outer remainder keeps a full piece from gaining 20 more NULs: 14 bytes become 15 with
    // the ending NUL and gain 5, while 19 become 20 and gain none.
    whole.append((messagePieceSize - whole.size() % messagePieceSize) % messagePieceSize, '\0');
    QList<QByteArray> pieces;
    for (qsizetype at = 0; at < whole.size(); at += messagePieceSize) {
        pieces.append(whole.mid(at, messagePieceSize));
    }
    return pieces;
}
