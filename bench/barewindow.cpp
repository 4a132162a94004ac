// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

// The benchmark's memory yardstick: a bare Qt window with ten labels like KelVora's, shown
// minimised, with no timers, log or prompt.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(154, 89);
    for (int i = 0; i < 10; ++i) {
        auto *label = new QLabel(QString::number(i), &window);
        label->setGeometry(i % 5 * 30, i / 5 * 40, 28, 17);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    window.setWindowTitle(QStringLiteral("bare"));
    window.showMinimized();
    return app.exec();
}
