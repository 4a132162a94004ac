// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "sessionend.h"

#include <QGuiApplication>

// Windows asks each program whether the session may end (WM_QUERYENDSESSION), which Qt passes on
// as a request to commit data, and then tells it that it ends (WM_ENDSESSION), where Qt says the
// application is about to quit and Windows ends the program once that returns.
void holdSessionEnd() { }

void releaseSessionEnd() { }

SessionEnd::SessionEnd(QObject *parent) : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &SessionEnd::begin);
}

SessionEnd::~SessionEnd() = default;

void SessionEnd::begin()
{
    m_ending = true;
}
