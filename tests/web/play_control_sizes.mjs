// Every control a player can hit is at least 44 CSS pixels both ways, and every text at least
// 12 CSS pixels high, on a phone held upright (390 x 844) and on its side (844 x 390), and in
// a laptop's browser window (1280 x 800): the
// main menu, the level select, the settings, the skin shop, a level's HUD, the pause panel
// and the round-over card, each reached by tapping the game's own buttons where the page
// says they are (window.tunnelRunner.state().controls). Every control also lies whole on the
// screen. A picture of each screen goes to the pictures folder.
//
//   node play_control_sizes.mjs BUILD_DIR [PICTURES_DIR]
import fs from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { check, chromiumPath, finish, flags, serve, state, waitFor } from './browser_kit.mjs';

const root = path.resolve(process.argv[2] || '../../build-web');
const pictures = process.argv[3] ? path.resolve(process.argv[3]) : null;
const kSizes = [{ width: 390, height: 844 }, { width: 844, height: 390 }, { width: 1280, height: 800 }];
const kControl = 44, kText = 12;  // CSS pixels

// The sizes of what the screen shows now, against the floors.
async function checkSizes(page, size, where) {
  const s = await state(page);
  const at = `${where} at ${size.width}x${size.height}`;
  const small = s.controls.filter((c) => Math.min(c.width, c.height) < kControl - 0.01);
  check(s.controls.length > 0 && small.length === 0,
        `${at}: ${s.controls.length} controls, each at least ${kControl} px both ways` +
        (small.length ? ` (too small: ${JSON.stringify(small)})` : ''));
  const off = s.controls.filter((c) => c.x < -0.5 || c.y < -0.5 ||
    c.x + c.width > size.width + 0.5 || c.y + c.height > size.height + 0.5);
  check(off.length === 0, `${at}: every control whole on the screen${off.length ? ` (${JSON.stringify(off)})` : ''}`);
  const tiny = s.texts.filter((t) => t.height < kText - 0.01);
  const lowest = Math.min(...s.texts.map((t) => t.height));
  check(tiny.length === 0, `${at}: ${s.texts.length} texts, the smallest ${lowest.toFixed(1)} px high` +
        (tiny.length ? ` (too small: ${JSON.stringify(tiny)})` : ''));
  if (pictures) {
    const name = `${where.replace(/ /g, '-')}-${size.width}x${size.height}.png`;
    fs.writeFileSync(path.join(pictures, name), await page.locator('#canvas').screenshot());
  }
}

// Taps the topmost visible control called `name` in its middle.
async function tapControl(page, name) {
  const s = await state(page);
  const found = s.controls.filter((c) => c.name === name).pop();
  check(Boolean(found), `a control "${name}" is on the screen`);
  if (!found) return;
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + found.x + found.width / 2, box.y + found.y + found.height / 2);
  await page.waitForTimeout(150);
}

const server = await serve(root);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({ executablePath: chromiumPath(), headless: false, args: flags });
try {
  for (const size of kSizes) {
    const context = await browser.newContext({ viewport: size, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    await page.goto(origin + '/');
    await page.waitForFunction(() => window.tunnelRunner.firstFrame, null, { timeout: 90000 });
    await waitFor(page, 'the main menu is up', (x) => x.ready && x.screen === 'main_menu');
    await page.waitForTimeout(300);
    await checkSizes(page, size, 'main menu');

    await tapControl(page, 'SelectLevel');
    await waitFor(page, 'the level select is up', (x) => x.screen === 'level_select');
    await checkSizes(page, size, 'level select');
    await tapControl(page, 'Back');
    await waitFor(page, 'back to the main menu', (x) => x.screen === 'main_menu');

    await tapControl(page, 'Settings');
    await waitFor(page, 'the settings are up', (x) => x.screen === 'settings');
    await checkSizes(page, size, 'settings');
    await tapControl(page, 'Back');
    await waitFor(page, 'back to the main menu', (x) => x.screen === 'main_menu');

    await tapControl(page, 'SkinShop');
    await waitFor(page, 'the skin shop is up', (x) => x.screen === 'skins');
    await page.waitForTimeout(300);
    await checkSizes(page, size, 'skin shop');
    await tapControl(page, 'Back');
    await waitFor(page, 'back to the main menu', (x) => x.screen === 'main_menu');

    await tapControl(page, 'Play');
    await waitFor(page, 'a level is up', (x) => x.screen === 'hud' && x.playing);
    await page.waitForTimeout(1300);  // touches are blocked for the level's first second
    await checkSizes(page, size, 'hud');
    await tapControl(page, 'Pause');
    await page.waitForTimeout(200);
    await checkSizes(page, size, 'paused');
    await tapControl(page, 'Resume');

    // Left alone, the runner meets an obstacle with too few rings before long.
    await waitFor(page, 'the run ends on the round-over card', (x) => x.screen === 'round_over', 90000);
    await page.waitForTimeout(300);
    await checkSizes(page, size, 'round over');
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
finish('every control and text is big enough at both phone sizes and in a browser window');
