#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes an interlaced GIF89a with the fixed 8-colour global table and nothing else:
// no local table, no transparency. pixels holds width*height palette indices, row by row.
// Returns an empty string on success, otherwise what went wrong.
std::string writeGif(const std::string &fileName, int width, int height,
                     const std::vector<std::uint8_t> &pixels);

// The encoded file, for callers that want the bytes rather than a file.
std::vector<std::uint8_t> encodeGif(int width, int height, const std::vector<std::uint8_t> &pixels);
