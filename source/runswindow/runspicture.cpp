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
constexpr int shortestBar = 2;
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

constexpr QStringView pictureName = u"Runs of the last 4 weeks";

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
} // namespace

RunsPicture::RunsPicture(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(pictureName.toString());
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
    const QTransform logical = painter.worldTransform();
    const QTransform toDevice = painter.deviceTransform();
    const QTransform toLogical = toDevice.inverted();
    const DeviceGrid grid(this, toDevice);
    const QRect outer = grid.outer();
    const int line = grid.line();
    const QFontMetricsF metrics(font(), this);
    const QPalette &colours = palette();
    const QColor ground = colours.color(QPalette::Base);
    const QColor ink = colours.color(QPalette::Text);

    // The shapes in the device's own pixels, each on whole ones; the text in logical ones, placed
    // on the device's pixels.
    painter.setWorldTransform(toDevice.inverted() * logical);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto text = [&](qreal x, int baseline, const QString &words, const QColor &colour) {
        painter.setWorldTransform(logical);
        painter.setPen(colour);
        painter.drawText(toLogical.map(QPointF(x, baseline)), words);
        painter.setWorldTransform(toDevice.inverted() * logical);
    };
    const auto textWidth = [&](const QString &words) { return metrics.horizontalAdvance(words) * grid.ratio(); };

    painter.fillRect(outer, ground);
    const QColor border = colours.color(QPalette::Mid);
    fillFrame(painter, outer, line, border);
    // nothing to draw on before the first runs
    if (!m_span.now.isValid()) {
        return;
    }

    const int left = outer.left() + grid.pixels(margin);
    const int width = outer.right() - grid.pixels(margin) - left + 1;
    const int top = outer.top() + grid.pixels(margin);
    const int lanes = std::max(m_lanes.lanes, fewestLanes);
    const int lane = lanes <= tallestLanes ? grid.pixels(laneHeight) : grid.pixels(plotHeight()) / lanes;
    const int bar = std::max(1, lanes <= tallestLanes ? grid.pixels(barHeight) : lane * barHeight / laneHeight);
    const int bottom = top + lanes * lane;
    const qint64 fromMs = m_span.from.toMSecsSinceEpoch();
    const qint64 spanMs = std::max<qint64>(1, m_span.to.toMSecsSinceEpoch() - fromMs);
    const auto xAt = [&](const QDateTime &at) {
        const qint64 ms = std::clamp(at.toMSecsSinceEpoch() - fromMs, qint64(0), spanMs);
        return left + int((ms * width + spanMs / 2) / spanMs);
    };

    // the days: weekends shaded, a faint line at each midnight and a stronger one where a week begins
    const QLocale shownLocale = locale();
    const QList<Qt::DayOfWeek> workdays = shownLocale.weekdays();
    const Qt::DayOfWeek firstDay = shownLocale.firstDayOfWeek();
    const QColor weekend = blend(ground, colours.color(QPalette::Mid), 0.25);
    const QColor dayLine = blend(ground, ink, 0.12);
    const QColor weekLine = blend(ground, ink, 0.4);
    const QDate firstDate = m_span.from.date();
    const int days = int(firstDate.daysTo(m_span.to.date()));
    for (int day = 0; day < days; ++day) {
        const QDate date = firstDate.addDays(day);
        if (!workdays.contains(Qt::DayOfWeek(date.dayOfWeek()))) {
            const int x = xAt(date.startOfDay());
            painter.fillRect(QRect(x, top, xAt(date.addDays(1).startOfDay()) - x, bottom - top), weekend);
        }
    }
    for (int day = 0; day <= days; ++day) {
        const QDate date = firstDate.addDays(day);
        const bool weekStart = date.dayOfWeek() == firstDay;
        const int x = std::min(xAt(date.startOfDay()), left + width - line);
        painter.fillRect(QRect(x, top, line, bottom - top), weekStart ? weekLine : dayLine);
        painter.fillRect(QRect(x, bottom, line, grid.pixels(weekStart ? weekTick : dayTick)), weekLine);
    }
    painter.fillRect(QRect(left, bottom, width, line), weekLine);

    // the runs, then the marks of their ends above them
    const int offset = (lane - bar) / 2;
    const int shortest = grid.pixels(shortestBar);
    const auto barRect = [&](const PicturedRun &run) {
        const int x = xAt(run.from);
        const int length = std::max(xAt(run.to) - x, shortest);
        return QRect(x, top + run.lane * lane + offset, length, bar);
    };
    for (const PicturedRun &run : m_lanes.runs) {
        painter.fillRect(barRect(run), run.end == RunEnd::Running ? runningColour : runColour);
    }
    const QColor unexpected = unexpectedColour(colours);
    const int mark = std::max(2, grid.pixels(markWidth));
    for (const PicturedRun &run : m_lanes.runs) {
        if (run.end == RunEnd::Unexpected) {
            const QRect ran = barRect(run);
            painter.fillRect(QRect(ran.right() + 1 - mark / 2, top + run.lane * lane, mark, lane), unexpected);
        }
    }

    // now, dashed across the lanes
    const int now = std::min(xAt(m_span.now), left + width - line);
    const int dashLength = grid.pixels(dash);
    for (int y = top; y < bottom; y += 2 * dashLength) {
        painter.fillRect(QRect(now, y, line, std::min(dashLength, bottom - y)), ink);
    }

    const int ascent = qRound(metrics.ascent() * grid.ratio());
    if (m_lanes.runs.isEmpty()) {
        const QString none = u"No runs in these " % QString::number(PictureSpan::days / 7) % u" weeks";
        text(left + (width - textWidth(none)) / 2,
            top + (bottom - top + qRound(metrics.capHeight() * grid.ratio())) / 2, none,
            colours.color(QPalette::PlaceholderText));
    }

    // Under the axis the first day and each week's first with their month, and other days' numbers
    // where they fit between them.
    const int labels = bottom + grid.pixels(weekTick + labelGap) + ascent;
    const int room = grid.pixels(labelGap);
    QList<std::pair<qreal, qreal>> taken;
    const auto place = [&](qreal x, const QString &words) {
        const qreal end = x + textWidth(words);
        const bool free = x >= left && end <= left + width
            && std::none_of(taken.cbegin(), taken.cend(),
                [&](const auto &span) { return x < span.second + room && end + room > span.first; });
        if (free) {
            taken.append({x, end});
            text(x, labels, words, ink);
        }
    };
    for (int day = 0; day < days; ++day) {
        const QDate date = firstDate.addDays(day);
        if (day == 0 || date.dayOfWeek() == firstDay) {
            place(xAt(date.startOfDay()) + room, shownLocale.toString(date, u"d MMM"));
        }
    }
    for (int day = 0; day < days; ++day) {
        const QDate date = firstDate.addDays(day);
        const QString number = shownLocale.toString(date.day());
        const qreal middle = (xAt(date.startOfDay()) + xAt(date.addDays(1).startOfDay())) / 2.0;
        place(middle - textWidth(number) / 2, number);
    }

    // the legend
    const int legend = labels + qRound((metrics.descent() + legendGap) * grid.ratio()) + ascent;
    const int swatchTop = legend - qRound(metrics.capHeight() * grid.ratio() / 2) - bar / 2;
    int x = left;
    const auto entry = [&](const std::function<void(const QRect &)> &swatch, const QString &words) {
        const QRect box(x, swatchTop, grid.pixels(legendSwatch), bar);
        swatch(box);
        x = box.right() + 1 + grid.pixels(legendTextGap);
        text(x, legend, words, ink);
        x += qCeil(textWidth(words)) + grid.pixels(legendSpacing);
    };
    entry([&](const QRect &box) { painter.fillRect(box, runColour); }, u"Run"_qs);
    entry([&](const QRect &box) { painter.fillRect(box, runningColour); }, u"Running"_qs);
    entry(
        [&](const QRect &box) {
            painter.fillRect(box, runColour);
            painter.fillRect(QRect(box.right() + 1 - mark, box.top() - offset, mark, lane), unexpected);
        },
        u"Ended unexpectedly"_qs);
    entry(
        [&](const QRect &box) {
            const int middle = box.left() + box.width() / 2;
            for (int y = box.top() - offset; y < box.top() - offset + lane; y += 2 * dashLength) {
                painter.fillRect(QRect(middle, y, line, std::min(dashLength, box.top() - offset + lane - y)), ink);
            }
        },
        u"Now"_qs);
}
