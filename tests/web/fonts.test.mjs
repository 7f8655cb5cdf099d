// The CJK languages' faces in headless Chromium: a first visit in English
// downloads none of them (and stays within its size); each face arrives when
// its language is first shown, at the start or chosen in the menu, and from
// then on the game starts in that language with the network off and draws
// its text in that face. Each case is a fresh profile (a browser context),
// as a new player's.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {launch} from './chromium.mjs';
import {serve} from './serve.mjs';

const site = process.env.TESS_SITE;
const out = process.env.TESS_OUT || os.tmpdir();
const PHONE = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const MENU = 'Game/SudokuPanel/NewMenu';
const BASE_FACES = ['tessaroo-bold.otf', 'tessaroo-icons.ttf', 'tessaroo-latin.otf'];

let server, browser, profile;

before(async () => {
  server = await serve(site, 0);
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaroo-chromium-'));
  browser = await launch(profile);
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  if (profile) fs.rmSync(profile, {recursive: true, force: true});
});

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const base = () => `http://127.0.0.1:${server.address().port}/`;
const command = (page, line) => page.evaluate((l) => window.tessaroo.command(l), line);
const started = (page) => page.waitForFunction(() => window.tessaroo && window.tessaroo.firstFrameAt > 0,
                                               {timeout: 30000});

// The faces the game has asked for, by state: {file: 'open' | 'waiting' | 'missing'}.
async function faces(page) {
  const lines = (await command(page, 'print-fonts')).trim().split('\n').filter(Boolean);
  return Object.fromEntries(lines.map((l) => l.split(' ').slice(1)));
}

async function faceOpens(page, file) {
  await page.waitForFunction((f) => window.tessaroo.command('print-fonts').includes(`font ${f} open`),
                             {timeout: 15000, polling: 200}, file);
}

// A new player whose browser prefers `language`.
async function newPlayer(language) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({viewport: PHONE, userAgent: await browser.userAgent()});
  page.on('pageerror', (e) => console.log('page error: ' + e.message));
  await page.evaluateOnNewDocument((tag) => {
    Object.defineProperty(Navigator.prototype, 'languages', {get: () => [tag]});
    Object.defineProperty(Navigator.prototype, 'language', {get: () => tag});
  }, language);
  return {context, page};
}

async function tap(page, p) {
  const m = (await command(page, `rect ${p}`)).trim().match(/ x=(\S+) y=(\S+) w=(\S+) h=(\S+)$/);
  assert.ok(m, `rect ${p}`);
  const [x, y, w, h] = m.slice(1).map(Number);
  await page.touchscreen.tap(x + w / 2, y + h / 2);
  await sleep(600);  // the menus slide
}

// Waits until the service worker keeps the face, then starts again offline: the face is drawn from there.
async function offlineStartDraws(page, file, name) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 20000});
  await page.waitForFunction(async (f) => {
    for (const key of await caches.keys())
      for (const request of await (await caches.open(key)).keys())
        if (new URL(request.url).pathname.includes(f.replace('.otf', '.'))) return true;
    return false;
  }, {timeout: 15000, polling: 250}, file);
  await page.setOfflineMode(true);
  try {
    await page.reload({waitUntil: 'load'});
    await started(page);
    await faceOpens(page, file);
    await sleep(1500);
    await page.screenshot({path: path.join(out, `offline-${name}-390x844.png`)});
  } finally {
    await page.setOfflineMode(false);
  }
}

test('a first visit in English fetches no CJK face; Korean chosen in the menu is drawn offline after', async () => {
  const {context, page} = await newPlayer('en-US');
  const from = server.sent.files.length;
  await page.goto(base(), {waitUntil: 'load'});
  await started(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await sleep(1500);
  const sent = server.sent.files.slice(from);
  const bytes = sent.reduce((a, f) => a + f.bytes, 0);
  console.log(`first visit in English: ${bytes} bytes in ${sent.length} responses`);
  assert.deepEqual(sent.filter((f) => f.path.includes('/fonts/')), [], 'a face crossed the network');
  assert.ok(bytes <= 900 * 1024, `the first visit sent ${bytes} bytes`);
  const wasm = sent.find((f) => f.path.endsWith('.wasm'));
  // A guard against growth: the program was 600 KiB before the practice
  // positions' table (about 4.6 KB compressed) joined it.
  assert.ok(wasm && wasm.bytes <= 608 * 1024, `the program is ${wasm && wasm.bytes} bytes`);
  assert.deepEqual(Object.keys(await faces(page)).filter((f) => !BASE_FACES.includes(f)), []);
  // The language menu names every language without the other faces.
  await tap(page, `${MENU}/DoubleNumMenu/Buttons/MenuBtn`);
  await tap(page, `${MENU}/MainMenu/LanguageBtn`);
  assert.deepEqual(Object.keys(await faces(page)).filter((f) => !BASE_FACES.includes(f)), []);
  await tap(page, `${MENU}/LanguageMenu/KRBtn`);
  await faceOpens(page, 'tessaroo-kr.otf');
  await offlineStartDraws(page, 'tessaroo-kr.otf', 'ko');
  await context.close();
});

// Fetched before the service worker was in charge: it is kept all the same.
for (const [language, file] of [['zh-CN', 'tessaroo-sc.otf'], ['zh-TW', 'tessaroo-tc.otf'], ['ja', 'tessaroo-jp.otf']]) {
  test(`a first start in ${language} draws ${file}, and so does the next start offline`, async () => {
    const {context, page} = await newPlayer(language);
    await page.goto(base(), {waitUntil: 'load'});
    await started(page);
    await faceOpens(page, file);
    const other = Object.keys(await faces(page)).filter((f) => f !== file && !BASE_FACES.includes(f));
    assert.deepEqual(other, [], 'only its own language\'s face');
    await offlineStartDraws(page, file, language);
    await context.close();
  });
}
