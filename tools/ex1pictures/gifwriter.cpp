/*
 * Turns palette indices into the bytes of a one-frame interlaced GIF and saves them. writeGif
 * checks size and index range, calls encodeGif for the bytes and writes them in one go. encodeGif
 * lays down the header and palette, reorders the rows into four passes, hands them to lzw and cuts
 * the result into length-prefixed blocks. lzw emits codes of changing width through BitSink, which
 * packs them into bytes. Nothing is kept between calls.
 */
#include "gifwriter.h"

#include "palette.h"

#include <fstream>
#include <unordered_map>

namespace {

// Packs codes lowest bit first, the order GIF needs. Fewer than 8 bits stay waiting between calls,
// so with 12-bit codes acc_ holds at most 19 bits.
class BitSink {
public:
    void put(unsigned code, int bits)
    {
        acc_ |= static_cast<std::uint32_t>(code) << nbits_;
        nbits_ += bits;
        while (nbits_ >= 8) {
            bytes.push_back(static_cast<std::uint8_t>(acc_ & 0xFF));
            acc_ >>= 8;
            nbits_ -= 8;
        }
    }
    // Pads the last partial byte with zero bits. Call it once, after the final code, since a later
    // put would start on a new byte.
    void flush()
    {
        if (nbits_ > 0)
            bytes.push_back(static_cast<std::uint8_t>(acc_ & 0xFF));
        acc_ = 0;
        nbits_ = 0;
    }
    std::vector<std::uint8_t> bytes;

private:
    std::uint32_t acc_ = 0;
    int nbits_ = 0;
};

// Plain variable-width LZW as GIF wants it. The code width grows one code later than the
// table, because the decoder builds each entry one step behind the encoder.
std::vector<std::uint8_t> lzw(const std::vector<std::uint8_t> &indices, int minCodeSize)
{
    const unsigned clearCode = 1u << minCodeSize;
    const unsigned endCode = clearCode + 1;
    BitSink out;
    std::unordered_map<std::uint32_t, unsigned> table; // (prefix << 8 | byte) -> code
    int codeSize = minCodeSize + 1;
    unsigned lastCode = endCode;

    auto reset = [&] {
        table.clear();
        codeSize = minCodeSize + 1;
        lastCode = endCode;
    };

    out.put(clearCode, codeSize);
    if (indices.empty()) {
        out.put(endCode, codeSize);
        out.flush();
        return out.bytes;
    }
    unsigned prefix = indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const std::uint8_t c = indices[i];
        // A prefix code takes at most 12 bits, so the shifted key fits in 32 bits and cannot clash
        // with another pair.
        const std::uint32_t key = (prefix << 8) | c;
        if (auto it = table.find(key); it != table.end()) {
            prefix = it->second;
            continue;
        }
        out.put(prefix, codeSize);
        // With minCodeSize 3, clear is 8 and end is 9, so the first new string gets code 10.
        // Assigning code 16 widens the codes from 4 to 5 bits.
        table.emplace(key, ++lastCode);
        if (lastCode == 4095) {
            // Table full: start afresh rather than keep a stale dictionary.
            out.put(clearCode, codeSize);
            reset();
        } else if (lastCode >= (1u << codeSize)) {
            ++codeSize;
        }
        prefix = c;
    }
    // The loop emits a string only when the next byte breaks it, so the last one is still pending
    // here.
    out.put(prefix, codeSize);
    out.put(endCode, codeSize);
    out.flush();
    return out.bytes;
}

void put16(std::vector<std::uint8_t> &v, int x)
{
    v.push_back(static_cast<std::uint8_t>(x & 0xFF));
    v.push_back(static_cast<std::uint8_t>((x >> 8) & 0xFF));
}

} // namespace

// Expects width * height valid indices and does not check them; writeGif does so first.
std::vector<std::uint8_t> encodeGif(int width, int height, const std::vector<std::uint8_t> &pixels)
{
    std::vector<std::uint8_t> f;
    for (char ch : std::string("GIF89a"))
        f.push_back(static_cast<std::uint8_t>(ch));
    put16(f, width);
    put16(f, height);
    // Global table present, 8 bits of colour resolution, unsorted, 2^(2+1) entries.
    f.push_back(0xF2);
    f.push_back(pal::White); // background
    f.push_back(0);          // square pixels
    for (std::uint32_t rgb : pal::colours) {
        f.push_back(static_cast<std::uint8_t>(rgb >> 16));
        f.push_back(static_cast<std::uint8_t>(rgb >> 8));
        f.push_back(static_cast<std::uint8_t>(rgb));
    }

    f.push_back(0x2C);
    put16(f, 0);
    put16(f, 0);
    put16(f, width);
    put16(f, height);
    f.push_back(0x40); // interlaced, no local table

    // Interlaced row order: every 8th row from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
    std::vector<std::uint8_t> ordered;
    ordered.reserve(pixels.size());
    static constexpr int starts[] = {0, 4, 2, 1};
    static constexpr int steps[] = {8, 8, 4, 2};
    // For height 170 the passes take 22, 21, 42 and 85 rows, which adds up to each row once.
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < height; y += steps[pass])
            ordered.insert(ordered.end(), pixels.begin() + static_cast<std::ptrdiff_t>(y) * width,
                           pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * width);

    constexpr int minCodeSize = 3;
    f.push_back(minCodeSize);
    const std::vector<std::uint8_t> data = lzw(ordered, minCodeSize);
    for (std::size_t pos = 0; pos < data.size(); pos += 255) {
        // The length must fit in one byte, and a zero length would end the data, so blocks hold 1
        // to 255 bytes.
        const std::size_t n = std::min<std::size_t>(255, data.size() - pos);
        f.push_back(static_cast<std::uint8_t>(n));
        f.insert(f.end(), data.begin() + static_cast<std::ptrdiff_t>(pos),
                 data.begin() + static_cast<std::ptrdiff_t>(pos + n));
    }
    f.push_back(0);    // end of image data
    f.push_back(0x3B); // trailer
    return f;
}

std::string writeGif(const std::string &fileName, int width, int height,
                     const std::vector<std::uint8_t> &pixels)
{
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height)
        return "pixel count does not match the size";
    // An index of 8 or more would collide with the LZW control codes, which start at 8.
    for (std::uint8_t p : pixels)
        if (p >= pal::colours.size())
            return "pixel index outside the palette";
    const std::vector<std::uint8_t> bytes = encodeGif(width, height, pixels);
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the one test below catches failures to open, write or flush.
    out.close();
    if (!out)
        return "cannot write " + fileName;
    return {};
}
