// The browser build played in a real browser: headless Chromium (SwiftShader's WebGL) loads the
// page from a local server, a script walks the first launch through the menu into a match, and
// the page must draw frames, log no error, end the script with exit code 0, leave a screenshot
// with content, and keep the coins the walk saved across a reload.
// Usage: node play.mjs <build/web folder> <screenshot folder> <node_modules folder>
//        [--bench] (also the frame rate capped and the frame time uncapped, printed)
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';

const [site, shots, modules] = process.argv.slice(2, 5);
const bench = process.argv.includes('--bench');
if (!site || !shots || !modules) {
  console.error('usage: node play.mjs <build/web folder> <screenshot folder> <node_modules folder> [--bench]');
  process.exit(2);
}
const puppeteer = createRequire(path.join(path.resolve(modules), 'x.js'))('puppeteer-core');

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok: ' : 'FAIL: ') + what);
  if (!ok) failures++;
  return ok;
}

// The walk: the house ad closed, the first free coins taken and the advertisement after them closed
// once its close button has come, the game shared (onto the clipboard)
// and the maker's games opened (in a new tab), a pilot named, a match started and flown by the
// autopilot to the first level-up, then quit (which saves).
const WALK = [
  'until window UIWindowMain 15', 'wait 0.6', 'press Btn_HouseAD_Close', 'wait 0.3', 'press Btn_GetCoin', 'wait 2.3',
  'press Btn_CloseAd', 'wait 0.5', 'press Btn_Share', 'wait 0.5', 'press Btn_MoreGame', 'wait 2', 'type Web Ace', 'press Btn_GameStart', 'until scene InGame 5', 'wait 2', 'autopilot on', 'until level 2 90',
  'wait 1', 'quit',
].join(';');
// A match for measuring: the autopilot flies it for the whole run.
const MATCH = ['until window UIWindowMain 15', 'start 0', 'until scene InGame 5', 'wait 1', 'autopilot on'].join(';');

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };
function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(path.resolve(site), path.normalize(name));
    if (!file.startsWith(path.resolve(site)) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// A PNG screenshot (8-bit RGB or RGBA, as Chromium writes it) decoded into rows of pixels.
function decodePng(png) {
  let pos = 8, idat = [], w = 0, h = 0, channels = 4;
  while (pos < png.length) {
    const len = png.readUInt32BE(pos), kind = png.toString('ascii', pos + 4, pos + 8);
    const body = png.subarray(pos + 8, pos + 8 + len);
    if (kind === 'IHDR') { w = body.readUInt32BE(0); h = body.readUInt32BE(4); channels = body[9] === 6 ? 4 : 3; }
    if (kind === 'IDAT') idat.push(body);
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat)), stride = w * channels, rows = [];
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < h; y++) {
    const f = raw[y * (stride + 1)], row = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? row[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
      if (f === 1) row[i] = (row[i] + a) & 255;
      else if (f === 2) row[i] = (row[i] + b) & 255;
      else if (f === 3) row[i] = (row[i] + ((a + b) >> 1)) & 255;
      else if (f === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        row[i] = (row[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c)) & 255;
      }
    }
    rows.push(row);
    prev = row;
  }
  return { w, h, channels, rows };
}

// Distinct colours among a grid of pixels of a screenshot.
function distinctColours(png) {
  const { w, h, channels, rows } = decodePng(png), colours = new Set();
  for (let y = 0; y < h; y += 4) for (let x = 0; x < w; x += 4) colours.add(rows[y].readUIntBE(x * channels, 3));
  return colours.size;
}

// The mean brightness (0..255) of a square of a screenshot.
function brightness(png, cx, cy, half) {
  const { channels, rows } = decodePng(png);
  let sum = 0, n = 0;
  for (let y = cy - half; y <= cy + half; y++) for (let x = cx - half; x <= cx + half; x++, n++) {
    const i = x * channels;
    sum += (rows[y][i] + rows[y][i + 1] + rows[y][i + 2]) / 3;
  }
  return Math.round(sum / n);
}

// How green a square of a screenshot is: the mean of green over the mean of red and blue, 1 for grey.
function greenness(png, cx, cy, half) {
  const { channels, rows } = decodePng(png);
  let r = 0, g = 0, b = 0;
  for (let y = cy - half; y <= cy + half; y++) for (let x = cx - half; x <= cx + half; x++) {
    const i = x * channels;
    r += rows[y][i]; g += rows[y][i + 1]; b += rows[y][i + 2];
  }
  return (2 * g) / Math.max(1, r + b);
}

