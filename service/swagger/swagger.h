// The API document viewer: Swagger UI (the files of the npm package swagger-ui-dist, kept in
// ui/ and carried inside the binary; see refresh.sh) around the service's OpenAPI document.
//
// Thread safety: the handler may serve many requests at once.
#pragma once

#include <string>

#include "service/httpx/request.h"

namespace tavren::swagger {

// The handler of GET <prefix>/swagger/*any: "index.html" is the page, "doc.json" the
// document, the viewer's script, style and icons by their names; the folder itself
// redirects to its "index.html"; any other name answers the not-found error.
httpx::HandlerFunc Handler(std::string document);

}  // namespace tavren::swagger
