// The pictures the windows name by resource: the six toolbar images, the window icon and
// the background of the main window's client area, all drawn here so the program needs
// no image files.
#pragma once

#include <QIcon>
#include <QPainter>
#include <QRect>
#include <string>

namespace qtfront {

// A toolbar-sized (16 x 16) image by name: "open", "save", "edit", "read", "write",
// "exit"; a readable image file path also works. Null icon when the name is unknown.
QIcon picture_icon(const std::string& name);
// Draws the named picture into rect (a picture box): a toolbar image, "radio" (the
// program's own picture) or an image file; false when the name is unknown.
bool paint_picture(QPainter& p, const QRect& rect, const std::string& name);
// The client area of the main window: the workspace colour, and with a picture a soft
// gradient with the product line faintly in the corner.
void paint_workspace(QPainter& p, const QRect& rect, const std::string& picture);
QIcon window_icon();

}  // namespace qtfront
