// A control array: controls of one kind that share a name and are told apart by an index,
// as the windows name them: Text_tx_Encode(0) .. Text_tx_Encode(14). Each element is an
// ordinary control of the window, named "Text_tx_Encode(3)" and so on. One handler serves
// an event of every element and gets the element's index first:
//
//     ui::ControlArray<ui::TextBox> Text_tx_Encode{*this, "Text_tx_Encode", 15};
//     Text_tx_Encode.on(&ui::TextBox::KeyPress,
//                       [this](int i, int& key) { Text_tx_Encode_KeyPress(i, key); });
//     Text_tx_Encode(3).Text("123");
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

template <class C>
class ControlArray {
public:
    // `count` elements, indexes 0 .. count - 1; further arguments go to each element's
    // constructor after the owner and the name (a list's style, say).
    template <class... Extra>
    ControlArray(Form& owner, const std::string& name, int count, Extra... extra) {
        for (int i = 0; i < count; ++i) {
            items_.push_back(
                std::make_unique<C>(owner, name + "(" + std::to_string(i) + ")", extra...));
        }
    }

    C& operator()(int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    C& operator[](int i) const { return (*this)(i); }
    int Count() const { return static_cast<int>(items_.size()); }
    int LBound() const { return 0; }
    int UBound() const { return Count() - 1; }
    // The index of c in this array, or -1.
    int index_of(const Control& c) const {
        for (int i = 0; i < Count(); ++i) {
            if (items_[i].get() == &c) return i;
        }
        return -1;
    }

    // Wires handler(index, event arguments...) to the event `member` of every element.
    template <class Member, class Handler>
    void on(Member member, Handler handler) {
        for (int i = 0; i < Count(); ++i) bind((*items_[i]).*member, i, handler);
    }

private:
    template <class... Args, class Handler>
    static void bind(Event<Args...>& event, int i, Handler handler) {
        event = [handler, i](Args... args) { handler(i, std::forward<Args>(args)...); };
    }

    std::vector<std::unique_ptr<C>> items_;
};

}  // namespace ui
