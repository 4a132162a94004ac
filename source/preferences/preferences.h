// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "result.h"

#include <QString>

/// What the user chose and KelVora keeps for the next start, in the user's configuration folder:
/// whether the running time shows in the desktop's status area. Read once; a file that cannot be
/// read, or holds anything else, counts as the defaults.
class Preferences
{
public:
    /// The preferences kept in the file at @p path, e.g. "/home/ann/.config/kelvora/kelvora.conf".
    explicit Preferences(const QString &path);

    /// The user's own file: kelvora/kelvora.conf in the configuration folder, ~/.config unless
    /// XDG_CONFIG_HOME says otherwise, on Windows %LOCALAPPDATA%.
    static QString userPath();

    /// Whether the status item shows; not until the user asks for it.
    bool statusItemShown() const { return m_statusItemShown; }

    /// Keeps @p shown for the next start. Fails with the path and the system's reason, e.g.
    /// "cannot keep the setting in /home/ann/.config/kelvora/kelvora.conf: Permission denied".
    Result setStatusItemShown(bool shown);

private:
    const QString m_path;
    bool m_statusItemShown = false;
};
