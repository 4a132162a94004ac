// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "contextmenu.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

ContextMenu::ContextMenu(QWidget *window) : QObject(window), m_menu(new QMenu(window))
{
    QAction *earlierRuns = m_menu->addAction(earlierRunsItem());
    connect(earlierRuns, &QAction::triggered, this, &ContextMenu::earlierRunsRequested);
    m_statusItemAction = m_menu->addAction(statusItemItem());
    m_statusItemAction->setCheckable(true);
    connect(m_statusItemAction, &QAction::triggered, this, &ContextMenu::statusItemToggled);
    // the menu key and a right click come as a context menu event; Shift+F10 is the other key for
    // it on Linux and Windows alike, which Qt leaves to the program
    auto *menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window);
    connect(menuKey, &QShortcut::activated, window, [window] {
        const QPoint centre = window->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, window->mapToGlobal(centre));
        QCoreApplication::sendEvent(window, &event);
    });
}

void ContextMenu::setStatusItemShown(bool shown)
{
    m_statusItemAction->setChecked(shown);
}

void ContextMenu::exec(const QPoint &globalPosition)
{
    m_menu->exec(globalPosition);
}
