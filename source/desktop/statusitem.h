// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QIcon;

/// An icon of the program's in the desktop's status area, with the running time beside it where
/// the status area shows text (Ubuntu's top bar) and as its tooltip elsewhere (KDE Plasma's system
/// tray, Windows' notification area). Hidden until shown. A click on it, or "Show KelVora" in its
/// menu, asks for the window; "Quit KelVora" for the program's end.
class StatusItem : public QObject
{
    Q_OBJECT

public:
    /// The texts of the item's menu.
    static QString showItem() { return tr("Show KelVora"); }
    static QString quitItem() { return tr("Quit KelVora"); }

    using QObject::QObject;

    /// Puts the item into the status area, or takes it out.
    virtual void setShown(bool shown) = 0;
    /// Shows @p countedMinutes, the running time so far, e.g. "3 h 12 min" for 192.
    virtual void showCounted(qint64 countedMinutes) = 0;

Q_SIGNALS:
    /// The user clicked the item, or chose "Show KelVora".
    void activated();
    /// The user chose "Quit KelVora".
    void quitRequested();
    /// Asked to show where the desktop has no status area, said once a run; @p advice tells what to
    /// add for one, e.g. "On GNOME, add the AppIndicator extension (Debian package
    /// gnome-shell-extension-appindicator). The item shows as soon as there is one."
    void nowhereToShow(const QString &advice);
};

/// The program's status item with its @p icon, owned by @p parent: on X11 a StatusNotifierItem on the
/// session bus or an icon in an XEmbed tray, whichever the desktop has; the notification area's icon
/// on Windows.
StatusItem *statusItem(const QIcon &icon, QObject *parent);
