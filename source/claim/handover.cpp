// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "handover.h"

#include <QStringBuilder>

namespace
{
// an older KelVora's whole request; an older holder acts on this line and ignores what follows
const QByteArray comeUpLine = QByteArrayLiteral("come up\n");
// 1 KiB of activation in base64, and its line end
constexpr qsizetype longestActivationLine = 1368 + 1;
} // namespace

QByteArray HandOver::request(const QByteArray &activation)
{
    return comeUpLine % activation.toBase64() % '\n';
}

HandOver::Request HandOver::readRequest(const QByteArray &received)
{
    if (!received.startsWith(comeUpLine)) {
        return {comeUpLine.startsWith(received) ? Request::Kind::Incomplete : Request::Kind::Stranger, {}, 0};
    }
    const qsizetype end = received.indexOf('\n', comeUpLine.size());
    if (end < 0) {
        const bool tooLong = received.size() - comeUpLine.size() >= longestActivationLine;
        return {tooLong ? Request::Kind::Stranger : Request::Kind::Incomplete, {}, 0};
    }
    if (end - comeUpLine.size() >= longestActivationLine) {
        return {Request::Kind::Stranger, {}, 0};
    }
    const auto decoded = QByteArray::fromBase64Encoding(
        received.mid(comeUpLine.size(), end - comeUpLine.size()), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return {Request::Kind::Stranger, {}, 0};
    }
    return {Request::Kind::Complete, decoded.decoded, end + 1};
}

QByteArray HandOver::answer(qint64 processId)
{
    return QByteArray::number(processId) % '\n';
}

std::optional<qint64> HandOver::readAnswer(const QByteArray &line)
{
    if (!line.endsWith('\n')) {
        return std::nullopt;
    }
    const QByteArray digits = line.chopped(1);
    bool isNumber = false;
    const qint64 processId = digits.toLongLong(&isNumber);
    // toLongLong takes blanks and signs, which no holder writes
    if (!isNumber || processId <= 0 || QByteArray::number(processId) != digits) {
        return std::nullopt;
    }
    return processId;
}
