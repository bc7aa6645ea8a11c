#include "platform/qt/qt_line_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <utility>

#include "platform/qt/qt_binding.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_text.h"
#include "platform/ui/edit_field.h"

namespace qtfront {

namespace {

constexpr int kNoLimit = 32767;

// Ctrl+letter keys that Qt's line edit carries out itself once KeyPress let them through
// (copy, cut, undo, select all); Ctrl+V pastes through the control instead.
bool is_edit_command(int code) {
    return code >= 1 && code <= 26 && code != ui::kKeyBackspace && code != ui::kKeyEnter &&
           code != '\t';
}

}  // namespace

LineEditLink::LineEditLink(Binding& binding, QLineEdit* edit, QWidget* keys_from, Target target)
    : QObject(edit), binding_(binding), edit_(edit), target_(std::move(target)) {
    edit_->setMaxLength(kNoLimit);  // the control limits typing; a text put in shows whole
    edit_->setAcceptDrops(false);
    edit_->setContextMenuPolicy(Qt::DefaultContextMenu);
    keys_from->installEventFilter(this);
    if (keys_from != edit_) keys_from->setAttribute(Qt::WA_InputMethodEnabled);
    edit_->installEventFilter(this);
    QObject::connect(edit_, &QLineEdit::textEdited, this, [this] { take_text(); });
    QObject::connect(edit_, &QLineEdit::textChanged, this, [this] {
        // Looked at once the event that changed it is over: a list puts the item's text in
        // itself before it reports the pick, which then shows as the control's own text.
        if (ours() || std::exchange(foreign_due_, true)) return;
        QMetaObject::invokeMethod(
            this, [this] { take_foreign_text(); }, Qt::QueuedConnection);
    });
    QObject::connect(edit_, &QLineEdit::cursorPositionChanged, this, [this] { take_caret(); });
    QObject::connect(edit_, &QLineEdit::selectionChanged, this, [this] { take_caret(); });
}

std::pair<int, int> LineEditLink::selection() const {
    if (edit_->hasSelectedText()) {
        return {edit_->selectionStart(), static_cast<int>(edit_->selectedText().size())};
    }
    return {edit_->cursorPosition(), 0};
}

void LineEditLink::show(const std::string& text, int sel_start, int sel_length, bool locked) {
    const QSignalBlocker block(edit_);
    const QString shown = qs(text);
    if (edit_->text() != shown) edit_->setText(shown);
    known_ = shown;
    if (edit_->isReadOnly() != locked) edit_->setReadOnly(locked);
    caret_ = {sel_start, sel_length};
    // A field without the focus shows its text from the start, as an edit control does,
    // whatever its caret, so a long text put in by code stays readable; the caret is
    // shown once the focus arrives.
    if (edit_->hasFocus()) {
        show_caret();
    } else {
        edit_->setCursorPosition(0);
    }
}

void LineEditLink::show_caret() {
    const QSignalBlocker block(edit_);
    if (selection() == caret_) return;
    if (caret_.second > 0) {
        edit_->setSelection(caret_.first, caret_.second);
    } else {
        edit_->setCursorPosition(caret_.first);
    }
}

// What the line edit reports while we redraw it is not the user's doing.
bool LineEditLink::ours() const {
    return binding_.window().frontend().quiet();
}

void LineEditLink::take_text() {
    if (ours()) return;
    known_ = edit_->text();
    const std::string text = ss(known_);
    const auto [start, length] = selection();
    binding_.deliver([&] {
        target_.set_text(text);
        target_.select(start, length);
    });
}

// A text in the line edit that neither the control showed nor the user's edit put there:
// the control takes it as a paste over its whole text, or refuses it and is drawn again.
void LineEditLink::take_foreign_text() {
    foreign_due_ = false;
    if (!binding_.alive() || edit_->text() == known_) return;
    const std::string text = ss(edit_->text());
    binding_.deliver([&] { target_.replace(text); });
    if (binding_.alive()) binding_.refresh();
}

// A list puts the picked item's text into its field itself before it reports the pick;
// the caret that comes with that text is not the user's, and following it would show the
// control's old item again and undo the pick.
void LineEditLink::take_caret() {
    if (ours() || edit_->text() != known_) return;
    const auto [start, length] = selection();
    binding_.deliver([&] { target_.select(start, length); });
}

void LineEditLink::paste(const QString& text) {
    const std::string pasted = ss(text);
    binding_.deliver([&] { target_.paste(pasted); });
}

bool LineEditLink::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
        case QEvent::KeyPress:
            return o != edit_ || edit_->focusProxy() == nullptr ? key(static_cast<QKeyEvent*>(e))
                                                                : false;
        case QEvent::FocusIn:
            // The control's caret first; a click or Tab then moves it as Qt does, and that
            // is reported back.
            if (o == edit_) show_caret();
            return false;
        case QEvent::InputMethod:
            return input_method(static_cast<QInputMethodEvent*>(e));
        case QEvent::ContextMenu:
            context_menu(static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        case QEvent::MouseButtonRelease: {
            // The X11 selection pastes with the middle button: through the control too.
            auto* m = static_cast<QMouseEvent*>(e);
            if (o != edit_ || m->button() != Qt::MiddleButton) return false;
            if (QGuiApplication::clipboard()->supportsSelection() && !edit_->isReadOnly()) {
                paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
            }
            return true;
        }
        default:
            return false;
    }
}

bool LineEditLink::key(QKeyEvent* e) {
    const int code = key_code(*e);
    if (code == 0) {
        if (!e->matches(QKeySequence::Paste)) return false;  // caret keys, Delete: Qt's own
        if (!edit_->isReadOnly()) paste(QGuiApplication::clipboard()->text());
        return true;
    }
    int left = 0;
    binding_.deliver([&] { left = target_.key(code); });
    if (!binding_.alive() || left != code || !is_edit_command(code)) return true;
    if (code != ui::kKeyPaste) return false;  // Qt copies, cuts, undoes, selects all
    if (!edit_->isReadOnly()) paste(QGuiApplication::clipboard()->text());
    return true;
}

// Committed input-method text is typed through the control: one character as its key, more
// as a paste (all or nothing); the preedit stays Qt's.
bool LineEditLink::input_method(QInputMethodEvent* e) {
    if (e->commitString().isEmpty()) return false;
    const QString committed = e->commitString();
    QInputMethodEvent preedit(e->preeditString(), e->attributes());
    QCoreApplication::sendEvent(edit_, &preedit);
    if (edit_->isReadOnly()) return true;
    const QList<uint> cps = committed.toUcs4();
    if (cps.size() == 1 && cps.front() >= 32 && cps.front() != 127) {
        const int code = static_cast<int>(cps.front());
        binding_.deliver([&] { target_.key(code); });
    } else {
        paste(committed);
    }
    return true;
}

// Qt's own menu, whose Paste goes through the control.
void LineEditLink::context_menu(const QPoint& global) {
    QMenu* menu = edit_->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* a : menu->actions()) {
        if (!a->text().startsWith(QStringLiteral("&Paste"))) continue;
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QObject::connect(a, &QAction::triggered, this,
                         [this] { paste(QGuiApplication::clipboard()->text()); });
    }
    menu->popup(global);
}

}  // namespace qtfront
