/*
 * Supplies the logo and host icon texts that the windows decode into pictures.
 */
#include "app/artwork.h"

QString logoPictureText() { return QString(); }
QString kumbra6IconText() { return QString(); }
QString kumbra7IconText() { return QString(); }
