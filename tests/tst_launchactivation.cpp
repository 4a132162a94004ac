// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "launchactivation.h"

#include <QTest>

// Checks the launch activation, a startup id with a time, in the forms it takes as bytes. The time
// is read out of an id's _TIME suffix, and the pair is written as the time in decimal, a line end
// and the id, then read back. The message that ends a startup notification is built from the id
// and cut into pieces of 20 bytes. The tests compare plain values, so they need no display.
class TestLaunchActivation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startupIdTime_data();
    void startupIdTime();
    void handedOverAsItIs_data();
    void handedOverAsItIs();
    void fromBytesOfAnythingElse_data();
    void fromBytesOfAnythingElse();
    void removeMessage_data();
    void removeMessage();
    void messagePieces_data();
    void messagePieces();
};

void TestLaunchActivation::startupIdTime_data()
{
    QTest::addColumn<QByteArray>("startupId");
    QTest::addColumn<uint>("time");

    QTest::newRow("GNOME Shell's launcher") << QByteArray("gnome-shell/KelVora/2345-3-laptop_TIME1234567") << 1234567U;
    QTest::newRow("KDE's launcher") << QByteArray("laptop;1700000000;123456;2345_TIME987654") << 987654U;
    // 4294967295 is the largest value of 32 bits; one more, in a row below, must give no time
    // instead of wrapping round to 0 or being cut.
    QTest::newRow("the largest time of X") << QByteArray("x_TIME4294967295") << 4294967295U;
    // The id's own text may contain _TIME, so the search has to go from the end: here 2 is the
    // time, not 1.
    QTest::newRow("the last _TIME counts") << QByteArray("a_TIME1_TIME2") << 2U;
    QTest::newRow("no time: a Wayland activation token") << QByteArray("3a1f6c2e-8d4b-4f0a-9c71-5e2b8a0d6f13") << 0U;
    QTest::newRow("empty") << QByteArray() << 0U;
    QTest::newRow("_TIME with nothing after it") << QByteArray("x_TIME") << 0U;
    QTest::newRow("_TIME0 is no time") << QByteArray("x_TIME0") << 0U;
    QTest::newRow("more than 32 bits") << QByteArray("x_TIME4294967296") << 0U;
    QTest::newRow("a sign") << QByteArray("x_TIME-5") << 0U;
    // Everything after _TIME must be digits; the leading 12 is not taken on its own.
    QTest::newRow("letters after the digits") << QByteArray("x_TIME12ab") << 0U;
}

void TestLaunchActivation::startupIdTime()
{
    QFETCH(QByteArray, startupId);
    QFETCH(uint, time);

    // The leading :: is needed because this slot has the same name as the function under test and
    // hides it. An id without a time counts as 0 here.
    QCOMPARE(uint(::startupIdTime(startupId).value_or(0)), time);
}

void TestLaunchActivation::handedOverAsItIs_data()
{
    QTest::addColumn<QByteArray>("startupId");
    QTest::addColumn<uint>("time");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("a launcher's id and time") << QByteArray("gnome-shell/KelVora/2345-3-laptop_TIME1234567") << 1234567U
                                              << QByteArray("1234567\ngnome-shell/KelVora/2345-3-laptop_TIME1234567");
    // 4000000000 is beyond a signed 32-bit number, so the time must stay unsigned on the way out
    // and back. The line end is written even when no id follows.
    QTest::newRow("the display's time alone") << QByteArray() << 4000000000U << QByteArray("4000000000\n");
    QTest::newRow("nothing known") << QByteArray() << 0U << QByteArray("0\n");
    // The id goes over raw, without the quoting that the remove message gives to blanks.
    QTest::newRow("an id with blanks") << QByteArray("a b") << 7U << QByteArray("7\na b");
}

