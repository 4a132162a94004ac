// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

// The benchmark's yardstick: a bare Qt window with ten labels like KelVora's, shown minimised,
// that sets its title each second, with no log, prompt, history or desktop services: the least
// that a Qt program costs which does what KelVora's taskbar entry shows.

#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>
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
    QTimer title;
    QObject::connect(&title, &QTimer::timeout, &window,
        [&window] { window.setWindowTitle(QTime::currentTime().toString(u"'bare' HH:mm:ss")); });
    title.start(1000);
    window.showMinimized();
    return app.exec();
}
