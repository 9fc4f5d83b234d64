#include "ui/pictures.h"
#include "content/builtincontent.h"

#include "kinds/sentencerules.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QHash>
#include <QImageReader>
#include <QTimer>

#include <array>
#include <vector>

namespace pictures {

namespace {
QString ex1Path(int item)
{
    return builtin::sentenceItems()[std::size_t(item)].picture;
}

// NAME@2x.EXT beside NAME.EXT: the same picture drawn at twice the resolution.
QString doubledPath(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// On a screen with more than one device pixel to the layout pixel the twice-as-fine drawing
// is taken, so the picture stays sharp.
bool doubled()
{
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
}

int generalReadCount = 0;

// Exercise 1 reads a picture while it checks the learner's answer, and the toolkit's reader
// takes most of that check. Its pictures are one full-size frame of a few colours with no
// transparency; this reads just that, and gives anything else (null) to the toolkit's reader.
// The data is built in, yet every read is bounds-checked, as a broken file must not crash.
QImage readPlainGif(const QByteArray &data)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    const qsizetype size = data.size();
    qsizetype at = 0;
    const auto u16 = [&](qsizetype i) { return int(bytes[i]) | int(bytes[i + 1]) << 8; };
    if (size < 13 || !data.startsWith("GIF8"))
        return {};
    const int width = u16(6);
    const int height = u16(8);
    std::array<QRgb, 256> globalColours{};
    int globalCount = 0;
    at = 13;
    const auto readColours = [&](uchar flags, std::array<QRgb, 256> &colours, int &count) {
        if (!(flags & 0x80))
            return true;
        count = 2 << (flags & 7);
        if (at + 3 * count > size)
            return false;
        for (int i = 0; i < count; ++i, at += 3)
            colours[std::size_t(i)] = qRgb(bytes[at], bytes[at + 1], bytes[at + 2]);
        return true;
    };
    if (width <= 0 || height <= 0 || !readColours(bytes[10], globalColours, globalCount))
        return {};
    // The extensions before the picture: a transparent colour is left to the toolkit.
    while (at < size && bytes[at] == 0x21) {
        if (at + 2 >= size)
            return {};
        if (bytes[at + 1] == 0xF9 && at + 3 < size && bytes[at + 2] >= 1 && (bytes[at + 3] & 1))
            return {};
        at += 2;
        while (at < size && bytes[at] != 0)
            at += bytes[at] + 1;
        ++at;
    }
    if (at + 11 > size || bytes[at] != 0x2C)
        return {};
    if (u16(at + 1) != 0 || u16(at + 3) != 0 || u16(at + 5) != width || u16(at + 7) != height)
        return {};
    const uchar frameFlags = bytes[at + 9];
    const bool interlaced = frameFlags & 0x40;
    at += 10;
    std::array<QRgb, 256> localColours{};
    int localCount = 0;
    if (!readColours(frameFlags, localColours, localCount))
        return {};
    const std::array<QRgb, 256> &colours = localCount ? localColours : globalColours;
    const int colourCount = localCount ? localCount : globalCount;
    if (at >= size || colourCount == 0)
        return {};
    const int minCodeSize = bytes[at++];
    if (minCodeSize < 2 || minCodeSize > 8)
        return {};

    // The picture's data blocks, one after the other.
    std::vector<uchar> packed;
    while (at < size && bytes[at] != 0) {
        const int length = bytes[at];
        if (at + 1 + length > size)
            return {};
        packed.insert(packed.end(), bytes + at + 1, bytes + at + 1 + length);
        at += 1 + length;
    }

    // LZW: each code stands for its prefix's string and one more colour.
    const qsizetype pixelCount = qsizetype(width) * height;
    // A header asking for more than any picture of the program has is left to the toolkit's
    // reader, which has its own limit, rather than taken at its word.
    if (pixelCount > 4096 * 4096)
        return {};
    std::vector<uchar> indices(static_cast<std::size_t>(pixelCount));
    std::array<quint16, 4096> prefix{};
    std::array<uchar, 4096> suffix{};
    std::array<uchar, 4096> first{};
    std::array<quint16, 4096> length{};
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    for (int c = 0; c < clear; ++c) {
        suffix[std::size_t(c)] = first[std::size_t(c)] = uchar(c);
        length[std::size_t(c)] = 1;
    }
    int codeSize = minCodeSize + 1;
    int next = clear + 2;
    int previous = -1;
    qsizetype out = 0;
    quint32 bits = 0;
    int bitCount = 0;
    std::size_t in = 0;
    while (out < pixelCount) {
        while (bitCount < codeSize && in < packed.size()) {
            bits |= quint32(packed[in++]) << bitCount;
            bitCount += 8;
        }
        if (bitCount < codeSize)
            return {};
        const int code = int(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;
        if (code == clear) {
            codeSize = minCodeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end)
            break;
        // Every pixel is one of these single colours; one beyond the table is left to the toolkit.
        if (code < clear && code >= colourCount)
            return {};
        if (previous < 0) {
            if (code >= clear)
                return {};
            indices[std::size_t(out++)] = uchar(code);
            previous = code;
            continue;
        }
        if (code > next || (code == next && next >= 4096))
            return {};
        if (next < 4096) {
            const auto n = std::size_t(next);
            prefix[n] = quint16(previous);
            first[n] = first[std::size_t(previous)];
            suffix[n] = code == next ? first[std::size_t(previous)] : first[std::size_t(code)];
            length[n] = quint16(length[std::size_t(previous)] + 1);
            ++next;
            if (next == (1 << codeSize) && codeSize < 12)
                ++codeSize;
        }
        const int stringLength = length[std::size_t(code)];
        if (out + stringLength > pixelCount)
            return {};
        int c = code;
        for (qsizetype i = out + stringLength - 1; i >= out; --i) {
            indices[std::size_t(i)] = suffix[std::size_t(c)];
            c = prefix[std::size_t(c)];
        }
        out += stringLength;
        previous = code;
    }
    if (out < pixelCount)
        return {};

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // Interlaced rows come every 8th from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
    static constexpr std::array<std::array<int, 2>, 4> interlacedPasses{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    const int passCount = interlaced ? 4 : 1;
    int row = 0;
    for (int pass = 0; pass < passCount; ++pass) {
        const auto [start, step] = interlaced ? interlacedPasses[std::size_t(pass)] : std::array<int, 2>{0, 1};
        for (int y = start; y < height; y += step, ++row) {
            const uchar *source = indices.data() + qsizetype(row) * width;
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                line[x] = colours[source[x]];
        }
    }
    return image;
}

// The format is named and nothing is guessed: guessing, even with a format named, loads and
// asks every image plugin on the system first.
QImage readImage(const QString &path, const char *format)
{
    if (qstrcmp(format, "gif") == 0) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            QImage image = readPlainGif(file.readAll());
            if (!image.isNull())
                return image;
        }
    }
    ++generalReadCount;
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The finer drawing carries a device-pixel ratio of 2, which keeps it at its layout size.
QPixmap read(const QString &path, const char *format)
{
    if (doubled()) {
        QImage image = readImage(doubledPath(path), format);
        if (!image.isNull()) {
            image.setDevicePixelRatio(2.0);
            return QPixmap::fromImage(std::move(image));
        }
    }
    return QPixmap::fromImage(readImage(path, format));
}

// The small pictures are kept once read: the main menu's five buttons show the same frames.
// They are kept here rather than in the toolkit's pixmap cache, which the program keeps small.
QHash<QString, QPixmap> &kept()
{
    static QHash<QString, QPixmap> store;
    return store;
}

// A picture outlives nothing of the toolkit's: the store empties as the application goes.
void forgetKept()
{
    kept().clear();
}

QPixmap png(const QString &path)
{
    if (kept().isEmpty())
        qAddPostRoutine(forgetKept);
    const QString key = doubled() ? doubledPath(path) : path;
    auto found = kept().constFind(key);
    if (found == kept().constEnd())
        found = kept().insert(key, read(path, "png"));
    return *found;
}
} // namespace

void letGoUnshownSoon()
{
    // Its pictures go with the window's children, after the window itself has gone.
    QTimer::singleShot(0, qApp, [] {
        // Held by the store alone: shown nowhere.
        kept().removeIf([](const auto &entry) { return entry.value().isDetached(); });
    });
}

QStringList keptNow()
{
    return kept().keys();
}

QPixmap windowIcon()
{
    return png(QStringLiteral(":/shell/telephone.png"));
}

QPixmap emblem(int frame)
{
    return png(QStringLiteral(":/shell/emblem%1.png").arg(frame));
}

QPixmap notepad()
{
    return png(QStringLiteral(":/shell/notepad.png"));
}

QPixmap menuButton(int frame)
{
    return png(QStringLiteral(":/shell/button%1.png").arg(frame));
}

QPixmap exercise1(int item)
{
    // Not kept: a picture lives only as long as the window that shows it.
    return read(ex1Path(item), "gif");
}

QPixmap pronoun(int number)
{
    return png(QStringLiteral(":/ex2/pronoun%1.png").arg(number));
}

int generalReads()
{
    return generalReadCount;
}

QStringList allPaths()
{
    QStringList paths{QStringLiteral(":/shell/telephone.png"), QStringLiteral(":/shell/notepad.png")};
    for (int i = 1; i <= 3; ++i)
        paths << QStringLiteral(":/shell/emblem%1.png").arg(i);
    for (int i = 1; i <= 2; ++i)
        paths << QStringLiteral(":/shell/button%1.png").arg(i);
    for (int i = 0; i <= 16; ++i)
        paths << ex1Path(i);
    for (int n = 51; n <= 53; ++n)
        paths << QStringLiteral(":/ex2/pronoun%1.png").arg(n);
    return paths;
}

} // namespace pictures
