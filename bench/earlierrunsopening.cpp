// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

// The window of earlier runs opened on a history, as the program opens it, with a timer that
// should fire each few milliseconds beside it: the longest wait between two of its ticks is the
// longest the window could not answer. Prints one line: "STALL_MS SHOWN_MS END_MS", the longest
// stall, the time from the opening until the table painted its runs, and the time a move to the
// oldest run took (Ctrl+End).
// Usage: kelvora_earlier_runs_opening HISTORY_FOLDER

#include "clock.h"
#include "earlierrunswindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int tickMs = 5;
// after the table shows, for the layout and the paints that follow it
constexpr int afterShownMs = 1000;
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s HISTORY_FOLDER\n", argv[0]);
        return 2;
    }
    EarlierRunsWindow window(QString::fromLocal8Bit(argv[1]), systemClock());
    window.resize(800, 540);
    auto *table = window.findChild<QTableView *>(u"runs"_qs);

    QElapsedTimer since;
    qint64 lastTick = 0;
    qint64 longestStall = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &app, [&] {
        const qint64 at = since.elapsed();
        longestStall = std::max(longestStall, at - lastTick - tickMs);
        lastTick = at;
    });

    qint64 shown = -1;
    qint64 toEnd = -1;
    qint64 openingStall = -1;
    qint64 closing = -1;
    int reads = 0;
    QObject::connect(&window, &EarlierRunsWindow::historyShown, &app, [&] {
        if (++reads > 1) {
            QTimer::singleShot(afterShownMs, &app, [&] {
                QElapsedTimer closeTime;
                closeTime.start();
                window.close();
                closing = closeTime.elapsed();
                app.quit();
            });
            return;
        }
        // the paint that follows the read is the table shown
        QTimer::singleShot(0, &app, [&] {
            table->viewport()->repaint();
            shown = since.elapsed();
            QElapsedTimer moving;
            moving.start();
            QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
            table->viewport()->repaint();
            toEnd = moving.elapsed();
            QTimer::singleShot(afterShownMs, &app, [&] {
                openingStall = longestStall;
                longestStall = 0;
                window.readHistory();
            });
        });
    });

    since.start();
    ticks.start(tickMs);
    window.show();
    window.readHistory();
    app.exec();
    std::printf("%lld %lld %lld %lld %lld\n", static_cast<long long>(openingStall), static_cast<long long>(shown),
        static_cast<long long>(toEnd), static_cast<long long>(longestStall), static_cast<long long>(closing));
    return shown < 0 ? 1 : 0;
}
