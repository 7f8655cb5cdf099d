// The browser build in headless Chromium at a phone's size (390 x 844 CSS
// pixels, 3x, touch), played with real touch events. One page goes through a
// player's first visits in order: the first frame (and what the first visit
// downloads), taps, the long-press picker, a reload that brings the game back,
// an offline start, a reload that downloads nothing, the page at rest,
// rotation; then a second tab played in turn with it, and storage that throws
// or is full.
// TESS_SITE is the site folder; TESS_OUT gets the screenshots and sizes.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {launch} from './chromium.mjs';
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
  browser = await launch(profile, ['--autoplay-policy=user-gesture-required']);
  page = await browser.newPage();
  await page.emulate({viewport: PHONE, userAgent: await browser.userAgent()});
  // Every animation-frame and timer callback the page runs, counted from its start.
  await page.evaluateOnNewDocument(() => {
    window.wakeUps = 0;
    const count = (fn) => function (...args) {
      window.wakeUps += 1;
      return fn.apply(this, args);
    };
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (fn) => raf(count(fn));
    for (const name of ['setTimeout', 'setInterval']) {
      const original = window[name].bind(window);
      window[name] = (fn, ...rest) => original(typeof fn === 'function' ? count(fn) : fn, ...rest);
    }
  });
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
async function start(load, tab = page) {
  const t0 = Date.now();
  await load();
  await tab.waitForFunction(() => window.tessaroo && window.tessaroo.firstFrameAt > 0, {timeout: 30000});
  return Date.now() - t0;
}

const command = (line, p = page) => p.evaluate((l) => window.tessaroo.command(l), line);

// The object's rectangle in CSS pixels, from the game itself.
async function rect(p, tab = page) {
  const line = (await command(`rect ${p}`, tab)).trim();
  const m = line.match(/ x=(\S+) y=(\S+) w=(\S+) h=(\S+)$/);
  assert.ok(m, `rect ${p}: ${line}`);
  const [x, y, w, h] = m.slice(1).map(Number);
  return {x, y, w, h, cx: x + w / 2, cy: y + h / 2};
}

async function cell(r, c, tab = page) {
  const line = (await command(`print-cell ${r} ${c}`, tab)).trim();
  return Object.fromEntries(line.split(' ').slice(2).map((kv) => kv.split('=')));
}

async function tap(p, tab = page) {
  const r = await rect(p, tab);
  await tab.touchscreen.tap(r.cx, r.cy);
  await sleep(120);
}

