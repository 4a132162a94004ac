// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <variant>

/// What kept a step from its end: its own words, the file it failed on and the system's reason
/// apart, for a caller that needs one of them, and the whole text as the user reads it.
struct Failure {
    /// The step's own words, translated where the program's texts are, e.g. "cannot make the folder
    /// /home/ann/.local/state/kelvora"; the system's reason alone where the step says no more.
    QString what;
    /// The file or folder it failed on, as the system writes paths, e.g. "/home/ann/kelvora.log";
    /// empty where it failed on none.
    QString path;
    /// The system's reason, e.g. "No space left on device"; empty where the system gave none.
    QString reason;
    /// The whole text, with what the callers say around the step's words, e.g. "cannot keep this
    /// run in the history of runs: cannot make the folder /home/ann/.local/state/kelvora".
    QString text;

    /// A failure in the words @p what, which are its whole text until a caller tells it within
    /// more, e.g. said(u"cannot make the folder /tmp/k"_qs, u"/tmp/k"_qs) has the text "cannot
    /// make the folder /tmp/k".
    static Failure said(const QString &what, const QString &path = {}, const QString &reason = {})
    {
        return {what, path, reason, what};
    }

    /// The system's @p reason for refusing the file at @p path, as the system writes paths, told as
    /// the system tells it, e.g. onFile(u"/tmp/kelvora.log"_qs, u"Is a directory"_qs) has the text
    /// "/tmp/kelvora.log: Is a directory".
    static Failure onFile(const QString &path, const QString &reason)
    {
        return said(path + u": " + reason, path, reason);
    }

    /// The same failure told as @p whole, a caller's text around it; the step's words, path and
    /// reason stay. E.g. said(u"disk full"_qs).toldAs(u"cannot write: disk full"_qs) has the text
    /// "cannot write: disk full" and still the words "disk full".
    [[nodiscard]] Failure toldAs(const QString &whole) const { return {what, path, reason, whole}; }

    /// The whole text with the system's reason in place of the step's words and the path after it,
    /// for a notice that a desktop may cut short: what failed and why come first. E.g. onFile(u"/tmp/k.run"_qs,
    /// u"Read-only file system"_qs).toldAs(u"cannot keep this run: /tmp/k.run: Read-only file system"_qs)
    /// gives "cannot keep this run: Read-only file system (/tmp/k.run)". The text as it stands where
    /// the system gave no reason, the step named no file, or a caller's text does not end in the
    /// step's words after a colon.
    [[nodiscard]] QString reasonFirst() const
    {
        if (reason.isEmpty() || path.isEmpty() || !text.endsWith(what)) {
            return text;
        }
        const QString told = text.chopped(what.size());
        if (!told.isEmpty() && !told.endsWith(u": ")) {
            return text;
        }
        return told + reason + u" (" + path + u')';
    }
};

/// Whether a step did what it was asked to: true when it did, and else its Failure. Discarding one
/// is a warning; a caller that has no use for a failure says why where it reads it.
/// E.g. `if (const Result kept = keep(); !kept) { print(kept.failure().text); }`.
class [[nodiscard]] Result
{
public:
    /// A step that did what it was asked to.
    static Result success() { return Result(); }

    /// A step that failed with @p failure; implicit, so that a step returns its Failure as it is.
    Result(Failure failure) : m_failure(std::move(failure)) { }

    /// True when the step did what it was asked to.
    explicit operator bool() const { return !m_failure; }

    /// What kept the step from it; only for a result that is false.
    const Failure &failure() const
    {
        Q_ASSERT(m_failure);
        return *m_failure;
    }

private:
    Result() = default;

    std::optional<Failure> m_failure;
};

/// What a step gave, a @p T, or the Failure that kept it from one: true when it holds the value.
/// E.g. `if (const ResultOf<RunRecord> run = readRunFile(path)) { show(*run); }`.
template<typename T> class [[nodiscard]] ResultOf
{
public:
    /// A step that gave @p value; implicit, so that a step returns its value as it is.
    ResultOf(T value) : m_value(std::in_place_index<0>, std::move(value)) { }
    /// A step that failed with @p failure; implicit, so that a step returns its Failure as it is.
    ResultOf(Failure failure) : m_value(std::in_place_index<1>, std::move(failure)) { }

    /// True when the step gave its value.
    explicit operator bool() const { return m_value.index() == 0; }

    /// The value; only for a result that is true.
    const T &operator*() const
    {
        Q_ASSERT(*this);
        return *std::get_if<0>(&m_value);
    }
    T &operator*()
    {
        Q_ASSERT(*this);
        return *std::get_if<0>(&m_value);
    }
    const T *operator->() const { return &**this; }
    T *operator->() { return &**this; }

    /// What kept the step from its value; only for a result that is false.
    const Failure &failure() const
    {
        Q_ASSERT(!*this);
        return *std::get_if<1>(&m_value);
    }

private:
    std::variant<T, Failure> m_value;
};
