// The browser build in headless Chromium at a phone's size (390 x 844 CSS
// pixels, 3x, touch), played with real touch events. One page goes through a
// player's first visits in order: the first frame, taps, the long-press
// picker, a reload that brings the game back, an offline start, rotation.
// TESS_SITE is the site folder; TESS_OUT gets the screenshots and sizes.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import {serve} from './serve.mjs';

const site = process.env.TESS_SITE;
const out = process.env.TESS_OUT || os.tmpdir();
const PHONE = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const PAD = 'Game/SudokuPanel/NewMenu/DoubleNumMenu';
const cellPath = (r, c) => `Game/SudokuPanel/SudokuGrid/Zone${Math.floor(r / 3) * 3 + Math.floor(c / 3)}/base/Cell${r}${c}`;

let server, browser, page, profile;
const facts = {};

before(async () => {
  assert.ok(site && fs.existsSync(path.join(site, 'index.html')), 'TESS_SITE names no built site');
  server = await serve(site, 0);
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaroo-chromium-'));
  const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                    headless: true, userDataDir: profile, args});
  page = await browser.newPage();
  await page.emulate({viewport: PHONE, userAgent: await browser.userAgent()});
  page.on('pageerror', (e) => console.log('page error: ' + e.message));
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  if (profile) fs.rmSync(profile, {recursive: true, force: true});
  fs.writeFileSync(path.join(out, 'browser-facts.json'), JSON.stringify(facts, null, 2) + '\n');
});

const base = () => `http://127.0.0.1:${server.address().port}/`;

// Loads (or reloads) the page and waits for the game's first frame; the time it took.
async function start(load) {
  const t0 = Date.now();
  await load();
  await page.waitForFunction(() => window.tessaroo && window.tessaroo.firstFrameAt > 0, {timeout: 30000});
  return Date.now() - t0;
}

const command = (line) => page.evaluate((l) => window.tessaroo.command(l), line);

// The object's rectangle in CSS pixels, from the game itself.
async function rect(p) {
  const line = (await command(`rect ${p}`)).trim();
  const m = line.match(/ x=(\S+) y=(\S+) w=(\S+) h=(\S+)$/);
  assert.ok(m, `rect ${p}: ${line}`);
  const [x, y, w, h] = m.slice(1).map(Number);
  return {x, y, w, h, cx: x + w / 2, cy: y + h / 2};
}

async function cell(r, c) {
  const line = (await command(`print-cell ${r} ${c}`)).trim();
  return Object.fromEntries(line.split(' ').slice(2).map((kv) => kv.split('=')));
}

async function tap(p) {
  const r = await rect(p);
  await page.touchscreen.tap(r.cx, r.cy);
  await sleep(120);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The board as the game shows it: 81 numbers, 0 for an empty cell.
async function board() {
  const lines = await page.evaluate(() => {
    const all = [];
    for (let i = 0; i < 81; ++i) all.push(window.tessaroo.command(`print-cell ${Math.floor(i / 9)} ${i % 9}`));
    return all;
  });
  return lines.map((line) => Number(line.match(/ number=(\d)/)[1]));
}

// The digits no related cell holds, so that the entries make no conflict.
function candidates(numbers, r, c) {
  const taken = new Set();
  for (let i = 0; i < 9; ++i) {
    taken.add(numbers[r * 9 + i]);
    taken.add(numbers[i * 9 + c]);
    taken.add(numbers[(Math.floor(r / 3) * 3 + Math.floor(i / 3)) * 9 + Math.floor(c / 3) * 3 + (i % 3)]);
  }
  return [1, 2, 3, 4, 5, 6, 7, 8, 9].filter((d) => !taken.has(d));
}

let empties;

test('the game shows its first frame', async () => {
  await start(() => page.goto(base(), {waitUntil: 'load'}));
  // From the start of the navigation, as the page's own clock counts.
  facts.firstFrameMs = Math.round(await page.evaluate(() => window.tessaroo.firstFrameAt));
  console.log(`first frame ${facts.firstFrameMs} ms after the navigation started`);
  await sleep(2500);  // the opening animation
  const shot = path.join(out, 'first-frame-390x844.png');
  await page.screenshot({path: shot});
  // A drawn board: the picture holds many colours, not one blank fill.
  const png = fs.readFileSync(shot);
  assert.ok(png.length > 20000, `the screenshot is nearly empty (${png.length} bytes)`);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return {w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight};
  });
  assert.equal(canvas.w, canvas.cssW * 3, 'the canvas is drawn at the device pixel ratio');
  assert.equal(canvas.h, canvas.cssH * 3);
  const metrics = await page.metrics();
  facts.jsHeapBytes = metrics.JSHeapTotalSize;
  facts.wasmMemoryBytes = await page.evaluate(() => Module.HEAP8.buffer.byteLength);
  const numbers = await board();
  empties = [];
  for (let i = 0; i < 81 && empties.length < 3; ++i) {
    const [r, c] = [Math.floor(i / 9), i % 9];
    if (numbers[i] === 0) empties.push({r, c, digit: candidates(numbers, r, c)[0]});
  }
  assert.equal(empties.length, 3, 'the board has empty cells');
});

