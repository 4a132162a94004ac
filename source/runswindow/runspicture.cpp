// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runspicture.h"

#include "frame.h"

#include <QLocale>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <functional>

namespace
{
// logical pixels
constexpr int margin = 6;
constexpr int laneHeight = 18;
constexpr int barHeight = 12;
constexpr int dayTick = 4;
constexpr int weekTick = 8;
constexpr int labelGap = 2;
constexpr int legendGap = 6;
constexpr int legendSwatch = 16;
constexpr int legendSpacing = 14;
constexpr int legendTextGap = 4;
constexpr int markWidth = 3;
// a run of a few minutes is a sliver of a pixel in four weeks; this much shows
constexpr int shortestBar = 4;
constexpr int dash = 3;
// Beyond these many lanes the lanes get thinner rather than the picture taller.
constexpr int tallestLanes = 8;
constexpr int fewestLanes = 2;
constexpr int preferredWidth = 600;
constexpr int narrowestWidth = 320;

constexpr QColor runColour {0x35, 0x6a, 0xa8};
constexpr QColor runningColour {0x2e, 0x8b, 0x57};
constexpr QColor unexpectedOnLight {0xd0, 0x1c, 0x1c};
constexpr QColor unexpectedOnDark {0xff, 0x6b, 0x6b};

QColor blend(const QColor &from, const QColor &to, qreal part)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * part),
        float(from.greenF() + (to.greenF() - from.greenF()) * part),
        float(from.blueF() + (to.blueF() - from.blueF()) * part));
}

bool isDark(const QColor &ground)
{
    return ground.lightnessF() < 0.5;
}

// The pixels of the device that the widget owns, and the logical sizes in them.
class DeviceGrid
{
public:
    // the painter's scale, which is the widget's device pixel ratio on the screen and an image's
    // when it is drawn into one
    DeviceGrid(const QWidget *widget, const QTransform &toDevice) : m_ratio(toDevice.m11())
    {
        // a widget may begin part of the way into a device pixel, as 9 logical pixels make 11.25 at
        // 125 %; it owns the pixels that its edges round to
        const QRectF placed = toDevice.mapRect(QRectF(widget->rect()));
        m_outer = QRect(QPoint(qRound(placed.left()), qRound(placed.top())),
            QPoint(qRound(placed.right()) - 1, qRound(placed.bottom()) - 1));
    }

    int pixels(qreal logical) const { return qRound(logical * m_ratio); }
    // a line at least one pixel thick, and a whole number of them at every scale
    int line() const { return qMax(1, qFloor(m_ratio)); }
    const QRect &outer() const { return m_outer; }
    qreal ratio() const { return m_ratio; }

private:
    qreal m_ratio;
    QRect m_outer;
};
// How the picture is painted: the shapes in the device's own pixels, each on whole ones; the text
// in logical ones, placed on the device's pixels.
class PictureCanvas
{
public:
    PictureCanvas(QPainter &painter, const QWidget *widget, QList<RunsPicture::Written> &written)
        : m_painter(painter)
        , m_written(written)
        , m_logical(painter.worldTransform())
        , m_toDevice(painter.deviceTransform())
        , m_grid(widget, m_toDevice)
        , m_metrics(widget->font(), widget)
    {
        m_painter.setWorldTransform(m_toDevice.inverted() * m_logical);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
    }

    const DeviceGrid &grid() const { return m_grid; }
    void fill(const QRect &box, const QColor &colour) { m_painter.fillRect(box, colour); }
    void frame(const QRect &outer, const QColor &colour) { fillFrame(m_painter, outer, m_grid.line(), colour); }

    // a dashed upright line from @p top down to @p bottom, not reaching it
    void dashes(int x, int top, int bottom, const QColor &colour)
    {
        const int length = m_grid.pixels(dash);
        for (int y = top; y < bottom; y += 2 * length) {
            fill(QRect(x, y, m_grid.line(), std::min(length, bottom - y)), colour);
        }
    }

    void text(qreal x, int baseline, const QString &words, const QColor &colour)
    {
        m_painter.setWorldTransform(m_logical);
        m_painter.setPen(colour);
        const QPointF at = m_toDevice.inverted().map(QPointF(x, baseline));
        m_painter.drawText(at, words);
        m_painter.setWorldTransform(m_toDevice.inverted() * m_logical);
        m_written.append({QRectF(at.x(), at.y() - m_metrics.ascent(), m_metrics.horizontalAdvance(words),
                              m_metrics.ascent() + m_metrics.descent()),
            words});
    }

