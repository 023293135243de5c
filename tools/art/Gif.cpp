// A small GIF89a writer: median-cut palette of up to 255 colours, one
// transparent entry, LZW-compressed pixels.
#include <QFile>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "Art.h"

namespace art {
namespace {

// Palette colours are capped at 255, so the indexes 0 to 254 never collide with the transparent
// index 255.
constexpr int kColours = 255;  // the 256th entry is the transparent one
constexpr uint8_t kTransparent = 255;

struct Box {
    std::vector<QRgb> colours;
    // Returns the channel (0 red, 1 green, 2 blue) with the largest spread and writes that spread
    // to range. For (10,200,30) and (50,100,40) the spreads are 40, 100 and 10, so it returns 1
    // with range 100; on a tie the lower channel wins because the comparison is strict.
    int widestChannel(int& range) const {
        std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
        for (QRgb c : colours) {
            const std::array<int, 3> v{qRed(c), qGreen(c), qBlue(c)};
            for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], v[i]), hi[i] = std::max(hi[i], v[i]);
        }
        int best = 0;
        for (int i = 1; i < 3; ++i)
            if (hi[i] - lo[i] > hi[best] - lo[best]) best = i;
        range = hi[best] - lo[best];
        return best;
    }
};

int channel(QRgb c, int which) { return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c); }

// Splits the widest box at its median until there are enough boxes; each box's
// average is a palette colour. Colours are weighted by how many pixels use them.
std::vector<QRgb> medianCut(const std::vector<QRgb>& pixels) {
    // The list keeps one entry per pixel, duplicates included, which is what weights each colour
    // by its use.
    std::vector<Box> boxes{Box{pixels}};
    while (static_cast<int>(boxes.size()) < kColours) {
        int bestBox = -1, bestRange = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            int range = 0;
            boxes[static_cast<std::size_t>(i)].widestChannel(range);
            // Only boxes with more than one colour and a non-zero spread can split; once none is
            // left the loop stops with fewer boxes.
            if (range > bestRange && boxes[static_cast<std::size_t>(i)].colours.size() > 1) bestBox = i, bestRange = range;
        }
        if (bestBox < 0) break;
        Box& box = boxes[static_cast<std::size_t>(bestBox)];
        int range = 0;
        const int which = box.widestChannel(range);
        auto& c = box.colours;
        // Splitting at size/2 of a list of at least two leaves both halves non-empty, so the
        // average below never divides by zero.
        const auto middle = c.begin() + static_cast<std::ptrdiff_t>(c.size() / 2);
        std::nth_element(c.begin(), middle, c.end(),
                         [which](QRgb a, QRgb b) { return channel(a, which) < channel(b, which); });
        Box upper{std::vector<QRgb>(middle, c.end())};
        c.erase(middle, c.end());
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes) {
        long r = 0, g = 0, b = 0;
        for (QRgb c : box.colours) r += qRed(c), g += qGreen(c), b += qBlue(c);
        const long n = static_cast<long>(box.colours.size());
        palette.push_back(qRgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)));
    }
    return palette;
}

// Gathers every pixel that is at least half opaque, with alpha forced to full so that
// semi-transparent shades of the same colour merge.
std::vector<QRgb> paletteOf(const QImage& image) {
    std::unordered_map<QRgb, int> counts;
    std::vector<QRgb> opaque;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) < 128) continue;
            opaque.push_back(c | 0xFF000000u);
            ++counts[c | 0xFF000000u];
        }
    // With 255 distinct colours or fewer the palette is exact, sorted so that the output does not
    // depend on the hash map's order.
    if (static_cast<int>(counts.size()) <= kColours) {
        std::vector<QRgb> exact;
        for (const auto& [c, n] : counts) exact.push_back(c);
        std::sort(exact.begin(), exact.end());
        return exact;
    }
    return medianCut(opaque);
}

uint8_t nearest(const std::vector<QRgb>& palette, QRgb c) {
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        const QRgb p = palette[static_cast<std::size_t>(i)];
        const int dr = qRed(p) - qRed(c), dg = qGreen(p) - qGreen(c), db = qBlue(p) - qBlue(c);
        // Squared distance weighted 2, 4 and 3 for red, green and blue, so a green gap counts
        // twice a red one: dr=10 gives 200, dg=10 gives 400.
        const int distance = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (distance < bestDistance) best = i, bestDistance = distance;
    }
    return static_cast<uint8_t>(best);
}

