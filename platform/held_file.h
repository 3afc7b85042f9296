#pragma once

#include <chrono>
#include <functional>

// How long opening a file waits, at most, while another program holds it:
// a virus scanner, an indexer or a sync client looks at a new file for a
// moment, and a second conversion in the same folder holds both files
// until it ends.
constexpr std::chrono::milliseconds kHoldPatience{1000};

// What one try at opening a file came to.
enum class OpenTry { Opened, Held, Failed };

// Calls `open` until a try comes to anything but Held, or until `patience`
// has passed since the first; between tries it sleeps, a little longer each
// time. Returns what the last try came to. With no patience it tries once.
OpenTry TryWhileHeld(std::chrono::milliseconds patience, const std::function<OpenTry()>& open);
