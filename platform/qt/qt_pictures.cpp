/*
 * Turns a picture name into pixels, mostly from drawing code. Each small picture is a function
 * that paints in a fixed unit square, and render() scales the painter so that one function serves
 * icons and picture boxes at different pixel sizes. A name is looked up among the built-in
 * drawings first and is tried as an image file path only when none matches. The main window's
 * background is painted straight into the caller's painter, since it must fill a rectangle of any
 * shape.
 */
#include "platform/qt/qt_pictures.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <array>
#include <functional>

namespace qtfront {

namespace {

using Drawing = void (*)(QPainter&);  // draws in a 16 x 16 unit square

// The width is in drawing units and scales with the picture: 1.0 in a 16-unit square is one pixel
// at size 16 and three at size 48.
QPen outline(const QColor& c, qreal w = 1.0) {
    QPen pen(c, w);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void draw_open(QPainter& p) {
    p.setPen(outline(QColor(0x8a, 0x64, 0x18)));
    p.setBrush(QColor(0xd0, 0x9c, 0x2e));
    QPainterPath back;
    back.moveTo(1.5, 13.5);
    back.lineTo(1.5, 2.5);
    back.lineTo(6, 2.5);
    back.lineTo(7.5, 4.5);
    back.lineTo(13.5, 4.5);
    back.lineTo(13.5, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    QLinearGradient g(0, 6, 0, 14);
    g.setColorAt(0, QColor(0xff, 0xdc, 0x6e));
    g.setColorAt(1, QColor(0xf0, 0xb8, 0x3a));
    p.setBrush(g);
    // The front flap comes last so that it covers the lower part of the back; it keeps the back's
    // outline pen.
    p.drawPolygon(QPolygonF({{4, 7}, {15.5, 7}, {13.5, 13.5}, {1.5, 13.5}}));
}

void draw_save(QPainter& p) {
    QLinearGradient g(0, 1, 0, 15);
    g.setColorAt(0, QColor(0x4f, 0x86, 0xd1));
    g.setColorAt(1, QColor(0x2c, 0x5c, 0xa5));
    p.setPen(outline(QColor(0x1c, 0x3a, 0x6e)));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf7, 0xf9, 0xfc));
    p.drawRect(QRectF(4, 2, 8, 5));
    p.setBrush(QColor(0xc9, 0xce, 0xd6));
    p.drawRect(QRectF(4.5, 10, 7, 4.5));
    p.setBrush(QColor(0x2c, 0x3e, 0x5a));
    p.drawRect(QRectF(9, 11, 1.5, 2.5));
}

void draw_edit(QPainter& p) {
    p.setPen(outline(QColor(0x6b, 0x77, 0x87)));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 10, 13));
    p.setPen(outline(QColor(0x8f, 0xb4, 0xe0)));
    for (qreal y : {5.0, 8.0, 11.0}) p.drawLine(QPointF(3, y), QPointF(10, y));
    p.drawLine(QPointF(5.5, 3), QPointF(5.5, 13));
    // A pencil across the sheet.
    p.setPen(outline(QColor(0x7a, 0x4a, 0x10), 3.4));
    p.drawLine(QPointF(14.2, 3.8), QPointF(7.6, 10.4));
    // The same line again, narrower: 2.2 over 3.4 leaves a dark edge of 0.6 units on each side.
    p.setPen(outline(QColor(0xf2, 0xa8, 0x36), 2.2));
    p.drawLine(QPointF(14.2, 3.8), QPointF(7.6, 10.4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x2a, 0x1a));
    p.drawPolygon(QPolygonF({{7.0, 9.2}, {8.8, 11.0}, {5.8, 12.2}}));
}

