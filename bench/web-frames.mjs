// Where the browser's CPU goes, in one run: headless Chromium at a phone's
// size (390 x 844 CSS pixels, 3x, SwiftShader), as the browser tests run it.
// For each phase it prints the renderer's and the GPU process's CPU-seconds
// apart, the page's animation-frame and timer callbacks, and the frames the
// game ran and drew with their update + draw time on the page's main thread
// (the game's own frame figures), so each process's share of a drawn frame
// can be read off:
//   blank   an empty page, IDLE seconds
//   intro   a reload on a saved game, to the end of its opening animation
//   ticking the board with its clock running (music muted), TICK seconds
//   paused  the board paused (nothing moves), IDLE seconds
//
// and after each run the figures against the blank page: the intro's CPU-s
// beyond a blank page's over as long, and the ticking board's CPU over the
// blank page's (counted as at least half a percent of a core).
//
//   node bench/web-frames.mjs WEB_BUILD [RUNS=1] [IDLE=10] [TICK=10]
// TESS_RENDERER=webgl|software chooses the page's renderer (?renderer=; by
// default the page's own choice, which is software on SwiftShader);
// TESS_THROTTLE=4 slows the page's CPU four times, as a phone's.
// puppeteer-core is the browser tests' (make test-web installs it in
// WEB_BUILD/browser-tests).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

const [webArg, runsArg, idleArg, tickArg] = process.argv.slice(2);
if (!webArg) {
  console.error('usage: node bench/web-frames.mjs WEB_BUILD [RUNS] [IDLE] [TICK]');
  process.exit(2);
}
const web = path.resolve(webArg);
const runs = Number(runsArg || 1), idleS = Number(idleArg || 10), tickS = Number(tickArg || 10);
const introMs = 7000;
const here = path.dirname(fileURLToPath(import.meta.url));
const {serve} = await import(pathToFileURL(path.join(here, '..', 'tests', 'web', 'serve.mjs')).href);
// Started as the browser tests start it, from their copy beside the puppeteer they install.
const {launch} = await import(pathToFileURL(path.join(web, 'browser-tests', 'chromium.mjs')).href);

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const PHONE = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

const server = await serve(path.join(web, 'site'), 0);
const renderer = process.env.TESS_RENDERER || '';
const throttle = Number(process.env.TESS_THROTTLE || 1);
const base = `http://127.0.0.1:${server.address().port}/${renderer ? `?renderer=${renderer}` : ''}`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaroo-bench-'));
const browser = await launch(profile, ['--autoplay-policy=user-gesture-required']);
try {
  const page = await browser.newPage();
  await page.emulate({viewport: PHONE, userAgent: await browser.userAgent()});
  if (throttle > 1) await (await page.createCDPSession()).send('Emulation.setCPUThrottlingRate', {rate: throttle});
  await page.evaluateOnNewDocument(() => {
    window.wakeUps = 0;
    const count = (fn) => function (...a) {
      window.wakeUps += 1;
      return fn.apply(this, a);
    };
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (fn) => raf(count(fn));
    for (const name of ['setTimeout', 'setInterval']) {
      const original = window[name].bind(window);
      window[name] = (fn, ...rest) => original(typeof fn === 'function' ? count(fn) : fn, ...rest);
    }
  });
  const cpu = async () => {
    const cdp = await browser.target().createCDPSession();
    try {
      const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
      const sum = (type) => processInfo.filter((p) => p.type === type).reduce((a, p) => a + p.cpuTime, 0);
      return {renderer: sum('renderer'), gpu: sum('GPU')};
    } finally {
      await cdp.detach();
    }
  };
  const command = (line) => page.evaluate((l) => window.tessaroo.command(l), line);
  const started = () => page.waitForFunction(() => window.tessaroo && window.tessaroo.firstFrameAt > 0,
                                             {timeout: 30000});
  // CPU, callbacks and (on the game) its frame figures over a phase.
  async function phase(name, during, game = true) {
    const c0 = await cpu();
    const w0 = game ? await page.evaluate(() => window.wakeUps) : 0;
    await during();
    const c1 = await cpu();
    const row = {phase: name, renderer: +(c1.renderer - c0.renderer).toFixed(3), gpu: +(c1.gpu - c0.gpu).toFixed(3)};
    if (game) {
      row.wakeUps = (await page.evaluate(() => window.wakeUps)) - w0;
      row.frames = (await command('print-frame-stats')).trim();
    }
    console.log(JSON.stringify(row));
    return row;
  }

  // A first visit makes the saved game, then the music goes quiet.
  await page.goto(base, {waitUntil: 'load'});
  await started();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await sleep(3000);
  const tap = async (p) => {
    const m = (await command(`rect ${p}`)).match(/ x=(\S+) y=(\S+) w=(\S+) h=(\S+)\s*$/);
    const [x, y, w, h] = m.slice(1).map(Number);
    await page.touchscreen.tap(x + w / 2, y + h / 2);
    await sleep(300);
  };
  if (!/BgmIsMute=1/.test(await command('print-store BgmIsMute'))) {
    await tap('Game/SudokuPanel/NewMenu/DoubleNumMenu/Buttons/MenuBtn');
    await tap('Game/SudokuPanel/NewMenu/MainMenu/BgmMuteBtn');
    await command('key escape');
    await sleep(1000);
  }
  const total = (row) => row.renderer + row.gpu;
  for (let run = 0; run < runs; ++run) {
    await page.goto('about:blank');
    await sleep(1000);
    const blank = await phase('blank', () => sleep(idleS * 1000), false);
    const intro = await phase('intro', async () => {
      const t0 = Date.now();
      await page.goto(base, {waitUntil: 'load'});
      await started();
      await command('print-frame-stats');  // from here on, the game's frames
      await sleep(introMs - (Date.now() - t0));
    });
    await sleep(2000);
    const ticking = await phase('ticking', () => sleep(tickS * 1000));
    await tap('Game/SudokuPanel/StatusLine/PauseBtn');
    await sleep(1000);
    await phase('paused', () => sleep(idleS * 1000));
    await tap('Game/SudokuPanel/StatusLine/PauseBtn');  // the next run's intro starts on a running game
    // Below half a percent of a core a blank page's figure is the processes'
    // housekeeping and their clocks' 10 ms steps: it counts as that much.
    const perSecond = Math.max(total(blank) / idleS, 0.005);
    console.log(JSON.stringify({
      summary: renderer || 'auto', throttle, drawsIn2d: await page.evaluate(() => !!Module.tessCanvas2d),
      introBeyondBlank: +(total(intro) - perSecond * introMs / 1000).toFixed(3),
      tickingOverBlank: +(total(ticking) / Math.max(perSecond * tickS, 1e-3)).toFixed(1),
    }));
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
