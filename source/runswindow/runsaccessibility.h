// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

/// Gives assistive technologies what the earlier runs' own widgets do not tell them: the window
/// is a frame, as any window of its own, and the picture is a chart. Call it once the application
/// object exists, before the window is made; installing more than once changes nothing.
void installRunsAccessibleInterfaces();
