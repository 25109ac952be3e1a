// What every browser test of the web build shares: a static server for the build's folder,
// the system's Chromium, the page's state, touches, and the pass/fail tally.
import { execFileSync } from 'node:child_process';

import { createBuildServer } from '../../scripts/web_server.mjs';

export const failures = [];
export function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// The build's folder on a port of 127.0.0.1, served as make serve-web serves it; `refuse`
// (a Map of file names to "drop" or an HTTP status) fails the requests a test picks.
// `port` 0 takes a free one; a test that stopped its server can start another on the same
// port, so that the page keeps its origin (its storage, its service worker).
export function serve(dir, refuse = new Map(), port = 0) {
  const server = createBuildServer(dir, { refuse });
  return new Promise((ok) => server.listen(port, '127.0.0.1', () => ok(server)));
}

export const untilFirstFrame = (page, timeout = 90000) =>
  page.waitForFunction(() => window.tunnelRunner.firstFrame, null, { timeout });

export function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (scripts/setup-web installs it)');
}

export const flags = [
  '--headless=new', '--disable-gpu', '--enable-unsafe-swiftshader', '--use-gl=angle',
  '--use-angle=swiftshader', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run',
];
if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');

export const state = (page) => page.evaluate(() => window.tunnelRunner.state());
// The states of the Web Audio contexts behind Emscripten's OpenAL.
export const audioStates = (page) => page.evaluate(() =>
  typeof AL === 'undefined' ? [] : Object.values(AL.contexts).filter(Boolean).map((c) => c.audioCtx.state));

// Pretends the tab went hidden or came back: the page's own visibility event with the
// document's visibility to match.
export const setHidden = (page, hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'hidden', { value: h, configurable: true });
  Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

export async function waitFor(page, what, test, timeout = 20000) {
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
export async function swipe(touch, from, to, steps = 6) {
  const point = (t) => [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t, id: 1 }];
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(0) });
  for (let i = 1; i <= steps; ++i) {
    await new Promise((ok) => setTimeout(ok, 20));
    await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(i / steps) });
  }
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// Distinct colours (in steps of 16) of a PNG, counted by the page itself.
export async function colourCount(page, png) {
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
export async function frameTimes(page, where, seconds) {
  const a = (await state(page)).frames;
  const t = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const b = await state(page);
  const rate = (b.frames - a) / ((Date.now() - t) / 1000);
  console.log(`${where}: ${rate.toFixed(1)} frames/s (${(1000 / rate).toFixed(1)} ms apart), ` +
              `${b.frameWorkMs.toFixed(1)} ms of the game's own work a frame`);
}

// Ends the run: the tally, and the process's exit status from it.
export function finish(passed) {
  if (failures.length) {
    console.log(`${failures.length} check(s) failed`);
    process.exit(1);
  }
  console.log(passed);
}
