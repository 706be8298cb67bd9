// A small blocking HTTP/1.1 client for tests (Boost.Beast over loopback).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tavren::testing {

struct HttpResponse {
  int status = 0;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  std::string Header(const std::string& lower_name) const {
    auto it = headers.find(lower_name);
    return it == headers.end() ? std::string() : it->second;
  }
  bool Has(const std::string& lower_name) const { return headers.contains(lower_name); }
};

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// One request on a fresh connection to 127.0.0.1:port. Throws on transport failures.
HttpResponse Fetch(int port, const std::string& method, const std::string& target, const HeaderList& headers = {},
                   const std::string& body = {});

// Several requests on one keep-alive connection.
std::vector<HttpResponse> FetchKeepAlive(int port, const std::vector<std::string>& targets);

// Decompresses a gzip member (throws on malformed input).
std::string Gunzip(const std::string& data);

}  // namespace tavren::testing
