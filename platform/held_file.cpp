#include "platform/held_file.h"

#include <algorithm>
#include <thread>

namespace {

// The first waits are short, for a hold of a moment; later ones longer, so
// that a hold of a second costs a dozen tries, not a hundred.
constexpr std::chrono::milliseconds kFirstWait{10};
constexpr std::chrono::milliseconds kLongestWait{100};

}  // namespace

OpenTry TryWhileHeld(std::chrono::milliseconds patience, const std::function<OpenTry()>& open) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point giveUp = Clock::now() + patience;
  std::chrono::milliseconds wait = kFirstWait;
  for (;;) {
    const OpenTry result = open();
    const Clock::time_point now = Clock::now();
    if (result != OpenTry::Held || now >= giveUp) return result;
    std::this_thread::sleep_for(std::min<Clock::duration>(wait, giveUp - now));
    wait = std::min(2 * wait, kLongestWait);
  }
}
