// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include "accessiblefactory.h"
#include "captionlabel.h"
#include "frmkelvora.h"
#include "valuelabel.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFrame>

namespace
{
// Qt names a minimised window by its icon text, which this program leaves empty: the title is
// what the taskbar shows, and while minimised it is the running time.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) { }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? widget()->windowTitle() : QAccessibleWidget::text(kind);
    }

    // the context menu, for those who reach the window through a screen reader
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() + QStringList {showMenuAction()};
    }

    void doAction(const QString &action) override
    {
        if (action != showMenuAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // posted, as the menu waits for the user and the screen reader must have its answer first
        const QPoint centre = widget()->rect().center();
        QCoreApplication::postEvent(
            widget(), new QContextMenuEvent(QContextMenuEvent::Keyboard, centre, widget()->mapToGlobal(centre)));
    }
};

class CaptionButtonAccessible : public QAccessibleWidget
{
public:
    explicit CaptionButtonAccessible(CaptionLabel *caption) : QAccessibleWidget(caption, QAccessible::Button) { }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? caption()->text() : QAccessibleWidget::text(kind);
    }

    // press first: a screen reader's default action is the first one
    QStringList actionNames() const override { return QStringList {pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            caption()->pressLater();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    CaptionLabel *caption() const { return static_cast<CaptionLabel *>(widget()); }
};

class ValueAccessible : public QAccessibleWidget
{
public:
    explicit ValueAccessible(ValueLabel *value) : QAccessibleWidget(value, QAccessible::StaticText) { }

    // the description stays the widget's: its tooltip, which tells the target date
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<ValueLabel *>(widget())->spokenText()
                                         : QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (isClass<frmKelVora>(className)) {
        return new WindowAccessible(static_cast<QWidget *>(object));
    }
    if (isClass<CaptionLabel>(className)) {
        auto *caption = static_cast<CaptionLabel *>(object);
        // the others are plain captions, as Qt shows any label
        return caption->isPressable() ? new CaptionButtonAccessible(caption) : nullptr;
    }
    if (isClass<ValueLabel>(className)) {
        return new ValueAccessible(static_cast<ValueLabel *>(object));
    }
    // Qt shows every frame as a border, an empty box that a screen reader stops at
    if (isClass<QFrame>(className)) {
        auto *frame = static_cast<QFrame *>(object);
        return frame->frameShape() == QFrame::HLine ? new QAccessibleWidget(frame, QAccessible::Separator) : nullptr;
    }
    return nullptr;
}
} // namespace

void installAccessibleInterfaces()
{
    // Qt installs a factory once, however often it is asked to
    QAccessible::installFactory(&interfaceFor);
}
