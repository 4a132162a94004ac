// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "taskbarbadge.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// The count on the launcher's icon as a dock hears it: the signals on a session bus of the test's
// own, which the entry takes for the desktop's.
namespace
{
constexpr QStringView entryPath = u"/com/canonical/unity/launcherentry/kelvora";
constexpr QStringView entryInterface = u"com.canonical.Unity.LauncherEntry";
// sent by the test after what it does, on the entry's own connection: D-Bus keeps the order of one
// sender's messages, so once it is heard, everything the entry sent before it has been heard too
constexpr QStringView markInterface = u"io.github.kelvora.Test";
constexpr QStringView markName = u"Done";

struct Update {
    QString appUri;
    QVariantMap properties;
};

// e.g. "count 3, visible | count 0, hidden"
QString heardText(const QList<Update> &heard)
{
    QStringList updates;
    for (const Update &update : heard) {
        updates.append(u"count "_qs + update.properties.value(u"count"_qs).toString()
            + (update.properties.value(u"count-visible"_qs).toBool() ? u", visible" : u", hidden"));
    }
    return updates.isEmpty() ? u"nothing"_qs : updates.join(u" | "_qs);
}
} // namespace

class TestLauncherEntry : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    // what the dock hears; not private, as Qt Test runs those as the cases
    void heardUpdate(const QString &appUri, const QVariantMap &properties);
    void heardMark();

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void withdrawnAtTheEnd_data();
    void withdrawnAtTheEnd();

private:
    // Whether everything the entry has sent so far has arrived, waiting for it.
    bool heardAllSent();

    QProcess m_bus;
    std::unique_ptr<QDBusConnection> m_dock;
    QList<Update> m_heard;
    bool m_marked = false;
};

void TestLauncherEntry::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(u"dbus-daemon"_qs);
    if (daemon.isEmpty()) {
        QSKIP("no dbus-daemon to run a session bus of the test's own (Debian's package dbus-daemon)");
    }
    m_bus.start(daemon, {u"--session"_qs, u"--print-address"_qs, u"--nofork"_qs});
    QVERIFY2(m_bus.waitForStarted(), qPrintable(m_bus.errorString()));
    while (!m_bus.canReadLine()) {
        QVERIFY2(m_bus.waitForReadyRead(5000),
            qPrintable(u"dbus-daemon gave no address: "_qs + m_bus.readAllStandardError()));
    }
    const QByteArray address = m_bus.readLine().trimmed();
    // read by the entry's first look for the session's bus, which comes after this
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    m_dock = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(QString::fromUtf8(address), u"dock"_qs));
    QVERIFY2(m_dock->isConnected(), qPrintable(m_dock->lastError().message()));
    // Qt D-Bus connects the bus's signals to slots by their names alone
    QVERIFY(m_dock->connect(QString(), entryPath.toString(), entryInterface.toString(), u"Update"_qs, this,
        SLOT(heardUpdate(QString, QVariantMap))));
    QVERIFY(m_dock->connect(
        QString(), entryPath.toString(), markInterface.toString(), markName.toString(), this, SLOT(heardMark())));
}

void TestLauncherEntry::cleanupTestCase()
{
    if (m_dock) {
        QDBusConnection::disconnectFromBus(m_dock->name());
    }
    if (m_bus.state() != QProcess::NotRunning) {
        m_bus.terminate();
        m_bus.waitForFinished();
    }
}

void TestLauncherEntry::init()
{
    m_heard.clear();
}

void TestLauncherEntry::heardUpdate(const QString &appUri, const QVariantMap &properties)
{
    m_heard.append({appUri, properties});
}

void TestLauncherEntry::heardMark()
{
    m_marked = true;
}

bool TestLauncherEntry::heardAllSent()
{
    m_marked = false;
    return QDBusConnection::sessionBus().send(
               QDBusMessage::createSignal(entryPath.toString(), markInterface.toString(), markName.toString()))
        && QTest::qWaitFor([this] { return m_marked; }, 5000);
}

void TestLauncherEntry::withdrawnAtTheEnd_data()
{
    QTest::addColumn<qint64>("countedMinutes");
    // -1: nothing shown, so nothing to withdraw
    QTest::addColumn<qint64>("shownCount");

    QTest::newRow("3 h 12 min shown as 3") << qint64(192) << qint64(3);
    QTest::newRow("the first counted hour") << qint64(60) << qint64(1);
    QTest::newRow("before the first hour nothing is shown") << qint64(59) << qint64(-1);
}

// A count left on the icon of a program that has ended would stand for a running time that no
// longer runs: the entry's end takes it away.
void TestLauncherEntry::withdrawnAtTheEnd()
{
    QFETCH(qint64, countedMinutes);
    QFETCH(qint64, shownCount);

    std::unique_ptr<TaskbarBadge> badge(taskbarBadge(nullptr, nullptr));
    badge->showCounted(countedMinutes);
    QVERIFY(heardAllSent());
    const qsizetype shown = shownCount < 0 ? 0 : 1;
    QVERIFY2(m_heard.size() == shown, qPrintable(u"heard "_qs + heardText(m_heard)));
    if (shown) {
        QCOMPARE(m_heard[0].appUri, u"application://io.github.kelvora.KelVora.desktop"_qs);
        QCOMPARE(m_heard[0].properties.value(u"count"_qs).toLongLong(), shownCount);
        QCOMPARE(m_heard[0].properties.value(u"count-visible"_qs).toBool(), true);
    }

    badge.reset();
    QVERIFY(heardAllSent());
    QVERIFY2(m_heard.size() == 2 * shown, qPrintable(u"heard, the entry's end included, "_qs + heardText(m_heard)));
    if (shown) {
        QCOMPARE(m_heard[1].appUri, m_heard[0].appUri);
        QCOMPARE(m_heard[1].properties.value(u"count-visible"_qs), QVariant(false));
    }
}

QTEST_GUILESS_MAIN(TestLauncherEntry)
#include "tst_launcherentry.moc"
