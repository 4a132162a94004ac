// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runstablemodel.h"

#include "runtexts.h"

#include <QLocale>

#include <algorithm>

// Serves a list of runs to Qt's views as a flat table that cannot be edited. setRuns() replaces
// the whole list and a row is a plain index into it, so a row number holds only until the next
// call; rowOf() finds the same run again after that. No cell text is stored: data() has it made on
// each request.
RunsTableModel::RunsTableModel(QObject *parent) : QAbstractTableModel(parent) { }

void RunsTableModel::setRuns(QList<RunRecord> runs)
{
    // The reset invalidates the indexes that views hold, and the selection with them.
    beginResetModel();
    m_runs = std::move(runs);
    endResetModel();
}

int RunsTableModel::rowOf(const RunRecord &run) const
{
    // Start times compare as moments, so 09:26 at UTC+1 equals 08:26 UTC.
    const auto found = std::find_if(m_runs.cbegin(), m_runs.cend(),
        [&run](const RunRecord &shown) { return shown.started == run.started && shown.folder == run.folder; });
    return found == m_runs.cend() ? -1 : int(found - m_runs.cbegin());
}

void RunsTableModel::setUnexpectedColour(const QColor &colour)
{
    m_unexpectedColour = colour;
}

int RunsTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_runs.size());
}

int RunsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : runColumnCount;
}

QVariant RunsTableModel::data(const QModelIndex &index, int role) const
{
    // Past this check the row is within m_runs and the column is a real RunColumn, which at() and
    // the cast below rely on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const RunRecord &run = m_runs.at(index.row());
    const auto column = RunColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return runCellText(run, column, QLocale());
    case Qt::AccessibleTextRole:
        return runCellSpoken(run, column, QLocale());
    case Qt::ToolTipRole:
        // a long folder is cut short in its cell
        return column == RunColumn::Folder ? QVariant(run.folder) : QVariant();
    case Qt::ForegroundRole:
        // Until a colour is set it is invalid, and the view's own text colour stays.
        if (column == RunColumn::HowItEnded && run.end == RunEnd::Unexpected && m_unexpectedColour.isValid()) {
            return m_unexpectedColour;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (column == RunColumn::Counted || column == RunColumn::ClockSpan) {
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        }
        return {};
    default:
        return {};
    }
}

QVariant RunsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // the rows' numbers, which the table hides, would be read out as each row's heading
    if (orientation != Qt::Horizontal || section < 0 || section >= runColumnCount) {
        return {};
    }
    return runColumnHeading(RunColumn(section));
}
