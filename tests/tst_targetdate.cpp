// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "targetdate.h"

#include <QLocale>
#include <QTest>

namespace
{
const QDate today(2026, 12, 16);
} // namespace

// Table-driven tests for reading a typed target date, for the example shown as a hint, and for the
// days-remaining label. Qt Test finds the private slots through the meta-object and calls each
// X_data() before X(), then runs X() once per row. Rows name their locale explicitly, so the
// machine's own settings do not decide the result.
class TestTargetDate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reading_data();
    void reading();
    void example_data();
    void example();
    void label_data();
    void label();
};

void TestTargetDate::reading_data()
{
    // Column names and types form the contract with reading(): QFETCH looks them up by name, and
    // each row must stream its values in this order. A plain string literal is stored as a
    // QString.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date"); // invalid: does not read

    // Day 14 cannot be a month, so a parser that swaps day and month fails here instead of quietly
    // returning another valid date.
    const QDate march14(2027, 3, 14);
    const QDate none;

    QTest::newRow("en_GB day first") << "en_GB"
                                     << "14/03/2027" << march14;
    QTest::newRow("en_GB single digits") << "en_GB"
                                         << "14/3/2027" << march14;
    QTest::newRow("en_GB two-digit year") << "en_GB"
                                          << "14/03/27" << march14;
    // The time must parse but is then dropped: 23:59 still gives 14 March, not the day after.
    QTest::newRow("en_GB with a time") << "en_GB"
                                       << "14/03/2027 23:59" << march14;
    QTest::newRow("en_GB with seconds") << "en_GB"
                                        << "14/03/2027 09:30:15" << march14;
    QTest::newRow("en_GB month first does not read") << "en_GB"
                                                     << "03/14/2027" << none;
    QTest::newRow("en_US month first") << "en_US"
                                       << "3/14/27" << march14;
    QTest::newRow("en_US four-digit year") << "en_US"
                                           << "03/14/2027" << march14;
    QTest::newRow("en_US with AM/PM") << "en_US"
                                      << "3/14/27 2:30 PM" << march14;
    // With an AM/PM marker the hour is on the 12-hour clock, so 13 is out of range and the whole
    // text is refused, not just the time.
    QTest::newRow("en_US 13 PM does not read") << "en_US"
                                               << "3/14/27 13:30 PM" << none;
    QTest::newRow("en_US day first does not read") << "en_US"
                                                   << "14/3/27" << none;
    QTest::newRow("de_DE dots") << "de_DE"
                                << "14.03.27" << march14;
    QTest::newRow("de_DE four-digit year and time") << "de_DE"
                                                    << "14.3.2027 18:00" << march14;
    QTest::newRow("de_DE slashes do not read") << "de_DE"
                                               << "14/03/27" << none;
    // Two-digit years belong to 2000-2099. 1900 had no 29 February, so this row can only pass if
    // 00 becomes 2000; the next row pins the upper end, 99 as 2099.
    QTest::newRow("two-digit 00 is 2000, a leap year") << "de_DE"
                                                       << "29.02.00" << QDate(2000, 2, 29);
    QTest::newRow("two-digit 99 is 2099") << "de_DE"
                                          << "01.01.99" << QDate(2099, 1, 1);
    QTest::newRow("ISO in en_GB") << "en_GB"
                                  << "2027-03-14" << march14;
    QTest::newRow("ISO in en_US with a time") << "en_US"
                                              << "2027-03-14 08:00" << march14;
    QTest::newRow("ISO in de_DE") << "de_DE"
                                  << "2027-03-14" << march14;
    // The ISO form is accepted whatever the locale, and for C it is the only numeric form, as the
    // slash row below shows.
    QTest::newRow("ISO in C") << "C"
                              << "2027-03-14" << march14;
    QTest::newRow("ISO in C with a time") << "C"
                                          << "2027-03-14 23:59:59" << march14;
    QTest::newRow("C has no other numeric form") << "C"
                                                 << "14/03/2027" << none;
    QTest::newRow("blanks around") << "en_GB"
                                   << "  14/03/2027 \t" << march14;
    QTest::newRow("today") << "en_GB"
                           << "16/12/2026" << today;
    QTest::newRow("tomorrow") << "en_GB"
                              << "17/12/2026" << today.addDays(1);
    QTest::newRow("yesterday") << "en_GB"
                               << "15/12/2026" << today.addDays(-1);
    QTest::newRow("years ahead") << "en_GB"
                                 << "01/01/2100" << QDate(2100, 1, 1);
    QTest::newRow("empty") << "en_GB"
                           << "" << none;
    QTest::newRow("only blanks") << "en_GB"
                                 << "   " << none;
    QTest::newRow("words") << "en_GB"
                           << "next friday" << none;
    // Impossible days are refused, not rolled over: 31 February must not turn into 3 March.
    QTest::newRow("31 February") << "en_GB"
                                 << "31/02/2027" << none;
    QTest::newRow("29 February in a common year") << "en_GB"
                                                  << "29/02/2027" << none;
    QTest::newRow("month 13") << "en_GB"
                              << "14/13/2027" << none;
    // The whole text has to match once outer blanks are gone; a valid date with words after or
    // before it does not count.
    QTest::newRow("trailing text") << "en_GB"
                                   << "14/03/2027 soon" << none;
    QTest::newRow("leading text") << "en_GB"
                                  << "by 14/03/2027" << none;
    QTest::newRow("hour 24") << "en_GB"
                             << "14/03/2027 24:00" << none;
    QTest::newRow("three-digit year") << "en_GB"
                                      << "14/03/027" << none;
    QTest::newRow("no year") << "en_GB"
                             << "14/03" << none;
    // U+200F is an invisible right-to-left mark placed before each slash. Text carrying the marks
    // must read the same as plain 14/3/2027.
    QTest::newRow("ar_EG with its right-to-left marks") << "ar_EG" << u"14\u200f/3\u200f/2027"_qs << march14;
    // 60 soft hyphens plus 10 date characters make 70, which must be refused for length, while the
    // longest text accepted in this table has 19.
    QTest::newRow("a date behind soft hyphens, too long in all")
        << "C" << QString(60, QChar(0xad)) + u"2027-03-14"_qs << none;
    QTest::newRow("100 000 digits") << "en_GB" << QString(100000, u'1') << none;
    // 50,000 digits, 8 more characters and 50,000 blanks: even with the blanks trimmed, 50,008
    // characters remain.
    QTest::newRow("a date inside 100 000 characters")
        << "en_GB" << QString(50000, u'1') + u"/03/2027"_qs + QString(50000, u' ') << none;
}

