// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runlanes.h"

#include <QWidget>

/// The picture of the last weeks' runs: a time axis of days, its weeks marked, a bar for each run
/// from its start to when it was last seen in its lane, a few pixels long at least, a red mark where
/// a run ended unexpectedly, running runs reaching a dashed line at now, and a legend. Where the
/// bars of a lane run together, their number is written on them. Drawn on whole device pixels, so that
/// it stays crisp at any display scale. Screen readers meet a chart named "Runs of the last 4
/// weeks" and described by pictureSummary().
class RunsPicture : public QWidget
{
    Q_OBJECT

public:
    explicit RunsPicture(QWidget *parent = nullptr);

    /// Shows @p lanes across @p span.
    void setRuns(const RunLanes &lanes, const PictureSpan &span);
    const RunLanes &lanes() const { return m_lanes; }

    /// The colour of the mark of an unexpected end on @p palette's ground, red on a light one.
    static QColor unexpectedColour(const QPalette &palette);

    /// A text that the last painting wrote, in logical pixels: the dates under the axis, the
    /// numbers of runs on bars that run together, the legend.
    struct Written {
        QRectF box;
        QString words;
    };
    const QList<Written> &written() const { return m_written; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int plotHeight() const;

    RunLanes m_lanes;
    PictureSpan m_span;
    QList<Written> m_written;
};
