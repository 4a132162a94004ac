// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "handover.h"

#include <QTest>

// Checks how a request and its answer become bytes and are read back. A request is the line "come
// up" followed by a line with the activation in base64, and an answer is a process id in decimal
// on a line of its own. Qt Test runs a test slot once per row of the _data slot named after it.
// QFETCH finds a value by column name, so variables and columns must agree in name and type.
class TestHandOver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readRequest_data();
    void readRequest();
    void requestCarriesItsActivation_data();
    void requestCarriesItsActivation();
    void readAnswer_data();
    void readAnswer();
};

using Kind = HandOver::Request::Kind;

void TestHandOver::readRequest_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("activation");
    QTest::addColumn<qsizetype>("length");

    // The cast matters: a streamed value must have exactly its column's type, and a bare 0 would
    // be an int.
    QTest::newRow("nothing yet") << QByteArray() << Kind::Incomplete << QByteArray() << qsizetype(0);
    QTest::newRow("half the first line") << QByteArray("come") << Kind::Incomplete << QByteArray() << qsizetype(0);
    // The first line alone cannot be told from a request still arriving, so it stays Incomplete
    // rather than becoming a request without activation.
    QTest::newRow("an older start's request, or the first line so far")
        << QByteArray("come up\n") << Kind::Incomplete << QByteArray() << qsizetype(0);
    QTest::newRow("the activation's line not ended yet")
        << QByteArray("come up\nMTIz") << Kind::Incomplete << QByteArray() << qsizetype(0);
    // An empty second line is what says "no activation": 8 bytes of "come up\n" and one line end
    // make 9.
    QTest::newRow("a request without activation")
        << QByteArray("come up\n\n") << Kind::Complete << QByteArray() << qsizetype(9);
    QTest::newRow("a request with its activation")
        << QByteArray("come up\nMTIz\n") << Kind::Complete << QByteArray("123") << qsizetype(13);
    // The length ends with the activation's line, 8 + 5 = 13, so the confirmation behind it is
    // left for the caller to read.
    QTest::newRow("a request and its confirmation")
        << QByteArray("come up\nMTIz\nstill waiting\n") << Kind::Complete << QByteArray("123") << qsizetype(13);
    QTest::newRow("another line") << QByteArray("hello\n") << Kind::Stranger << QByteArray() << qsizetype(0);
    QTest::newRow("a line of 4 KiB") << QByteArray(4096, 'x') + '\n' << Kind::Stranger << QByteArray() << qsizetype(0);
    // Without a bound, a sender that never ends its line would stay Incomplete forever.
    QTest::newRow("an activation line of 4 KiB not ended")
        << QByteArray("come up\n") + QByteArray(4096, 'A') << Kind::Stranger << QByteArray() << qsizetype(0);
    QTest::newRow("an activation that is no base64")
        << QByteArray("come up\n*?*\n") << Kind::Stranger << QByteArray() << qsizetype(0);
}

void TestHandOver::readRequest()
{
    QFETCH(QByteArray, received);
    QFETCH(Kind, kind);
    QFETCH(QByteArray, activation);
    QFETCH(qsizetype, length);

    const HandOver::Request request = HandOver::readRequest(received);
    QCOMPARE(request.kind, kind);
    QCOMPARE(request.activation, activation);
    QCOMPARE(request.length, length);
}

void TestHandOver::requestCarriesItsActivation_data()
{
    QTest::addColumn<QByteArray>("activation");

    QTest::newRow("none") << QByteArray();
    QTest::newRow("a time alone") << QByteArray("1234567\n");
    QTest::newRow("a time and GNOME's startup id")
        << QByteArray("1234567\ngnome-shell/KelVora/2345-3-laptop_TIME1234567");
    // The size is given because the constructor would otherwise stop at the NUL. Base64 keeps such
    // bytes from being taken for the end of the request's line.
    QTest::newRow("line ends and NULs") << QByteArray("a\nb\0c\n", 6);
    QTest::newRow("1 KiB") << QByteArray(1024, 'k');
}

void TestHandOver::requestCarriesItsActivation()
{
    QFETCH(QByteArray, activation);

    const QByteArray request = HandOver::request(activation);
    QVERIFY(request.startsWith("come up\n"));
    const HandOver::Request read = HandOver::readRequest(request);
    QCOMPARE(read.kind, Kind::Complete);
    QCOMPARE(read.activation, activation);
    // The reader must use up exactly what the writer made.
    QCOMPARE(read.length, request.size());
}

void TestHandOver::readAnswer_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qint64>("processId");

    QTest::newRow("a process id") << QByteArray("4242\n") << qint64(4242);
    QTest::newRow("as the holder writes it") << HandOver::answer(31337) << qint64(31337);
    // Without its line end the number may be cut short, so no digits are accepted yet.
    QTest::newRow("not ended") << QByteArray("4242") << qint64(0);
    QTest::newRow("empty") << QByteArray() << qint64(0);
    QTest::newRow("a word") << QByteArray("ready\n") << qint64(0);
    QTest::newRow("a sign") << QByteArray("-4242\n") << qint64(0);
    QTest::newRow("blanks") << QByteArray(" 4242\n") << qint64(0);
}

void TestHandOver::readAnswer()
{
    QFETCH(QByteArray, line);
    QFETCH(qint64, processId);

    // A refused line gives no value, which the table writes as 0.
    QCOMPARE(HandOver::readAnswer(line).value_or(0), processId);
}

QTEST_GUILESS_MAIN(TestHandOver)
#include "tst_handover.moc"
