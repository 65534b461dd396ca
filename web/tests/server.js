// A static server for the site, on 127.0.0.1 and a free port, for the browser test to start
// and stop: the files of one folder with their types, nothing else; a file's .br or .gz beside
// it to a browser that takes that encoding, as servers that serve precompressed files do. A slow
// network where told: each answer waits latency ms, and all of them share bytesPerSecond; and
// where hold(path) gives a promise, that file's answer waits for it too.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// Resolves to { origin, stop(), sent() } once the server listens; sent() gives how many times
// each path was sent whole (a 304 to a browser that has it sends nothing).
function serve(folder, { latency = 0, bytesPerSecond = 0, hold = () => null } = {}) {
  const root = path.resolve(folder);
  const sent = new Map();
  // When the shared line is next free, in ms of the clock.
  let free = 0;
  const later = (ms) => new Promise((done) => setTimeout(done, ms));
  // The body in pieces of 1 KB, each when the line has carried the ones before it.
  async function send(name, response, status, headers, body) {
    if (latency) await later(latency);
    await hold(name);
    if (!bytesPerSecond) {
      response.writeHead(status, headers).end(body);
      return;
    }
    response.writeHead(status, headers);
    for (let at = 0; at < body.length; at += 1024) {
      const piece = body.subarray(at, at + 1024);
      free = Math.max(free, Date.now()) + (piece.length * 1000) / bytesPerSecond;
      await later(free - Date.now());
      if (response.destroyed) return;
      response.write(piece);
    }
    response.end();
  }
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    // The file's date, so that a browser can ask whether it changed.
    const modified = fs.statSync(file).mtime;
    modified.setMilliseconds(0);
    const since = Date.parse(request.headers['if-modified-since'] || '');
    if (!Number.isNaN(since) && modified.getTime() <= since) {
      send(name, response, 304, { 'Cache-Control': 'no-cache', 'Last-Modified': modified.toUTCString() }, Buffer.alloc(0));
      return;
    }
    sent.set(name, (sent.get(name) || 0) + 1);
    const accepted = String(request.headers['accept-encoding'] || '');
    const encoding = [['br', '.br'], ['gzip', '.gz']].find(([name, suffix]) =>
      new RegExp(`\\b${name}\\b`).test(accepted) && fs.existsSync(file + suffix));
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      'Vary': 'Accept-Encoding',
      'Last-Modified': modified.toUTCString(),
    };
    if (encoding) headers['Content-Encoding'] = encoding[0];
    send(name, response, 200, headers, fs.readFileSync(encoding ? file + encoding[1] : file));
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      resolve({
        origin: `http://127.0.0.1:${server.address().port}`,
        sent: () => new Map(sent),
        stop: () => new Promise((done) => {
          server.close(done);
          server.closeAllConnections();
        }),
      });
    });
  });
}

module.exports = { serve };