test('tapping a cell and a pad digit enters it', async () => {
  const {r, c, digit} = empties[0];
  await tap(cellPath(r, c));
  assert.equal((await cell(r, c)).selected, '1');
  await tap(`${PAD}/Nums/${digit}`);
  assert.equal((await cell(r, c)).number, String(digit));
});

test('a long press with a slide enters a digit through the picker', async () => {
  const {r, c, digit} = empties[1];
  const at = await rect(cellPath(r, c));
  await page.touchscreen.touchStart(at.cx, at.cy);
  await sleep(700);  // the long press, then the picker opening
  const to = await rect(`Game/SudokuPanel/LPParent/LPGrid/${digit}`);
  for (let i = 1; i <= 6; ++i) {
    await page.touchscreen.touchMove(at.cx + (to.cx - at.cx) * i / 6, at.cy + (to.cy - at.cy) * i / 6);
    await sleep(30);
  }
  await sleep(100);
  await page.touchscreen.touchEnd();
  await sleep(300);
  assert.equal((await cell(r, c)).number, String(digit));
});

test('a reload brings the digits, the marks, the time and the undo history back', async () => {
  const {r, c} = empties[2];
  await tap(cellPath(r, c));
  await tap(`${PAD}/Tags/2`);
  await tap(`${PAD}/Tags/8`);
  assert.equal((await cell(r, c)).tags, '010000010');
  await page.screenshot({path: path.join(out, 'play-390x844.png')});  // the README's
  // The game stores its clock every few seconds of play: wait for a stored time.
  const timer = (s) => Number((s.match(/Timer=(\d+)/) || [])[1] || 0);
  await page.waitForFunction(() => /Timer=[1-9]/.test(window.tessaroo.command('print-store Timer')),
                             {timeout: 30000, polling: 250});
  const before = timer(await command('print-store Timer'));
  await start(() => page.reload({waitUntil: 'load'}));
  await sleep(500);
  for (const e of empties.slice(0, 2)) assert.equal((await cell(e.r, e.c)).number, String(e.digit));
  assert.equal((await cell(r, c)).tags, '010000010');
  const after = timer(await command('print-store Timer'));
  assert.ok(after >= before && before > 0, `time ${after} after the reload, ${before} before`);
  // Undo and redo go on where they were: two digits and two marks back to the start, and again.
  for (let i = 0; i < 4; ++i) await tap(`${PAD}/Buttons/UndoBtn`);
  for (const e of empties.slice(0, 2)) assert.equal((await cell(e.r, e.c)).number, '0');
  assert.equal((await cell(r, c)).tags, '000000000');
  assert.match(await command('print-game'), /undo=0 redo=4 /);
  for (let i = 0; i < 4; ++i) await tap(`${PAD}/Buttons/RedoBtn`);
  for (const e of empties.slice(0, 2)) assert.equal((await cell(e.r, e.c)).number, String(e.digit));
  assert.equal((await cell(r, c)).tags, '010000010');
});

