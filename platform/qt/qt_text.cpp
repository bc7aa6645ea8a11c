/*
 * Converts the program's lengths and font requests to Qt's, filling whatever a request leaves out
 * from one default font.
 */
#include "platform/qt/qt_text.h"

#include <QStringList>
#include <array>
#include <cmath>

namespace qtfront {

namespace {

// Families are tried in order, so the other style's CJK face comes before a face without Chinese.
const QStringList kSansFallback{"Noto Sans CJK SC", "Noto Serif CJK SC", "DejaVu Sans"};
const QStringList kSerifFallback{"Noto Serif CJK SC", "Noto Sans CJK SC", "DejaVu Serif"};
constexpr double kDefaultPointSize = 9;

// Windows families whose look is closer to a serif (brush) face than to a sans one.
constexpr std::array<const char*, 8> kSerifFamilies{
    "LiSu", "隶书", "KaiTi", "楷体", "楷体_GB2312", "FangSong", "仿宋", "STKaiti",
};

bool is_serif_family(const std::string& name) {
    for (const char* s : kSerifFamilies) {
        if (name == s) return true;
    }
    return false;
}

}  // namespace

// Dividing as double and then rounding keeps the fraction an integer division would drop; halves
// go away from zero.
int px(int t) {
    return static_cast<int>(std::lround(static_cast<double>(t) / ui::kTwipsPerPixel));
}

QFont default_font() {
    QFont f;
    f.setFamilies(kSansFallback);
    f.setPointSizeF(kDefaultPointSize);
    return f;
}

// The wanted family stays first, with fallbacks of similar look behind it; a size of zero or less
// keeps the default.
QFont font_for(const ui::Font& wanted) {
    QFont f = default_font();
    if (!wanted.name.empty()) {
        QStringList families{qs(wanted.name)};
        families += is_serif_family(wanted.name) ? kSerifFallback : kSansFallback;
        f.setFamilies(families);
    }
    if (wanted.size > 0) f.setPointSizeF(wanted.size);
    f.setBold(wanted.bold);
    return f;
}

}  // namespace qtfront
