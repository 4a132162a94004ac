// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QAction;
class QMenu;
class QPoint;
class QWidget;

/// The window's context menu: the window of earlier runs, and whether the running time shows in
/// the desktop's status area.
class ContextMenu : public QObject
{
    Q_OBJECT

public:
    /// The item that asks for the window of earlier runs.
    static QString earlierRunsItem() { return tr("Earlier runs…"); }
    /// The item that shows the running time in the desktop's status area, or not.
    static QString statusItemItem() { return tr("Running time in the status area"); }

    /// A menu of @p window; the menu key, a right click and Shift+F10 there open it through
    /// @p window's context menu event.
    explicit ContextMenu(QWidget *window);

    /// Checks or clears "Running time in the status area", as the user chose before.
    void setStatusItemShown(bool shown);
    /// Shows the menu at @p globalPosition until the user has chosen or left it.
    void exec(const QPoint &globalPosition);

Q_SIGNALS:
    void earlierRunsRequested();
    void statusItemToggled(bool shown);

private:
    QMenu *m_menu = nullptr;
    QAction *m_statusItemAction = nullptr;
};
