/*
 * Reads a picture's format and size and checks that it is complete, without decoding pixels.
 * Inspect picks a walker by the leading bytes; the walker hops from one declared length to the
 * next until the end marker, testing each length against the buffer. The probe is filled on the
 * way and may hold values even when the result is false, so use it only after true.
 */
#include "platform/render/ImageProbe.h"

#include <cstring>

namespace pc {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Big-endian, as PNG stores its numbers. No bounds check: the caller must know that at + 3 is
// inside the buffer.
std::uint32_t Be32(Bytes b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}
std::uint32_t Be16(Bytes b, std::size_t at) { return std::uint32_t(b[at]) << 8 | b[at + 1]; }

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool InspectPng(Bytes b, ImageProbe& probe, std::string& error) {
    // The first chunk must be IHDR (13 bytes of data), then chunks run up to IEND.
    if (b.size() < 8 + 8 + 13 || std::memcmp(&b[12], "IHDR", 4) != 0 || Be32(b, 8) != 13) {
        error = "PNG picture has no header";
        return false;
    }
    probe.format = ImageFormat::Png;
    probe.width = Be32(b, 16);
    probe.height = Be32(b, 20);
    std::size_t pos = 8;
    while (pos + 8 <= b.size()) {
        // The 12 covers length, type and CRC: IHDR ends at 8 + 12 + 13 = 33. The sum is 64-bit so
        // that a huge length cannot wrap, and it moves forward by at least 12, so the loop ends.
        std::uint64_t end = std::uint64_t(pos) + 12 + Be32(b, pos);
        if (end > b.size()) break;
        if (std::memcmp(&b[pos + 4], "IEND", 4) == 0) return true;
        pos = std::size_t(end);
    }
    error = "PNG picture is cut short (no IEND chunk)";
    return false;
}

// C4, C8 and CC lie in the frame range but are not frame headers: C4 defines Huffman tables, C8 is
// reserved and CC sets arithmetic coding conditions.
bool IsFrameMarker(std::uint8_t m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }
bool IsRestartMarker(std::uint8_t m) { return m >= 0xD0 && m <= 0xD7; }

// Moves pos past entropy-coded data to the 0xFF of the next real marker; false if the data runs
// out first. Inside a scan 0xFF is followed by a stuffed 0x00 or a restart marker.
bool SkipScanData(Bytes b, std::size_t& pos) {
    while (pos + 1 < b.size()) {
        if (b[pos] != 0xFF) {
            ++pos;
            continue;
        }
        std::uint8_t next = b[pos + 1];
        if (next == 0x00 || IsRestartMarker(next)) pos += 2;
        else if (next == 0xFF) ++pos;
        else return true;
    }
    return false;
}

bool InspectJpeg(Bytes b, ImageProbe& probe, std::string& error) {
    probe.format = ImageFormat::Jpeg;
    bool sawFrame = false;
    // Starts after the two-byte start marker that Inspect has matched.
    std::size_t pos = 2;
    for (;;) {
        // Like libjpeg, tolerate stray bytes and fill bytes before a marker.
        while (pos < b.size() && b[pos] != 0xFF) ++pos;
        while (pos < b.size() && b[pos] == 0xFF) ++pos;
        if (pos >= b.size()) break;
        std::uint8_t marker = b[pos++];
        if (marker == 0xD9) {
            if (sawFrame) return true;
            error = "JPEG picture has no frame header";
            return false;
        }
        // These markers carry no length, so reading one would misplace the rest of the walk.
        if (marker == 0x00 || marker == 0x01 || IsRestartMarker(marker)) continue;
        if (pos + 2 > b.size()) break;
        std::uint32_t length = Be16(b, pos);
        // The length counts its own two bytes, so a smaller value is impossible.
        if (length < 2) {
            error = "JPEG picture has a damaged segment";
            return false;
        }
        if (pos + length > b.size()) break;
        // Seven bytes reach the end of the width: length (2), precision (1), height (2), width
        // (2).
        if (IsFrameMarker(marker) && length >= 7) {
            probe.height = Be16(b, pos + 3);
            probe.width = Be16(b, pos + 5);
            sawFrame = true;
        }
        pos += length;
        // Compressed data follows a scan header with no length of its own, so it must be searched.
        // The walk then goes on, as a progressive file has several scans.
        if (marker == 0xDA && !SkipScanData(b, pos)) break;
    }
    error = "JPEG picture is cut short (no end marker)";
    return false;
}

}  // namespace

bool ImageProbe::Inspect(Bytes bytes, ImageProbe& probe, std::string& error) {
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature, 8) == 0) return InspectPng(bytes, probe, error);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return InspectJpeg(bytes, probe, error);
    error = bytes.empty() ? "picture is empty" : "not a PNG or JPEG picture";
    return false;
}

}  // namespace pc
