// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "valuelabel.h"

ValueLabel::ValueLabel(const QString &meaning, const QString &text, QWidget *parent)
    : DesignLabel(text, parent), m_meaning(meaning)
{
}

QString ValueLabel::spokenText() const
{
    // Built from text() at each call, so it follows later changes; the empty case avoids a
    // trailing space.
    return text().isEmpty() ? m_meaning : m_meaning % u' ' % text();
}
