// The phone's touches and interruptions in the browser, at 390 x 844 CSS pixels:
//  - the same physical swipe at densities 1, 2 and 3 turns the runner by the same angle and
//    jumps (or not) the same way: touches count in the reference screen's pixels;
//  - a tab hidden during a run shows the pause panel when it comes back, and the run goes on
//    from there;
//  - a lost WebGL context pauses the run, and once the browser restores it the game draws
//    again.
// The swipes are real touch events; the game is stepped one frame per event at a fixed frame
// time (tunnel_runner_step, tunnel_runner_fixed_frame_time), so each density sees the same
// frames however fast it draws.
//
//   node play_touch_and_resume.mjs BUILD_DIR [PICTURES_DIR]
import fs from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { check, chromiumPath, colourCount, finish, flags, serve, setHidden, state, waitFor } from './browser_kit.mjs';

const root = path.resolve(process.argv[2] || '../../build-web');
const pictures = process.argv[3] ? path.resolve(process.argv[3]) : null;
const kPhone = { width: 390, height: 844 };
const kDt = 1 / 60;

async function picture(page, name) {
  const png = await page.locator('#canvas').screenshot();
  if (pictures) fs.writeFileSync(path.join(pictures, name), png);
  return png;
}

// Runs exactly `n` more frames of the game, then holds it.
async function step(page, n) {
  const target = (await state(page)).frames + n;
  await page.evaluate((k) => window.Module._tunnel_runner_step(k), n);
  await page.waitForFunction((t) => window.tunnelRunner.state().frames >= t, target,
                             { timeout: 120000, polling: 50 });
}

// One finger from `from` to `to` in `moves` equal moves, one frame each: the start, each move
// and the lift are each followed by one frame of the game.
async function steppedSwipe(page, touch, from, to, moves) {
  const at = (t) => [{ x: Math.round(from.x + (to.x - from.x) * t), y: Math.round(from.y + (to.y - from.y) * t), id: 1 }];
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
  await step(page, 1);
  for (let i = 1; i <= moves; ++i) {
    await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(i / moves) });
    await step(page, 1);
  }
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await step(page, 1);
}

async function openPhone(browser, origin, density, errors) {
  const context = await browser.newContext({ viewport: kPhone, deviceScaleFactor: density, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(`density ${density}: ${m.text()}`);
  });
  page.on('pageerror', (e) => errors.push(`density ${density}: ${e}`));
  await page.goto(origin + '/');
  await page.waitForFunction(() => window.tunnelRunner.firstFrame, null, { timeout: 90000 });
  await waitFor(page, `density ${density}: the main menu is up`, (x) => x.ready && x.screen === 'main_menu');
  return { context, page, touch: await context.newCDPSession(page) };
}

// Level 1 started by a tap on Play, held at a fixed frame time past its first second (touches
// are blocked then).
async function startLevel(page) {
  await page.touchscreen.tap(kPhone.width * 0.5, kPhone.height * 0.809);
  await waitFor(page, 'the play button starts level 1', (x) => x.screen === 'hud' && x.playing);
  await page.evaluate((dt) => {
    window.Module._tunnel_runner_fixed_frame_time(dt);
    window.Module._tunnel_runner_step(0);
  }, kDt);
  await step(page, 70);
}

