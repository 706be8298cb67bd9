/*
 * Serves one in-memory document and the embedded viewer files from a single wildcard route. The
 * handler strips the leading slash from the matched name, then tries the folder redirect, the
 * document and the embedded files in that order. The content type follows from the requested
 * name's extension.
 */
#include "service/swagger/swagger.h"

#include <memory>

#include "service/httpx/respond.h"
#include "service/swagger/files.h"

namespace tavren::swagger {
namespace {

std::string_view ContentType(std::string_view name) {
  if (name.ends_with(".html")) return "text/html; charset=utf-8";
  if (name.ends_with(".js")) return "application/javascript; charset=utf-8";
  if (name.ends_with(".css")) return "text/css; charset=utf-8";
  if (name.ends_with(".png")) return "image/png";
  if (name.ends_with(".json")) return "application/json; charset=utf-8";
  return "text/plain; charset=utf-8";
}

// Drops a leading "ui/" from the stored name before comparing, so "ui/swagger-ui.css" is found as
// "swagger-ui.css".
const File* Find(std::string_view name) {
  for (const File& f : Files()) {
    std::string_view n = f.name;
    if (n.starts_with("ui/")) n.remove_prefix(3);
    if (n == name) return &f;
  }
  return nullptr;
}

}  // namespace

httpx::HandlerFunc Handler(std::string document) {
  // Copies of the returned handler share this one immutable text, which requests only read.
  auto doc = std::make_shared<const std::string>(std::move(document));
  return [doc](httpx::Request& r) {
    std::string any = r.Param("any");  // "/index.html"
    std::string_view name = any;
    if (name.starts_with('/')) name.remove_prefix(1);
    if (name.empty()) {
      std::string location = r.Path();
      // Both "/swagger" and "/swagger/" lead to "/swagger/index.html".
      if (!location.ends_with('/')) location += '/';
      r.SetHeader("Location", location + "index.html");
      r.Write(301, "text/plain; charset=utf-8", "");
      r.Abort();
      return;
    }
    if (name == "doc.json") {
      r.Write(200, std::string(ContentType(name)), *doc);
      r.Abort();
      return;
    }
    const File* f = Find(name);
    if (f == nullptr) {
      httpx::NotFound(r);
      return;
    }
    r.Write(200, std::string(ContentType(name)), std::string(f->data));
    r.Abort();
  };
}

}  // namespace tavren::swagger