test('after a first visit the game starts with the network off', async () => {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 20000});
  await page.setOfflineMode(true);
  try {
    await start(() => page.reload({waitUntil: 'load'}));
    await sleep(500);
    const e = empties[0];
    assert.equal((await cell(e.r, e.c)).number, String(e.digit), 'the offline start has the saved game');
  } finally {
    await page.setOfflineMode(false);
  }
});

test('rotating to landscape keeps the board and the pad inside the viewport', async () => {
  const land = {...PHONE, width: 844, height: 390, isLandscape: true};
  await page.setViewport(land);
  await sleep(800);
  for (const p of ['Game/SudokuPanel/SudokuGrid', PAD]) {
    const r = await rect(p);
    assert.ok(r.x >= -0.5 && r.y >= -0.5 && r.x + r.w <= land.width + 0.5 && r.y + r.h <= land.height + 0.5,
              `${p} at ${JSON.stringify(r)} leaves the ${land.width} x ${land.height} viewport`);
  }
  await page.screenshot({path: path.join(out, 'play-844x390.png')});
  await page.setViewport(PHONE);
});

test('the site is small: gzip sizes of every file', () => {
  let total = 0;
  for (const f of fs.readdirSync(site)) {
    const size = zlib.gzipSync(fs.readFileSync(path.join(site, f)), {level: 9}).length;
    facts[`gzip:${f}`] = size;
    total += size;
  }
  facts.gzipTotal = total;
  console.log(`site: ${total} bytes gzip`);
  assert.ok(total <= 4 * 1024 * 1024, `the first visit transfers ${total} bytes`);
});

// ---- puzzles that travel -------------------------------------------------------------

const MENU = 'Game/SudokuPanel/NewMenu';
const ASK = `${MENU}/AskMenu`;
// Three puzzles with one solution each (bank-independent), as codes.
const CODES = [
  '53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79',
  '....82941..135..2..28.74..573.....1.1..43..78.8.7.14..357..618.6..8.7..4.495137..',
  '..3.81.7..9.5.38.11...2.9.5.4.....96...75.2.....6..4....7..9....5..4...9.6.2..74.',
];
const shared = async () => (await command('print-share')).trim();
const shown = async (p) => (await command(`print-shown ${p}`)).trim().endsWith('shown=1');

// A game in progress asks first: the player says yes.
async function confirmIfAsked() {
  await sleep(300);
  if (await shown(`${ASK}/NoBtn`)) await tap(`${ASK}/YesBtn`);
  await sleep(600);
}

test('the desktop and the browser give the same daily puzzle for three dates', async () => {
  // The desktop's figures (tests/engine/DailyTest.cpp holds the same puzzles).
  const want = {
    '2026-12-21': `puzzle=${CODES[1]} level=1`,
    '2026-12-25': `puzzle=${CODES[2]} level=3`,
    '2027-03-06': 'puzzle=......4...6..87....2....35.5.4268.....3....94.7...9.2884.5....2..187.9.5.5.1..... level=3',
  };
  for (const [date, line] of Object.entries(want))
    assert.equal((await command(`print-daily ${date}`)).trim(), `daily ${date} ${line}`);
});

test('opening …/#p=<code> starts that puzzle, when the hash changes too, offline too', async () => {
  await page.setViewport(PHONE);
  await page.goto('about:blank');
  await start(() => page.goto(`${base()}#p=${CODES[0]}`, {waitUntil: 'load'}));
  await confirmIfAsked();
  assert.equal(await shared(), `share code=${CODES[0]} link=${base()}#p=${CODES[0]}`);
  assert.equal((await command('expect-mode custom')).trim(), '');
  assert.equal(new URL(page.url()).hash, '', 'the link is taken off the address once opened');

  await page.evaluate((c) => { location.hash = '#p=' + c; }, CODES[1]);
  await confirmIfAsked();
  assert.match(await shared(), new RegExp(`^share code=${CODES[1].replace(/\./g, '\\.')} `));

  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 20000});
  await page.setOfflineMode(true);
  try {
    await page.goto('about:blank');
    await start(() => page.goto(`${base()}#p=${CODES[2]}`, {waitUntil: 'load'}));
    await confirmIfAsked();
    assert.match(await shared(), new RegExp(`^share code=${CODES[2].replace(/\./g, '\\.')} `));
  } finally {
    await page.setOfflineMode(false);
  }
});