void draw_tray(QPainter& p) {
    p.setPen(outline(QColor(0x4d, 0x55, 0x60), 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath tray;
    tray.moveTo(2, 10.5);
    tray.lineTo(2, 14);
    tray.lineTo(14, 14);
    tray.lineTo(14, 10.5);
    p.drawPath(tray);
}

// The two shapes mirror each other about y = 6 and both span y 1 to 11, which keeps them clear of
// the tray's floor at y = 14.
void draw_arrow(QPainter& p, bool down, const QColor& fill, const QColor& edge) {
    const QPolygonF arrow =
        down ? QPolygonF({{6.5, 1}, {9.5, 1}, {9.5, 6}, {12.5, 6}, {8, 11}, {3.5, 6}, {6.5, 6}})
             : QPolygonF({{8, 1}, {12.5, 6}, {9.5, 6}, {9.5, 11}, {6.5, 11}, {6.5, 6}, {3.5, 6}});
    p.setPen(outline(edge));
    p.setBrush(fill);
    p.drawPolygon(arrow);
}

void draw_read(QPainter& p) {
    draw_tray(p);
    draw_arrow(p, true, QColor(0x3c, 0xb0, 0x55), QColor(0x1d, 0x6b, 0x30));
}

void draw_write(QPainter& p) {
    draw_tray(p);
    draw_arrow(p, false, QColor(0xee, 0x7a, 0x2c), QColor(0x9a, 0x43, 0x0e));
}

void draw_exit(QPainter& p) {
    QRadialGradient g(QPointF(6, 5), 10);
    g.setColorAt(0, QColor(0xf2, 0x6b, 0x5f));
    g.setColorAt(1, QColor(0xb8, 0x24, 0x1c));
    p.setPen(outline(QColor(0x7d, 0x14, 0x0e)));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(outline(Qt::white, 1.6));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 120 and sweeping 300 degrees ends at 60, leaving a 60 degree gap at the top for the
    // upright stroke.
    p.drawArc(QRectF(4.5, 4.8, 7, 7), 120 * 16, 300 * 16);
    p.drawLine(QPointF(8, 3.8), QPointF(8, 8));
}

struct NamedDrawing {
    const char* name;
    Drawing draw;
};

// The size must match the number of entries: a spare one would have a null name, which
// find_drawing() cannot compare.
const std::array<NamedDrawing, 6> kDrawings{{
    {"open", draw_open},
    {"save", draw_save},
    {"edit", draw_edit},
    {"read", draw_read},
    {"write", draw_write},
    {"exit", draw_exit},
}};

// The match is exact and case-sensitive. Null means the name is not a built-in drawing, and the
// callers then try it as a file.
Drawing find_drawing(const std::string& name) {
    for (const NamedDrawing& d : kDrawings) {
        if (name == d.name) return d.draw;
    }
    return nullptr;
}

// `units` is the side of the square that `draw` works in, 16 for the toolbar drawings and 32 for
// the radio. At size 24 with 16 units the scale is 1.5.
QPixmap render(int size, qreal units, const std::function<void(QPainter&)>& draw) {
    QPixmap pm(size, size);
    // A new pixmap's contents are undefined, so it is cleared before anything is drawn on it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / units, size / units);
    draw(p);
    return pm;
}

void draw_radio(QPainter& p) {  // in a 32 x 32 unit square
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x42, 0x4d));
    // The antenna reaches down to y = 11 and the body, drawn after it, starts at 8.5, so the joint
    // is hidden.
    p.drawRoundedRect(QRectF(11, 1, 3, 10), 1.5, 1.5);
    QLinearGradient body(0, 8, 0, 31);
    body.setColorAt(0, QColor(0x4a, 0x55, 0x63));
    body.setColorAt(1, QColor(0x22, 0x28, 0x30));
    p.setPen(QPen(QColor(0x14, 0x18, 0x1d), 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(8.5, 8.5, 16, 22), 3, 3);
    QLinearGradient screen(0, 11, 0, 18);
    screen.setColorAt(0, QColor(0xb6, 0xe8, 0xbc));
    screen.setColorAt(1, QColor(0x7c, 0xc4, 0x86));
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    p.drawRoundedRect(QRectF(11, 11, 11, 7), 1, 1);
    p.setBrush(QColor(0xd8, 0xde, 0xe6));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // The keys are 3.6 units apart across and 3 down; the last one ends at x = 21.3, y =
            // 28.4, inside the body.
            p.drawRoundedRect(QRectF(11.5 + col * 3.6, 20.5 + row * 3, 2.6, 1.9), 0.6, 0.6);
        }
    }
    p.setBrush(QColor(0xf0, 0x8a, 0x24));
    p.drawEllipse(QRectF(19.5, 4, 3.5, 3.5));
}

}  // namespace