async function openPage(browser, base, query, errors, beforeLoad, hasTouch = false) {
  const page = await browser.newPage();
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1, hasTouch });
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(base + '/index.html' + query, { waitUntil: 'load' });
  return page;
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve();
  const base = 'http://127.0.0.1:' + server.address().port;
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: 'new',
    // Popups allowed: the scripted clicks carry no user gesture, which a player's clicks do.
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required',
           '--disable-popup-blocking',
           '--disable-background-timer-throttling', '--disable-renderer-backgrounding'],
  });
  try {
    const errors = [];
    const query = '?seed=2&country=US&script=' + encodeURIComponent(WALK);
    // A tab the game opens is closed again and the game's page brought back to the front, as a
    // player coming back would: the game holds while it is in the background.
    const opened = [];
    let page = null, walking = true;
    const backToTheGame = async (target) => {
      if (!walking || target.type() !== 'page') return;
      opened.push(target.url());
      const tab = await target.page();
      if (tab) await tab.close();
      if (page) await page.bringToFront();
    };
    page = await openPage(browser, base, query, errors);
    browser.on('targetcreated', (t) => { backToTheGame(t).catch(() => {}); });
    await page.waitForFunction(() => window.skyraid && (skyraid.frames > 0 || skyraid.exitCode !== null),
                               { timeout: 120000, polling: 100 });
    const firstCoins = await page.evaluate(() => skyraid.coins());
    await page.waitForFunction(() => skyraid.exitCode !== null, { timeout: 240000, polling: 250 });
    walking = false;
    const walked = await page.evaluate(() => ({
      copied: skyraid.copied,
      code: skyraid.exitCode, frames: skyraid.frames, coins: skyraid.coins(), storage: skyraid.storage,
      firstFrameMs: skyraid.firstFrameMs, readyMs: skyraid.readyMs, events: skyraid.analytics().length,
    }));
    await page.evaluate(() => skyraid.flushed());
    const shot = path.join(shots, 'web-match.png');
    await page.screenshot({ path: shot });
    check(walked.code === 0, `the scripted walk ended with exit code 0 (got ${walked.code})`);
    check(walked.frames > 600, `frames drawn: ${walked.frames}`);
    check(walked.storage === 'browser', `saved data kept in the browser's storage (${walked.storage})`);
    check(walked.coins > firstCoins, `coins after the walk: ${walked.coins} (${firstCoins} at the start)`);
    check(walked.events > 0, `analytics events in the page's log: ${walked.events}`);
    check(/^https?:\/\//.test(walked.copied || ''), `sharing put the game's address on the clipboard: ${walked.copied}`);
    check(opened.some((u) => /^https?:\/\//.test(u)), `the maker's games opened in a new tab: ${opened.join(', ')}`);
    const colours = distinctColours(fs.readFileSync(shot));
    check(colours >= 32, `screenshot ${shot} has content: ${colours} distinct colours`);
    console.log(`first frame ${Math.round(walked.firstFrameMs)} ms after load began; game ready after ${Math.round(walked.readyMs)} ms`);

    // A reload without a script: the game starts from what the walk saved.
    await page.goto(base + '/index.html?seed=3&country=US', { waitUntil: 'load' });
    await page.waitForFunction(() => window.skyraid && skyraid.frames > 30, { timeout: 120000, polling: 250 });
    const again = await page.evaluate(() => ({ coins: skyraid.coins() }));
    check(again.coins === walked.coins, `coins after a reload: ${again.coins} (expected ${walked.coins})`);
    await page.screenshot({ path: path.join(shots, 'web-menu.png') });
    await page.close();
    check(errors.length === 0, `no errors in the console${errors.length ? ': ' + errors.join(' | ') : ''}`);

    await touchPlay(browser, base);
    await gamepadPlay(browser, base);

    // A browser window without storage (as some private windows are): the page says so and the
    // game plays on, here in Korean into its menu.
    const context = await browser.createBrowserContext();
    const privateErrors = [];
    const noStorage = await openPage(context, base, '?seed=4&country=KR', privateErrors,
                                     () => Object.defineProperty(window, 'indexedDB', { value: undefined }));
    await noStorage.waitForFunction(() => window.skyraid && skyraid.frames > 540, { timeout: 120000, polling: 250 });
    const unsaved = await noStorage.evaluate(() => ({ storage: skyraid.storage, notice: skyraid.notices.join(' ') }));
    check(unsaved.storage === 'memory' && unsaved.notice.includes('Saving is not available'),
          `without browser storage the page says so and plays on: "${unsaved.notice}"`);
    await noStorage.screenshot({ path: path.join(shots, 'web-no-storage-korean.png') });
    check(privateErrors.length === 0, `no errors in the console without storage${privateErrors.length ? ': ' + privateErrors.join(' | ') : ''}`);
    await context.close();

    if (bench) await measure(browser, base);
  } finally {
    await browser.close();
    server.close();
  }
  if (failures) {
    console.error(`web.play: ${failures} check(s) failed`);
    process.exit(1);
  }
  console.log('web.play: ok');
}

// Two fingers at once, as on a phone: one holds the joystick pushed (its knob follows) while the
// other presses the skill button, whose face turns from green (ready) to grey (recharging) when
// the skill fires as the fingers lift.
async function touchPlay(browser, base) {
  const errors = [];
  const page = await openPage(browser, base, '?seed=2&country=US&quick-match=0', errors, null, true);
  await page.waitForFunction(() => window.skyraid && skyraid.frames > 300, { timeout: 120000, polling: 250 });
  await page.bringToFront();
  const cdp = await page.createCDPSession();
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y, id]) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })) });
  const pause = (ms) => new Promise((r) => setTimeout(r, ms));
  const SKILL = [1130, 570], STICK = [170, 560];
  const before = await page.screenshot();
  await touch('touchStart', [[...STICK, 1]]);
  await pause(100);
  await touch('touchMove', [[STICK[0] + 70, STICK[1] - 60, 1]]);
  await pause(100);
  await touch('touchStart', [[STICK[0] + 70, STICK[1] - 60, 1], [...SKILL, 2]]);
  await pause(300);
  const held = await page.screenshot({ path: path.join(shots, 'web-touch.png') });
  await touch('touchEnd', []);
  await pause(400);
  const after = await page.screenshot();
  const knob = brightness(held, STICK[0] + 55, STICK[1] - 48, 4), rest = brightness(before, STICK[0] + 55, STICK[1] - 48, 4);
  check(knob > rest + 60, `the first finger holds the joystick's knob pushed (brightness ${rest} -> ${knob})`);
  const ready = greenness(before, SKILL[0] - 38, SKILL[1] - 36, 6), fired = greenness(after, SKILL[0] - 38, SKILL[1] - 36, 6);
  check(ready > 1.3 && fired < 1.15,
        `the second finger fired the skill meanwhile (green ${ready.toFixed(2)} -> ${fired.toFixed(2)})`);
  check(errors.length === 0, `no errors in the console while touched${errors.length ? ': ' + errors.join(' | ') : ''}`);
  await page.close();
}

