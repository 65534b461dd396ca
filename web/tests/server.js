// The site as `make serve` serves it (scripts/serve.py: each file compressed, with its caching),
// on 127.0.0.1 and a free port, for the browser tests to start and stop, behind a line of their
// own: a slow network where told, each answer waiting latency ms and all of them sharing
// bytesPerSecond; and where hold(path) gives a promise, that file's answer waits for it too.
'use strict';
const { spawn } = require('child_process');
const http = require('http');
const path = require('path');

// The project's server on a free port: resolves to its port and the child.
function siteServer(folder) {
  return new Promise((resolve, reject) => {
    const child = spawn('python3', [path.join(__dirname, '../../scripts/serve.py'), folder, '0'], {
      stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, KORVANE_SERVE_QUIET: '1' },
    });
    let said = '';
    child.stdout.on('data', (data) => {
      said += data;
      const found = /127\.0\.0\.1:(\d+)/.exec(said);
      if (found) resolve({ port: Number(found[1]), child });
    });
    child.on('exit', () => reject(new Error(`serve.py ended: ${said}`)));
  });
}

// Resolves to { origin, port, stop(), sent() } once the line listens, on port where one is given; sent() gives how many times
// each path was sent whole (a 304 to a browser that has it sends nothing).
async function serve(folder, { latency = 0, bytesPerSecond = 0, hold = () => null, port = 0 } = {}) {
  // The project's server comes once the line listens: started first, on a free port, it could
  // be given the very port the line is to take again (a returning visitor's), just released.
  let site = null;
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
  const line = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const asked = http.request({ host: '127.0.0.1', port: site.port, path: request.url, method: request.method,
      headers: request.headers }, (answer) => {
      const pieces = [];
      answer.on('data', (piece) => pieces.push(piece));
      answer.on('end', () => {
        if (answer.statusCode === 200) sent.set(name, (sent.get(name) || 0) + 1);
        const headers = { ...answer.headers };
        delete headers.connection;
        delete headers['keep-alive'];
        send(name, response, answer.statusCode, headers, Buffer.concat(pieces));
      });
    });
    asked.on('error', () => response.writeHead(502).end());
    request.pipe(asked);
  });
  await new Promise((resolve, reject) => {
    line.once('error', reject);
    line.listen(port, '127.0.0.1', resolve);
  });
  try {
    site = await siteServer(path.resolve(folder));
  } catch (error) {
    line.close();
    throw error;
  }
  return {
    origin: `http://127.0.0.1:${line.address().port}`, port: line.address().port,
    sent: () => new Map(sent),
    stop: () => new Promise((done) => {
      site.child.removeAllListeners('exit');
      site.child.kill();
      line.close(done);
      line.closeAllConnections();
    }),
  };
}

module.exports = { serve };
