// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

#include <optional>

// The status for an option or argument the program does not take, as most command-line programs use it.
const int exitStatusUsage = 2;
// The status when another KelVora counts in the folder but does not answer a later start.
const int exitStatusHolderSilent = 3;

/**
 * Answers --help, --version and --runs, and refuses any other argument, before anything needs a
 * display. @p arguments are the program's, its own name first, as in argv. Prints the answer on
 * standard output (help, version, the runs) or one line on standard error (a refusal, a history
 * that cannot be read), and returns the status to exit
 * with; returns nothing when there are no arguments and the program should start.
 * E.g. {"kelvora", "--version"} prints "kelvora 0.1.0" and returns 0; {"kelvora", "--bogus"}
 * prints "kelvora: Unknown option 'bogus'. ..." on standard error and returns exitStatusUsage.
 */
std::optional<int> answerCommandLine(const QStringList &arguments);
