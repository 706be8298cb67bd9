// The ports file: where a started service tells the ports it listens on, so that whoever
// started it with a port of 0 (the system picks a free one) can find them without guessing
// a free port beforehand and racing other programs for it.
#pragma once

#include <string>

#include "service/errors/errors.h"

namespace tavren::app {

// Writes {"http": <port>, "grpc": <port>} to `path` (a key only for a port above 0). The
// file appears whole or not at all: it is written beside `path` and renamed over it.
[[nodiscard]] errors::Error WritePortsFile(const std::string& path, int http_port, int grpc_port);

// Removes the file (a missing file is no error); failures are logged.
void RemovePortsFile(const std::string& path);

}  // namespace tavren::app