void TestLaunchActivation::handedOverAsItIs()
{
    QFETCH(QByteArray, startupId);
    QFETCH(uint, time);
    QFETCH(QByteArray, bytes);

    const LaunchActivation activation {startupId, time};
    QCOMPARE(activation.toBytes(), bytes);
    // Reading must restore both fields, so a change to the written form needs the same change in
    // the reader.
    QCOMPARE(LaunchActivation::fromBytes(bytes), activation);
}

void TestLaunchActivation::fromBytesOfAnythingElse_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("nothing, as from Windows") << QByteArray();
    QTest::newRow("no line end") << QByteArray("1234567");
    QTest::newRow("no number") << QByteArray("soon\nid");
    // The id must be a single line; a further line end spoils the whole value, not just the part
    // behind it.
    QTest::newRow("a second line end") << QByteArray("1\nid\nmore");
    QTest::newRow("a NUL in the id") << QByteArray("1\ni\0d", 5);
}

void TestLaunchActivation::fromBytesOfAnythingElse()
{
    QFETCH(QByteArray, bytes);

    // Nothing is kept from a malformed value: for "1\nid\nmore" even the readable time 1 is
    // dropped, and the result equals a default one.
    QCOMPARE(LaunchActivation::fromBytes(bytes), LaunchActivation());
}

void TestLaunchActivation::removeMessage_data()
{
    QTest::addColumn<QByteArray>("startupId");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("a plain id") << QByteArray("gnome-shell/KelVora/2345-3-laptop_TIME1234567")
                                << QByteArray("remove: ID=gnome-shell/KelVora/2345-3-laptop_TIME1234567");
    QTest::newRow("blanks are quoted") << QByteArray("a b") << QByteArray("remove: ID=\"a b\"");
    // Without the C++ escapes, the id a"b\c becomes "a\"b\\c": a backslash goes before the quote
    // and before the backslash, and quotes go round the whole.
    QTest::newRow("quotes and backslashes are escaped")
        << QByteArray("a\"b\\c") << QByteArray("remove: ID=\"a\\\"b\\\\c\"");
}

void TestLaunchActivation::removeMessage()
{
    QFETCH(QByteArray, startupId);
    QFETCH(QByteArray, message);

    QCOMPARE(startupRemoveMessage(startupId), message);
}

void TestLaunchActivation::messagePieces_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QList<QByteArray>>("pieces");

    // "remove: ID=a" has 12 bytes, so 8 NULs fill the piece up to the 20 bytes that an X client
    // message carries.
    QTest::newRow("short: one piece, filled up with NULs")
        << QByteArray("remove: ID=a") << QList<QByteArray> {QByteArray("remove: ID=a\0\0\0\0\0\0\0\0", 20)};
    QTest::newRow("19 bytes and the NUL fill one piece exactly")
        << QByteArray("remove: ID=abcdefgh") << QList<QByteArray> {QByteArray("remove: ID=abcdefgh\0", 20)};
    // The receiver knows the end of the message by its NUL, so a text of exactly 20 bytes needs a
    // second piece made of NULs alone.
    QTest::newRow("20 bytes: the NUL begins the next piece") << QByteArray(
        "remove: ID=abcdefghi") << QList<QByteArray> {QByteArray("remove: ID=abcdefghi"), QByteArray(20, '\0')};
    // 32 bytes are split after the 20th, in the middle of the id, and the remaining 12 are filled
    // up with 8 NULs.
    QTest::newRow("longer: two pieces") << QByteArray("remove: ID=gnome-shell/KelVora/1")
                                        << QList<QByteArray> {QByteArray("remove: ID=gnome-she"),
                                               QByteArray("ll/KelVora/1\0\0\0\0\0\0\0\0", 20)};
}

void TestLaunchActivation::messagePieces()
{
    QFETCH(QByteArray, message);
    QFETCH(QList<QByteArray>, pieces);

    QCOMPARE(startupMessagePieces(message), pieces);
}

QTEST_GUILESS_MAIN(TestLaunchActivation)
#include "tst_launchactivation.moc"
