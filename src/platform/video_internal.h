// Pieces of the video layer shared inside the platform.
#pragma once
#include <memory>
#include <string>

#include "platform/video.h"

namespace platform {

void appendUtf8(std::string& out, char32_t ch);

// No terminal at all: the screen lives only in memory (scripted mode).
std::unique_ptr<VideoBackend> makeHeadlessVideo();

// The terminal through ncursesw, or nothing with a message when the
// terminal cannot be used.
std::unique_ptr<VideoBackend> makeTerminalVideo(std::string& error);

// Set by the terminal's size-change signal; the key wait calls it to redraw.
void handleTerminalResize();

// The terminal is smaller than the screen and shows the notice instead:
// nothing typed meanwhile may act on a screen the user cannot see.
bool terminalTooSmall();

}  // namespace platform