// Packs variable-width codes, least significant bit first, into 255-byte blocks.
class CodeWriter {
public:
    // Appends the code above the pending bits and flushes whole bytes. Starting empty, put(256, 9)
    // writes byte 0x00 and keeps one bit set.
    void put(int code, int width) {
        bits_ |= static_cast<uint32_t>(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            bytes_.push_back(static_cast<char>(bits_ & 0xFF));
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    // Flushes the last partial byte, then splits the data into sub-blocks that each carry a length
    // byte, ending with a zero block: 300 bytes become a 255-byte block, a 45-byte block and 0.
    QByteArray blocks() {
        if (count_ > 0) bytes_.push_back(static_cast<char>(bits_ & 0xFF));
        QByteArray out;
        for (qsizetype at = 0; at < bytes_.size(); at += 255) {
            const qsizetype n = std::min<qsizetype>(255, bytes_.size() - at);
            out.append(static_cast<char>(n));
            out.append(bytes_.mid(at, n));
        }
        out.append('\0');
        return out;
    }

private:
    QByteArray bytes_;
    uint32_t bits_ = 0;
    int count_ = 0;
};

// GIF LZW over palette indexes, with codes 0 to 255 as literals, 256 to clear and 257 to end. The
// table maps a string, known by the code of its prefix plus one more index, to a new code.
QByteArray lzw(const std::vector<uint8_t>& indexes) {
    constexpr int kClear = 256, kEnd = 257;
    CodeWriter out;
    std::unordered_map<uint32_t, int> table;
    // Codes start at 9 bits because 256 and 257 need more than 8.
    int next = kEnd + 1, width = 9;
    out.put(kClear, width);
    int prefix = -1;
    for (uint8_t index : indexes) {
        if (prefix < 0) {
            prefix = index;
            continue;
        }
        // The prefix code is below 4096, so prefix times 256 plus the index fits 20 bits and is
        // unique per pair.
        const uint32_t key = (static_cast<uint32_t>(prefix) << 8) | index;
        if (const auto found = table.find(key); found != table.end()) {
            prefix = found->second;
            continue;
        }
        out.put(prefix, width);
        if (next < 4096) {
            table[key] = next++;
            // The width grows once next passes 1<<width; after adding code 512, next is 513 and
            // the width becomes 10, up to at most 12 bits.
            if (next > (1 << width) && width < 12) ++width;
        } else {
            // When all 4096 codes are used, a clear code resets the table and the width, and
            // encoding goes on from the current index.
            out.put(kClear, width);
            table.clear();
            next = kEnd + 1;
            width = 9;
        }
        prefix = index;
    }
    // Flushes the pending string; empty input writes only clear and end.
    if (prefix >= 0) out.put(prefix, width);
    out.put(kEnd, width);
    return out.blocks();
}

// Little-endian 16-bit word, as GIF requires: 300 gives 0x2C then 0x01.
void putWord(QByteArray& out, int value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

}  // namespace

bool writeGif(const QImage& source, const QString& path) {
    // The conversion gives every pixel a plain ARGB value for the alpha test and the palette
    // lookup.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const std::vector<QRgb> palette = paletteOf(image);
    std::unordered_map<QRgb, uint8_t> mapped;
    std::vector<uint8_t> indexes;
    indexes.reserve(static_cast<std::size_t>(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Uses the same half-opacity cut as paletteOf, so transparent pixels take no palette
            // entry.
            if (qAlpha(c) < 128) {
                indexes.push_back(kTransparent);
                continue;
            }
            const QRgb key = c | 0xFF000000u;
            auto found = mapped.find(key);
            // Each distinct colour is searched in the palette only once and then cached.
            if (found == mapped.end()) found = mapped.emplace(key, nearest(palette, key)).first;
            indexes.push_back(found->second);
        }

    QByteArray out("GIF89a");
    putWord(out, image.width());
    putWord(out, image.height());
    out.append(static_cast<char>(0xF7));  // global table of 256 colours, 8 bits each
    out.append('\0');
    out.append('\0');
    for (int i = 0; i < 256; ++i) {
        // Unused entries are padded with black so the table always has 256 entries.
        const QRgb c = i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : qRgb(0, 0, 0);
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qBlue(c)));
    }
    out.append("\x21\xF9\x04\x01\x00\x00", 6);  // graphic control: transparency on
    out.append(static_cast<char>(kTransparent));
    out.append('\0');
    // Image descriptor at 0,0 covering the whole picture, with no local colour table.
    out.append('\x2C');
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, image.width());
    putWord(out, image.height());
    out.append('\0');
    // An 8-bit minimum code size matches the clear code 256 and end code 257 used by lzw.
    out.append('\x08');  // minimum code size
    out.append(lzw(indexes));
    out.append('\x3B');

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // Fails when the file cannot be opened or when fewer bytes were written than built.
    return file.write(out) == out.size();
}

}  // namespace art
