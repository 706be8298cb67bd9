#include "service/errors/stack.h"

#include <fstream>
#include <string_view>
#include <vector>

#include <boost/stacktrace.hpp>
#include <fmt/format.h>

namespace tavren::errors {

struct Stack::Frames {
  boost::stacktrace::stacktrace trace;
};

Stack Stack::Capture(int skip) {
  Stack s;
  auto f = std::make_shared<Frames>();
  f->trace = boost::stacktrace::stacktrace(static_cast<std::size_t>(skip) + 1, static_cast<std::size_t>(-1));  // +1: Capture itself
  s.frames_ = std::move(f);
  return s;
}

namespace {

std::string SourceLine(const std::string& file, std::size_t line) {
  if (file.empty() || line == 0) return "???";
  std::ifstream in(file);
  if (!in) return "???";
  std::string text;
  for (std::size_t i = 0; i < line; ++i) {
    if (!std::getline(in, text)) return "???";
  }
  auto begin = text.find_first_not_of(" \t");
  auto end = text.find_last_not_of(" \t\r");
  return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

// The function name without namespaces or parameter list noise is not attempted: C++
// names carry their scope, which is what a reader needs to find the frame.
std::string FunctionName(const boost::stacktrace::frame& f) {
  std::string name = f.name();
  return name.empty() ? "???" : name;
}

}  // namespace

std::string Stack::Format() const {
  if (!frames_) return {};
  std::string out;
  for (const auto& frame : frames_->trace) {
    std::string file = frame.source_file();
    std::size_t line = frame.source_line();
    out += fmt::format("{}:{} ({})\n\t{}: {}\n", file.empty() ? "???" : file, line,
                       fmt::ptr(frame.address()), FunctionName(frame), SourceLine(file, line));
  }
  return out;
}

}  // namespace tavren::errors
