// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runrecord.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>

/// The runs as a table, newest first, one column for each RunColumn. Each cell gives its text
/// for the eye and, as Qt::AccessibleTextRole, its meaning with it for a screen reader; the
/// times are written in the default locale as they are asked for.
class RunsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RunsTableModel(QObject *parent = nullptr);

    /// Shows @p runs, which are newest first.
    void setRuns(QList<RunRecord> runs);
    /// The run in @p row, which must be one of the table's.
    const RunRecord &runAt(int row) const { return m_runs.at(row); }
    /// The row that shows @p run, known by its start and its folder as its counted time and its end
    /// may have changed since; -1 where none does.
    int rowOf(const RunRecord &run) const;
    /// The colour in which an unexpected end is written, the one the picture marks it with.
    void setUnexpectedColour(const QColor &colour);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<RunRecord> m_runs;
    QColor m_unexpectedColour;
};
