#pragma once

#include <QString>

// The program's own artwork, kept as Base64 PNG text in pieces that are
// joined in order before decoding.
QString logoPictureText();        // 208 x 32, four pieces
QString kumbra6IconText();        // 100 x 100, five pieces
QString kumbra7IconText();        // 100 x 100, five pieces
