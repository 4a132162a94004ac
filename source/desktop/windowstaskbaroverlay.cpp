// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "taskbarbadge.h"

#include "countedtime.h"
#include "overlayicon.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QImage>
#include <QWindow>

#include <windows.h>

#include <shobjidl.h>

namespace
{
// The taskbar's own interface for a button's overlay icon. Windows 10 and 11 combine a program's
// buttons and hide their labels by default, so the title is not seen there; the overlay is.
class TaskbarOverlay final : public TaskbarBadge, public QAbstractNativeEventFilter
{
public:
    TaskbarOverlay(QWindow *window, QObject *parent)
        : TaskbarBadge(parent)
        , m_window(HWND(window->winId()))
        , m_buttonCreated(RegisterWindowMessageW(L"TaskbarButtonCreated"))
    {
        // Where the taskbar offers no such interface (an older shell, Wine) nothing shows.
        if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                reinterpret_cast<void **>(&m_taskbar)))
            || FAILED(m_taskbar->HrInit())) {
            release();
            return;
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~TaskbarOverlay() override
    {
        release();
        dropIcon();
    }

    void showCounted(qint64 countedMinutes) override
    {
        const QString text = leadingUnitText(countedMinutes);
        if (text != m_text) {
            m_text = text;
            dropIcon();
        }
        // what a screen reader says of the overlay changes with every counted minute
        m_description = runningForText(countedMinutes).toStdWString();
        apply();
    }

    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        const auto *msg = static_cast<const MSG *>(message);
        if (msg->hwnd != m_window) {
            return false;
        }
        // a taskbar that starts again (Explorer restarted) makes a new button, without the overlay
        if (msg->message == m_buttonCreated) {
            apply();
        } else if (msg->message == WM_DPICHANGED) {
            dropIcon();
            apply();
        }
        return false;
    }

private:
    // The button may not exist yet (then the taskbar's word that it does comes later); a taskbar
    // that refuses changes nothing.
    void apply()
    {
        if (!m_taskbar || m_text.isEmpty()) {
            return;
        }
        if (!m_icon) {
            // the taskbar's small icon at the window's own scale: 16 pixels at 100 %
            const int side = GetSystemMetricsForDpi(SM_CXSMICON, GetDpiForWindow(m_window));
            m_icon = overlayIcon(m_text, side).toHICON();
        }
        m_taskbar->SetOverlayIcon(m_window, m_icon, m_description.c_str());
    }

    void dropIcon()
    {
        if (m_icon) {
            DestroyIcon(m_icon);
            m_icon = nullptr;
        }
    }

    void release()
    {
        if (m_taskbar) {
            m_taskbar->Release();
            m_taskbar = nullptr;
        }
    }

    HWND m_window;
    UINT m_buttonCreated;
    ITaskbarList3 *m_taskbar = nullptr;
    QString m_text;
    std::wstring m_description;
    HICON m_icon = nullptr;
};
} // namespace

TaskbarBadge *taskbarBadge(QWindow *window, QObject *parent)
{
    return new TaskbarOverlay(window, parent);
}
