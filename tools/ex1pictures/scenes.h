#pragma once

#include <QImage>

inline constexpr int pictureWidth = 240;
inline constexpr int pictureHeight = 170;
inline constexpr int pictureCount = 17;

// Draws picture i (0-based) of the first exercise on a white RGB image, at `resolution`
// device pixels per picture pixel (1, or 2 for the @2x file).
QImage drawScene(int index, int resolution = 1);
