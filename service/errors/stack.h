// Call stacks captured at the point an error is wrapped or a handler fails.
#pragma once

#include <memory>
#include <string>

namespace tavren::errors {

class Stack {
 public:
  // Captures the stack of Capture's caller, leaving out `skip` further innermost frames.
  static Stack Capture(int skip = 0);

  // One frame per two lines:
  //   <file>:<line> (0x<address>)
  //   \t<function>: <trimmed source line, or "???" when it cannot be read>
  std::string Format() const;

 private:
  struct Frames;
  std::shared_ptr<const Frames> frames_;
};

}  // namespace tavren::errors
