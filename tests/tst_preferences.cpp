// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "preferences.h"
#include "resulttext.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// A failed check returns from this helper only: the row is marked as failed, but the caller goes
// on. The file closes as the function returns, so the bytes are on disk before they are read back.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
} // namespace

// Each case works on a path in a temporary folder of its own, so no row sees what another stored.
class TestPreferences : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data();
    void read();
    void keptForTheNextStart_data();
    void keptForTheNextStart();
    void cannotBeKept();
};

void TestPreferences::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("statusItemShown");

    QTest::newRow("as written") << QByteArray("[General]\nstatusItem=true\n") << true;
    QTest::newRow("switched off") << QByteArray("[General]\nstatusItem=false\n") << false;
    QTest::newRow("written by hand, with Windows line ends")
        << QByteArray("[General]\r\nstatusItem = true\r\n") << true;
    QTest::newRow("empty") << QByteArray() << false;
    // The length is given because the array would otherwise end at the zero byte, after 11 bytes.
    QTest::newRow("not a setting") << QByteArray("\xff\xfe garbage \x00 more", 18) << false;
    QTest::newRow("a word that is no yes") << QByteArray("[General]\nstatusItem=maybe\n") << false;
}

void TestPreferences::read()
{
    QFETCH(QByteArray, file);

    QTemporaryDir folder;
    const QString path = folder.filePath(u"kelvora.conf"_qs);
    write(path, file);
    QTEST(Preferences(path).statusItemShown(), "statusItemShown");
}

void TestPreferences::keptForTheNextStart_data()
{
    QTest::addColumn<bool>("shown");

    QTest::newRow("switched on") << true;
    QTest::newRow("switched off again") << false;
}

// Switching on first makes the second row a real change: without it, false would pass as the mere
// default.
void TestPreferences::keptForTheNextStart()
{
    QFETCH(bool, shown);

    QTemporaryDir folder;
    // the folder is made with the file, as in a configuration folder that holds nothing of KelVora's yet
    const QString path = folder.filePath(u"kelvora/kelvora.conf"_qs);
    QVERIFY(!Preferences(path).statusItemShown());
    Preferences preferences(path);
    QCOMPARE(told(preferences.setStatusItemShown(true)), u"succeeded"_qs);
    QCOMPARE(told(preferences.setStatusItemShown(shown)), u"succeeded"_qs);
    QCOMPARE(preferences.statusItemShown(), shown);
    // A new object has only the file to go by, while the line before asks the one that was set.
    QCOMPARE(Preferences(path).statusItemShown(), shown);
}

void TestPreferences::cannotBeKept()
{
    QTemporaryDir folder;
    // a folder where the file should be
    const QString path = folder.filePath(u"kelvora.conf"_qs);
    // A folder cannot be opened as a file for writing, whatever the user's permissions.
    QVERIFY(QDir(folder.path()).mkdir(u"kelvora.conf"_qs));

    Preferences preferences(path);
    const QString problem = told(preferences.setStatusItemShown(true));
    QVERIFY2(problem.startsWith(u"cannot keep the setting in " % QDir::toNativeSeparators(path) % u": "),
        qPrintable(problem));
    // The fixed words take 27 characters and the colon with its space 2, so more than 30 beyond
    // the path means a reason of at least two characters follows.
    QVERIFY2(problem.size() > path.size() + 30, qPrintable(problem));
    // what the user chose holds for this run all the same
    QVERIFY(preferences.statusItemShown());
}

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
