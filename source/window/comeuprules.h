// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <optional>

/// When the window may count down to minimising itself again, and where a request to come up
/// stands: a later start's or the status item's, with the activation its launch carried (see
/// activation.h), until the desktop has met it. A plain state that the window feeds with what the
/// window system tells it.
class ComeUpRules
{
public:
    /// Where a request to come up stands.
    enum class Request {
        /// none waits
        None,
        /// it came while the window manager was still putting the starting window down, which would
        /// undo it; it waits for that first minimise
        UntilFirstMinimise,
        /// the window was asked to show; the desktop has not shown it yet
        UntilShown,
    };

    /// What to do with a request that has just arrived.
    struct Arrival {
        /// Whether the window comes up now, rather than after the first minimise.
        bool showNow = false;
        /// The activation of an earlier request that this one overtakes: its launcher is done.
        std::optional<QByteArray> overtaken;
    };

    Request request() const { return m_request; }
    /// Whether the window manager has minimised the window since the start, or a request has come up
    /// a window it had not minimised yet. Until then a normal state is no restore.
    bool hasBeenMinimised() const { return m_hasBeenMinimised; }

    /// A request with @p activation arrives; empty where the platform hands nothing over, which is
    /// a request all the same. @p firstMinimiseMayCome: the window manager may still be putting the
    /// starting window down. E.g. the first of two quick double clicks on a launcher: showNow false.
    Arrival arrive(const QByteArray &activation, bool firstMinimiseMayCome);

    /// The window manager has minimised the window for the first time. Returns whether a request
    /// waits for that, which takeUntilFirstMinimise() then hands over.
    bool noteFirstMinimise();
    /// The activation of the request that waits for the first minimise, which no longer waits.
    std::optional<QByteArray> takeUntilFirstMinimise();
    /// The activation of the request that waits to be shown, which the desktop has now met.
    std::optional<QByteArray> takeUntilShown();

    /// The user is asked something (the menu, the prompt): the window must not go down meanwhile.
    void setAsking(bool asking) { m_asking = asking; }
    /// Whether a window that shows normally on screen counts down to minimising itself again.
    bool mayCountDown() const { return m_hasBeenMinimised && !m_asking; }

private:
    std::optional<QByteArray> take(Request request);

    Request m_request = Request::None;
    QByteArray m_activation;
    bool m_hasBeenMinimised = false;
    bool m_asking = false;
};
