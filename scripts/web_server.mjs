// Serves the web build's folder to a browser on this machine (make serve-web, and the browser
// tests): a file's precompressed twin ("index.wasm.gz", made by the build) goes with
// Content-Encoding: gzip to a browser that accepts gzip, each file with its MIME type, and a
// file the browser already holds gets a 304 (the service worker asks so on every new build).
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.json': 'application/json',
};

// `refuse` maps a file's name ("index.wasm") to how a request for it fails: "drop" (the
// connection is cut, as a lost network does) or an HTTP status; a test changes it as it goes.
export function createBuildServer(dir, { refuse = new Map() } = {}) {
  const root = path.resolve(dir);
  return http.createServer((req, res) => {
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      return res.writeHead(400).end();
    }
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root + path.sep)) return res.writeHead(403).end();
    const refused = refuse.get(path.basename(file));
    if (refused === 'drop') return req.socket.destroy();
    if (refused) return res.writeHead(refused).end();
    fs.stat(file, (err, stat) => {
      if (err || !stat.isFile()) return res.writeHead(404).end();
      const headers = {
        'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
        'Last-Modified': stat.mtime.toUTCString(),
        'Cache-Control': 'no-cache',
        Vary: 'Accept-Encoding',
      };
      const since = Date.parse(req.headers['if-modified-since'] || '');
      if (since && Math.floor(stat.mtimeMs / 1000) * 1000 <= since) return res.writeHead(304, headers).end();
      // A twin older than its file is left over from an earlier build.
      let body = file;
      let size = stat.size;
      if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        const twin = fs.statSync(file + '.gz', { throwIfNoEntry: false });
        if (twin && twin.mtimeMs >= stat.mtimeMs) {
          body = file + '.gz';
          size = twin.size;
          headers['Content-Encoding'] = 'gzip';
        }
      }
      headers['Content-Length'] = size;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') return res.end();
      fs.createReadStream(body).pipe(res);
    });
  });
}

// node scripts/web_server.mjs DIR [PORT]: serves DIR on 127.0.0.1 (this machine only).
if (process.argv[1] && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
  const [dir = 'build-web', port = '8080'] = process.argv.slice(2);
  createBuildServer(dir).listen(Number(port), '127.0.0.1', () =>
    console.log(`Serving ${path.resolve(dir)} on http://127.0.0.1:${port}/ (Ctrl-C stops)`));
}