const server = await serve(root);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({ executablePath: chromiumPath(), headless: false, args: flags });
const errors = [];
try {
  // A swipe of 120 CSS pixels to the left in six moves of 20: each move is 20 * 1080 / 390 =
  // 55.4 reference pixels, a turn at 55.4 * 2 / 25 = 4.43 rad/s for the frame; six frames of it
  // and the decay after (0.6 a frame: 1.5 frames more) make 7.5 / 60 * 4.43 = 0.554 rad.
  // A flick of 198 up in six moves of 33 (91 reference pixels a frame) jumps; a drag of 60 up
  // in six moves of 10 (28 a frame, under the 40 of the rule) does not.
  const kTurn = 7.5 * kDt * (20 * 1080 / 390) * 2 / 25;
  const turns = {};
  let phone1 = null;
  for (const density of [1, 2, 3]) {
    const phone = await openPhone(browser, origin, density, errors);
    const { page, touch } = phone;
    await startLevel(page);
    let s = await state(page);
    check(s.drawable.width === 390 * density && Math.abs(s.drawable.touchScale - 1080 / (390 * density)) < 1e-4,
          `density ${density}: drawn at ${s.drawable.width} x ${s.drawable.height}, touch scale ${s.drawable.touchScale.toFixed(4)}`);
    const mid = { x: 195, y: 590 };
    const before = s.angle;
    await steppedSwipe(page, touch, mid, { x: mid.x - 120, y: mid.y }, 6);
    await step(page, 30);  // the turn dies away
    s = await state(page);
    turns[density] = before - s.angle;
    check(Math.abs(turns[density] - kTurn) < 0.05 * kTurn,
          `density ${density}: a 120-pixel swipe left turns ${turns[density].toFixed(3)} rad (${kTurn.toFixed(3)} by hand)`);

    await steppedSwipe(page, touch, { x: mid.x, y: 700 }, { x: mid.x, y: 640 }, 6);
    s = await state(page);
    check(!s.jumping, `density ${density}: a slow 60-pixel drag up does not jump`);
    await steppedSwipe(page, touch, { x: mid.x, y: 700 }, { x: mid.x, y: 502 }, 6);
    s = await state(page);
    check(s.jumping && s.playing, `density ${density}: a 198-pixel flick up jumps`);
    if (density === 1) {
      phone1 = phone;
    } else {
      await phone.context.close();
    }
  }
  const spread = Math.max(...Object.values(turns)) / Math.min(...Object.values(turns)) - 1;
  check(spread < 0.05, `the same swipe turns the same at densities 1, 2 and 3 (within ${(100 * spread).toFixed(2)} %)`);

  // The rest at density 1, running freely again at the display's pace.
  const { page } = phone1;
  await page.evaluate(() => {
    window.Module._tunnel_runner_fixed_frame_time(0);
    window.Module._tunnel_runner_step(-1);
  });
  await waitFor(page, 'the run goes on', (x) => x.screen === 'hud' && !x.paused);

  // Hidden during the run, shown again: the pause panel, and the run stands still.
  await setHidden(page, true);
  await page.waitForTimeout(500);
  const hidden = await state(page);
  await setHidden(page, false);
  let s = await waitFor(page, 'back from a hidden tab, the pause panel is up',
                        (x) => x.frames > hidden.frames + 10 && x.screen === 'paused' && x.paused);
  await page.waitForTimeout(600);
  const later = await state(page);
  check(later.frames > s.frames && later.distance === hidden.distance,
        `the run stands still at the pause panel (distance ${hidden.distance.toFixed(1)} -> ${later.distance.toFixed(1)})`);
  check((await colourCount(page, await picture(page, 'back-from-hidden.png'))) > 40, 'the pause panel picture is not blank');
  await page.touchscreen.tap(kPhone.width * 0.5, kPhone.height * 0.5);  // resume
  await waitFor(page, 'resume goes on with the run', (x) => !x.paused && x.screen === 'hud' && x.distance > later.distance);

  // The WebGL context lost and given back.
  await page.evaluate(() => {
    window.lostContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
    window.lostContext.loseContext();
  });
  s = await waitFor(page, 'a lost context pauses the run', (x) => x.pictureLost && x.paused && x.screen === 'paused');
  await page.waitForTimeout(500);
  const lost = await state(page);
  check(lost.frames > s.frames && lost.distance === s.distance, 'the game goes on blind, the run still');
  await page.evaluate(() => window.lostContext.restoreContext());
  s = await waitFor(page, 'the context comes back', (x) => !x.pictureLost);
  await page.waitForFunction((n) => window.tunnelRunner.state().frames > n + 10, s.frames);
  check((await colourCount(page, await picture(page, 'context-restored.png'))) > 40, 'after the restore the picture is not blank');
  await page.touchscreen.tap(kPhone.width * 0.5, kPhone.height * 0.5);
  await waitFor(page, 'and the run goes on from the pause panel', (x) => !x.paused && x.distance > lost.distance);
  await page.waitForTimeout(500);
  check((await colourCount(page, await picture(page, 'context-restored-running.png'))) > 40, 'the run is drawn again');

  check(errors.length === 0, `no console errors${errors.length ? ': ' + errors.join(' | ') : ''}`);
} finally {
  await browser.close();
  server.close();
}
finish('touches, a hidden tab and a lost context play alike in the browser');
