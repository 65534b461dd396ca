#!/usr/bin/env python3
"""Serves the built web page on 127.0.0.1 as it ships (make serve).

Each file goes as the .br or .gz the build wrote beside it, to a browser that takes that
encoding, with its Content-Encoding and Vary: Accept-Encoding. The files named after their
contents (page.0123456789.js) may be kept for a year without asking again; the page, its worker,
the manifest and the icons keep their names, so the browser asks each time whether they changed
(Cache-Control: no-cache, answered 304 from their dates).

serve.py <site folder> [port]   (the port also from PORT; 8080 where neither is given; 0: any
free port, said on the first line)
"""
import email.utils
import http.server
import os
import re
import sys

# A name with a hash of its contents in it, as the site's build writes them.
NAMED = re.compile(r"\.[0-9a-f]{10}\.[a-z]+$")
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8", ".wasm": "application/wasm", ".svg": "image/svg+xml",
    ".png": "image/png", ".webmanifest": "application/manifest+json",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's own address
            path = os.path.join(path, "index.html")
        name = os.path.basename(path)
        if not os.path.isfile(path) or name.endswith((".br", ".gz")):
            self.send_error(404)
            return None
        accepted = self.headers.get("Accept-Encoding", "")
        encoding, sent = None, path
        for token, suffix in ENCODINGS:
            if re.search(r"\b%s\b" % token, accepted) and os.path.isfile(path + suffix):
                encoding, sent = token, path + suffix
                break
        modified = int(os.stat(path).st_mtime)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if modified <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.send_caching(name, modified)
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass
        body = open(sent, "rb")
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(name)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_caching(name, modified)
        self.end_headers()
        return body

    def send_caching(self, name, modified):
        if NAMED.search(name):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", email.utils.formatdate(modified, usegmt=True))

    def log_message(self, format, *args):
        if os.environ.get("KORVANE_SERVE_QUIET") != "1":
            super().log_message(format, *args)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: serve.py <site folder> [port]")
    site = sys.argv[1]
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit(f"serve.py: no site in {site} (make web writes it)")
    port = int(sys.argv[2] if len(sys.argv) == 3 else os.environ.get("PORT") or 8080)
    handler = lambda *args, **kwargs: SiteHandler(*args, directory=site, **kwargs)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print(f"Serving {site} on http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
