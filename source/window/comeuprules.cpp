// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "comeuprules.h"

#include <utility>

ComeUpRules::Arrival ComeUpRules::arrive(const QByteArray &activation, bool firstMinimiseMayCome)
{
    Arrival arrival;
    // Mutter, asked to show a window before it has minimised it as the window asked at its start,
    // minimises it all the same: a double click on a launcher left the window down.
    arrival.showNow = m_hasBeenMinimised || !firstMinimiseMayCome;
    if (m_request != Request::None) {
        arrival.overtaken = take(m_request);
    }
    // a window the window manager has not minimised yet comes up all the same, and is restored
    m_hasBeenMinimised = m_hasBeenMinimised || arrival.showNow;
    m_request = arrival.showNow ? Request::UntilShown : Request::UntilFirstMinimise;
    m_activation = activation;
    return arrival;
}

bool ComeUpRules::noteFirstMinimise()
{
    m_hasBeenMinimised = true;
    return m_request == Request::UntilFirstMinimise;
}

std::optional<QByteArray> ComeUpRules::takeUntilFirstMinimise()
{
    return take(Request::UntilFirstMinimise);
}

std::optional<QByteArray> ComeUpRules::takeUntilShown()
{
    return take(Request::UntilShown);
}

std::optional<QByteArray> ComeUpRules::take(Request request)
{
    if (m_request != request) {
        return std::nullopt;
    }
    m_request = Request::None;
    return std::exchange(m_activation, QByteArray());
}
