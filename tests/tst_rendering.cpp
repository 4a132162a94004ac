// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "fakeclock.h"
#include "frmkelvora.h"
#include "pixels.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>

// Rendered at the scale factor that ctest sets (QT_SCALE_FACTOR 1, 1.25, 1.5, 1.75 and 2): the
// design keeps its logical pixels, every border is one even line, and every text stays whole
// inside its label's fixed place with a pixel of room.
namespace
{
const QDateTime secondSeventeen(QDate(2026, 12, 16), QTime(10, 20, 17, 500));

// The label drawn alone where it stands in the window, cut to the pixels it drew on: at 125 % a
// label may begin a quarter of the way into a device pixel, which grab() would not show.
QImage placed(QWidget *label)
{
    const qreal ratio = label->devicePixelRatioF();
    QImage window(label->window()->size() * ratio, QImage::Format_ARGB32);
    window.setDevicePixelRatio(ratio);
    window.fill(Qt::transparent);
    label->render(&window, label->mapTo(label->window(), QPoint()));
    QRect drawn;
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            if (window.pixelColor(x, y).alpha() != 0) {
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    return window.copy(drawn);
}

// Inside a label's border, in device pixels, after checking that the border is one thin line:
// as wide on every side, and no wider than one logical pixel.
QRect insideBorder(const QImage &image, const QColor &border)
{
    const int width = borderWidth(image, border);
    [&] {
        QVERIFY2(width > 0, "the border is not as wide on every side");
        QVERIFY2(width <= qCeil(image.devicePixelRatio()), qPrintable(u"the border is %1 pixels wide"_qs.arg(width)));
    }();
    return image.rect().adjusted(width, width, -width, -width);
}
} // namespace

class TestRendering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void textsFit_data();
    void textsFit();
    void linesWhereTheyBelong();
    void focusMarkLeavesCaptionAlone();

private:
    FakeClock m_clock {secondSeventeen};
    std::unique_ptr<frmKelVora> m_window;
};

void TestRendering::initTestCase()
{
    m_window = std::make_unique<frmKelVora>(m_clock);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    qInfo("device pixel ratio %g", m_window->devicePixelRatio());
    // the scale the test was meant for, where the environment sets one, took effect
    if (const QByteArray expected = qgetenv("KELVORA_EXPECTED_RATIO"); !expected.isEmpty()) {
        QCOMPARE(m_window->devicePixelRatio(), expected.toDouble());
    }
    QCOMPARE(m_window->size(), QSize(154, 89));
}

void TestRendering::textsFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("Days") << "lblTick_0"
                          << "Days";
    QTest::newRow("Hours") << "lblTick_1"
                           << "Hours";
    QTest::newRow("Min") << "lblTick_2"
                         << "Min";
    QTest::newRow("Sec") << "lblTick_3"
                         << "Sec";
    QTest::newRow("Days Remaining:") << "lblTick_4"
                                     << "Days Remaining:";
    // the widest values each label is likely to show
    QTest::newRow("days, four digits") << "lblDiplay_0"
                                       << "9999";
    QTest::newRow("hours") << "lblDiplay_1"
                           << "23";
    QTest::newRow("minutes") << "lblDiplay_2"
                             << "59";
    QTest::newRow("second") << "lblDiplay_3"
                            << "59";
    QTest::newRow("days remaining, five digits and a sign") << "lblDiplay_4"
                                                            << "-99999";
}

void TestRendering::textsFit()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    auto *label = m_window->findChild<QLabel *>(name);
    QVERIFY(label);
    label->setText(text);
    // the focus mark, on the caption that takes the focus, is no text
    label->clearFocus();
    const QImage image = placed(label);
    const QColor background = label->palette().color(QPalette::Window);

    const QRect inside = insideBorder(image, label->palette().color(QPalette::WindowText));
    if (QTest::currentTestFailed()) {
        return;
    }
    const QRect ink = inkBounds(image, inside, background);
    QVERIFY2(!ink.isEmpty(), "no text drawn");
    // text cut by its place would run up to the edge of the space inside the border
    const QRect clear = inside.adjusted(1, 1, -1, -1);
    QVERIFY2(clear.contains(ink),
        qPrintable(u"ink %1,%2 %3x%4 in %5x%6"_qs.arg(ink.x())
                       .arg(ink.y())
                       .arg(ink.width())
                       .arg(ink.height())
                       .arg(image.width())
                       .arg(image.height())));
}

void TestRendering::linesWhereTheyBelong()
{
    const QImage image = m_window->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QColor white(255, 255, 255);

    for (int top : {24, 64}) {
        const int y = qRound(top * ratio);
        for (int x = 0; x < qRound(152 * ratio); ++x) {
            QCOMPARE(image.pixelColor(x, y), white);
        }
        // ends 2 pixels short of the right edge, and is one pixel high
        QVERIFY(image.pixelColor(qRound(153 * ratio), y) != white);
        QVERIFY(image.pixelColor(0, qRound((top - 1) * ratio)) != white);
        QVERIFY(image.pixelColor(0, qRound((top + 1) * ratio)) != white);
    }
}

void TestRendering::focusMarkLeavesCaptionAlone()
{
    auto *caption = m_window->findChild<QLabel *>(u"lblTick_4"_qs);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    caption->clearFocus();
    const QImage plain = placed(caption);
    caption->setFocus();
    QVERIFY(caption->hasFocus());
    const QImage marked = placed(caption);

    const QColor background = caption->palette().color(QPalette::Window);
    const QColor white(255, 255, 255);
    const QRect inside = insideBorder(plain, caption->palette().color(QPalette::WindowText));
    if (QTest::currentTestFailed()) {
        return;
    }
    const int border = (marked.width() - inside.width()) / 2;
    QRect mark;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixelColor(x, y) == plain.pixelColor(x, y)) {
                continue;
            }
            // the mark is drawn on the ground only: border and text stay as they are
            QVERIFY2(inside.contains(x, y), qPrintable(u"the mark covers the border at %1,%2"_qs.arg(x).arg(y)));
            QVERIFY2(
                plain.pixelColor(x, y) == background, qPrintable(u"the mark covers text at %1,%2"_qs.arg(x).arg(y)));
            QCOMPARE(marked.pixelColor(x, y), white);
            mark |= QRect(x, y, 1, 1);
        }
    }
    // a dotted line round the inside shows on every side
    QVERIFY2(mark.width() > inside.width() - 4 * border && mark.height() > inside.height() - 4 * border,
        qPrintable(u"the mark spans %1x%2 of %3x%4"_qs.arg(mark.width())
                       .arg(mark.height())
                       .arg(inside.width())
                       .arg(inside.height())));
}

QTEST_MAIN(TestRendering)
#include "tst_rendering.moc"
