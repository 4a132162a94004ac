// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <optional>

/// The lines that a later start and the claim's holder exchange. The later start asks, carrying the
/// activation of its launch; the holder answers with its process id; the later start confirms that
/// it still waits, and only then does the holder act. So a request that the later start has given
/// up on, or whose process has ended, is never acted on, however late the holder reads it.
namespace HandOver
{
/// The later start's request, "come up" and the activation in base64 on a line of its own, e.g.
/// "come up\nMTIz\n" for the activation "123". Any activation up to 1 KiB.
QByteArray request(const QByteArray &activation);

/// What the bytes that a later start has sent so far hold.
struct Request {
    enum class Kind {
        Incomplete, ///< the beginning of a request; more is to come
        Stranger, ///< no request of ours
        Complete, ///< a whole request: activation and length are set
    };
    Kind kind = Kind::Incomplete;
    QByteArray activation;
    /// How many of the bytes the request took; what follows is the confirmation.
    qsizetype length = 0;
};
Request readRequest(const QByteArray &received);

/// The holder's answer, its process id on a line, e.g. "4242\n".
QByteArray answer(qint64 processId);
/// The process id from the holder's answer line, e.g. 4242 from "4242\n"; none from anything else.
std::optional<qint64> readAnswer(const QByteArray &line);

/// The later start's word, after the answer, that it still waits.
inline const QByteArray confirmation = QByteArrayLiteral("still waiting\n");
} // namespace HandOver
