// Plays the web build in the system's headless Chromium at a phone's size with touches:
// the first frame, the settings' sound switch, a level started by a tap, swipes left, right
// and up, a picture that is not blank, and the saved sound setting still there after a
// reload. Any console error or request outside the page's folder fails the run.
//
//   node play_in_browser.mjs BUILD_DIR [PICTURES_DIR]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { chromium } from 'playwright-core';

const root = path.resolve(process.argv[2] || '../../build-web');
const pictures = process.argv[3] ? path.resolve(process.argv[3]) : null;
const kPhone = { width: 390, height: 844 };
const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir + path.sep)) return res.writeHead(403).end();
    fs.readFile(file, (err, data) => {
      if (err) return res.writeHead(404).end();
      res.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
      res.end(data);
    });
  });
  return new Promise((ok) => server.listen(0, '127.0.0.1', () => ok(server)));
}

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (scripts/setup-web installs it)');
}

const flags = [
  '--headless=new', '--disable-gpu', '--enable-unsafe-swiftshader', '--use-gl=angle',
  '--use-angle=swiftshader', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run',
];
if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');

const state = (page) => page.evaluate(() => window.tunnelRunner.state());
// The states of the Web Audio contexts behind Emscripten's OpenAL.
const audioStates = (page) => page.evaluate(() =>
  typeof AL === 'undefined' ? [] : Object.values(AL.contexts).filter(Boolean).map((c) => c.audioCtx.state));

// Pretends the tab went hidden or came back: the page's own visibility event with the
// document's visibility to match.
const setHidden = (page, hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'hidden', { value: h, configurable: true });
  Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

async function waitFor(page, what, test, timeout = 20000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await state(page);
    if (test(last)) {
      check(true, what);
      return last;
    }
    await page.waitForTimeout(100);
  }
  check(false, `${what} (last state ${JSON.stringify(last)})`);
  return last;
}

// One finger from `from` to `to` over `steps` moves, a frame or so apart, as a player swipes.
async function swipe(touch, from, to, steps = 6) {
  const point = (t) => [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t, id: 1 }];
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(0) });
  for (let i = 1; i <= steps; ++i) {
    await new Promise((ok) => setTimeout(ok, 20));
    await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(i / steps) });
  }
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// Distinct colours (in steps of 16) of a PNG, counted by the page itself.
async function colourCount(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < px.length; i += 4 * 7) seen.add((px[i] >> 4) << 8 | (px[i + 1] >> 4) << 4 | (px[i + 2] >> 4));
    return seen.size;
  }, png.toString('base64'));
}

// Frames the game ran per second of wall time over `seconds`, and the game's own
// milliseconds in a frame at the end.
async function frameTimes(page, where, seconds) {
  const a = (await state(page)).frames;
  const t = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const b = await state(page);
  const rate = (b.frames - a) / ((Date.now() - t) / 1000);
  console.log(`${where}: ${rate.toFixed(1)} frames/s (${(1000 / rate).toFixed(1)} ms apart), ` +
              `${b.frameWorkMs.toFixed(1)} ms of the game's own work a frame`);
}

async function picture(page, name) {
  const png = await page.locator('#canvas').screenshot();
  if (pictures) fs.writeFileSync(path.join(pictures, name), png);
  return png;
}

// Taps at a point given as fractions of the phone's screen.
// The screens are laid out on a 1080 x 1920 reference kept whole on the screen: at 390 x 844 a
// reference unit is 390 / 1080 pixels, centred; the fractions below come from the layout.
const tap = (page, fx, fy) => page.touchscreen.tap(kPhone.width * fx, kPhone.height * fy);

