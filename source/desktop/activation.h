// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

class QWindow;

/// The user's request that this start carries, for the KelVora that already runs as process
/// @p holderPid to come up with: the launcher's startup id and the time of the user's action, or
/// where there is no launcher's time, the display's time now. Opaque bytes to hand over as they
/// are. Call it before the application object exists.
QByteArray activationOfThisLaunch(qint64 holderPid);

/// The user's request that reached the running program just now by another way than its window,
/// a click on its status item: the display's time now, in the form of activationOfThisLaunch(),
/// for comeUp() to hand to activateForLaunch().
QByteArray activationOfRequestNow();

/// Brings the window to the front and gives it the focus for a later start's request, with the
/// @p activation that start handed over (activationOfThisLaunch), so that a desktop which keeps
/// windows from pushing themselves forward takes it for the user's own request. Restoring the
/// window from minimised is the caller's; the desktop may still refuse or delay it.
void activateForLaunch(QWindow *window, const QByteArray &activation);

/// Tells the desktop that the later start with @p activation is done, once its request is met:
/// its launcher stops showing it as starting (a busy pointer, a spinner in a dock).
void completeLaunch(QWindow *window, const QByteArray &activation);
