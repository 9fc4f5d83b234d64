// Checks that GIF files are what the first exercise expects: GIF89a, 240x170 (480x340 for
// a NAME@2x.gif), one interlaced image, the fixed 8-colour global table in order, no
// transparency; decodes the pixels itself and compares them with what Qt's own reader shows.
// Usage: checkgif [--preview DIR] [--sheet FILE.png] FILE.gif...

#include "palette.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Dimensions at resolution 1. main doubles both for an @2x file, giving 480x340, and the contact
// sheet uses them unscaled as its cell size.
constexpr int baseWidth = 240;
constexpr int baseHeight = 170;

// Result of parse. An empty problems list means no fault was found. pixels stays empty unless the
// first image decodes to exactly the size it declares, so its length tells main whether a
// comparison with Qt is possible.
struct Parsed {
    std::vector<std::string> problems;
    std::vector<std::uint8_t> pixels; // row by row, after undoing the interlace
    int images = 0;
};

// Forward-only cursor over the file's bytes. A read that would pass the end reports failure and
// leaves the position alone, so callers can check results instead of lengths. It keeps a
// reference, so the byte array must outlive the reader.
class Reader {
public:
    explicit Reader(const QByteArray &b) : b_(b) {}
    bool has(qsizetype n) const { return pos_ + n <= b_.size(); }
    // The -1 for end of data cannot be confused with a byte, because the cast keeps real values
    // within 0 to 255.
    int u8() { return has(1) ? static_cast<std::uint8_t>(b_[pos_++]) : -1; }
    // GIF stores 16-bit numbers low byte first: E0 01 becomes 0xE0 | 0x100 = 480. If either byte
    // is missing the whole value is -1.
    int u16()
    {
        const int lo = u8();
        const int hi = u8();
        return lo < 0 || hi < 0 ? -1 : lo | (hi << 8);
    }
    QByteArray take(qsizetype n)
    {
        if (!has(n))
            return {};
        QByteArray r = b_.mid(pos_, n);
        pos_ += n;
        return r;
    }
    // Concatenated data sub-blocks up to the zero-length terminator.
    bool subBlocks(QByteArray &out)
    {
        // Each block is a length byte followed by that many data bytes, and a length of 0 ends the
        // chain. Data is appended to out, so after a false return it still holds the blocks read
        // before the cut.
        for (;;) {
            const int n = u8();
            if (n < 0)
                return false;
            if (n == 0)
                return true;
            if (!has(n))
                return false;
            out += take(n);
        }
    }
    qsizetype pos() const { return pos_; }

private:
    const QByteArray &b_;
    qsizetype pos_ = 0;
};

