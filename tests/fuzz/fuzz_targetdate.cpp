// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "targetdate.h"

#include <QLocale>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace
{
// far above what one input takes; beyond it something has started to take time that grows with the text
constexpr double cpuLimitMs = 50;
const QDate today(2026, 12, 16);

// A locale and its short date form, set up once: building a QLocale for every input would
// measure QLocale rather than the reader.
struct Form {
    QLocale locale;
    QString shortFormat;
    bool numeric; // day and month in digits
    bool fullYear; // the year in four digits
};

std::vector<Form> makeForms()
{
    std::vector<Form> forms;
    for (const char16_t *name : {u"C", u"en_GB", u"en_US", u"de_DE", u"fr_FR", u"ar_EG", u"ja_JP", u"bg_BG"}) {
        const QLocale locale(QString::fromUtf16(name));
        const QString format = locale.dateFormat(QLocale::ShortFormat);
        forms.push_back({locale, format, !format.contains(u"MMM"), format.contains(u"yyyy")});
    }
    return forms;
}

const std::vector<Form> &forms()
{
    static const std::vector<Form> all = makeForms();
    return all;
}

double cpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double slowestMs = 0;

void reportSlowest()
{
    std::fprintf(stderr, "slowest input: %.2f ms of CPU (limit %.0f ms)\n", slowestMs, cpuLimitMs);
}

[[noreturn]] void fault(const char *what, const QString &text, const Form &form)
{
    QString codes;
    for (const QChar c : text) {
        codes += u' ' + QString::number(c.unicode(), 16);
    }
    std::fprintf(stderr, "%s\n  locale %s, text \"%s\", UTF-16:%s\n", what, qUtf8Printable(form.locale.name()),
        qUtf8Printable(text), qUtf8Printable(codes));
    std::abort();
}

void expect(bool holds, const char *what, const QString &text, const Form &form)
{
    if (!holds) {
        fault(what, text, form);
    }
}

// A date written back in a form the reader takes must read as the same date.
void expectReadBack(const QDate &date, const QString &format, const Form &form)
{
    // ASCII digits, as the reader takes them whatever the locale
    const QString written = QLocale::c().toString(date, format);
    expect(readTargetDate(written, form.locale) == date, "a date written back does not read as itself", written, form);
}

void check(const QString &text, const Form &form)
{
    const std::optional<QDate> date = readTargetDate(text, form.locale);
    const DaysRemaining shown = daysRemaining(text, today, form.locale);
    if (!date) {
        expect(
            shown.text == (text.isEmpty() ? u""_qs : u"?"_qs), "a text that does not read shows a number", text, form);
        return;
    }
    expect(text.trimmed().size() <= longestTargetDate, "a text longer than the refused length was read", text, form);
    expect(date->isValid(), "an invalid date was read", text, form);
    expect(shown.text == QString::number(today.daysTo(*date)), "the days shown are not QDate::daysTo", text, form);
    expectReadBack(*date, u"yyyy-MM-dd"_qs, form);
    // a two-digit year reads as 2000 to 2099, so other years cannot be written that way
    if (form.numeric && (form.fullYear || (date->year() >= 2000 && date->year() <= 2099))) {
        expectReadBack(*date, form.shortFormat, form);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // PCRE2 reads a pattern the same way compiled to machine code or not, and compiling every new
    // pattern costs more than matching a short text: without it four times as many inputs are tried
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
    // what Qt loads on first use of a locale is not charged to the first input
    for (const Form &form : forms()) {
        check(exampleTargetDate(form.locale), form);
    }
    std::atexit(reportSlowest);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const double start = cpuMs();
    const auto bytes = reinterpret_cast<const char *>(data);
    const QString texts[] = {QString::fromUtf8(bytes, qsizetype(size)), QString::fromLatin1(bytes, qsizetype(size))};
    for (const QString &text : texts) {
        for (const Form &form : forms()) {
            check(text, form);
        }
    }
    const double spent = cpuMs() - start;
    slowestMs = std::max(slowestMs, spent);
    if (spent > cpuLimitMs) {
        std::fprintf(stderr, "one input took %.1f ms of CPU, more than %.0f ms\n", spent, cpuLimitMs);
        std::abort();
    }
    return 0;
}
