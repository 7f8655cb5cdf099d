// The board for a screen reader in headless Chromium: the accessibility tree
// holds 81 grid cells named as the game names them, a puzzle is solved to the
// win by keyboard alone inside that grid with the live region read after each
// entry (digit first and digits left on), the menus' buttons are real buttons,
// and axe-core finds no violations on the play screen, the menus and the win.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {createRequire} from 'node:module';
import {launch} from './chromium.mjs';
import {serve} from './serve.mjs';

const require = createRequire(import.meta.url);
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const site = process.env.TESS_SITE;
const out = process.env.TESS_OUT || os.tmpdir();
const PHONE = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const MENU = 'Game/SudokuPanel/NewMenu';
const PUZZLE = '530070000600195000098000060800060003400803001700020006060000280000419005000080079';
const SOLUTION = '534678912672195348198342567859761423426853791713924856961537284287419635345286179';

let server, browser, page, profile, cdp;

before(async () => {
  server = await serve(site, 0);
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaroo-chromium-'));
  browser = await launch(profile);
  page = await browser.newPage();
  await page.emulate({viewport: PHONE, userAgent: await browser.userAgent()});
  page.on('pageerror', (e) => console.log('page error: ' + e.message));
  cdp = await page.createCDPSession();
  await cdp.send('Accessibility.enable');
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  if (profile) fs.rmSync(profile, {recursive: true, force: true});
});

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const command = (line) => page.evaluate((l) => window.tessaroo.command(l), line);
const live = () => page.evaluate(() => window.tessarooBoard.live.textContent);

async function tap(p) {
  const m = (await command(`rect ${p}`)).trim().match(/ x=(\S+) y=(\S+) w=(\S+) h=(\S+)$/);
  assert.ok(m, `rect ${p}`);
  const [x, y, w, h] = m.slice(1).map(Number);
  await page.touchscreen.tap(x + w / 2, y + h / 2);
  await sleep(400);  // the menus slide
}

// The name the page should give cell (r, c), from what print-cell says it holds.
async function expectedName(r, c) {
  const line = (await command(`print-cell ${r} ${c}`)).trim();
  const f = Object.fromEntries(line.split(' ').slice(2).map((kv) => kv.split('=')));
  const marks = [...f.tags].map((on, i) => (on === '1' ? String(i + 1) : '')).filter(Boolean);
  const value = f.number !== '0'
    ? f.number + (f.given === '1' ? ', given' : f.error === '1' ? ', conflict' : '')
    : marks.length ? `empty, marks ${marks.join(' ')}` : 'empty';
  return `row ${r + 1}, column ${c + 1}, box ${Math.floor(r / 3) * 3 + Math.floor(c / 3) + 1}: ${value}`;
}

// The grid cells of Chromium's accessibility tree, in the page's order.
async function axCells() {
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  return nodes.filter((n) => !n.ignored && n.role && n.role.value === 'gridcell').map((n) => n.name.value);
}

const focusedRole = () => page.evaluate(() => {
  const a = document.activeElement;
  return a === Module.canvas ? 'canvas' : a.getAttribute('role') || a.tagName.toLowerCase();
});
const pageButtons = () => page.evaluate(() => [...window.tessarooBoard.menu.children].map((b) => b.textContent));
async function pressPageButton(name) {
  await page.evaluate((n) => [...window.tessarooBoard.menu.children].find((b) => b.textContent === n).focus(), name);
  await page.keyboard.press('Enter');
  await sleep(600);
}

async function axe(what) {
  await page.evaluate(axeSource);
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
    .map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`));
  assert.deepEqual(violations, [], `axe on ${what}`);
}

test('the accessibility tree holds the 81 cells named as print-cell has them', async () => {
  await page.goto(`http://127.0.0.1:${server.address().port}/`, {waitUntil: 'load'});
  await page.waitForFunction(() => window.tessaroo && window.tessaroo.firstFrameAt > 0, {timeout: 30000});
  await command(`load-puzzle ${PUZZLE}`);
  await sleep(2500);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  // The page starts with the focus in the grid (not on the canvas it hides), selecting nothing.
  assert.equal(await focusedRole(), 'gridcell');
  assert.match(await command('print-cell 4 4'), / selected=0/);
  const names = await axCells();
  assert.equal(names.length, 81);
  for (let i = 0; i < 81; ++i) assert.equal(names[i], await expectedName(Math.floor(i / 9), i % 9));
});

