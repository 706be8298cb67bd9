/*
 * Compresses response bodies with gzip when the client accepts it. The handler decides from the
 * request whether to step aside, runs the rest of the chain, then looks at the finished response.
 * A whole body goes through GzipCompress at once, while a streamed one is wrapped by GzipStream
 * and compressed as it is pulled.
 */
#include <zlib.h>

#include <cstring>

#include "service/middleware/middleware.h"

namespace tavren::middleware {

// An empty result means failure, since even empty input yields a gzip header and trailer.
std::string GzipCompress(std::string_view data, int level) {
  z_stream zs;
  // Zeroed allocator fields make zlib use its default allocator.
  std::memset(&zs, 0, sizeof zs);
  // 15 window bits + 16: a gzip header and trailer instead of zlib's.
  if (deflateInit2(&zs, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  std::string out;
  // deflateBound gives room for the whole output, so one Z_FINISH call can complete it.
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

namespace {

// Compresses a streamed body as it is made: one gzip member, the same bytes GzipCompress
// writes for the whole body.
httpx::Request::BodyStream GzipStream(httpx::Request::BodyStream upstream, int level) {
  struct Deflater {
    z_stream zs{};
    bool ready = false;
    bool done = false;
    ~Deflater() {
      if (ready) deflateEnd(&zs);
    }
  };
  // Shared because copies of the returned function must use one z_stream: zlib's state points back
  // to it, so it cannot be copied. The last copy frees it.
  auto d = std::make_shared<Deflater>();
  d->ready = deflateInit2(&d->zs, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) == Z_OK;
  return [d, upstream = std::move(upstream)](std::string& piece) -> errors::Result<bool> {
    if (d->done) return false;
    if (!d->ready) return errors::Fail(errors::Error::New("gzip: deflateInit2 failed"));
    std::string raw;
    auto more = upstream(raw);
    if (!more) return errors::Fail(more.error());
    // When upstream reports its end, this call still returns true because it delivers the trailer;
    // the next one returns false through `done`.
    const int flush = *more ? Z_NO_FLUSH : Z_FINISH;
    d->zs.next_in = reinterpret_cast<Bytef*>(raw.data());
    d->zs.avail_in = static_cast<uInt>(raw.size());
    char out[16384];
    int rc = Z_OK;
    // A full buffer may mean more output is waiting. 40000 pending bytes take three passes of
    // 16384, 16384 and 7232. Deflate may also hold input back, so `piece` can gain nothing
    // although true is returned.
    do {
      d->zs.next_out = reinterpret_cast<Bytef*>(out);
      d->zs.avail_out = sizeof out;
      rc = deflate(&d->zs, flush);
      if (rc == Z_STREAM_ERROR) return errors::Fail(errors::Error::New("gzip: deflate failed"));
      piece.append(out, sizeof out - d->zs.avail_out);
    } while (d->zs.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
    if (flush == Z_FINISH) d->done = true;
    return true;
  };
}

}  // namespace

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
      // Empty entries are ignored because they would match every path.
      if (!ext.empty() && path.ends_with(ext)) skip = true;
    }
    for (const auto& p : *paths) {
      if (!p.empty() && path.starts_with(p)) skip = true;
    }
    if (skip) {
      r.Next();
      return;
    }
    // The response exists only after the later handlers have run, so its checks follow here.
    r.Next();
    int status = r.Status();
    if (status == 204 || status == 304 || status < 200) return;
    // A body that is already encoded must not be compressed a second time.
    if (r.ResponseHeaders().Has("Content-Encoding")) return;
    if (auto& stream = r.StreamedBody()) {
      stream = GzipStream(std::move(stream), 9);
      r.SetHeader("Content-Encoding", "gzip");
      r.ResponseHeaders().Add("Vary", "Accept-Encoding");
      return;
    }
    if (r.ResponseBody().empty()) return;
    std::string compressed = GzipCompress(r.ResponseBody(), 9);
    // On failure the plain body goes out, which is why the headers are set only afterwards.
    if (compressed.empty()) return;
    r.ResponseBody() = std::move(compressed);
    r.SetHeader("Content-Encoding", "gzip");
    r.ResponseHeaders().Add("Vary", "Accept-Encoding");
  };
}

}  // namespace tavren::middleware
