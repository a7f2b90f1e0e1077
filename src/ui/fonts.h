#pragma once

// The design's fonts. The family names stay as designed; where a face is missing, a
// substitute of similar look stands in (Comic Neue for Comic Sans MS on Linux).

#include <QFont>

namespace morvel {

QFont comicSans(double points, bool bold = false, bool italic = false);
QFont smallFonts(double points);

} // namespace morvel
