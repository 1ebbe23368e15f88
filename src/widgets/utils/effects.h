#pragma once

#include <string>

#include "platform/display/group.h"
#include "platform/display/shapes.h"

namespace tessavo {

struct ContainerImage {
    std::string path;
    Size container;
    Size image;
    Point offset;
};

// Adds a clipping frame that holds the picture, scaled to the frame's height.
Container& createContainerImage(Group& parent, const ContainerImage& options);

struct ToolTip {
    std::string title;
    std::string body;
};

// Underlines an object that lies in a group, and lets a tap on it open the explanation. Answers the line.
Shape& addToolTip(Node& object, ToolTip tip);

inline double shakeAmplitude = 40;

// For `Transition::customEasing`: jitters around the start value, less and less.
double shakeEasing(double elapsed, double duration, double start, double change);

// The visible screen against the design size.
double fullScreenXScale();
double fullScreenYScale();

// A size made smaller on a small screen, and never larger.
double deviceSize(double size);

}  // namespace tessavo
