#pragma once

// The program's pictures as ready pixels, made from the committed pictures by
// the build (resources/tools/embed_artwork.cpp).

#include <QtCore/QtGlobal>

#include <span>

namespace vantorel::ui {

struct EmbeddedPicture {
    const char* name;
    int density;  // 1, or 2 for high-density screens
    int width;    // in pixels
    int height;
    const quint32* pixels;  // premultiplied ARGB, row after row
};

std::span<const EmbeddedPicture> embeddedPictures();

}  // namespace vantorel::ui
