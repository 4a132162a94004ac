// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "targetdate.h"

#include <QLocale>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

namespace
{
// far above what one input takes; beyond it something has started to take time that grows with the text
constexpr double cpuLimitMs = 50;
// A busy machine inflates CPU time too (shared caches, a lower clock, a hypervisor's steal): one
// input was measured at 60 ms there and takes 5 to 8 ms alone. So an input over the limit is read
// again, after a pause, and fails only if no run comes under it. A text whose reading has blown up
// stays over the limit every time. No run starts that would take the input past a quarter of a
// second of CPU: on a busy machine that is most of libFuzzer's own timeout of a second.
constexpr int runsOverLimit = 4;
constexpr double cpuBudgetMs = 250;
constexpr std::chrono::milliseconds pauseBetweenRuns(20);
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
// inputs over the limit at first that came under it when read again, and the most one took at first
int busyInputs = 0;
double busiestMs = 0;

void reportSlowest()
{
    std::fprintf(stderr, "slowest input: %.2f ms of CPU (limit %.0f ms)\n", slowestMs, cpuLimitMs);
    if (busyInputs > 0) {
        std::fprintf(stderr, "%d input(s) came under the limit when read again, after up to %.1f ms at first\n",
            busyInputs, busiestMs);
    }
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

// Checks the bytes read as UTF-8 and as Latin-1 in every form, and returns the CPU time taken in ms.
double checkTimed(const std::uint8_t *data, std::size_t size)
{
    const double start = cpuMs();
    const auto bytes = reinterpret_cast<const char *>(data);
    const QString texts[] = {QString::fromUtf8(bytes, qsizetype(size)), QString::fromLatin1(bytes, qsizetype(size))};
    for (const QString &text : texts) {
        for (const Form &form : forms()) {
            check(text, form);
        }
    }
    return cpuMs() - start;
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
    const double first = checkTimed(data, size);
    double fastest = first;
    double spent = first;
    int runs = 1;
    while (fastest > cpuLimitMs && runs < runsOverLimit && spent + fastest <= cpuBudgetMs) {
        std::this_thread::sleep_for(pauseBetweenRuns);
        const double again = checkTimed(data, size);
        fastest = std::min(fastest, again);
        spent += again;
        ++runs;
    }
    slowestMs = std::max(slowestMs, fastest);
    if (fastest > cpuLimitMs) {
        std::fprintf(stderr, "one input took more than %.0f ms of CPU: %.1f ms in the fastest of %d run(s)\n",
            cpuLimitMs, fastest, runs);
        std::abort();
    }
    if (runs > 1) {
        ++busyInputs;
        busiestMs = std::max(busiestMs, first);
    }
    return 0;
}
