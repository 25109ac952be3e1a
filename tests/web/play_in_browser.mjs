// Plays the web build in the system's headless Chromium at a phone's size with touches:
// the first frame, the settings' sound switch, a level started by a tap, swipes left, right
// and up, a picture that is not blank, and the saved sound setting still there after a
// reload. Any console error or request outside the page's folder fails the run.
//
//   node play_in_browser.mjs BUILD_DIR [PICTURES_DIR]
import fs from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';
import {
  audioStates, check, chromiumPath, colourCount, finish, flags, frameTimes, serve, setHidden, state, swipe, waitFor,
} from './browser_kit.mjs';

const root = path.resolve(process.argv[2] || '../../build-web');
const pictures = process.argv[3] ? path.resolve(process.argv[3]) : null;
const kPhone = { width: 390, height: 844 };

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
  // Shown again, the run waits at the pause panel (play_touch_and_resume.mjs), then goes on.
  await waitFor(page, 'shown again, the run waits at the pause panel', (x) => x.frames > stillHidden.frames + 5 &&
                x.screen === 'paused');
  await tap(page, 0.5, 0.5);
  await waitFor(page, 'resumed, the game goes on', (x) => x.distance > stillHidden.distance);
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
  // The copy's name carries the time: the newest of the copies is this one.
  const kept = await page.evaluate(() => {
    const copies = Object.keys(localStorage).filter((k) => k.startsWith('tunnel-runner.progress.corrupt-')).sort();
    return [copies.length ? localStorage.getItem(copies.at(-1)) : null,
            JSON.parse(localStorage.getItem('tunnel-runner.progress'))];
  });
  check(s.soundOn === true && kept[0] === 'not json {' && kept[1].SoundOn === 1,
        `a damaged item is kept aside and the game starts afresh (${JSON.stringify(kept)})`);

  check(errors.length === 0, `no console errors${errors.length ? ': ' + errors.join(' | ') : ''}`);
  check(outside.length === 0, `nothing fetched from outside the page's folder${outside.length ? ': ' + outside.join(' ') : ''}`);
} finally {
  await browser.close();
  server.close();
}
finish('the web build plays in the browser');
