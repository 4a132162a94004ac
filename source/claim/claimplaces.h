// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

/// Where the claim on a folder, named by @p key, keeps its lock file: in a folder that only the
/// user may enter, so that no other user can take or block it, and that no folder of the user's
/// own is cluttered with. E.g. "/run/user/1000/kelvora-1f2e3d4c5b6a7988.lock"; empty when the
/// user has no such folder.
QString claimLockPath(const QString &key);

/// The name the claim's holder answers later starts under, which only the user's own processes
/// reach. E.g. "/run/user/1000/kelvora-1f2e3d4c5b6a7988.socket"; empty when the user has no
/// folder of their own for it.
QString claimServerName(const QString &key);
