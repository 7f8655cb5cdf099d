// node WebSite.mjs SITE SW_TEMPLATE
// Finishes the site in SITE: the program's files and the icons get a digest of
// their contents in their names (tessaroo.wasm -> tessaroo.1f2e3d4c5b.wasm),
// so they can be served immutable and an update fetches only what changed;
// the names are rewritten where they are referred to (the page, the manifest,
// the program's loader); the faces in fonts/, fetched when a language first
// shows, get digests too and the program a table of their addresses; the
// service worker is written from its template with every file (the fetched
// faces apart) and a version made of their contents; and each file gets gzip
// and brotli copies beside it for a server that sends them as they are.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const [site, template] = process.argv.slice(2);
if (!site || !template) {
  console.error('usage: node WebSite.mjs SITE SW_TEMPLATE');
  process.exit(2);
}
const file = (name) => path.join(site, name);
const digest = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');

// Renames NAME after its contents; the new name.
function hashName(name) {
  const ext = path.extname(name);
  const stem = path.join(path.dirname(name), path.basename(name, ext));
  const hashed = `${stem}.${digest(fs.readFileSync(file(name))).slice(0, 10)}${ext}`;
  fs.renameSync(file(name), file(hashed));
  return hashed;
}

// Replaces each quoted old name by its new one in the text file NAME.
function rewrite(name, names) {
  let text = fs.readFileSync(file(name), 'utf8');
  for (const [from, to] of Object.entries(names))
    for (const q of ['"', "'"]) text = text.split(q + from + q).join(q + to + q);
  fs.writeFileSync(file(name), text);
}

// The loader names the .wasm and the .data, and the program the fetched
// faces (by file name: "@FONT_URLS@" becomes {"tessaroo-jp.otf": "fonts/…"}),
// so those are named first.
const names = {};
for (const f of ['tessaroo.wasm', 'tessaroo.data']) names[f] = hashName(f);
const fetched = fs.existsSync(file('fonts')) ? fs.readdirSync(file('fonts')).sort() : [];
const fontUrls = Object.fromEntries(fetched.map((f) => [f, hashName(`fonts/${f}`)]));
rewrite('tessaroo.js', names);
{
  const js = fs.readFileSync(file('tessaroo.js'), 'utf8');
  const withUrls = js.replace(/(["'])@FONT_URLS@\1/, JSON.stringify(fontUrls));
  if (withUrls === js) throw new Error('tessaroo.js holds no "@FONT_URLS@" for the fetched faces');
  fs.writeFileSync(file('tessaroo.js'), withUrls);
}
names['tessaroo.js'] = hashName('tessaroo.js');
for (const f of fs.readdirSync(site).filter((f) => f.endsWith('.png'))) names[f] = hashName(f);
rewrite('manifest.json', names);
rewrite('index.html', names);

// The worker: every file but itself, the page by its folder's address only,
// and apart from those the faces it keeps once fetched.
const files = fs.readdirSync(site).filter((f) => f !== 'sw.js' && f !== 'index.html' && f !== 'fonts').sort();
const lazy = Object.values(fontUrls);
const version = digest(files.concat(lazy, 'index.html').map((f) => `${f} ${digest(fs.readFileSync(file(f)))}\n`)
  .join('')).slice(0, 16);
const quoted = (list) => list.map((f) => `  '${f}',\n`).join('');
fs.writeFileSync(file('sw.js'), fs.readFileSync(template, 'utf8').replace('@VERSION@', version)
  .replace('@FILES@', quoted(['./', ...files.map((f) => `./${f}`)]))
  .replace('@FETCHED@', quoted(lazy.map((f) => `./${f}`))));

// A copy that is no smaller (a PNG) is left out: the file itself is sent.
for (const f of files.concat('sw.js', 'index.html', lazy)) {
  const bytes = fs.readFileSync(file(f));
  const copies = {
    '.gz': zlib.gzipSync(bytes, {level: 9}),
    '.br': zlib.brotliCompressSync(bytes, {
      params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length},
    }),
  };
  for (const [ext, packed] of Object.entries(copies))
    if (packed.length < bytes.length * 0.95) fs.writeFileSync(file(f) + ext, packed);
}