    qreal textWidth(const QString &words) const { return m_metrics.horizontalAdvance(words) * m_grid.ratio(); }
    // the text's heights in device pixels, e.g. the height of a capital letter
    int ascent() const { return m_grid.pixels(m_metrics.ascent()); }
    int capHeight() const { return m_grid.pixels(m_metrics.capHeight()); }
    const QFontMetricsF &metrics() const { return m_metrics; }

private:
    QPainter &m_painter;
    QList<RunsPicture::Written> &m_written;
    const QTransform m_logical;
    const QTransform m_toDevice;
    const DeviceGrid m_grid;
    const QFontMetricsF m_metrics;
};

// Where the plot of the runs lies in device pixels: its lanes, their bars and the time across it.
struct PlotLayout {
    // in the order they are worked out, each from those before it
    const int left;
    const int width;
    const int top;
    const int lane;
    const int bar;
    const int bottom;
    const qint64 fromMs;
    const qint64 spanMs;

    PlotLayout(const DeviceGrid &grid, const PictureSpan &span, int lanes, int plotHeight)
        : left(grid.outer().left() + grid.pixels(margin))
        , width(grid.outer().right() - grid.pixels(margin) - left + 1)
        , top(grid.outer().top() + grid.pixels(margin))
        , lane(lanes <= tallestLanes ? grid.pixels(laneHeight) : grid.pixels(plotHeight) / lanes)
        , bar(std::max(1, lanes <= tallestLanes ? grid.pixels(barHeight) : lane * barHeight / laneHeight))
        , bottom(top + lanes * lane)
        , fromMs(span.from.toMSecsSinceEpoch())
        , spanMs(std::max<qint64>(1, span.to.toMSecsSinceEpoch() - fromMs))
    {
    }

    int xAt(const QDateTime &at) const
    {
        const qint64 ms = std::clamp(at.toMSecsSinceEpoch() - fromMs, qint64(0), spanMs);
        return left + int((ms * width + spanMs / 2) / spanMs);
    }
    int xAt(const QDate &date) const { return xAt(date.startOfDay()); }
    // the bar's room above and below it within its lane
    int offset() const { return (lane - bar) / 2; }
    int laneTop(int index) const { return top + index * lane; }
};

// The colours of the picture on @p palette's ground.
struct PictureColours {
    QColor ground;
    QColor ink;
    QColor unexpected;
};

// The days: weekends shaded, a faint line at each midnight and a stronger one where a week begins,
// with their ticks under the axis.
void paintDays(PictureCanvas &canvas, const PlotLayout &plot, const PictureSpan &span, const QLocale &locale,
    const QPalette &palette)
{
    const DeviceGrid &grid = canvas.grid();
    const QColor ground = palette.color(QPalette::Base);
    const QColor ink = palette.color(QPalette::Text);
    const QColor weekend = blend(ground, palette.color(QPalette::Mid), 0.25);
    const QColor dayLine = blend(ground, ink, 0.12);
    const QColor weekLine = blend(ground, ink, 0.4);
    const QList<Qt::DayOfWeek> workdays = locale.weekdays();
    const QDate firstDate = span.from.date();
    const int days = int(firstDate.daysTo(span.to.date()));
    for (int day = 0; day < days; ++day) {
        const QDate date = firstDate.addDays(day);
        if (!workdays.contains(Qt::DayOfWeek(date.dayOfWeek()))) {
            const int x = plot.xAt(date);
            canvas.fill(QRect(x, plot.top, plot.xAt(date.addDays(1)) - x, plot.bottom - plot.top), weekend);
        }
    }
    const int line = grid.line();
    for (int day = 0; day <= days; ++day) {
        const QDate date = firstDate.addDays(day);
        const bool weekStart = date.dayOfWeek() == locale.firstDayOfWeek();
        const int x = std::min(plot.xAt(date), plot.left + plot.width - line);
        canvas.fill(QRect(x, plot.top, line, plot.bottom - plot.top), weekStart ? weekLine : dayLine);
        canvas.fill(QRect(x, plot.bottom, line, grid.pixels(weekStart ? weekTick : dayTick)), weekLine);
    }
    canvas.fill(QRect(plot.left, plot.bottom, plot.width, line), weekLine);
}

// The bar of @p run in its lane, at least a few pixels long, and within the plot: a run that began
// a moment ago ends at its right edge.
QRect barOf(const PicturedRun &run, const PlotLayout &plot, const DeviceGrid &grid)
{
    const int length = std::max(plot.xAt(run.to) - plot.xAt(run.from), grid.pixels(shortestBar));
    const int x = std::min(plot.xAt(run.from), plot.left + plot.width - length);
    return QRect(x, plot.laneTop(run.lane) + plot.offset(), length, plot.bar);
}

// How wide the mark of an unexpected end is: two pixels at least, so that it shows beside a bar.
int endMarkWidth(const DeviceGrid &grid)
{
    return std::max(2, grid.pixels(markWidth));
}

