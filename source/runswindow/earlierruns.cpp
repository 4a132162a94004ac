// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "earlierruns.h"

#include "earlierrunswindow.h"

#include <QScreen>

namespace
{
// logical pixels: the six columns of a run side by side with a folder of some length
constexpr QSize preferredSize {800, 540};
// of the screen's free room, at most
constexpr qreal largestPart = 0.9;
} // namespace

EarlierRuns::EarlierRuns(const QString &historyFolder, const Clock &clock, const QIcon &icon, QObject *parent)
    : QObject(parent), m_folder(historyFolder), m_clock(clock), m_icon(icon)
{
}

EarlierRuns::~EarlierRuns() = default;

void EarlierRuns::bringUp()
{
    if (!m_window) {
        // no parent: a window of its own in the taskbar, which the counting window's minimise
        // leaves where it is
        m_window = std::make_unique<EarlierRunsWindow>(m_folder, m_clock);
        m_window->setWindowIcon(m_icon);
        const QSize room = m_window->screen()->availableSize() * largestPart;
        m_window->resize(preferredSize.boundedTo(room).expandedTo(m_window->minimumSizeHint()));
    }
    m_window->readHistory();
    if (m_window->isMinimized()) {
        m_window->showNormal();
    } else {
        m_window->show();
    }
    m_window->raise();
    m_window->activateWindow();
}

void EarlierRuns::followRunningTime()
{
    if (m_window && m_window->isVisible()) {
        m_window->readHistory();
    }
}
