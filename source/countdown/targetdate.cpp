// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "targetdate.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace
{
// Turns a typed date into the number of days from today, or into a hint on how to type one. The
// text is trimmed, measured and stripped of invisible marks, then matched against a pattern built
// from the locale's short format and, failing that, against the ISO one. Both patterns name their
// groups day, month and year, so one function makes the date from either match. A time of day may
// follow; it is checked and then dropped. The hint is written from the same locale format that the
// pattern is built from.
struct TargetDateText {
    Q_DECLARE_TR_FUNCTIONS(TargetDate)
};

constexpr int twoDigitYearBase = 2000;
// Day 14 cannot be a month, so the example shows which of the two the locale puts first.
const QDate exampleDate(2027, 3, 14);
constexpr QStringView isoFormat = u"yyyy-MM-dd";

// The whole group is optional but must start with a blank, so "2027-03-14T14:30" does not match.
// Minutes and seconds need two digits: "9:05" fits, "9:5" does not.
const QString timeOfDay
    = uR"((?:\s+(?<hour>\d{1,2}):(?<minute>\d{2})(?::(?<second>\d{2}))?(?:\s*(?<ampm>[AaPp][Mm]))?)?)"_qs;

// Marks such as the right-to-left mark in some locales' formats, which nobody types.
QString withoutFormatMarks(QString text)
{
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    return text;
}

// The locale's short date format as a pattern with named day, month and year groups,
// or an empty text where the format is not all digits (month or weekday names).
QString numericDatePattern(const QLocale &locale)
{
    const QString format = withoutFormatMarks(locale.dateFormat(QLocale::ShortFormat));
    QString pattern;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c) {
            ++run;
        }
        // Three or more letters stand for a name, as in "MMM" or "dddd". The empty pattern makes
        // the caller fall back to the ISO form.
        if ((c == u'd' || c == u'M') && run > 2) {
            return {};
        }
        if (c == u'd') {
            pattern += uR"((?<day>\d{1,2}))"_qs;
        } else if (c == u'M') {
            pattern += uR"((?<month>\d{1,2}))"_qs;
        } else if (c == u'y') {
            // Both lengths are taken whether the format says yy or yyyy; three digits fit neither.
            pattern += uR"((?<year>\d{4}|\d{2}))"_qs;
        } else if (c == u'\'') {
            // Quoted text is literal. In "d 'de' M" the quote is at 2 and its partner at 5, so
            // stop is 6, mid(3, 2) gives "de" and run becomes 4, which skips both quotes.
            const qsizetype end = format.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? format.size() : end + 1;
            pattern += QRegularExpression::escape(format.mid(i + 1, stop - i - 2));
            run = stop - i;
        } else if (c.isSpace()) {
            // Blanks become optional, so the format "d. M. yyyy" also reads "14.3.2027".
            pattern += uR"(\s*)"_qs;
        } else {
            pattern += QRegularExpression::escape(QString(run, c));
        }
        i += run;
    }
    return pattern;
}

bool isValidTime(const QRegularExpressionMatch &match)
{
    if (!match.hasCaptured(u"hour")) {
        return true;
    }
    const int hour = match.captured(u"hour").toInt();
    const int minute = match.captured(u"minute").toInt();
    const int second = match.hasCaptured(u"second") ? match.captured(u"second").toInt() : 0;
    // With AM or PM the hour must be 1 to 12, so "14:30 PM" and "0:30 AM" are refused. The hour is
    // not converted, as only its validity matters.
    if (match.hasCaptured(u"ampm") && (hour < 1 || hour > 12)) {
        return false;
    }
    return QTime::isValid(hour, minute, second, 0);
}

std::optional<QDate> dateOf(const QRegularExpressionMatch &match)
{
    if (!match.hasMatch() || !isValidTime(match)) {
        return std::nullopt;
    }
    const QString year = match.captured(u"year");
    // "27" becomes 2027 and "99" becomes 2099; four digits stand as typed.
    const int fullYear = year.toInt() + (year.size() == 2 ? twoDigitYearBase : 0);
    const QDate date(fullYear, match.captured(u"month").toInt(), match.captured(u"day").toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QDate> readAs(const QString &datePattern, const QString &text)
{
    if (datePattern.isEmpty()) {
        return std::nullopt;
    }
    // Anchoring makes the pattern cover the whole text, so a word after the date refuses it.
    const QRegularExpression form(QRegularExpression::anchoredPattern(datePattern + timeOfDay));
    return dateOf(form.match(text));
}

// Month and day need two digits here, unlike in the locale's form: "2027-3-14" does not fit.
const QString isoPattern = uR"((?<year>\d{4})-(?<month>\d{2})-(?<day>\d{2}))"_qs;

QString isoExample()
{
    return QLocale::c().toString(exampleDate, isoFormat);
}
} // namespace

std::optional<QDate> readTargetDate(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    // counted before the marks go, as they are characters too: a date behind a hundred soft
    // hyphens was read
    if (trimmed.isEmpty() || trimmed.size() > longestTargetDate) {
        return std::nullopt;
    }
    const QString typed = withoutFormatMarks(trimmed);
    if (const auto date = readAs(numericDatePattern(locale), typed)) {
        return date;
    }
    return readAs(isoPattern, typed);
}

QString exampleTargetDate(const QLocale &locale)
{
    if (numericDatePattern(locale).isEmpty()) {
        return isoExample();
    }
    // ASCII digits whatever the locale: that is what the reader takes
    return withoutFormatMarks(QLocale::c().toString(exampleDate, locale.dateFormat(QLocale::ShortFormat)));
}

DaysRemaining daysRemaining(const QString &targetDate, const QDate &today, const QLocale &locale)
{
    // Must come before the reading, which refuses empty text and would show "?". Text of blanks
    // alone is not empty here and does show "?".
    if (targetDate.isEmpty()) {
        return {};
    }
    const std::optional<QDate> target = readTargetDate(targetDate, locale);
    if (!target) {
        const QString example = exampleTargetDate(locale);
        const QString iso = isoExample();
        // A locale whose own form equals the ISO one gets a single example, not the same one
        // twice.
        const QString forms = example == iso ? example : TargetDateText::tr("%1 or %2").arg(example, iso);
        return {u"?"_qs, TargetDateText::tr("Not read as a date; type one like %1, optionally with a time").arg(forms)};
    }
    return {QString::number(today.daysTo(*target)),
        TargetDateText::tr("until %1").arg(locale.toString(*target, QLocale::LongFormat))};
}