// Built-in names win over files of the same name. "radio" is not in the table, so here it is
// treated as a file path.
QIcon picture_icon(const std::string& name) {
    if (Drawing d = find_drawing(name)) {
        QIcon icon;
        // Each size is drawn afresh, so its edges are sharper than those of one scaled bitmap.
        for (int size : {16, 24, 32, 48}) icon.addPixmap(render(size, 16, d));
        return icon;
    }
    const QString path = QString::fromStdString(name);
    if (!name.empty() && QFileInfo(path).isReadable()) return QIcon(path);
    return QIcon();
}

bool paint_picture(QPainter& p, const QRect& rect, const std::string& name) {
    if (name == "workspace") {
        paint_workspace(p, rect, name);
        return true;
    }
    if (name == "radio") {  // the program's own picture, at the top of its box
        const int side = std::min(rect.width(), rect.height());
        // Centred across but not down: in a box 100 wide and 60 high the side is 60 and the
        // picture starts 20 from the left.
        p.drawPixmap(rect.left() + (rect.width() - side) / 2, rect.top(),
                     render(side, 32, draw_radio));
        return true;
    }
    if (Drawing d = find_drawing(name)) {
        const int side = std::min(rect.width(), rect.height());
        p.drawPixmap(rect.topLeft(), render(side, 16, d));
        return true;
    }
    const QPixmap file(QString::fromStdString(name));
    if (file.isNull()) return false;
    p.drawPixmap(rect.topLeft(), file);  // unscaled at the top-left, as a picture box shows it
    return true;
}

// An empty name gives the flat colour; any other text gives the gradient, whatever it says.
void paint_workspace(QPainter& p, const QRect& rect, const std::string& picture) {
    if (picture.empty()) {
        p.fillRect(rect, QColor(0x8f, 0x9a, 0xa8));
        return;
    }
    QLinearGradient base(rect.topLeft(), rect.bottomLeft());
    base.setColorAt(0, QColor(0x6f, 0x84, 0x9e));
    base.setColorAt(1, QColor(0xb4, 0xc2, 0xd1));
    p.fillRect(rect, base);

    // The render hint, font, pen and brush change below; the matching restore() gives the caller
    // its painter back as it was.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(rect.left() + rect.width() * 0.3, rect.top() + rect.height() * 0.25,
                         std::max(rect.width(), rect.height()) * 0.7);
    glow.setColorAt(0, QColor(255, 255, 255, 46));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(rect, glow);

    // The product line, faint in the lower right corner, with three radio waves.
    const int size = std::clamp(rect.height() / 6, 36, 160);
    // The letter height follows the window within limits: 100 pixels for a height of 600, 36 below
    // 216, and 160 from 960 up.
    QFont font("DejaVu Sans");
    font.setPixelSize(size);
    font.setBold(true);
    font.setItalic(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 104);
    p.setFont(font);
    const QString mark = QStringLiteral("VQ-8");
    const QRect text = p.fontMetrics().boundingRect(mark);
    // drawText() takes the left end of the baseline, so the text width is subtracted to keep a
    // margin of half the letter size at the right.
    const QPoint at(rect.right() - text.width() - size / 2, rect.bottom() - size / 2);
    p.setPen(QColor(255, 255, 255, 40));
    p.drawText(at, mark);
    QPen wave(QColor(255, 255, 255, 34), std::max(2, size / 22));
    wave.setCapStyle(Qt::RoundCap);
    p.setPen(wave);
    p.setBrush(Qt::NoBrush);
    const QPointF centre(at.x() - size * 0.35, at.y() - size * 0.35);
    for (int i = 1; i <= 3; ++i) {
        const qreal r = size * 0.22 * i;
        // Each arc runs from 100 to 170 degrees, opening up and to the left, away from the text.
        // At letter size 100 the radii are 22, 44 and 66.
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 100 * 16, 70 * 16);
    }
    p.restore();
}

QIcon window_icon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(render(size, 32, draw_radio));
    return icon;
}

}  // namespace qtfront