// Independent LZW decoder (shares nothing with the writer).
bool lzwDecode(const QByteArray &data, int minCodeSize, std::vector<std::uint8_t> &out,
               std::string &error)
{
    // The two codes just above the literal pixel values are reserved. With minCodeSize 3 the
    // literals are 0 to 7, clear is 8, end is 9 and the first free table entry is 10.
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    // A table entry is a chain: prefix names the entry holding all but the last pixel, suffix is
    // that last pixel, and first caches the opening pixel so it need not be searched for. A prefix
    // of -1 marks a single literal.
    std::vector<int> prefix(4096, -1);
    std::vector<std::uint8_t> suffix(4096, 0);
    std::vector<std::uint8_t> first(4096, 0);
    for (int i = 0; i < clear; ++i) {
        suffix[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        first[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    // One bit wider than the pixels, so that the clear and end codes fit from the start.
    int codeSize = minCodeSize + 1;
    int next = end + 1;
    // The previous code, or -1 right after a clear, when there is nothing yet to extend.
    int prev = -1;
    std::uint32_t acc = 0;
    int nbits = 0;
    qsizetype pos = 0;
    std::vector<std::uint8_t> stack;
    // Following the prefixes yields the pixels last to first, so they are gathered on a stack and
    // appended in reverse.
    auto expand = [&](int code) {
        stack.clear();
        for (int c = code; c >= 0; c = prefix[static_cast<std::size_t>(c)])
            stack.push_back(suffix[static_cast<std::size_t>(c)]);
        out.insert(out.end(), stack.rbegin(), stack.rend());
    };
    for (;;) {
        while (nbits < codeSize) {
            if (pos >= data.size()) {
                error = "image data ends without an end code";
                return false;
            }
            // Codes are packed from the low bit up and may straddle bytes, so new bytes go above
            // the bits still waiting. At most 11 bits wait when a byte is added, so acc never
            // holds more than 19.
            acc |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[pos++])) << nbits;
            nbits += 8;
        }
        const int code = static_cast<int>(acc & ((1u << codeSize) - 1));
        acc >>= codeSize;
        nbits -= codeSize;
        if (code == clear) {
            codeSize = minCodeSize + 1;
            next = end + 1;
            prev = -1;
            continue;
        }
        if (code == end)
            return true;
        // The first code after a clear only outputs its pixel. It adds no table entry, since an
        // entry needs a previous string, and it must be a literal because the table has just been
        // emptied.
        if (prev < 0) {
            if (code >= clear) {
                error = "first code after a clear is not a pixel";
                return false;
            }
            expand(code);
            prev = code;
            continue;
        }
        // A code may equal next, which names the entry about to be created, but nothing higher has
        // a meaning yet.
        if (code > next || (code == next && next >= 4096)) {
            error = "code out of range";
            return false;
        }
        // The new entry is the previous string plus the first pixel of the current one. When code
        // == next, that pixel is the previous string's own first. With minCodeSize 2, codes 4, 1,
        // 6, 5 give pixel 1, then entry 6 = "1 1", so the output is 1 1 1. Once 4096 entries exist
        // the table stays frozen until a clear.
        if (next < 4096) {
            prefix[static_cast<std::size_t>(next)] = prev;
            first[static_cast<std::size_t>(next)] = first[static_cast<std::size_t>(prev)];
            suffix[static_cast<std::size_t>(next)] =
                code == next ? first[static_cast<std::size_t>(prev)] : first[static_cast<std::size_t>(code)];
            ++next;
            // Codes widen as soon as the next free entry no longer fits: with 3-bit codes, when
            // next reaches 8. The width stops at 12 bits, the GIF limit.
            if (next == (1 << codeSize) && codeSize < 12)
                ++codeSize;
        }
        // Must come after the entry is stored, because code may be that very entry.
        expand(code);
        prev = code;
    }
}

// Walks the file from header to trailer and collects every problem it can. Findings that leave the
// position usable are noted and reading goes on; broken structure or undecodable data returns at
// once with what was gathered so far.
Parsed parse(const QByteArray &bytes, int wantWidth, int wantHeight)
{
    const std::string screen = std::to_string(wantWidth) + "x" + std::to_string(wantHeight);
    Parsed r;
    auto bad = [&](const std::string &s) { r.problems.push_back(s); };
    Reader in(bytes);
    if (in.take(6) != "GIF89a")
        bad("signature is not GIF89a");
    const int w = in.u16();
    const int h = in.u16();
    const int flags = in.u8();
    in.u8(); // background index
    in.u8(); // pixel shape
    if (w != wantWidth || h != wantHeight)
        bad("logical screen is " + std::to_string(w) + "x" + std::to_string(h));
    if (flags < 0 || !(flags & 0x80)) {
        bad("no global colour table");
        return r;
    }
    // The low three flag bits hold the table size as a power of two: a value of 2 gives 1 << 3 = 8
    // entries, or 24 bytes.
    const int entries = 1 << ((flags & 7) + 1);
    if (entries != 8)
        bad("global colour table has " + std::to_string(entries) + " entries");
    const QByteArray table = in.take(3 * entries);
    // A table cut short comes back empty from take, and the size test then skips the comparison so
    // that no byte outside it is read.
    for (int i = 0; i < std::min(entries, 8) && table.size() == 3 * entries; ++i) {
        const std::uint32_t rgb = static_cast<std::uint32_t>(static_cast<std::uint8_t>(table[3 * i])) << 16 |
                                  static_cast<std::uint32_t>(static_cast<std::uint8_t>(table[3 * i + 1])) << 8 |
                                  static_cast<std::uint8_t>(table[3 * i + 2]);
        if (rgb != pal::colours[static_cast<std::size_t>(i)]) {
            char buf[80];
            std::snprintf(buf, sizeof buf, "colour %d is %06X, not %06X", i, static_cast<unsigned>(rgb),
                          static_cast<unsigned>(pal::colours[static_cast<std::size_t>(i)]));
            bad(buf);
        }
    }
    bool trailer = false;
    while (!trailer) {
        const int tag = in.u8();
        if (tag == 0x3B) {
            trailer = true;
        } else if (tag == 0x21) {
            const int label = in.u8();
            QByteArray body;
            // Extensions share the sub-block layout, so unknown ones can be skipped without
            // understanding them.
            if (!in.subBlocks(body)) {
                bad("truncated extension");
                return r;
            }
            // subBlocks drops the length bytes, so body[0] is the packed flags byte of the graphic
            // control extension, whose lowest bit switches transparency on.
            if (label == 0xF9 && body.size() >= 1 && (static_cast<std::uint8_t>(body[0]) & 1))
                bad("graphic control extension sets a transparent colour");
        } else if (tag == 0x2C) {
            ++r.images;
            const int left = in.u16(), top = in.u16(), iw = in.u16(), ih = in.u16();
            const int iflags = in.u8();
            if (left != 0 || top != 0 || iw != wantWidth || ih != wantHeight)
                bad("image is not the whole " + screen + " screen");
            if (iflags & 0x80)
                bad("image has a local colour table");
            if (!(iflags & 0x40))
                bad("image is not interlaced");
            const int minCodeSize = in.u8();
            QByteArray data;
            // The range check has to precede decoding, since lzwDecode sizes its codes and fills
            // its tables from this value.
            if (minCodeSize < 2 || minCodeSize > 8 || !in.subBlocks(data)) {
                bad("bad image data");
                return r;
            }
            std::vector<std::uint8_t> raw;
            std::string err;
            if (!lzwDecode(data, minCodeSize, raw, err)) {
                bad(err);
                return r;
            }
            // The row copying below relies on this exact count to stay inside raw.
            if (raw.size() != static_cast<std::size_t>(iw) * ih) {
                bad("decoded " + std::to_string(raw.size()) + " pixels, not " + std::to_string(iw * ih));
                return r;
            }
            for (std::uint8_t px : raw)
                if (px >= 8) {
                    bad("pixel index " + std::to_string(px) + " outside the table");
                    break;
                }
            // Later images are still checked and counted, but only the first is kept for
            // comparison.
            if (r.images == 1) {
                r.pixels.assign(raw.size(), 0);
                // Interlaced rows arrive in four passes. For 170 rows these carry 22, 21, 42 and
                // 85 rows, so stored row 22 opens the second pass and belongs at y = 4. src runs
                // on across passes while y jumps.
                static constexpr int starts[] = {0, 4, 2, 1};
                static constexpr int steps[] = {8, 8, 4, 2};
                std::size_t src = 0;
                for (int pass = 0; pass < 4; ++pass)
                    for (int y = starts[pass]; y < ih; y += steps[pass], src += static_cast<std::size_t>(iw))
                        std::copy_n(raw.begin() + static_cast<std::ptrdiff_t>(src), iw,
                                    r.pixels.begin() + static_cast<std::ptrdiff_t>(y) * iw);
            }
        } else {
            bad(tag < 0 ? "file ends without a trailer" : "unknown block");
            return r;
        }
    }
    if (r.images != 1)
        bad(std::to_string(r.images) + " images, not one");
    if (in.pos() != bytes.size())
        bad("bytes after the trailer");
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing text on the sheet needs the font support that a QGuiApplication sets up.
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString previewDir, sheetFile;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // An option given last, without a value, falls through and is treated as a file name.
        if (args[i] == QLatin1String("--preview") && i + 1 < args.size())
            previewDir = args[++i];
        else if (args[i] == QLatin1String("--sheet") && i + 1 < args.size())
            sheetFile = args[++i];
        else
            files << args[i];
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: checkgif [--preview DIR] [--sheet FILE.png] FILE.gif...\n");
        return 2;
    }
    int failed = 0;
    std::vector<QImage> shown;
    for (const QString &file : files) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            std::printf("%s: cannot open\n", qPrintable(file));
            ++failed;
            continue;
        }
        const QByteArray bytes = f.readAll();
        const int resolution = QFileInfo(file).completeBaseName().endsWith(QLatin1String("@2x")) ? 2 : 1;
        const int wantWidth = baseWidth * resolution, wantHeight = baseHeight * resolution;
        const std::string screen = std::to_string(wantWidth) + "x" + std::to_string(wantHeight);
        Parsed r = parse(bytes, wantWidth, wantHeight);
        QImageReader reader(file);
        const QImage qt = reader.read();
        if (qt.isNull())
            r.problems.push_back("Qt cannot read it: " + reader.errorString().toStdString());
        else if (qt.width() != wantWidth || qt.height() != wantHeight)
            r.problems.push_back("Qt reads it as " + std::to_string(qt.width()) + "x" +
                                 std::to_string(qt.height()));
        else if (r.pixels.size() == static_cast<std::size_t>(wantWidth) * wantHeight) {
            // Reached only when both decoders produced a full picture of the wanted size. The mask
            // drops Qt's alpha byte, and indices of 8 or more are skipped because parse has
            // already reported them and they have no palette entry.
            int differ = 0;
            for (int y = 0; y < wantHeight; ++y)
                for (int x = 0; x < wantWidth; ++x) {
                    const std::uint8_t idx = r.pixels[static_cast<std::size_t>(y) * wantWidth + x];
                    if (idx < 8 && (qt.pixel(x, y) & 0xFFFFFF) != pal::colours[idx])
                        ++differ;
                }
            if (differ)
                r.problems.push_back(std::to_string(differ) + " pixels differ from Qt's decoding");
        }
        const QString name = QFileInfo(file).fileName();
        if (r.problems.empty()) {
            std::printf("%s  %5lld bytes  OK: GIF89a %s, 8-colour global table in order, "
                        "interlaced, no transparency, indices < 8, Qt reads %s and agrees\n",
                        qPrintable(name), static_cast<long long>(bytes.size()), screen.c_str(), screen.c_str());
        } else {
            ++failed;
            std::printf("%s  %5lld bytes  FAIL\n", qPrintable(name), static_cast<long long>(bytes.size()));
            for (const std::string &s : r.problems)
                std::printf("    %s\n", s.c_str());
        }
        // Only a remark that leaves the exit status alone. The usual range is 1000 to 3200 bytes
        // at resolution 1 and 2000 to 12800 at resolution 2.
        if (bytes.size() < 1000 * resolution || bytes.size() > 3200 * resolution * resolution)
            std::printf("    note: size is unusual for a %s picture\n", screen.c_str());
        // Files that failed the checks are still shown as long as Qt could read them.
        if (!qt.isNull()) {
            shown.push_back(qt.convertToFormat(QImage::Format_RGB32));
            if (!previewDir.isEmpty())
                qt.scaled(qt.size() * 2).save(QDir(previewDir).filePath(QFileInfo(file).completeBaseName() +
                                                                       QStringLiteral(".png")));
        }
    }
    if (!sheetFile.isEmpty() && !shown.empty()) {
        const int cols = 4;
        // Rounds up, so 5 pictures take (5 + 3) / 4 = 2 rows.
        const int rows = static_cast<int>((shown.size() + cols - 1) / cols);
        // Each cell leaves 8 pixels between columns and 22 in height for the caption and a gap.
        const int cw = baseWidth + 8, ch = baseHeight + 22;
        QImage sheet(cols * cw + 8, rows * ch + 8, QImage::Format_RGB32);
        sheet.fill(QColor(0x80, 0x80, 0x80));
        QPainter p(&sheet);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const int x = 8 + static_cast<int>(i % cols) * cw;
            const int y = 8 + static_cast<int>(i / cols) * ch;
            p.setPen(Qt::white);
            p.drawText(x, y + 12, QFileInfo(files[static_cast<qsizetype>(i)]).fileName());
            // The target rectangle scales @2x pictures down to the common cell size.
            p.drawImage(QRect(x, y + 16, baseWidth, baseHeight), shown[i]);
        }
        p.end();
        sheet.save(sheetFile);
    }
    // 0 when every file passed, 1 when any failed; 2 is kept for a missing file list.
    return failed == 0 ? 0 : 1;
}