// The mark of an unexpected end across the right end of @p bar, the lane's height.
QRect endMarkOf(const QRect &bar, const PlotLayout &plot, const DeviceGrid &grid)
{
    const int mark = endMarkWidth(grid);
    return QRect(bar.right() + 1 - mark / 2, bar.top() - plot.offset(), mark, plot.lane);
}

// Bars of one lane that touch or overlap, drawn as one: how far they reach and how many they are.
struct JoinedBars {
    QRect box;
    int lane = 0;
    qsizetype runs = 0;
};

// The stretches where a lane's bars run together, two runs or more each; lanes.runs are by their start.
QList<JoinedBars> joinedBars(const RunLanes &lanes, const PlotLayout &plot, const DeviceGrid &grid)
{
    QList<JoinedBars> open(lanes.lanes);
    QList<JoinedBars> joined;
    const auto close = [&joined](JoinedBars &stretch) {
        if (stretch.runs > 1) {
            joined.append(stretch);
        }
        stretch = {};
    };
    for (const PicturedRun &run : lanes.runs) {
        const QRect bar = barOf(run, plot, grid);
        JoinedBars &stretch = open[run.lane];
        if (stretch.runs > 0 && bar.left() > stretch.box.right() + 1) {
            close(stretch);
        }
        stretch.box = stretch.runs == 0 ? bar : stretch.box.united(bar);
        stretch.lane = run.lane;
        ++stretch.runs;
    }
    for (JoinedBars &stretch : open) {
        close(stretch);
    }
    return joined;
}

// On bars that run together, how many runs they are, e.g. "2,688 runs", where it fits on them:
// without it, a lane of 100,000 runs looks like one run.
void paintJoinedCounts(PictureCanvas &canvas, const PlotLayout &plot, const RunLanes &lanes, const QLocale &locale)
{
    const DeviceGrid &grid = canvas.grid();
    if (canvas.capHeight() > plot.bar) {
        return;
    }
    const qreal padding = canvas.textWidth(u" "_qs);
    for (const JoinedBars &stretch : joinedBars(lanes, plot, grid)) {
        // the plural's form chosen by the count, its digits grouped as the picture's locale groups them
        const QString count = RunsPicture::tr("%n runs", nullptr, int(stretch.runs))
                                  .replace(QString::number(stretch.runs), locale.toString(stretch.runs));
        const qreal width = canvas.textWidth(count);
        if (width + 2 * padding <= stretch.box.width()) {
            const int baseline = stretch.box.top() + (stretch.box.height() + canvas.capHeight()) / 2;
            canvas.text(stretch.box.left() + (stretch.box.width() - width) / 2, baseline, count, Qt::white);
        }
    }
}

// The runs, then the marks of their unexpected ends above them and the numbers of runs that run
// together, then now, dashed across the lanes.
void paintRuns(PictureCanvas &canvas, const PlotLayout &plot, const RunLanes &lanes, const QDateTime &now,
    const PictureColours &colours, const QLocale &locale)
{
    const DeviceGrid &grid = canvas.grid();
    for (const PicturedRun &run : lanes.runs) {
        canvas.fill(barOf(run, plot, grid), run.end == RunEnd::Running ? runningColour : runColour);
    }
    for (const PicturedRun &run : lanes.runs) {
        if (run.end == RunEnd::Unexpected) {
            canvas.fill(endMarkOf(barOf(run, plot, grid), plot, grid), colours.unexpected);
        }
    }
    paintJoinedCounts(canvas, plot, lanes, locale);
    canvas.dashes(std::min(plot.xAt(now), plot.left + plot.width - grid.line()), plot.top, plot.bottom, colours.ink);
}

// Under the axis the first day and each week's first with their month, and other days' numbers
// where they fit between them, each a letter's width clear of the next: closer, "7 Dec" and "8"
// read as "7 Dec 8". Returns the labels' baseline.
int paintDateLabels(
    PictureCanvas &canvas, const PlotLayout &plot, const PictureSpan &span, const QLocale &locale, const QColor &ink)
{
    const DeviceGrid &grid = canvas.grid();
    const int baseline = plot.bottom + grid.pixels(weekTick + labelGap) + canvas.ascent();
    const int room = grid.pixels(labelGap);
    const qreal clearance = canvas.textWidth(u"M"_qs);
    QList<std::pair<qreal, qreal>> taken;
    const auto place = [&](qreal x, const QString &words) {
        const qreal end = x + canvas.textWidth(words);
        const bool free = x >= plot.left && end <= plot.left + plot.width
            && std::none_of(taken.cbegin(), taken.cend(),
                [&](const auto &span) { return x < span.second + clearance && end + clearance > span.first; });
        if (free) {
            taken.append({x, end});
            canvas.text(x, baseline, words, ink);
        }
    };
    const QDate firstDate = span.from.date();
    const int days = int(firstDate.daysTo(span.to.date()));
    for (int day = 0; day < days; ++day) {
        const QDate date = firstDate.addDays(day);
        if (day == 0 || date.dayOfWeek() == locale.firstDayOfWeek()) {
            place(plot.xAt(date) + room, locale.toString(date, u"d MMM"));
        }
    }
    for (int day = 0; day < days; ++day) {
        const QDate date = firstDate.addDays(day);
        const QString number = locale.toString(date.day());
        const qreal middle = (plot.xAt(date) + plot.xAt(date.addDays(1))) / 2.0;
        place(middle - canvas.textWidth(number) / 2, number);
    }
    return baseline;
}