test('a pasted code opens; what is not a puzzle leaves the game and says so', async () => {
  const paste = (text) => page.evaluate((t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    document.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true}));
  }, text);
  await paste(CODES[0]);
  await confirmIfAsked();
  assert.match(await shared(), new RegExp(`^share code=${CODES[0].replace(/\./g, '\\.')} `));
  await paste(CODES[0].slice(1));
  await sleep(500);
  assert.equal((await command(`print-text ${ASK}/MessageTxt`)).trim(), `${ASK}/MessageTxt=This is not a puzzle`);
  await tap(`${ASK}/YesBtn`);
  await sleep(500);
  assert.match(await shared(), new RegExp(`^share code=${CODES[0].replace(/\./g, '\\.')} `));
});

test('the share screen\'s QR code reads back as its link, and Copy puts the link on the clipboard', async () => {
  await browser.defaultBrowserContext().overridePermissions(base(), ['clipboard-read', 'clipboard-write',
                                                                     'clipboard-sanitized-write']);
  await tap(`${PAD}/Buttons/MenuBtn`);
  await sleep(500);
  await tap(`${MENU}/MainMenu/ShareBtn`);
  await sleep(800);
  const file = path.join(out, 'share-390x844.png');
  await page.screenshot({path: file});
  const link = `${base()}#p=${CODES[0]}`;
  const read = execFileSync('zbarimg', ['--quiet', '--raw', file], {encoding: 'utf8'}).trim();
  assert.equal(read, link);
  const hasShareSheet = await page.evaluate(() => !!navigator.share);
  await tap(`${MENU}/ShareMenu/CopyBtn`);
  await sleep(500);
  if (!hasShareSheet) assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
  await tap(`${MENU}/ShareMenu/BackBtn`);
  await tap(`${MENU}/MainMenu/BackBtn`);
  await sleep(500);
});

test('Back up downloads the whole save and Restore brings it back after a confirmation', async () => {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaroo-downloads-'));
  try {
    const cdp = await page.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    const keys = ['Sudoku', 'DrawSudoku', 'Mode', 'Timer'];
    const store = async () => {
      const lines = [];
      for (const k of keys) lines.push((await command(`print-store ${k}`)).trim());
      return lines;
    };
    const saved = await store();
    await tap(`${PAD}/Buttons/MenuBtn`);
    await tap(`${MENU}/MainMenu/NewGameBtn`);
    await tap(`${MENU}/NewGameMenu/TravelBtn`);
    await sleep(500);
    await tap(`${MENU}/TravelMenu/BackUpBtn`);
    let file = '';
    for (let i = 0; i < 50 && !file; ++i) {
      await sleep(100);
      file = fs.readdirSync(downloads).find((f) => /^tessaroo-backup-\d{4}-\d\d-\d\d\.txt$/.test(f)) || '';
    }
    assert.ok(file, 'no backup was downloaded');
    await tap(`${ASK}/YesBtn`);
    await sleep(400);
    // Another game in between, then the backup back.
    await tap(`${MENU}/TravelMenu/DailyBtn`);
    await sleep(800);
    assert.equal((await command('expect-mode daily')).trim(), '');
    await tap(`${PAD}/Buttons/MenuBtn`);
    await tap(`${MENU}/MainMenu/NewGameBtn`);
    await tap(`${MENU}/NewGameMenu/TravelBtn`);
    await sleep(500);
    const [chooser] = await Promise.all([page.waitForFileChooser({timeout: 5000}),
                                         tap(`${MENU}/TravelMenu/RestoreBtn`)]);
    await chooser.accept([path.join(downloads, file)]);
    await sleep(600);
    assert.equal((await command(`print-text ${ASK}/MessageTxt`)).trim(),
                 `${ASK}/MessageTxt=Replace all progress and settings with this backup?`);
    await tap(`${ASK}/YesBtn`);
    await sleep(1000);
    assert.deepEqual(await store(), saved);
  } finally {
    fs.rmSync(downloads, {recursive: true, force: true});
  }
});