test('axe-core finds no violations on the play screen and the menus', async () => {
  await axe('the play screen');
  await tap(`${MENU}/DoubleNumMenu/Buttons/MenuBtn`);
  await axe('the main menu');
  // The menu's buttons are real buttons with names, and the menu was announced.
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  const buttons = nodes.filter((n) => !n.ignored && n.role && n.role.value === 'button').map((n) => n.name.value);
  for (const name of ['Back', 'New Game', 'Restart', 'Music', 'Digit first', 'Digits left'])
    assert.ok(buttons.includes(name), `no button "${name}" in ${JSON.stringify(buttons)}`);
  assert.match(await live(), /^Menu: Back, New Game, Share, Restart, /);
  // Both input aids switched on through the page's buttons, as a screen reader activates them.
  for (const name of ['Digit first', 'Digits left'])
    await page.evaluate((n) => [...window.tessarooBoard.menu.children].find((b) => b.textContent === n).click(), name);
  assert.match(await command('print-store DigitFirst'), /DigitFirst=1/);
  assert.match(await command('print-store DigitsLeft'), /DigitsLeft=1/);
  for (const [button, name] of [['NewGameBtn', 'NewGameMenu'], ['StyleBtn', 'StyleMenu'],
                                ['LanguageBtn', 'LanguageMenu']]) {
    await tap(`${MENU}/MainMenu/${button}`);
    await axe(`the ${name}`);
    await tap(`${MENU}/${name}/BackBtn`);
  }
  // Back by keyboard, on the page's button: the board takes the focus again.
  await page.evaluate(() => [...window.tessarooBoard.menu.children].find((b) => b.textContent === 'Back').focus());
  await page.keyboard.press('Enter');
  await sleep(600);
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('role')), 'gridcell');
  // kPuzzle places three 1s: six are left.
  assert.match(await command(`print-text ${MENU}/DoubleNumMenu/Nums/1/Left`), /=6$/m);
  await page.screenshot({path: path.join(out, 'aids-390x844.png')});
  assert.match(await command(`print-shown ${MENU}/DoubleNumMenu`), /shown=1/);
});

test('a puzzle is solved to the win by keyboard alone in the grid', async () => {
  // A mark toggled once per key press: a key doubled by the window would undo itself.
  await page.focus('[data-cell="2"]');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Digit4');
  await page.keyboard.up('Shift');
  assert.equal(await live(), 'row 1, column 3, box 1: empty, marks 4');
  assert.equal((await axCells())[2], 'row 1, column 3, box 1: empty, marks 4');
  await page.keyboard.press('Backspace');
  assert.equal(await live(), 'row 1, column 3, box 1: empty');
  await page.focus('[data-cell="0"]');
  const last = PUZZLE.lastIndexOf('0');
  for (let r = 0; r < 9; ++r) {
    for (let c = 0; c < 9; ++c) {
      const i = 9 * r + c;
      assert.equal(await page.evaluate(() => document.activeElement.dataset.cell), String(i));
      if (PUZZLE[i] === '0') {
        await page.keyboard.press(SOLUTION[i]);
        if (i === last) {
          assert.match(await live(), /^Solved! Well done\./);
        } else {
          const name = await expectedName(r, c);
          assert.equal(name.endsWith(`: ${SOLUTION[i]}`), true, name);
          assert.equal(await live(), name);
          if (i === 2) assert.equal((await axCells())[2], name, 'the tree follows an entry');
        }
      }
      if (i === last) break;
      await page.keyboard.press('ArrowRight');
      if (c === 8) await page.keyboard.press('ArrowDown');
    }
    if (9 * r + 8 >= last) break;
  }
  assert.match(await command('print-game'), /won=1/);
  await sleep(1500);
  await page.screenshot({path: path.join(out, 'access-win-390x844.png')});
  await axe('the win menu');
});

test('focus, Tab and the live region through the win, the next game, the pause and a message', async () => {
  // At the win the focus went to the win panel's first button, not to the page.
  assert.equal(await focusedRole(), 'button');
  await pressPageButton('Start');
  await page.waitForFunction(() => /won=0/.test(window.tessaroo.command('print-game')) &&
                             !window.tessarooBoard.grid.hidden, {timeout: 30000});
  await sleep(500);
  assert.equal(await focusedRole(), 'gridcell',
               `the next game has the focus in its grid, not on ${await page.evaluate(() => document.activeElement.textContent)}` +
               ` (page buttons ${JSON.stringify(await pageButtons())})`);
  assert.equal(await live(), '', 'nothing of the win is left to read');

  // The pause cover is the page's button that resumes; the board is no grid to play meanwhile.
  await tap('Game/SudokuPanel/StatusLine/PauseBtn');
  assert.match(await live(), /^Paused .*Menu: Resume$/);
  assert.deepEqual(await pageButtons(), ['Resume']);
  assert.equal(await page.evaluate(() => window.tessarooBoard.grid.hidden), true);
  await pressPageButton('Resume');
  assert.match(await command('print-shown Game/SudokuPanel/PauseMask'), /shown=0/);

  // A message is read with its text; its button closes it.
  await command('open this is not a puzzle');
  await sleep(600);
  assert.equal(await live(), 'This is not a puzzle. Menu: Confirm');
  await pressPageButton('Confirm');

  // The generate buttons under their lock say so.
  await tap(`${MENU}/DoubleNumMenu/Buttons/MenuBtn`);
  await tap(`${MENU}/MainMenu/NewGameBtn`);
  const names = await pageButtons();
  for (const n of ['42, locked', '36, locked', '30, locked', '26, locked']) assert.ok(names.includes(n), JSON.stringify(names));
  await tap(`${MENU}/NewGameMenu/BackBtn`);
  await tap(`${MENU}/MainMenu/BackBtn`);

  // A tap gives the canvas the focus; Tab leaves it for the grid.
  const m = (await command(`rect Game/SudokuPanel/SudokuGrid`)).trim().match(/ x=(\S+) y=(\S+) w=(\S+) h=(\S+)$/);
  const [x, y] = m.slice(1).map(Number);
  await page.touchscreen.tap(x + 5, y + 5);
  await sleep(300);
  assert.equal(await focusedRole(), 'canvas');
  await page.keyboard.press('Tab');
  assert.equal(await focusedRole(), 'gridcell');
});