void TestTargetDate::reading()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QDate, date);

    // No value becomes a null QDate, which compares equal to the none rows, so one comparison
    // covers both accepted and refused text.
    const std::optional<QDate> read = readTargetDate(text, QLocale(locale));
    QCOMPARE(read.value_or(QDate()), date);
}

void TestTargetDate::example_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("example");

    QTest::newRow("en_GB") << "en_GB"
                           << "14/03/2027";
    // Each expected text is 14 March 2027 in the locale's short form, so padding and year length
    // differ between rows.
    QTest::newRow("en_US") << "en_US"
                           << "3/14/27";
    QTest::newRow("de_DE") << "de_DE"
                           << "14.03.27";
    // A spelled-out month would not suit a numeric hint, so C falls back to the ISO form.
    QTest::newRow("C spells the month, so ISO") << "C"
                                                << "2027-03-14";
    // The example has neither Arabic digits nor right-to-left marks, unlike the marked text in
    // reading_data(), and both must read.
    QTest::newRow("ar_EG in ASCII digits") << "ar_EG"
                                           << "14/3/2027";
}

void TestTargetDate::example()
{
    QFETCH(QString, locale);
    QFETCH(QString, example);

    QCOMPARE(exampleTargetDate(QLocale(locale)), example);
    // the hint must itself read
    QVERIFY(readTargetDate(example, QLocale(locale)).has_value());
}

void TestTargetDate::label_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("empty target shows nothing") << "en_GB"
                                                << ""
                                                << ""
                                                << "";
    // Days are counted between dates, so a time already past today still gives 0, not a negative
    // number. Only earlier dates do, as the yesterday row shows.
    QTest::newRow("today, earlier in the day") << "en_GB"
                                               << "16/12/2026 00:01"
                                               << "0"
                                               << "until Wednesday, 16 December 2026";
    QTest::newRow("tomorrow") << "en_GB"
                              << "17/12/2026"
                              << "1"
                              << "until Thursday, 17 December 2026";
    QTest::newRow("yesterday") << "en_GB"
                               << "15/12/2026"
                               << "-1"
                               << "until Tuesday, 15 December 2026";
    // 16 December 2026 to 16 December 2029 is 1096 days, including 29 February 2028, and 88 more
    // reach 14 March 2030: 1184. The en_US locale would group this as 1,184, which the label must
    // not do.
    QTest::newRow("years ahead, no grouping") << "en_US"
                                              << "3/14/30"
                                              << "1184"
                                              << "until Thursday, March 14, 2030";
    QTest::newRow("not a date, en_GB") << "en_GB"
                                       << "soon"
                                       << "?"
                                       << "Not read as a date; type one like 14/03/2027 or 2027-03-14, "
                                          "optionally with a time";
    // The C example is already the ISO form, so the tooltip gives it once instead of offering two
    // alternatives as for en_GB.
    QTest::newRow("not a date, C") << "C"
                                   << "31/02/2027"
                                   << "?"
                                   << "Not read as a date; type one like 2027-03-14, optionally with a time";
}

void TestTargetDate::label()
{
    QFETCH(QString, locale);
    QFETCH(QString, target);

    const DaysRemaining shown = daysRemaining(target, today, QLocale(locale));
    // QTEST fetches the expected value from the named column itself, so text and toolTip need no
    // QFETCH, but the strings must match the names in label_data().
    QTEST(shown.text, "text");
    QTEST(shown.toolTip, "toolTip");
}

// The guiless main creates a QCoreApplication, enough for locale and date work without a display.
// The .moc include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestTargetDate)
#include "tst_targetdate.moc"