// A gamepad (the browser's Gamepad API, a standard-mapping pad put in its place): pressing A fires
// the skill, as Space does.
async function gamepadPlay(browser, base) {
  const errors = [];
  const fakePad = () => {
    const pad = { id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard', timestamp: 1,
                  axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
    window.testPad = pad;
    navigator.getGamepads = () => [pad, null, null, null];
  };
  const page = await openPage(browser, base, '?seed=2&country=US&quick-match=0', errors, fakePad);
  await page.waitForFunction(() => window.skyraid && skyraid.frames > 300, { timeout: 120000, polling: 250 });
  const SKILL = [1130, 570];
  const before = await page.screenshot();
  const pressA = (down) => page.evaluate((d) => {
    testPad.buttons[0] = { pressed: d, touched: d, value: d ? 1 : 0 };
    testPad.timestamp++;
  }, down);
  await page.evaluate(() => {
    const e = new Event('gamepadconnected');
    e.gamepad = testPad;
    window.dispatchEvent(e);
  });
  await new Promise((r) => setTimeout(r, 300));
  await pressA(true);
  await new Promise((r) => setTimeout(r, 200));
  await pressA(false);
  await new Promise((r) => setTimeout(r, 400));
  const after = await page.screenshot({ path: path.join(shots, 'web-gamepad.png') });
  const ready = greenness(before, SKILL[0] - 38, SKILL[1] - 36, 6), fired = greenness(after, SKILL[0] - 38, SKILL[1] - 36, 6);
  check(ready > 1.3 && fired < 1.15, `the gamepad's A fired the skill (green ${ready.toFixed(2)} -> ${fired.toFixed(2)})`);
  check(errors.length === 0, `no errors in the console with a gamepad${errors.length ? ': ' + errors.join(' | ') : ''}`);
  await page.close();
}

// Frames of a running match over `seconds` of wall time: frames per second and work per frame.
async function measure(browser, base) {
  for (const uncapped of [false, true]) {
    const page = await openPage(browser, base, '?seed=5&country=US' + (uncapped ? '&uncapped=1' : '') +
                                '&script=' + encodeURIComponent(MATCH), []);
    await page.waitForFunction(() => window.skyraid && skyraid.frames > 0, { timeout: 120000, polling: 250 });
    await new Promise((r) => setTimeout(r, 15000));  // into the match
    const start = await page.evaluate(() => ({ frames: skyraid.frames, at: performance.now() }));
    await new Promise((r) => setTimeout(r, 10000));
    const end = await page.evaluate(() => ({ frames: skyraid.frames, at: performance.now(), ms: skyraid.frameMs.slice(),
      code: skyraid.exitCode }));
    if (!check(end.code === null, `the measured match still runs (exit code ${end.code})`)) continue;
    const frames = end.frames - start.frames, seconds = (end.at - start.at) / 1000;
    const work = end.ms.slice(-frames).sort((a, b) => a - b);
    const mean = work.reduce((a, b) => a + b, 0) / Math.max(1, work.length);
    console.log(`bench ${uncapped ? 'uncapped' : 'capped'}: ${(frames / seconds).toFixed(1)} fps, ` +
                `frame work mean ${mean.toFixed(2)} ms, p95 ${(work[Math.floor(work.length * 0.95)] || 0).toFixed(2)} ms`);
    await page.close();
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
