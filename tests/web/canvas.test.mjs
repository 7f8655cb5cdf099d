// The two ways the page draws, in headless Chromium at a phone's size: WebGL,
// and the game's software renderer presenting through a 2D canvas, which the
// page picks where WebGL itself runs on the CPU (SwiftShader, as here) or is
// lost at the start. Both show the same picture; a context lost at a cold
// start or in play never leaves a blank page.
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
const STATUS = 'Game/SudokuPanel/StatusLine/StatusTxt';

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

// A tab with the motion reduced, so that the opening settles soon; `prepare`
// runs in the page before its own script.
async function openTab(prepare = null) {
  const page = await browser.newPage();
  await page.emulate({viewport: PHONE, userAgent: await browser.userAgent()});
  await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'reduce'}]);
  page.on('pageerror', (e) => console.log('page error: ' + e.message));
  if (prepare) await page.evaluateOnNewDocument(prepare);
  return page;
}

// The canvas's pixels (RGB, rows from the top), the status line (its clock)
// painted out, and how many distinct colours a sample of them holds (a blank
// page: 1).
async function picture(page) {
  const m = (await command(page, `rect ${STATUS}`)).match(/ x=(\S+) y=(\S+) w=(\S+) h=(\S+)\s*$/);
  const [x, y, w, h] = m.slice(1).map((v) => Math.round(Number(v) * PHONE.deviceScaleFactor));
  const shot = await page.evaluate((skip) => {
    const canvas = document.getElementById('canvas');
    const W = canvas.width, H = canvas.height;
    let rgba;
    if (Module.tessCanvas2d) {
      rgba = Module.tessCanvas2d.getImageData(0, 0, W, H).data;
    } else {
      const gl = Module.preinitializedWebGLContext;
      const raw = new Uint8Array(W * H * 4);
      gl.readPixels(0, 0, W, H, gl.RGBA, gl.UNSIGNED_BYTE, raw);
      rgba = new Uint8Array(W * H * 4);  // rows from the top, as the 2D canvas has them
      for (let r = 0; r < H; ++r) rgba.set(raw.subarray((H - 1 - r) * W * 4, (H - r) * W * 4), r * W * 4);
    }
    const rgb = new Uint8Array(W * H * 3);
    for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) rgb.set(rgba.subarray(i, i + 3), j);
    for (let r = skip.y; r < skip.y + skip.h; ++r) rgb.fill(0, (r * W + skip.x) * 3, (r * W + skip.x + skip.w) * 3);
    let text = '';
    for (let i = 0; i < rgb.length; i += 0x8000) text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    return {w: W, h: H, rgb: btoa(text)};
  }, {x, y, w, h});
  const rgb = Buffer.from(shot.rgb, 'base64');
  const colours = new Set();
  for (let i = 0; i < rgb.length; i += 3 * 97) colours.add(rgb.readUIntBE(i, 3));
  return {w: shot.w, h: shot.h, rgb, colours: colours.size};
}

// Waits for the board to be drawn again after a reload the page made itself.
async function restarted(page, from) {
  await page.waitForFunction((t) => window.tessaroo && window.tessaroo.firstFrameAt > 0 &&
                                    performance.timeOrigin > t, {timeout: 30000}, from);
}

const board = (page) => page.evaluate(() => {
  let s = '';
  for (let i = 0; i < 81; ++i) s += window.tessaroo.command(`print-cell ${Math.floor(i / 9)} ${i % 9}`).match(/ number=(\d)/)[1];
  return s;
});

