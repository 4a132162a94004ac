// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "designlabel.h"

/// A label that shows a value, bare on screen where its caption stands beside it. Assistive
/// technologies read it with its meaning, since a number alone says nothing: e.g. "Minutes 3",
/// or "Minutes" alone while it shows nothing.
class ValueLabel : public DesignLabel
{
    Q_OBJECT

public:
    /// `meaning` says what the value counts, e.g. "Minutes".
    ValueLabel(const QString &meaning, const QString &text, QWidget *parent = nullptr);

    /// The meaning and the value shown, e.g. "Minutes 3"; the meaning alone while the value is empty.
    QString spokenText() const;

private:
    QString m_meaning;
};
