/*
 * Builds a new system menu for a child window and puts it in place of Qt's. Captions, visibility
 * and enabled state are not set at creation but each time the menu is about to open, so a change
 * of language or form properties needs no notice. The form and host are held by reference and must
 * outlive the menu.
 */
#include "platform/qt/qt_system_menu.h"

#include <QAction>
#include <QMenu>
#include <array>

namespace qtfront {

namespace {

// These values index both kCaptions and the items array, so the order of all three must agree;
// kItems is the count.
enum Item { Restore, Move, Size, Minimize, Maximize, Close, kItems };

struct Caption {
    const char* chinese;
    const char* english;
};

const std::array<Caption, kItems> kCaptions{{
    {"还原(&R)", "&Restore"},
    {"移动(&M)", "&Move"},
    {"大小(&S)", "&Size"},
    {"最小化(&N)", "Mi&nimize"},
    {"最大化(&X)", "Ma&ximize"},
    {"关闭(&C)", "&Close"},
}};

// Qt's own Move and Size actions start its keyboard move and resize: they are kept.
QAction* take_qt_action(QMenu* menu, const char* text, QMdiSubWindow* sub) {
    for (QAction* a : menu->actions()) {
        if (a->text() != QLatin1String(text)) continue;
        // The old menu is deleted at the end of the installation; with the child window as parent,
        // the action survives it.
        a->setParent(sub);
        a->setShortcuts({});
        return a;
    }
    // A plain action without effect stands in when no text matches, so callers never get null.
    return new QAction(sub);
}

}  // namespace

void install_system_menu(QMdiSubWindow* sub, const ui::Form& form, const ui::Host& host) {
    QMenu* old = sub->systemMenu();
    auto* menu = new QMenu(sub);
    std::array<QAction*, kItems> items{};
    items[Restore] = menu->addAction(QString(), sub, &QMdiSubWindow::showNormal);
    items[Move] = take_qt_action(old, "&Move", sub);
    items[Size] = take_qt_action(old, "&Size", sub);
    menu->addAction(items[Move]);
    menu->addAction(items[Size]);
    items[Minimize] = menu->addAction(QString(), sub, &QMdiSubWindow::showMinimized);
    items[Maximize] = menu->addAction(QString(), sub, &QMdiSubWindow::showMaximized);
    menu->addSeparator();
    items[Close] = menu->addAction(QString(), sub, &QMdiSubWindow::close);
    items[Close]->setShortcut(QKeySequence(QStringLiteral("Ctrl+F4")));
    items[Close]->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut works only through a widget that holds the action, so it is added to the window
    // as well as to the menu.
    sub->addAction(items[Close]);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [items, sub, &form, &host] {
        for (int i = 0; i < kItems; ++i) {
            items[i]->setText(
                QString::fromUtf8(host.chinese() ? kCaptions[i].chinese : kCaptions[i].english));
        }
        const bool minimised = sub->isMinimized(), maximised = sub->isMaximized();
        // A fixed-size form with only a minimise button thus shows Restore, Move, Minimize and
        // Close.
        items[Restore]->setVisible(form.MinButton() || form.MaxButton());
        items[Restore]->setEnabled(minimised || maximised);
        items[Size]->setVisible(form.BorderStyle() == ui::Border::Sizable);
        items[Minimize]->setVisible(form.MinButton());
        items[Minimize]->setEnabled(!minimised);
        items[Maximize]->setVisible(form.MaxButton());
        items[Maximize]->setEnabled(!maximised);
    });
    sub->setSystemMenu(menu);  // deletes Qt's own, with its shortcuts
}

}  // namespace qtfront