test('on SwiftShader the page draws through the 2D canvas, and the picture is the WebGL one', async () => {
  const shots = {};
  // The first start shows the first-run tip: the two compared starts follow it.
  for (const renderer of ['first', '', 'webgl']) {
    const page = await openTab();
    await page.goto(base() + (renderer === 'webgl' ? '?renderer=webgl' : ''), {waitUntil: 'load'});
    await started(page);
    await sleep(renderer === 'first' ? 9000 : 3000);  // the opening (and the tip) are over
    if (renderer === 'first') {
      await page.close();
      continue;
    }
    assert.equal(await page.evaluate(() => !!Module.tessCanvas2d), renderer === '',
                 `renderer '${renderer}': the page's choice`);
    shots[renderer || 'auto'] = await picture(page);
    await page.screenshot({path: path.join(out, `canvas-${renderer || 'auto'}-390x844.png`)});
    await page.close();
  }
  const {auto, webgl} = shots;
  assert.deepEqual([auto.w, auto.h], [390 * 3, 844 * 3]);
  assert.deepEqual([webgl.w, webgl.h], [auto.w, auto.h]);
  assert.ok(auto.colours > 8, `the 2D canvas holds ${auto.colours} colours`);
  // The same pixels, up to how each rounds a blend (a level or two of a
  // channel); a few thin lines at half-pixel edges land a pixel apart.
  let apart = 0, most = 0;
  for (let i = 0; i < auto.rgb.length; i += 3) {
    let d = 0;
    for (let k = 0; k < 3; ++k) d = Math.max(d, Math.abs(auto.rgb[i + k] - webgl.rgb[i + k]));
    most = Math.max(most, d);
    if (d > 2) apart += 1;
  }
  const share = apart / (auto.w * auto.h);
  console.log(`2D canvas against WebGL: ${apart} pixels (${(share * 100).toFixed(3)} %) differ by more than 2, at most by ${most}`);
  assert.ok(share <= 0.001, `${apart} pixels differ by more than a blend's rounding`);
});

// What the trial met: the WebGL context lost at a cold start left a blank page.
test('a cold start whose WebGL context is lost draws the board through the 2D canvas', async () => {
  const page = await openTab(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, attributes) {
      const ctx = getContext.call(this, type, attributes);
      if (type === 'webgl' && ctx && this.id === 'canvas') ctx.getExtension('WEBGL_lose_context').loseContext();
      return ctx;
    };
  });
  await page.goto(base() + '?renderer=webgl', {waitUntil: 'load'});
  await started(page);
  await sleep(3000);
  assert.ok(await page.evaluate(() => !!Module.tessCanvas2d), 'the page went on with its 2D canvas');
  assert.ok((await picture(page)).colours > 8, 'the board is drawn');
  assert.match(await board(page), /[1-9]/);
  await page.close();
});

test('a WebGL context lost in play: the board comes back, or the page says why', async () => {
  // Given back after `ms`, or never (0).
  const lose = (page, ms) => page.evaluate((after) => {
    const ext = Module.preinitializedWebGLContext.getExtension('WEBGL_lose_context');
    ext.loseContext();
    if (after) setTimeout(() => ext.restoreContext(), after);
  }, ms);
  // Given back by the browser: the page starts again on WebGL, the game as it was saved.
  let page = await openTab();
  await page.goto(base() + '?renderer=webgl', {waitUntil: 'load'});
  await started(page);
  const before = await board(page);
  let t0 = await page.evaluate(() => performance.timeOrigin);
  await lose(page, 300);
  await restarted(page, t0);
  await sleep(3000);
  assert.equal(await page.evaluate(() => !!Module.preinitializedWebGLContext), true);
  assert.equal(await board(page), before);
  assert.ok((await picture(page)).colours > 8, 'the board is drawn again');

  // Never given back: the page starts again on its 2D canvas.
  await page.evaluate(() => sessionStorage.setItem('tessaroo-renderer', 'webgl'));
  await page.goto(base(), {waitUntil: 'load'});
  await started(page);
  assert.equal(await page.evaluate(() => !!Module.tessCanvas2d), false);
  t0 = await page.evaluate(() => performance.timeOrigin);
  await lose(page, 0);
  await restarted(page, t0);
  await sleep(3000);
  assert.equal(await page.evaluate(() => !!Module.tessCanvas2d), true);
  assert.equal(await board(page), before);
  assert.ok((await picture(page)).colours > 8, 'the board is drawn on the 2D canvas');
  await page.close();

  // Where WebGL is what the address asks for, a message instead of a blank page.
  page = await openTab();
  await page.goto(base() + '?renderer=webgl', {waitUntil: 'load'});
  await started(page);
  await lose(page, 0);
  await page.waitForFunction(() => getComputedStyle(document.getElementById('message')).display !== 'none',
                             {timeout: 10000});
  assert.match(await page.evaluate(() => document.getElementById('message').textContent), /cannot draw/);
  await page.close();
});
