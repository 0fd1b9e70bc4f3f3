/*
 * Lays pictures out on one sheet for viewing and encodes images as PNG without a compression
 * library. Composing first places the pictures whose names match, then blends them over a checker.
 * The encoder turns the pixels into filtered rows, wraps them in a zlib stream and frames that in
 * checksummed chunks. The two entry points at the end draw the art themselves and turn success or
 * failure into a process exit code.
 */
#include "content/art/ArtContactSheet.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "engine/app/Files.h"

namespace {

constexpr int kGap = 6;
constexpr const char* kAppIconName = "branding/app_icon";

// Whether the name starts with one of the comma-separated prefixes (an empty list takes all).
bool Wanted(std::string_view name, std::string_view prefixes) {
    // With "ui/,icon/" the loop tests "ui/", cuts it off with its comma, then tests "icon/". When
    // no comma is left, substr takes the whole rest.
    if (prefixes.empty()) return true;
    while (true) {
        const size_t comma = prefixes.find(',');
        const std::string_view prefix = prefixes.substr(0, comma);
        // An empty piece, as in "ui/,,bg/", is skipped; otherwise it would match every name.
        if (!prefix.empty() && name.substr(0, prefix.size()) == prefix) return true;
        if (comma == std::string_view::npos) return false;
        prefixes.remove_prefix(comma + 1);
    }
}

// Squares of 8 pixels: (0, 0) gives the lighter blue, (8, 0) the darker, (8, 8) the lighter again.
uint32_t Checker(int x, int y) { return ((x / 8 + y / 8) % 2) ? 0x1d5f8aff : 0x226a99ff; }

// Blends a colour with straight alpha, packed as 0xRRGGBBAA, over an opaque one. Adding 127 before
// dividing by 255 rounds to nearest: s = 255, d = 0, a = 128 gives 32767 / 255 = 128. The result's
// alpha is forced to 255.
uint32_t Over(uint32_t src, uint32_t dst) {
    const uint32_t a = src & 0xff;
    auto channel = [&](int shift) {
        uint32_t s = (src >> shift) & 0xff, d = (dst >> shift) & 0xff;
        return ((s * a + d * (255 - a) + 127) / 255) << shift;
    };
    return channel(24) | channel(16) | channel(8) | 0xff;
}

// --- PNG ----------------------------------------------------------------------------------

uint32_t Crc(const uint8_t* data, size_t size, uint32_t crc = 0xffffffffu) {
    // The table is built once, on the first call. The running value is returned without the final
    // inversion, which the caller has to apply.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return crc;
}

// Highest byte first, as PNG wants its integers. It also serves for pixels: 0xRRGGBBAA comes out
// as the bytes R, G, B, A.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, uint32_t(data.size()));
    // The length field counts the data alone, while the checksum covers the type and the data;
    // start marks where that range begins.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc(out.data() + start, out.size() - start) ^ 0xffffffffu);
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<uint8_t> Zlib(const std::vector<uint8_t>& raw) {
    // The two header bytes announce deflate with a 32K window; read as one number they must be a
    // multiple of 31 (0x7801 = 31 x 991).
    std::vector<uint8_t> z{0x78, 0x01};
    size_t pos = 0;
    // A stored block holds at most 65535 bytes, so 70000 bytes become blocks of 65535 and 4465,
    // the second flagged as last. The loop tests at its end so that empty input still yields the
    // one final block a valid stream needs.
    do {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        z.push_back(pos + n == raw.size() ? 1 : 0);
        // The length goes low byte first, followed by its complement, which decoders check.
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + n));
        pos += n;
    } while (pos < raw.size());
    // Adler-32 of the uncompressed bytes. It closes the stream highest byte first, unlike the
    // block lengths.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);
    return z;
}

}  // namespace

engine::RgbaImage ComposeArtContactSheet(const ArtPictures& tPictures, std::string_view tPrefix, int tScale,
                                         int tWidth) {
    tScale = std::clamp(tScale, 1, 8);
    struct Cell {
        const ArtPicture* picture;
        int x, y;
    };
    // Places are settled before any pixel is drawn, because the sheet's height is known only after
    // the last row.
    std::vector<Cell> cells;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const ArtPicture& p : tPictures.pictures) {
        if (!Wanted(p.name, tPrefix)) continue;
        const int w = p.image.width * tScale, h = p.image.height * tScale;
        // At width 2048, pictures 256 wide take 262 each with the gap: seven fit, and the eighth,
        // at x = 1840, would end at 2102 and starts a new row. The second test keeps a picture
        // wider than the sheet from wrapping out of an empty row.
        if (x + w + kGap > tWidth && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        cells.push_back({&p, x, y});
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    engine::RgbaImage sheet(tWidth, std::max(1, y + rowHeight + kGap), 0x0b1a26ff);
    for (const Cell& c : cells) {
        const engine::RgbaImage& img = c.picture->image;
        for (int py = 0; py < img.height * tScale; ++py) {
            for (int px = 0; px < img.width * tScale; ++px) {
                const int sx = c.x + px, sy = c.y + py;
                // Crops a picture that is wider than the sheet.
                if (sx >= sheet.width || sy >= sheet.height) continue;
                // Dividing by the scale repeats source pixels, while the checker keeps its 8-pixel
                // squares at any scale and restarts at each picture's corner.
                sheet.at(sx, sy) = Over(img.at(px / tScale, py / tScale), Checker(px, py));
            }
        }
    }
    return sheet;
}

bool WritePng(const std::string& tPath, const engine::RgbaImage& tImage, std::string& tError) {
    std::vector<uint8_t> raw;
    // Four bytes a pixel plus the filter byte that opens each row.
    raw.reserve(size_t(tImage.height) * (size_t(tImage.width) * 4 + 1));
    for (int y = 0; y < tImage.height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < tImage.width; ++x) Put32(raw, tImage.at(x, y));
    }
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    Put32(header, uint32_t(tImage.width));
    Put32(header, uint32_t(tImage.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", Zlib(raw));
    Chunk(png, "IEND", {});
    return engine::writeFileAtomically(tPath, {reinterpret_cast<const char*>(png.data()), png.size()}, tError);
}

int WriteArtContactSheet(const std::string& tPath, std::string_view tPrefix, int tScale) {
    ArtPictures art = DrawArtPictures();
    std::string error;
    if (!WritePng(tPath, ComposeArtContactSheet(art, tPrefix, tScale), error)) {
        std::fprintf(stderr, "skyraid: %s\n", error.c_str());
        return 2;
    }
    std::printf("art: %zu pictures drawn in %.1f ms; sheet written to %s\n", art.pictures.size(), art.drawMilliseconds,
                tPath.c_str());
    return 0;
}

int WriteAppIcon(const std::string& tPath) {
    const ArtPictures art = DrawArtPictures();
    // Holds the message for a missing icon beforehand; a failed write goes through the same
    // variable, so one print below serves both cases.
    std::string error = "the art has no picture " + std::string(kAppIconName);
    for (const ArtPicture& p : art.pictures) {
        if (p.name != kAppIconName) continue;
        if (WritePng(tPath, p.image, error)) return 0;
        break;
    }
    std::fprintf(stderr, "skyraid: %s\n", error.c_str());
    return 2;
}
