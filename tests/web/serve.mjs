// Serves a folder on 127.0.0.1 only: `make serve-web` and the browser tests.
// node serve.mjs DIR [PORT]   (PORT 0: any free port, printed as "listening PORT")
//
// As a production server would serve the site: a file with a content digest in
// its name is immutable, anything else (the page, the worker, the manifest) is
// asked again each time and answered 304 while its ETag holds; the .br or .gz
// copy beside a file is sent when the browser takes that encoding. The server
// counts what it sent (`sent`: responses and body bytes), for the tests.
import crypto from 'node:crypto';
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/manifest+json',
  '.png': 'image/png',
};
const HASHED = /\.[0-9a-f]{10}\.[a-z]+$/;
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

// The copies a request may get: the best encoding the browser takes first.
function variants(file, accept) {
  const takes = new Set(String(accept || '').split(',').map((e) => e.trim().split(';')[0]));
  const out = ENCODINGS.filter(([name]) => takes.has(name)).map(([name, ext]) => ({file: file + ext, encoding: name}));
  out.push({file, encoding: null});
  return out;
}

export function serve(dir, port = 0) {
  const root = path.resolve(dir);
  const sent = {responses: 0, bytes: 0, files: []};
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    let file;
    try {
      file = path.join(root, decodeURIComponent(url.pathname));
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (!file.startsWith(root + path.sep) && file !== root) {
      res.writeHead(403).end();
      return;
    }
    if (url.pathname.endsWith('/')) file = path.join(file, 'index.html');
    const count = (status, bytes) => {
      sent.responses += 1;
      sent.bytes += bytes;
      sent.files.push({path: url.pathname, status, bytes});
    };
    const choice = variants(file, req.headers['accept-encoding']).find((v) => fs.existsSync(v.file));
    if (!choice || !fs.statSync(choice.file).isFile()) {
      count(404, 9);
      res.writeHead(404).end('not found');
      return;
    }
    const body = fs.readFileSync(choice.file);
    const etag = `"${crypto.createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
    const headers = {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': HASHED.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
      'ETag': etag,
      'Vary': 'Accept-Encoding',
    };
    if (choice.encoding) headers['Content-Encoding'] = choice.encoding;
    if (req.headers['if-none-match'] === etag) {
      count(304, 0);
      res.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = body.length;
    count(200, req.method === 'HEAD' ? 0 : body.length);
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  });
  server.sent = sent;
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [dir, port] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node serve.mjs DIR [PORT]');
    process.exit(2);
  }
  const server = await serve(dir, Number(port || 8080));
  console.log(`listening ${server.address().port}`);
}
