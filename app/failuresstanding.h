// The property of the application object that holds whether failures of work
// nobody watched are in view and not yet seen: the window's own messages
// leave them in place until someone uses the window.
#pragma once

inline constexpr char kFailuresStanding[] = "failuresStanding";
