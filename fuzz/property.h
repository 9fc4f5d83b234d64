// A property that fails stops the run with what broke it, so the fuzzer keeps the input.
#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace fuzzcheck {

// Each code unit in hex: the texts that break a rule are often invisible or lone halves.
inline QString units(const QString &text)
{
    QString out;
    for (const QChar c : text)
        out += QStringLiteral("%1 ").arg(unsigned(c.unicode()), 4, 16, QChar(u'0'));
    return out.trimmed();
}

[[noreturn]] inline void fail(const char *rule, std::initializer_list<QString> texts)
{
    std::fprintf(stderr, "property broken: %s\n", rule);
    for (const QString &t : texts)
        std::fprintf(stderr, "  \"%s\"  [%s]\n", qUtf8Printable(t), qUtf8Printable(units(t)));
    std::abort();
}

inline void require(bool holds, const char *rule, std::initializer_list<QString> texts = {})
{
    if (!holds)
        fail(rule, texts);
}

} // namespace fuzzcheck