const server = await serve(root);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({ executablePath: chromiumPath(), headless: false, args: flags });
try {
  const context = await browser.newContext({
    viewport: kPhone, deviceScaleFactor: 1, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  const outside = [];
  await context.route('**/*', (route) => {
    const url = route.request().url();
    if (url.startsWith(origin + '/') || url.startsWith('data:')) return route.continue();
    outside.push(url);
    return route.abort();
  });

  const loadStart = Date.now();
  await page.goto(origin + '/');
  await page.waitForFunction(() => window.tunnelRunner.firstFrame, null, { timeout: 90000 });
  console.log(`first frame ${Date.now() - loadStart} ms after the page was asked for`);
  let s = await waitFor(page, 'the main menu is up', (x) => x.ready && x.screen === 'main_menu');
  check(s.soundOn === true, 'sound starts on');
  await page.waitForTimeout(500);
  check((await colourCount(page, await picture(page, 'menu.png'))) > 40, 'the menu picture is not blank');
  await frameTimes(page, 'main menu', 3);

  // Headless Chromium lets audio start without a gesture, so only the touch's part shows here.
  console.log(`audio before any touch: ${await audioStates(page)}`);

  // Settings (the gear), sound off, back.
  await tap(page, 0.815, 0.93);
  await page.waitForTimeout(200);
  const audioAfter = await audioStates(page);
  check(audioAfter.length === 1 && audioAfter[0] === 'running', `the first touch starts the audio (${audioAfter})`);
  await waitFor(page, 'the gear opens the settings', (x) => x.screen === 'settings');
  await tap(page, 0.323, 0.449);
  await waitFor(page, 'the sound switch turns sound off', (x) => x.soundOn === false);
  await tap(page, 0.5, 0.626);
  await waitFor(page, 'the back button returns to the main menu', (x) => x.screen === 'main_menu');

  // Play.
  await tap(page, 0.5, 0.809);
  s = await waitFor(page, 'the play button starts level 1', (x) => x.screen === 'hud' && x.playing && x.level === 1);
  await page.waitForTimeout(1300);  // touches are blocked for the level's first second
  const touch = await context.newCDPSession(page);
  const mid = { x: kPhone.width / 2, y: kPhone.height * 0.7 };
  const before = await state(page);
  await swipe(touch, mid, { x: mid.x - 120, y: mid.y });
  const left = await state(page);
  check(left.angle < before.angle - 0.05, `a swipe left turns the runner left (${before.angle.toFixed(2)} -> ${left.angle.toFixed(2)})`);
  await page.waitForTimeout(200);
  await swipe(touch, mid, { x: mid.x + 240, y: mid.y });
  const right = await state(page);
  check(right.angle > left.angle + 0.05, `a swipe right turns it right (${left.angle.toFixed(2)} -> ${right.angle.toFixed(2)})`);
  await page.waitForTimeout(200);
  // Quick, as a flick: the game jumps on 40 pixels up within one frame.
  await swipe(touch, mid, { x: mid.x, y: mid.y - 250 }, 3);
  await waitFor(page, 'a swipe up jumps', (x) => x.jumping, 1500);
  const after = await state(page);
  check(after.distance > before.distance + 1, `the runner ran on (${before.distance.toFixed(1)} -> ${after.distance.toFixed(1)})`);
  await frameTimes(page, 'level 1', 3);

  // A hidden tab stops the game and its sound; shown again, both go on.
  await setHidden(page, true);
  await page.waitForTimeout(300);
  const hiddenAt = await state(page);
  await page.waitForTimeout(700);
  const stillHidden = await state(page);
  const audioHidden = await audioStates(page);
  check(stillHidden.frames === hiddenAt.frames && stillHidden.distance === hiddenAt.distance &&
        audioHidden[0] !== 'running', `a hidden page pauses the game and the audio (${audioHidden})`);
  await setHidden(page, false);
  await waitFor(page, 'shown again, the game goes on', (x) => x.frames > stillHidden.frames + 5 &&
                x.distance > stillHidden.distance);
  check((await colourCount(page, await picture(page, 'level.png'))) > 40, 'the level picture is not blank');

  // The saved setting outlives the page.
  const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('tunnel-runner.progress')));
  check(stored && stored.SoundOn === 0 && stored.Runs === 0, `localStorage holds the progress (${JSON.stringify(stored)})`);
  await page.reload();
  await page.waitForFunction(() => window.tunnelRunner.firstFrame, null, { timeout: 90000 });
  s = await waitFor(page, 'the reloaded page shows the main menu', (x) => x.ready && x.screen === 'main_menu');
  check(s.soundOn === false, 'after a reload the sound is still off');

  // What the store makes of values it did not write: a number out of range and a text read
  // as absent; an item that is not JSON is kept aside and the game starts afresh.
  await page.evaluate(() => localStorage.setItem('tunnel-runner.progress',
    '{"SoundOn": 0, "Rings": 5000000000, "BestRound": "4", "skin5": 1}'));
  await page.reload();
  await page.waitForFunction(() => window.tunnelRunner.firstFrame, null, { timeout: 90000 });
  s = await waitFor(page, 'a store with odd values still starts', (x) => x.ready && x.screen === 'main_menu');
  check(s.soundOn === false && s.balance === 0 && s.bestLevel === 1,
        `odd values read as absent, the good one is kept (${JSON.stringify(s)})`);
  await page.evaluate(() => localStorage.setItem('tunnel-runner.progress', 'not json {'));
  await page.reload();
  await page.waitForFunction(() => window.tunnelRunner.firstFrame, null, { timeout: 90000 });
  s = await waitFor(page, 'a damaged store still starts', (x) => x.ready && x.screen === 'main_menu');
  const kept = await page.evaluate(() => [localStorage.getItem('tunnel-runner.progress.corrupt'),
                                          JSON.parse(localStorage.getItem('tunnel-runner.progress'))]);
  check(s.soundOn === true && kept[0] === 'not json {' && kept[1].SoundOn === 1,
        `a damaged item is kept aside and the game starts afresh (${JSON.stringify(kept)})`);

  check(errors.length === 0, `no console errors${errors.length ? ': ' + errors.join(' | ') : ''}`);
  check(outside.length === 0, `nothing fetched from outside the page's folder${outside.length ? ': ' + outside.join(' ') : ''}`);
} finally {
  await browser.close();
  server.close();
}
if (failures.length) {
  console.log(`${failures.length} check(s) failed`);
  process.exit(1);
}
console.log('the web build plays in the browser');