// The legend below the labels: a swatch for each kind of mark, with its name.
void paintLegend(PictureCanvas &canvas, const PlotLayout &plot, int labels, const PictureColours &colours)
{
    const DeviceGrid &grid = canvas.grid();
    const int baseline = labels + grid.pixels(canvas.metrics().descent() + legendGap) + canvas.ascent();
    const int swatchTop = baseline - grid.pixels(canvas.metrics().capHeight() / 2) - plot.bar / 2;
    int x = plot.left;
    const auto entry = [&](const std::function<void(const QRect &)> &swatch, const QString &words) {
        const QRect box(x, swatchTop, grid.pixels(legendSwatch), plot.bar);
        swatch(box);
        x = box.right() + 1 + grid.pixels(legendTextGap);
        canvas.text(x, baseline, words, colours.ink);
        x += qCeil(canvas.textWidth(words)) + grid.pixels(legendSpacing);
    };
    entry([&](const QRect &box) { canvas.fill(box, runColour); }, RunsPicture::tr("Run"));
    entry([&](const QRect &box) { canvas.fill(box, runningColour); }, RunsPicture::tr("Running"));
    entry(
        [&](const QRect &box) {
            canvas.fill(box, runColour);
            // the mark within the swatch's end, where on a bar it straddles the bar's end
            const int mark = endMarkWidth(grid);
            canvas.fill(QRect(box.right() + 1 - mark, box.top() - plot.offset(), mark, plot.lane), colours.unexpected);
        },
        RunsPicture::tr("Ended unexpectedly"));
    entry(
        [&](const QRect &box) {
            const int top = box.top() - plot.offset();
            canvas.dashes(box.left() + box.width() / 2, top, top + plot.lane, colours.ink);
        },
        RunsPicture::tr("Now"));
}
} // namespace

RunsPicture::RunsPicture(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(tr("Runs of the last %n weeks", nullptr, PictureSpan::weeks));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RunsPicture::setRuns(const RunLanes &lanes, const PictureSpan &span)
{
    const int heightBefore = plotHeight();
    m_lanes = lanes;
    m_span = span;
    setAccessibleDescription(pictureSummary(m_lanes, m_span, locale()));
    if (plotHeight() != heightBefore) {
        updateGeometry();
    }
    update();
}

QColor RunsPicture::unexpectedColour(const QPalette &palette)
{
    return isDark(palette.color(QPalette::Base)) ? unexpectedOnDark : unexpectedOnLight;
}

int RunsPicture::plotHeight() const
{
    const int lanes = std::max(m_lanes.lanes, fewestLanes);
    return lanes <= tallestLanes ? lanes * laneHeight : tallestLanes * laneHeight;
}

QSize RunsPicture::sizeHint() const
{
    const int text = fontMetrics().height();
    return {preferredWidth, 2 * margin + plotHeight() + weekTick + labelGap + text + legendGap + text};
}

QSize RunsPicture::minimumSizeHint() const
{
    return {narrowestWidth, sizeHint().height()};
}

void RunsPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_written.clear();
    PictureCanvas canvas(painter, this, m_written);
    const QPalette &palette = this->palette();
    const PictureColours colours {
        palette.color(QPalette::Base), palette.color(QPalette::Text), unexpectedColour(palette)};
    const QRect &outer = canvas.grid().outer();
    canvas.fill(outer, colours.ground);
    canvas.frame(outer, palette.color(QPalette::Mid));
    // nothing to draw on before the first runs
    if (!m_span.now.isValid()) {
        return;
    }

    const PlotLayout plot(canvas.grid(), m_span, std::max(m_lanes.lanes, fewestLanes), plotHeight());
    paintDays(canvas, plot, m_span, locale(), palette);
    paintRuns(canvas, plot, m_lanes, m_span.now, colours, locale());
    if (m_lanes.runs.isEmpty()) {
        const QString none = tr("No runs in these %n weeks", nullptr, PictureSpan::weeks);
        canvas.text(plot.left + (plot.width - canvas.textWidth(none)) / 2,
            plot.top + (plot.bottom - plot.top + canvas.capHeight()) / 2, none,
            palette.color(QPalette::PlaceholderText));
    }
    const int labels = paintDateLabels(canvas, plot, m_span, locale(), colours.ink);
    paintLegend(canvas, plot, labels, colours);
}
