// Conversions between the control layer's values and Qt's: UTF-8 texts, twips, fonts
// and colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "platform/ui/control.h"

namespace qtfront {

inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}
inline std::string ss(const QString& s) {
    return s.toStdString();
}

// Twips to logical pixels (Qt scales logical pixels on HiDPI screens) and back.
int px(int twips);
inline int twips(int pixels) {
    return pixels * ui::kTwipsPerPixel;
}

inline QColor qcolor(ui::Color c) {
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// The program's default font: a sans face that renders Chinese as well as Latin text.
QFont default_font();
// The named (Windows) family first, then installed families that carry the Chinese
// glyphs, so a font missing here still renders.
QFont font_for(const ui::Font& f);

}  // namespace qtfront