// A start on a saved game: the board grows in, the info line fades in and out.
const introMs = 7000;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The board as the game shows it: 81 numbers, 0 for an empty cell.
async function board(tab = page) {
  const lines = await tab.evaluate(() => {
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

// The CPU-seconds of the renderer and GPU processes (every tab's) so far.
async function rendererCpu() {
  const cdp = await browser.target().createCDPSession();
  try {
    const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
    return processInfo.filter((p) => p.type === 'renderer' || p.type === 'GPU').reduce((a, p) => a + p.cpuTime, 0);
  } finally {
    await cdp.detach();
  }
}

test('the game shows its first frame', async () => {
  await start(() => page.goto(base(), {waitUntil: 'load'}));
  // The first visit, the service worker's install included, crosses the network once.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await sleep(500);
  facts.firstVisitBytes = server.sent.bytes;
  facts.firstVisitResponses = server.sent.files;
  console.log(`first visit: ${server.sent.bytes} bytes in ${server.sent.responses} responses`);
  const paths = server.sent.files.filter((f) => f.status === 200).map((f) => f.path);
  assert.deepEqual(paths.filter((p, i) => paths.indexOf(p) !== i), [], 'a file was sent twice');
  assert.ok(server.sent.bytes <= 1.4e6, `the first visit sent ${server.sent.bytes} bytes`);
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

test('a reload sends no file but the worker\'s update check', async () => {
  const from = server.sent.files.length;
  const cpu0 = await rendererCpu();
  const t0 = Date.now();
  await start(() => page.reload({waitUntil: 'load'}));
  await sleep(introMs - (Date.now() - t0));
  facts.introRendererCpuSeconds = (await rendererCpu()) - cpu0;
  // The game's own figures of those frames: how many it drew, and how much of the screen.
  facts.introFrames = (await command('print-frame-stats')).trim();
  const sent = server.sent.files.slice(from);
  const bytes = sent.reduce((a, f) => a + f.bytes, 0);
  facts.reloadBytes = bytes;
  assert.equal(bytes, 0, `the reload sent ${JSON.stringify(sent)}`);
  assert.ok(sent.every((f) => f.path.endsWith('/sw.js')), `the reload asked for ${JSON.stringify(sent)}`);
});

test('at rest the page sleeps, and a tap wakes it for its next frame', async () => {
  // The music off, as a player may have it: then no sound plays at rest.
  await tap(`${PAD}/Buttons/MenuBtn`);
  await tap('Game/SudokuPanel/NewMenu/MainMenu/BgmMuteBtn');
  await command('key escape');
  assert.match(await command('print-store BgmIsMute'), /BgmIsMute=1/);
  // The menu's sounds end, and the engine's background compiling of the
  // reloaded program (not the game's doing) settles.
  await sleep(8000);
  const audio = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  assert.equal(await audio(), 'suspended', 'the audio context runs while no sound plays');
  // wake-ups and renderer CPU over ms milliseconds
  const measure = async (ms) => {
    const wakeUps0 = await page.evaluate(() => window.wakeUps);
    const cpu0 = await rendererCpu();
    await sleep(ms);
    return {cpu: (await rendererCpu()) - cpu0, wakeUps: (await page.evaluate(() => window.wakeUps)) - wakeUps0};
  };
  // Idle on the running board: its clock changes once a second, and only the
  // clock's pixels are drawn again.
  const idleMs = 20000;
  await command('print-frame-stats');  // the game's figures from here
  const {cpu: gameCpu, wakeUps} = await measure(idleMs);
  const ticking = (await command('print-frame-stats')).trim();
  const drawnScreens = Number(ticking.match(/ screens=(\S+)/)[1]);
  // What the canvas kept through all the frames drawn where they changed is
  // what a whole frame draws (compared when the clock did not tick between).
  const CLOCK = 'Game/SudokuPanel/StatusLine/StatusTxt';
  let differing = -1;
  for (let attempt = 0; attempt < 3 && differing < 0; ++attempt) {
    const clock = await command(`print-text ${CLOCK}`);
    // The canvas's pixels, from the 2D canvas (the page's choice on SwiftShader) or WebGL.
    await page.evaluate(() => {
      window.canvasPixels = () => {
        if (Module.tessCanvas2d) {
          const c = Module.tessCanvas2d.canvas;
          return Module.tessCanvas2d.getImageData(0, 0, c.width, c.height).data;
        }
        const gl = Module.preinitializedWebGLContext;
        const pixels = new Uint8Array(gl.drawingBufferWidth * gl.drawingBufferHeight * 4);
        gl.readPixels(0, 0, gl.drawingBufferWidth, gl.drawingBufferHeight, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
        return pixels;
      };
      window.keptPicture = window.canvasPixels();
    });
    await command('redraw');
    const n = await page.evaluate(() => new Promise((resolve) => {
      requestAnimationFrame(() => requestAnimationFrame(() => {
        const whole = window.canvasPixels();
        let count = 0;
        for (let i = 0; i < whole.length; i += 4)
          if (whole[i] !== window.keptPicture[i] || whole[i + 1] !== window.keptPicture[i + 1] ||
              whole[i + 2] !== window.keptPicture[i + 2]) ++count;
        resolve(count);
      }));
    }));
    if (await command(`print-text ${CLOCK}`) === clock) differing = n;
  }
  // Paused, nothing on the screen moves: the page costs what a blank page does.
  const MASK = 'Game/SudokuPanel/PauseMask';
  await tap('Game/SudokuPanel/StatusLine/PauseBtn');
  assert.match(await command(`print-shown ${MASK}`), /shown=1/);
  await sleep(1000);
  const pausedMs = idleMs;
  const {cpu: pausedCpu, wakeUps: pausedWakeUps} = await measure(pausedMs);
  // A tap after the rest: the cover is gone in the first animation frame after it.
  const mask = await rect(MASK);
  await page.touchscreen.tap(mask.cx, mask.cy);
  const uncovered = await page.evaluate((line) => new Promise((resolve) => {
    requestAnimationFrame(() => resolve(window.tessaroo.command(line)));
  }), `print-shown ${MASK}`);
  await sleep(500);
  const {r, c} = empties[0];
  const at = await rect(cellPath(r, c));
  await page.evaluate(() => {
    const ctx = Module.SDL2.audioContext;
    window.audioStates = [];
    ctx.addEventListener('statechange', () => window.audioStates.push(ctx.state));
  });
  await page.touchscreen.tap(at.cx, at.cy);
  await sleep(200);
  const selected = await command(`print-cell ${r} ${c}`);
  // The tap's sound starts the audio context again (and once it has sounded, it rests again).
  await page.waitForFunction(() => window.audioStates.includes('running'), {timeout: 5000});
  // The same time on a blank page in the same tab, then the game again.
  await page.goto('about:blank');
  const cpu1 = await rendererCpu();
  await sleep(idleMs);
  const blankCpu = (await rendererCpu()) - cpu1;
  await start(() => page.goto(base(), {waitUntil: 'load'}));
  facts.idleWakeUps = wakeUps;
  facts.idleDrawnScreens = drawnScreens;
  facts.idleRendererCpuSeconds = {game: gameCpu, blank: blankCpu};
  facts.pausedRendererCpuSeconds = {game: pausedCpu, blank: blankCpu, wakeUps: pausedWakeUps};
  // From the reload to the end of its opening animation, less a blank page's CPU in that time.
  facts.introRendererCpuBeyondBlank = facts.introRendererCpuSeconds - blankCpu * introMs / idleMs;
  console.log(`reload to the end of the intro (${introMs / 1000} s): renderer + GPU ` +
              `${facts.introRendererCpuSeconds.toFixed(3)} CPU-s, ${facts.introRendererCpuBeyondBlank.toFixed(3)} beyond a blank page`);
  console.log(`intro frames: ${facts.introFrames}`);
  console.log(`idle ${idleMs / 1000} s on the running board: ${wakeUps} wake-ups, ${drawnScreens} screens drawn; ` +
              `renderer + GPU ${gameCpu.toFixed(3)} CPU-s, a blank page ${blankCpu.toFixed(3)} CPU-s; ` +
              `paused ${pausedMs / 1000} s: ${pausedWakeUps} wake-ups, ${pausedCpu.toFixed(3)} CPU-s`);
  assert.ok(wakeUps <= 40, `${wakeUps} animation-frame and timer callbacks in ${idleMs / 1000} s`);
  // Each tick draws the clock's few pixels: a twentieth of the screen at most.
  assert.ok(drawnScreens <= idleMs / 1000 * 0.05, `the running board drew ${drawnScreens} screens: ${ticking}`);
  assert.equal(differing, 0, 'the picture drawn where it changed differs from the whole one');
  assert.ok(pausedWakeUps <= pausedMs / 1000 * 2, `${pausedWakeUps} callbacks in ${pausedMs / 1000} paused seconds`);
  assert.match(uncovered, /shown=0/, 'the tap was not answered in its next frame');
  assert.match(selected, / selected=1/);
  // Paused, nothing moves: the page costs at most twice a blank page. Below
  // 0.1 CPU-s in 20 s (half a percent of a core) a blank page's figure is
  // mostly the processes' own housekeeping and their clocks' 10 ms steps; a
  // page that kept drawing would cost ten times that.
  assert.ok(pausedCpu <= 2 * Math.max(blankCpu, 0.1), `paused: ${pausedCpu} CPU-s, a blank page ${blankCpu}`);
  // The running board's figure is kept, not asserted: a frame of the canvas
  // costs its whole 1170 x 2532 pixels in readback and compositing (about
  // 25 ms in SwiftShader) however little it draws, so its clock's tick each
  // second stays above twice a blank page.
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

// ---- made for the hand: taps, targets, text, the hidden page, the page colour, vibration ----

const VIEWPORTS = [
  {width: 360, height: 640, target: 44, cell: 38},
  {width: 390, height: 844, target: 48, cell: 0},
  {width: 412, height: 915, target: 48, cell: 0},
  {width: 844, height: 390, target: 44, cell: 38, isLandscape: true},
];
const LPPANEL = 'Game/SudokuPanel/NewMenu/ClearNumField';
const MAIN = 'Game/SudokuPanel/NewMenu/MainMenu';
const shown = async (p) => (await command(`print-shown ${p}`)).includes('shown=1');

// A touch held for `ms`; whether the picker's panel showed at any look while it was down.
async function hold(p, ms) {
  const r = await rect(p);
  await page.touchscreen.touchStart(r.cx, r.cy);
  let picker = false;
  const t0 = Date.now();
  while (Date.now() - t0 < ms - 30) {
    picker = picker || await shown(LPPANEL);
    await sleep(20);
  }
  await sleep(Math.max(0, ms - (Date.now() - t0)));
  picker = picker || await shown(LPPANEL);
  await page.touchscreen.touchEnd();
  await sleep(250);
  return picker || await shown(LPPANEL);
}

const facts19 = {};

for (const vp of VIEWPORTS) {
  test(`at ${vp.width} x ${vp.height}: taps read as taps, targets fit a thumb, all inside the viewport`, async () => {
    await page.setViewport({...PHONE, width: vp.width, height: vp.height, isLandscape: !!vp.isLandscape});
    await sleep(800);
    const sizes = {};
    const least = async (p) => {
      const r = await rect(p);
      return Math.min(r.w, r.h);
    };
    for (const p of ['Game/SudokuPanel/SudokuGrid', PAD]) {
      const r = await rect(p);
      assert.ok(r.x >= -0.5 && r.y >= -0.5 && r.x + r.w <= vp.width + 0.5 && r.y + r.h <= vp.height + 0.5,
                `${p} at ${JSON.stringify(r)} leaves the viewport`);
    }
    const keys = [];
    for (const g of ['Nums', 'Tags']) for (let d = 1; d <= 9; ++d) keys.push(`${PAD}/${g}/${d}`);
    const buttons = ['MenuBtn', 'TagAllBtn', 'HintBtn', 'DeleteBtn', 'UndoBtn', 'RedoBtn'].map((b) => `${PAD}/Buttons/${b}`);
    sizes.key = Math.min(...await Promise.all(keys.map(least)));
    sizes.button = Math.min(...await Promise.all(buttons.map(least)));
    sizes.cell = await least(cellPath(0, 0));
    assert.ok(sizes.key >= vp.target, `a pad key is ${sizes.key} px`);
    assert.ok(sizes.button >= vp.target, `a function button is ${sizes.button} px`);
    assert.ok(sizes.cell >= vp.cell, `a cell is ${sizes.cell} px`);

    const cells = await emptyCells(page);
    assert.ok(cells.length >= 3, 'empty cells to tap');
    // A 150 ms tap selects the cell and never opens the picker.
    assert.equal(await hold(cellPath(cells[0].r, cells[0].c), 150), false, 'a 150 ms tap opened the picker');
    assert.equal((await cell(cells[0].r, cells[0].c)).selected, '1');
    // Also as the first touch after 3 s without input.
    await sleep(3000);
    assert.equal(await hold(cellPath(cells[1].r, cells[1].c), 150), false, 'a tap after a rest opened the picker');
    assert.equal((await cell(cells[1].r, cells[1].c)).selected, '1');
    // A 0.5 s press opens it (and, lifted where it went down, enters nothing).
    await sleep(500);
    const r = await rect(cellPath(cells[2].r, cells[2].c));
    await page.touchscreen.touchStart(r.cx, r.cy);
    let opened = false;
    try {
      await sleep(500);
      // On a loaded machine the frame that notices may come a little later.
      for (let i = 0; i < 20 && !opened; ++i) {
        opened = await shown(LPPANEL);
        if (!opened) await sleep(50);
      }
    } finally {
      await page.touchscreen.touchEnd();
    }
    assert.ok(opened, 'a 0.5 s press did not open the picker');
    await sleep(400);
    assert.equal((await cell(cells[2].r, cells[2].c)).number, '0');

    if (vp.width === 360) {
      // No label under 11 px, on the board and in the main menu.
      const lines = [(await command('print-text-sizes')).trim()];
      await tap(`${PAD}/Buttons/MenuBtn`);
      await sleep(800);
      lines.push((await command('print-text-sizes')).trim());
      const menuButtons = ['BackBtn', 'RestartBtn', 'StyleBtn', 'LanguageBtn', 'BgmMuteBtn', 'SoundMuteBtn',
                           'ChangeNumTagBtn', 'StatisticBtn', 'AboutBtn', 'HintBtn', 'NewGameBtn'];
      sizes.menuButton = Math.min(...await Promise.all(menuButtons.map((b) => least(`${MAIN}/${b}`))));
      assert.ok(sizes.menuButton >= vp.target, `a menu button is ${sizes.menuButton} px`);
      await tap(`${MAIN}/BackBtn`);
      await sleep(800);
      const small = lines.join('\n').split('\n').filter((l) => Number((l.match(/ px=(\S+)$/) || [])[1]) < 11);
      sizes.leastText = Math.min(...lines.join('\n').split('\n').map((l) => Number((l.match(/ px=(\S+)$/) || [])[1])));
      assert.deepEqual(small, [], 'labels under 11 px');
    }
    facts19[`${vp.width}x${vp.height}`] = sizes;
    await page.screenshot({path: path.join(out, `hand-${vp.width}x${vp.height}.png`)});
  });
}

// Every button of every panel, as the page lays its buttons over them, and the picker's keys.
const PANELS = [['MainMenu', `${PAD}/Buttons/MenuBtn`], ['NewGameMenu', `${MAIN}/NewGameBtn`],
                ['TravelMenu', 'Game/SudokuPanel/NewMenu/NewGameMenu/TravelBtn'],
                ['back', 'Game/SudokuPanel/NewMenu/TravelMenu/BackBtn'], ['back', 'Game/SudokuPanel/NewMenu/NewGameMenu/BackBtn'],
                ['ShareMenu', `${MAIN}/ShareBtn`], ['back', 'Game/SudokuPanel/NewMenu/ShareMenu/BackBtn'],
                ['StyleMenu', `${MAIN}/StyleBtn`], ['CustomMenu', 'Game/SudokuPanel/NewMenu/StyleMenu/CustomBtn'],
                ['ColorMenu', 'Game/SudokuPanel/NewMenu/CustomMenu/NumColorBtn'],
                ['back', 'Game/SudokuPanel/NewMenu/ColorMenu/BackBtn'], ['back', 'Game/SudokuPanel/NewMenu/CustomMenu/BackBtn'],
                ['back', 'Game/SudokuPanel/NewMenu/StyleMenu/BackBtn'], ['LanguageMenu', `${MAIN}/LanguageBtn`],
                ['back', 'Game/SudokuPanel/NewMenu/LanguageMenu/BackBtn'], ['back', `${MAIN}/BackBtn`]];
for (const vp of VIEWPORTS) {
  test(`at ${vp.width} x ${vp.height}: every panel's buttons and the picker's keys fit a thumb`, async () => {
    await page.setViewport({...PHONE, width: vp.width, height: vp.height, isLandscape: !!vp.isLandscape});
    await sleep(800);
    const small = [];
    for (const [panel, button] of PANELS) {
      await tap(button);
      await sleep(500);
      if (panel === 'back') continue;
      const sizes = await page.evaluate(() => [...window.tessarooBoard.menu.children].map((b) => {
        const r = b.getBoundingClientRect();
        return [b.textContent, Math.min(r.width, r.height)];
      }));
      assert.ok(sizes.length > 0, `no buttons on ${panel}`);
      for (const [name, least] of sizes) if (least < vp.target) small.push(`${panel}/${name}: ${least.toFixed(1)}`);
    }
    const cells = await emptyCells(page);
    const r = await rect(cellPath(cells[0].r, cells[0].c));
    await page.touchscreen.touchStart(r.cx, r.cy);
    try {
      await sleep(900);
      for (let d = 1; d <= 9; ++d) {
        const k = await rect(`Game/SudokuPanel/LPParent/LPGrid/${d}`);
        if (Math.min(k.w, k.h) < vp.target) small.push(`picker ${d}: ${Math.min(k.w, k.h)}`);
      }
    } finally {
      await page.touchscreen.touchEnd();
    }
    await sleep(400);
    assert.deepEqual(small, [], `targets under ${vp.target} px`);
  });
}

// "1:2'5\"" or "2'5\"" or "5\"" at the end of the status line, in seconds.
async function shownSeconds() {
  const line = (await command('print-text Game/SudokuPanel/StatusLine/StatusTxt')).trim();
  const time = line.split(' · ').pop();
  const parts = time.split(/[:'"]/).filter((x) => x !== '').map(Number);
  return parts.reduce((total, n) => total * 60 + n, 0);
}

test('ten seconds on another tab move the timer by at most one', async () => {
  await page.setViewport(PHONE);
  await sleep(1500);
  const other = await browser.newPage();
  const before = await shownSeconds();
  const t0 = Date.now();
  await other.bringToFront();
  const hiddenAt = Date.now();
  facts19.hiddenState = await page.evaluate(() => document.visibilityState);
  assert.equal(facts19.hiddenState, 'hidden', 'the game tab is hidden behind the other');
  await sleep(10000);
  await page.bringToFront();
  const backAt = Date.now();
  await sleep(2000);  // frames come back and the line shows the time again
  const after = await shownSeconds();
  const seen = (hiddenAt - t0 + Date.now() - backAt) / 1000;
  await other.close();
  facts19.timerAcrossHiddenTab = {moved: after - before, seenSeconds: seen, hiddenSeconds: (backAt - hiddenAt) / 1000};
  assert.ok(after - before - seen <= 1, `the timer moved ${after - before} s in ${seen.toFixed(1)} s on view`);
});

// The time seen between the last frame and a hide is counted too: twelve
// short visits in turn with another tab lose none of it (the page itself
// times how long it was visible).
test('switching tabs back and forth loses no time seen', async () => {
  await page.bringToFront();
  await sleep(1500);
  await page.evaluate(() => {
    const v = window.tessVisible = {ms: 0, since: performance.now()};
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') v.ms += performance.now() - v.since;
      else v.since = performance.now();
    });
  });
  const other = await browser.newPage();
  const played = async () => Number((await command('print-game')).match(/ seconds=(\d+)/)[1]);
  const before = await played();
  for (let i = 0; i < 12; ++i) {
    await sleep(700);
    await other.bringToFront();
    await sleep(400);
    await page.bringToFront();
  }
  await sleep(1000);
  const moved = (await played()) - before;
  const seen = await page.evaluate(() => (window.tessVisible.ms + performance.now() - window.tessVisible.since) / 1000);
  await other.close();
  facts19.timerAcrossTabSwitches = {moved, seenSeconds: seen};
  console.log(`tab switches: the timer moved ${moved} s in ${seen.toFixed(1)} s on view`);
  // Whole seconds at both ends, and the page's own view of its visibility: within a little over one second.
  assert.ok(Math.abs(moved - seen) <= 1.2, `the timer moved ${moved} s in ${seen.toFixed(1)} s on view`);
});

// The colour of one CSS pixel of the page as drawn (a 1 x 1 PNG: inflate the
// image data; for one pixel every PNG filter leaves the bytes as they are).
async function pixel(x, y) {
  const png = Buffer.from(await page.screenshot({clip: {x, y, width: 1, height: 1}, encoding: 'base64'}), 'base64');
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const len = png.readUInt32BE(at);
    const type = png.toString('ascii', at + 4, at + 8);
    if (type === 'IDAT') chunks.push(png.subarray(at + 8, at + 8 + len));
    at += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  return [raw[1], raw[2], raw[3]];
}

test('theme-color and the page background follow the style', async () => {
  const meta = () => page.evaluate(() => document.querySelector('meta[name="theme-color"]').content);
  const hex = (rgb) => '#' + rgb.map((v) => v.toString(16).padStart(2, '0')).join('');
  const close = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 2);
  const parse = (h) => [1, 3, 5].map((i) => parseInt(h.slice(i, i + 2), 16));
  // The game's own background, drawn in the corner above the status line.
  const backdrop = async () => pixel(1, 1);
  assert.ok(close(parse(await meta()), await backdrop()),
            `theme-color ${await meta()} at start, the game's background ${hex(await backdrop())}`);
  const before = await meta();
  await tap(`${PAD}/Buttons/MenuBtn`);
  await sleep(700);
  await tap(`${MAIN}/StyleBtn`);
  await sleep(700);
  await tap('Game/SudokuPanel/NewMenu/StyleMenu/StyleInfo/NextBtn');
  await sleep(700);
  const after = await meta();
  facts19.themeColor = {before, after, drawn: hex(await backdrop())};
  assert.notEqual(after, before, 'the style changed the page colour');
  assert.ok(close(parse(after), await backdrop()), `theme-color ${after}, the game's background ${hex(await backdrop())}`);
  const body = await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
  assert.equal(body, `rgb(${parse(after).join(', ')})`);
  // Back to the first style and the board.
  await tap('Game/SudokuPanel/NewMenu/StyleMenu/StyleInfo/LastBtn');
  await sleep(500);
  await tap('Game/SudokuPanel/NewMenu/StyleMenu/BackBtn');
  await sleep(700);
  await tap(`${MAIN}/BackBtn`);
  await sleep(700);
});

test('an error entry vibrates, and not with the effects muted', async () => {
  await page.evaluate(() => {
    window.vibrations = [];
    navigator.vibrate = (ms) => { window.vibrations.push(ms); return true; };
  });
  const numbers = await board();
  // An empty cell and a digit its row already holds.
  const entry = async () => {
    const cells = await emptyCells(page);
    const {r, c} = cells[cells.length - 1];
    const taken = numbers.slice(r * 9, r * 9 + 9).find((d) => d > 0);
    await tap(cellPath(r, c));
    await tap(`${PAD}/Nums/${taken}`);
    assert.equal((await cell(r, c)).error, '1', 'the entry conflicts');
    await tap(`${PAD}/Buttons/DeleteBtn`);
  };
  await entry();
  const sounding = await page.evaluate(() => window.vibrations.slice());
  assert.ok(sounding.length === 1 && sounding[0] > 0, `vibrations ${JSON.stringify(sounding)}`);
  await tap(`${PAD}/Buttons/MenuBtn`);
  await sleep(700);
  await tap(`${MAIN}/SoundMuteBtn`);
  await tap(`${MAIN}/BackBtn`);
  await sleep(700);
  await entry();
  assert.deepEqual(await page.evaluate(() => window.vibrations), sounding, 'a muted error entry vibrated');
  facts19.vibrations = sounding;
  fs.writeFileSync(path.join(out, 'hand-facts.json'), JSON.stringify(facts19, null, 2) + '\n');
});

test('the site is small: gzip sizes of every file', () => {
  let total = 0;
  for (const f of fs.readdirSync(site, {recursive: true}).filter((f) => !/\.(gz|br)$/.test(f) &&
                                                                      fs.statSync(path.join(site, f)).isFile())) {
    const size = zlib.gzipSync(fs.readFileSync(path.join(site, f)), {level: 9}).length;
    facts[`gzip:${f}`] = size;
    total += size;
  }
  facts.gzipTotal = total;
  console.log(`site: ${total} bytes gzip`);
  assert.ok(total <= 4 * 1024 * 1024, `the first visit transfers ${total} bytes`);
});

// ---- one game, one writer -------------------------------------------------------

async function openTab(context = browser, prepare = null) {
  const tab = await context.newPage();
  await tab.emulate({viewport: PHONE, userAgent: await browser.userAgent()});
  tab.on('pageerror', (e) => console.log('page error: ' + e.message));
  if (prepare) await tab.evaluateOnNewDocument(prepare);
  await tab.goto(base(), {waitUntil: 'load'});
  await tab.waitForFunction(() => window.tessaroo && window.tessaroo.firstFrameAt > 0, {timeout: 30000});
  return tab;
}

const ownerState = (tab) => tab.evaluate(() => Module.tessOwner.state);

// The player brings the tab to the front: it owns the save once it has read the game again.
async function front(tab) {
  await tab.bringToFront();
  await tab.waitForFunction(() => Module.tessOwner.state === 'owner', {timeout: 10000});
  await sleep(400);  // the pencil marks of a restored board come a moment later
}

// The stored board as the browser holds it (not the game's memory).
const storedBoard = (tab) => tab.evaluate(() => {
  const m = (localStorage.getItem('tessaroo') || '').match(/\ns DrawSudoku\t(\d{81})/);
  return m ? m[1] : null;
});

async function noticeShown(tab) {
  return (await command('print-shown SaveNotice/Panel', tab)).trim().endsWith('shown=1');
}
const noticeText = async (tab) => (await command('print-text SaveNotice/Panel/NoticeTxt', tab)).trim().split('=')[1];

// The cells of a tab's board with neither a digit nor a mark, as {r, c}.
async function emptyCells(tab) {
  const lines = await tab.evaluate(() => {
    const all = [];
    for (let i = 0; i < 81; ++i) all.push(window.tessaroo.command(`print-cell ${Math.floor(i / 9)} ${i % 9}`));
    return all;
  });
  return lines.flatMap((l, i) => (/ number=0 tags=0{9} /.test(l) ? [{r: Math.floor(i / 9), c: i % 9}] : []));
}

// The solution of the givens (print-cell given=1), by plain backtracking.
async function solution(tab) {
  const lines = await tab.evaluate(() => {
    const all = [];
    for (let i = 0; i < 81; ++i) all.push(window.tessaroo.command(`print-cell ${Math.floor(i / 9)} ${i % 9}`));
    return all;
  });
  const g = lines.map((l) => (/ given=1/.test(l) ? Number(l.match(/ number=(\d)/)[1]) : 0));
  const solve = (i) => {
    if (i === 81) return true;
    if (g[i]) return solve(i + 1);
    for (const d of candidates(g, Math.floor(i / 9), i % 9)) {
      g[i] = d;
      if (solve(i + 1)) return true;
    }
    g[i] = 0;
    return false;
  };
  assert.ok(solve(0), 'the puzzle has a solution');
  return {grid: g, given: lines.map((l) => / given=1/.test(l))};
}

let tabB;

test('two tabs played in turn keep every move made in the tab in front', async () => {
  tabB = await openTab();
  await front(tabB);
  assert.equal(await ownerState(page), 'lost', 'the tab behind gave the save up');
  for (const e of empties.slice(0, 2)) assert.equal((await cell(e.r, e.c, tabB)).number, String(e.digit));
  const [m1, m2] = await emptyCells(tabB);
  await tap(cellPath(m1.r, m1.c), tabB);
  await tap(`${PAD}/Tags/3`, tabB);
  assert.equal((await cell(m1.r, m1.c, tabB)).tags, '001000000');

  await front(page);  // reads the game again: the mark made in the other tab is there
  assert.equal((await cell(m1.r, m1.c)).tags, '001000000');
  await tap(cellPath(m2.r, m2.c));
  await tap(`${PAD}/Tags/5`);
  assert.equal(await ownerState(tabB), 'lost');

  await front(tabB);
  assert.equal((await cell(m1.r, m1.c, tabB)).tags, '001000000');
  assert.equal((await cell(m2.r, m2.c, tabB)).tags, '000010000');
  for (const e of empties.slice(0, 2)) assert.equal((await cell(e.r, e.c, tabB)).number, String(e.digit));
});

test('the tap that brings a tab forward takes the save and still counts', async () => {
  await front(tabB);
  const [m, n] = await emptyCells(tabB);
  await tap(cellPath(m.r, m.c), tabB);
  await tap(`${PAD}/Tags/7`, tabB);  // saved in the other tab: this one must read the game again
  // The tab comes to the front without taking the save by itself: its first touch takes it.
  const listen = (on) => page.evaluate((add) => {
    const st = Module.tessOwner;
    const how = add ? 'addEventListener' : 'removeEventListener';
    document[how]('visibilitychange', st.claim);
    window[how]('focus', st.claim);
    window[how]('pageshow', st.claim);
  }, on);
  await listen(false);
  try {
    await page.bringToFront();
    await sleep(300);
    assert.notEqual(await ownerState(page), 'owner');
    await tap(cellPath(n.r, n.c));
    await page.waitForFunction(() => Module.tessOwner.state === 'owner', {timeout: 10000});
    await sleep(400);
    assert.equal((await cell(m.r, m.c)).tags, '000000100', 'the game was read again');
    assert.equal((await cell(n.r, n.c)).selected, '1', 'the first tap selected its cell');
    await tap(`${PAD}/Tags/2`);
    assert.equal((await cell(n.r, n.c)).tags, '010000000');
  } finally {
    await listen(true);
  }
});

test('a win in one tab survives moves in the other', async () => {
  await front(page);
  const {grid, given} = await solution(page);
  await page.evaluate((g, gv, pad) => {
    for (let i = 0; i < 81; ++i)
      if (!gv[i]) {
        window.tessaroo.command(`cell ${Math.floor(i / 9)} ${i % 9}`);
        window.tessaroo.command(`tap ${pad}/Nums/${g[i]}`);
        window.tessaroo.command('wait 0.4');
      }
  }, grid, given, PAD);
  await page.waitForFunction(() => /=1$/.test(window.tessaroo.command('print-store CompletedCount1').trim()),
                             {timeout: 10000, polling: 200});
  await sleep(500);

  await front(tabB);  // the tab opened before the win
  await sleep(1500);  // it reads the game again: the next puzzle, which grows in
  assert.equal((await command('print-store CompletedCount1', tabB)).trim(), 'CompletedCount1=1');
  const [m] = await emptyCells(tabB);
  await tap(cellPath(m.r, m.c), tabB);
  await tap(`${PAD}/Tags/7`, tabB);
  assert.equal((await cell(m.r, m.c, tabB)).tags, '000000100');
  const stored = await tabB.evaluate(() => localStorage.getItem('tessaroo'));
  assert.match(stored, /CompletedCount1\t1\n/, 'the win, the statistics and the progress are still saved');
  assert.match(stored, /MaxBankIndex1\t1\n/);

  await front(page);
  await sleep(1500);
  assert.equal((await command('print-store CompletedCount1')).trim(), 'CompletedCount1=1');
  assert.equal((await cell(m.r, m.c)).tags, '000000100');
});

test('once the tab in front closes, the other one saves', async () => {
  await front(page);
  await page.close();
  if ((await tabB.evaluate(() => document.visibilityState)) !== 'visible') await tabB.bringToFront();
  await tabB.waitForFunction(() => Module.tessOwner.state === 'owner', {timeout: 10000});
  await sleep(400);
  const [m] = await emptyCells(tabB);
  const before = await storedBoard(tabB);
  await tap(cellPath(m.r, m.c), tabB);
  await tap(`${PAD}/Nums/${candidates(await board(tabB), m.r, m.c)[0]}`, tabB);
  const after = await storedBoard(tabB);
  assert.notEqual(after, before);
  assert.equal(after[m.r * 9 + m.c], String((await cell(m.r, m.c, tabB)).number));
  assert.equal(await noticeShown(tabB), false);
});

test('without Web Locks the storage event hands the save to the tab in front', async () => {
  const context = await browser.createBrowserContext();
  try {
    const noLocks = () => Object.defineProperty(Navigator.prototype, 'locks', {get: () => undefined});
    const one = await openTab(context, noLocks);
    await front(one);
    const two = await openTab(context, noLocks);
    await front(two);
    await one.waitForFunction(() => Module.tessOwner.state === 'lost', {timeout: 5000});
    const [m] = await emptyCells(two);
    await tap(cellPath(m.r, m.c), two);
    await tap(`${PAD}/Tags/4`, two);
    await front(one);
    assert.equal((await cell(m.r, m.c, one)).tags, '000100000', 'the stale tab read the game again');
    await two.waitForFunction(() => Module.tessOwner.state === 'lost', {timeout: 5000});
  } finally {
    await context.close();
  }
});

test('storage that throws on reading: the game starts, plays in memory and says why', async () => {
  const context = await browser.createBrowserContext();
  try {
    const tab = await openTab(context, () => {
      Storage.prototype.getItem = () => {
        throw new DOMException('the storage is damaged', 'UnknownError');
      };
    });
    await sleep(2500);
    assert.equal(await noticeShown(tab), true);
    assert.equal(await noticeText(tab), 'Storage is blocked: progress can\'t be saved');
    const [m] = await emptyCells(tab);
    await tap(cellPath(m.r, m.c), tab);
    await tap(`${PAD}/Tags/2`, tab);
    assert.equal((await cell(m.r, m.c, tab)).tags, '010000000');
  } finally {
    await context.close();
  }
});

test('full storage at start shows the saved game; the first save that works ends the notice', async () => {
  const context = await browser.createBrowserContext();
  try {
    // The store is full while the item "tess-full" is there.
    const tab = await openTab(context, () => {
      const set = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (key !== 'tess-full' && this === window.localStorage && window.localStorage.getItem('tess-full'))
          throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        return set.call(this, key, value);
      };
    });
    await sleep(2500);
    const [a, b] = await emptyCells(tab);
    const digit = (p, numbers) => candidates(numbers, p.r, p.c)[0];
    await tap(cellPath(a.r, a.c), tab);
    await tap(`${PAD}/Nums/${digit(a, await board(tab))}`, tab);
    const saved = await storedBoard(tab);
    assert.notEqual(saved[a.r * 9 + a.c], '0');

    await tab.evaluate(() => localStorage.setItem('tess-full', '1'));
    await start(() => tab.reload({waitUntil: 'load'}), tab);
    await sleep(800);
    assert.equal((await cell(a.r, a.c, tab)).number, saved[a.r * 9 + a.c], 'the saved game, not a fresh one');
    await tap(cellPath(b.r, b.c), tab);
    await tap(`${PAD}/Nums/${digit(b, await board(tab))}`, tab);
    await sleep(200);
    assert.equal(await noticeShown(tab), true);
    assert.equal(await noticeText(tab), 'No space left: progress can\'t be saved');
    assert.equal(await storedBoard(tab), saved, 'nothing could be saved');

    await tab.evaluate(() => localStorage.removeItem('tess-full'));  // room again
    const [c] = await emptyCells(tab);
    await tap(cellPath(c.r, c.c), tab);
    await tap(`${PAD}/Tags/6`, tab);
    await sleep(600);
    const now = await storedBoard(tab);
    assert.equal(now[b.r * 9 + b.c], String((await cell(b.r, b.c, tab)).number), 'the next step saved everything');
    assert.equal(await noticeShown(tab), false);
  } finally {
    await context.close();
  }
});

// ---- puzzles that travel -------------------------------------------------------------

const MENU = 'Game/SudokuPanel/NewMenu';
const ASK = `${MENU}/AskMenu`;
// Three puzzles with one solution each (bank-independent), as codes.
const CODES = [
  '53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79',
  '....82941..135..2..28.74..573.....1.1..43..78.8.7.14..357..618.6..8.7..4.495137..',
  '.....1.....4.738.....4...3.........69..7.42.3..5.9.....8.3......51847....6.2.57..',
];
const shared = async () => (await command('print-share')).trim();

// A game in progress asks first: the player says yes.
async function confirmIfAsked() {
  await sleep(300);
  if (await shown(`${ASK}/NoBtn`)) await tap(`${ASK}/YesBtn`);
  await sleep(600);
}

test('the desktop and the browser give the same daily puzzle for three dates', async () => {
  // The tabs of the tests before may be gone: a tab of its own, in front (it owns the save).
  page = await openTab();
  await front(page);
  // The desktop's figures (tests/engine/DailyTest.cpp holds the same puzzles).
  const want = {
    '2026-12-21': `puzzle=${CODES[1]} level=1`,
    '2026-12-25': `puzzle=${CODES[2]} level=4`,
    '2026-12-27': 'puzzle=94..6.2...5....7.6.....9...2......54.8.9..6..5...23.8....157......8....23.8...... level=5',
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

test('long texts go in through the heap: refused with their reason, and the game goes on', async () => {
  const errors = [];
  const onError = (e) => errors.push(e.message);
  page.on('pageerror', onError);
  const MB = 1024 * 1024;
  const message = async () => (await command(`print-text ${ASK}/MessageTxt`)).trim().split('=').slice(1).join('=');
  const dismiss = async () => {
    await tap(`${ASK}/YesBtn`);
    await sleep(400);
  };
  const before = await shared();
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaroo-long-'));
  try {
    for (const [size, kind, want, pick] of [[2 * MB, 'x', 'This is not a puzzle', true],
                                            [5 * MB, 'x', 'Too large to open: over 4 MB', false],
                                            [5 * MB, 'backup', 'Too large to open: over 4 MB', true]]) {
      const what = `${size / MB} MB ${kind}`;
      // A paste.
      await page.evaluate((n, k) => {
        const text = (k === 'backup' ? 'tessaroo-store 1\n' : '') + 'x'.repeat(n);
        const data = new DataTransfer();
        data.setData('text/plain', text);
        document.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true}));
      }, size, kind);
      await sleep(500);
      assert.equal(await message(), want, `paste of ${what}`);
      await dismiss();
      if (!pick) continue;
      // A picked file.
      const file = path.join(dir, `long-${size}-${kind}.txt`);
      fs.writeFileSync(file, (kind === 'backup' ? 'tessaroo-store 1\n' : '') + 'x'.repeat(size));
      await tap(`${PAD}/Buttons/MenuBtn`);
      await tap(`${MENU}/MainMenu/NewGameBtn`);
      await tap(`${MENU}/NewGameMenu/TravelBtn`);
      await sleep(500);
      const [chooser] = await Promise.all([page.waitForFileChooser({timeout: 5000}),
                                           tap(`${MENU}/TravelMenu/RestoreBtn`)]);
      await chooser.accept([file]);
      await sleep(1000);
      assert.equal(await message(), want, `picked file of ${what}`);
      await dismiss();
      for (const panel of ['TravelMenu', 'NewGameMenu', 'MainMenu']) await tap(`${MENU}/${panel}/BackBtn`);
      await sleep(500);
    }
    // A link: the address takes 2 MB (a longer one the browser itself refuses).
    await page.evaluate((n) => { location.hash = '#p=' + 'x'.repeat(n); }, 2 * MB - 64);
    await sleep(800);
    assert.equal(await message(), 'This is not a puzzle', 'a 2 MB link');
    await dismiss();
    assert.equal(await shown(`${MENU}/MainMenu`), false, 'a link is no back gesture: no menu opened under it');
    assert.equal(await shared(), before, 'the game in play is the same');
    assert.match(await command('print-cell 0 0'), / number=\d/, 'the game still answers');
    assert.deepEqual(errors, []);
  } finally {
    page.off('pageerror', onError);
    fs.rmSync(dir, {recursive: true, force: true});
  }
});
