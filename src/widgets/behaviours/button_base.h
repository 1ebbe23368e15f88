#pragma once

#include "framework/ScreenObject.h"

namespace tessavo {

// The press handling that every kind of button shares. While a finger holds the button a cover keeps other touches off
// the screen; a release calls back; a drag is handed to the scroll object that the owner names, or else ends the press
// when it leaves the button.
class ButtonBase : public ScreenObject {
public:
    static constexpr std::string_view name = "QV_Button";

    // An inactive button lets every touch pass to what lies below it.
    void active(bool flag);
    void updateCallBack(Callback<int> callBack) { press_.callBack = std::move(callBack); }
    void readd_touch();
    // The pop: down to 70 %, up to 110 % and back, under a cover.
    void animate();

    // The node that takes the touches.
    [[nodiscard]] Shape& button() const { return *button_; }

protected:
    struct Press {
        Callback<int> callBack;  // Gets the identifier.
        int identifier = 0;
        bool exclusiveTouch = true;
        Handle<Node> passSelectionOnScrollObject;  // Takes over a drag; without one, leaving the button cancels.
        bool touchDown = false;                    // Calls back at once, with no held state.
    };

    ButtonBase(std::string_view className, Press press);

    // `bounds` is what a press must stay within; the touch area itself when left out.
    void setTouchArea(Shape& area, Handle<Node> bounds = {});
    virtual void showHeld(bool held) = 0;
    // Lets a part of the button swell slowly while it is held, and spring back.
    static void swell(Node& part, bool held);

private:
    bool handleTouch(const TouchEvent& event);
    void beginPress();
    void followPress(TouchEvent event, Node* scroller);
    // Ends the press and gives the touch to the scroll object; `event` then reads as the scroll object has it.
    void handOver(Node& scroller, TouchEvent& event);
    void endPress();
    void fire();

    Press press_;
    double cutoff_;
    bool active_ = true;
    Handle<Shape> button_;
    Handle<Node> bounds_;
    Lifetime held_;
};

}  // namespace tessavo
