#pragma once

#include <functional>

class QWidget;

// Runs step once, from the event loop, just after the window's first frame
// has gone to the window system: what that frame does not show need not hold
// it back.
void afterFirstFrame(QWidget *window, std::function<void()> step);
