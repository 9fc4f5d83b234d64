// Turns the fuzzer's bytes into what a learner could type or paste, and back again for the
// seed files: a selector byte, then texts separated by 0xFF bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace fuzzinput {

struct Input {
    unsigned selector = 0; // 0..127, chooses the item or gap the texts are checked against
    QStringList texts;
};

// The selector's top bit chooses raw UTF-16 for the texts, so that lone surrogates and every
// other code unit can arrive; otherwise they are UTF-8.
inline Input decode(const uint8_t *data, size_t size)
{
    Input input;
    if (size == 0)
        return input;
    input.selector = data[0] & 0x7Fu;
    const bool utf16 = (data[0] & 0x80u) != 0;
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    for (const QByteArray &part : rest.split('\xFF')) {
        if (utf16) {
            const qsizetype units = part.size() / 2;
            QString text(units, Qt::Uninitialized);
            for (qsizetype i = 0; i < units; ++i)
                text[i] = QChar(char16_t(uint8_t(part[2 * i]) | (uint8_t(part[2 * i + 1]) << 8)));
            input.texts << text;
        } else {
            input.texts << QString::fromUtf8(part);
        }
    }
    return input;
}

inline QString text(const Input &input, qsizetype i)
{
    return i < input.texts.size() ? input.texts.at(i) : QString();
}

inline QByteArray encode(unsigned selector, const QStringList &texts)
{
    QByteArray out(1, char(selector & 0x7Fu));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out.append('\xFF');
        out.append(texts.at(i).toUtf8());
    }
    return out;
}

} // namespace fuzzinput
