#include <zlib.h>

#include <cstring>

#include "service/middleware/middleware.h"

namespace tavren::middleware {

std::string GzipCompress(std::string_view data, int level) {
  z_stream zs;
  std::memset(&zs, 0, sizeof zs);
  // 15 window bits + 16: a gzip header and trailer instead of zlib's.
  if (deflateInit2(&zs, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  std::string out;
  out.resize(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&zs, Z_FINISH);
  std::size_t produced = zs.total_out;
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) return {};
  out.resize(produced);
  return out;
}

httpx::HandlerFunc Gzip(const config::GZIPConfig& settings) {
  auto extensions = std::make_shared<std::vector<std::string>>(settings.ExcludedExtentions.begin(),
                                                               settings.ExcludedExtentions.end());
  auto paths = std::make_shared<std::vector<std::string>>(settings.ExcludedPaths.begin(),
                                                          settings.ExcludedPaths.end());
  return [extensions, paths](httpx::Request& r) {
    const httpx::Headers& headers = r.RequestHeaders();
    auto contains = [&](std::string_view name, std::string_view part) {
      const std::string* v = headers.Lookup(name);
      return v != nullptr && v->find(part) != std::string::npos;
    };
    bool skip = !contains("Accept-Encoding", "gzip") || contains("Connection", "Upgrade") ||
                contains("Accept", "text/event-stream");
    const std::string& path = r.Path();
    for (const auto& ext : *extensions) {
      if (!ext.empty() && path.ends_with(ext)) skip = true;
    }
    for (const auto& p : *paths) {
      if (!p.empty() && path.starts_with(p)) skip = true;
    }
    if (skip) {
      r.Next();
      return;
    }
    r.Next();
    int status = r.Status();
    if (r.ResponseBody().empty() || status == 204 || status == 304 || status < 200) return;
    if (r.ResponseHeaders().Has("Content-Encoding")) return;
    std::string compressed = GzipCompress(r.ResponseBody(), 9);
    if (compressed.empty()) return;
    r.ResponseBody() = std::move(compressed);
    r.SetHeader("Content-Encoding", "gzip");
    r.ResponseHeaders().Add("Vary", "Accept-Encoding");
  };
}

}  // namespace tavren::middleware
