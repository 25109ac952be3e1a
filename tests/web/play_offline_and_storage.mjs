// The web page when things go wrong, and with no network: a download that fails shows a
// message in the browser's language with a retry that works once the file comes; storage that
// refuses writes, or is off, tells the player once; damaged saves are kept whole and bounded in
// number, and the reset is told once; after a first visit the game starts and plays a level
// with no network at all, a new build replaces the offline copy, and the page is installable.
//
//   node play_offline_and_storage.mjs BUILD_DIR [PICTURES_DIR]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { check, chromiumPath, finish, flags, serve, state, untilFirstFrame, waitFor } from './browser_kit.mjs';

const root = path.resolve(process.argv[2] || '../../build-web');
const pictures = process.argv[3] ? path.resolve(process.argv[3]) : null;
const kPhone = { width: 390, height: 844 };
const kTurned = { width: 844, height: 390 };
const kItem = 'tunnel-runner.progress';
// The English notices (ui/strings.cpp), as the message panel shows them.
const kNoSaving = 'This browser cannot\nsave your progress';
const kReset = 'Your save was damaged\nand has been reset';

// A tap at fractions of the upright phone's screen (the places play_in_browser.mjs works out).
const tap = (page, fx, fy) => page.touchscreen.tap(kPhone.width * fx, kPhone.height * fy);
const kGear = [0.815, 0.93], kSound = [0.323, 0.449], kBack = [0.5, 0.626], kPlay = [0.5, 0.809];

const browser = await chromium.launch({ executablePath: chromiumPath(), headless: false, args: flags });
const errors = [];

async function newPage(options = {}) {
  const context = await browser.newContext({
    viewport: kPhone, deviceScaleFactor: 1, isMobile: true, hasTouch: true, locale: 'en-US', ...options,
  });
  const page = await context.newPage();
  return { context, page };
}

function watchErrors(page, where) {
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(`${where}: ${m.text()}`);
  });
  page.on('pageerror', (e) => errors.push(`${where}: ${e}`));
}

// The whole page upright and turned, for the pictures.
async function pictureBothWays(page, name) {
  if (!pictures) return;
  await page.screenshot({ path: path.join(pictures, `${name}-390x844.png`) });
  await page.setViewportSize(kTurned);
  await page.waitForTimeout(250);
  await page.screenshot({ path: path.join(pictures, `${name}-844x390.png`) });
  await page.setViewportSize(kPhone);
}

const untilMenu = (page, what) => waitFor(page, what, (x) => x.ready && x.screen === 'main_menu');

// The messages the panel shows over `seconds`, each time it comes up.
async function messagesFor(page, seconds) {
  const seen = [];
  let last = null;
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await page.waitForTimeout(100)) {
    const message = (await state(page)).message ?? null;
    if (message !== null && message !== last) seen.push(message);
    last = message;
  }
  return seen;
}

async function toggleSound(page) {
  await tap(page, ...kGear);
  await waitFor(page, 'the gear opens the settings', (x) => x.screen === 'settings');
  await tap(page, ...kSound);
  await page.waitForTimeout(150);
  await tap(page, ...kBack);
  await waitFor(page, 'back at the main menu', (x) => x.screen === 'main_menu');
}

try {
  // A file that does not come: the connection cut, or an error status.
  const refuse = new Map();
  const server = await serve(root, refuse);
  const origin = `http://127.0.0.1:${server.address().port}/`;
  const kFailures = [
    { file: 'index.wasm', how: 'drop', locale: 'en-US', says: 'The game could not be loaded.', retry: 'Try again' },
    { file: 'index.data', how: 404, locale: 'fr-FR', says: 'Le jeu n’a pas pu être chargé.', retry: 'Réessayer' },
    { file: 'index.js', how: 'drop', locale: 'pt-BR', says: 'Não foi possível carregar o jogo.', retry: 'Tentar de novo' },
    { file: 'index.wasm', how: 503, locale: 'es-ES', says: 'No se pudo cargar el juego.', retry: 'Reintentar' },
  ];
  for (const c of kFailures) {
    const what = `${c.file} (${c.how}) in ${c.locale}`;
    refuse.set(c.file, c.how);
    const { context, page } = await newPage({ locale: c.locale });
    const asked = Date.now();
    await page.goto(origin);
    await page.waitForFunction(() => window.tunnelRunner.failed, null, { timeout: 10000 }).catch(() => {});
    const shown = await page.evaluate(() => {
      const loading = document.getElementById('loading');
      const visible = (e) => e.getClientRects().length > 0;
      const retry = loading.querySelector('.retry');
      return { up: visible(loading), text: loading.querySelector('.label').innerText,
               retry: visible(retry) ? retry.innerText : null, bar: visible(loading.querySelector('.bar')) };
    });
    check(shown.up && shown.text.startsWith(c.says) && shown.retry === c.retry && !shown.bar,
          `${what}: the message and its retry after ${Date.now() - asked} ms (${JSON.stringify(shown)})`);
    if (c === kFailures[0] || c === kFailures[1]) await pictureBothWays(page, `failed-load-${c.locale}`);
    refuse.delete(c.file);
    await page.tap('#loading .retry');
    await untilFirstFrame(page, 20000).catch(() => {});
    await untilMenu(page, `${what}: once the file comes, the retry starts the game`);
    await context.close();
  }

  // Storage that refuses: each write throws (quota full) from the start or from some time in
  // play on, or localStorage itself throws (storage off). The game writes as it starts.
  const refuseWrites = (fromStart) => {
    let refusing = fromStart;
    window.refuseStorageWrites = () => { refusing = true; };
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (refusing) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      return setItem.call(this, key, value);
    };
  };
  const storageOff = () => {
    Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('Access is denied for this document.', 'SecurityError'); },
    });
  };
  const kRefusals = [
    { name: 'storage full from the start', atStart: true, init: refuseWrites, arg: true },
    { name: 'storage that fills in play', atStart: false, init: refuseWrites, arg: false },
    { name: 'storage that is off', atStart: true, init: storageOff },
  ];
  for (const c of kRefusals) {
    const { context, page } = await newPage();
    watchErrors(page, c.name);
    await context.addInitScript(c.init, c.arg);
    await page.goto(origin);
    await untilFirstFrame(page);
    await untilMenu(page, `${c.name}: the game starts`);
    const atStart = await messagesFor(page, 1);
    if (c.atStart) {
      check(atStart.length === 1 && atStart[0] === kNoSaving, `${c.name}: told at the start (${JSON.stringify(atStart)})`);
    } else {
      check(atStart.length === 0, `${c.name}: nothing said while writes are kept (${JSON.stringify(atStart)})`);
      await page.evaluate(() => window.refuseStorageWrites());
    }
    await page.waitForTimeout(3200);  // the panel goes after 3 s
    // A change of setting is written at once, as a purchase is.
    await toggleSound(page);
    const afterWrite = await messagesFor(page, 1);
    check(afterWrite.length === (c.atStart ? 0 : 1) && (c.atStart || afterWrite[0] === kNoSaving),
          `${c.name}: told once, at the first refused write (${JSON.stringify(afterWrite)})`);
    check((await state(page)).soundOn === false, `${c.name}: the change holds for the session`);
    await page.waitForTimeout(3200);
    await toggleSound(page);
    const again = await messagesFor(page, 1.5);
    check(again.length === 0, `${c.name}: a second refused write says nothing more (${JSON.stringify(again)})`);
    // The pictures last: a turned screen leaves the page's touches cut short for a while.
    if (c === kRefusals[0]) {
      await page.reload();
      await untilFirstFrame(page);
      await page.waitForFunction(() => window.tunnelRunner.state().message !== null, null, { timeout: 5000 });
      await pictureBothWays(page, 'storage-notice');
    }
    await context.close();
  }

  // Damaged saves: each kept whole under its own name, the newest five, and the player told
  // once per damage; the copy of the older naming stays.
  {
    const { context, page } = await newPage();
    watchErrors(page, 'damaged saves');
    await page.goto(origin);
    await untilFirstFrame(page);
    await untilMenu(page, 'a first visit starts');
    await page.evaluate((item) => localStorage.setItem(item + '.corrupt', 'an older copy'), kItem);
    const copies = () => page.evaluate((prefix) => Object.keys(localStorage).filter((k) => k.startsWith(prefix))
      .sort().map((k) => localStorage.getItem(k)), kItem + '.corrupt-');
    const stored = () => page.evaluate((item) => localStorage.getItem(item), kItem);
    const kDamages = [
      { what: 'an item that is not JSON', text: 'not json {' },
      { what: 'an item with a NUL inside', text: '{"Rings": 12,\u0000 "SoundOn": 0}' },
      { what: 'values the loader rejects', text: '{"SoundOn": 0, "Rings": 5000000000, "BestRound": "4"}', kept: { SoundOn: 0 } },
    ];
    const texts = [];
    for (const d of kDamages) {
      await page.evaluate(([item, text]) => localStorage.setItem(item, text), [kItem, d.text]);
      await page.reload();
      await untilFirstFrame(page);
      const told = await messagesFor(page, 1);
      check(told.length === 1 && told[0] === kReset, `${d.what}: the reset is told (${JSON.stringify(told)})`);
      if (d === kDamages[0]) await pictureBothWays(page, 'reset-notice');
      texts.push(d.text);
      const kept = await copies();
      check(JSON.stringify(kept) === JSON.stringify(texts),
            `${d.what}: kept whole beside the earlier copies (${kept.length} copies, the last ${JSON.stringify(kept.at(-1))})`);
      const now = JSON.parse(await stored());
      check(JSON.stringify(Object.fromEntries(Object.entries(now).filter(([k]) => k in (d.kept || {})))) ===
            JSON.stringify(d.kept || {}) && !('Rings' in now),
            `${d.what}: the item is rewritten at once with what could be read (${JSON.stringify(now)})`);
    }
    check((await state(page)).soundOn === false, 'the good value beside the rejected ones is kept');
    await page.reload();
    await untilFirstFrame(page);
    const quiet = await messagesFor(page, 2);
    check(quiet.length === 0 && (await copies()).length === 3, `the next start says nothing and copies nothing (${JSON.stringify(quiet)})`);
    for (const text of ['damage 4 {', 'damage 5 {', 'damage 6 {']) {
      await page.evaluate(([item, t]) => localStorage.setItem(item, t), [kItem, text]);
      await page.reload();
      await untilFirstFrame(page);
      texts.push(text);
    }
    await untilMenu(page, 'six damages later the game still starts');
    const kept = await copies();
    check(JSON.stringify(kept) === JSON.stringify(texts.slice(1)), `the newest five copies are kept (${JSON.stringify(kept)})`);
    check(await page.evaluate((item) => localStorage.getItem(item + '.corrupt'), kItem) === 'an older copy',
          'the copy of the older naming is still there');
    await context.close();
  }
  server.close();

  // Offline: a first visit, then no server and no network; then a new build.
  {
    const served = fs.mkdtempSync(path.join(os.tmpdir(), 'tunnel-web-'));
    fs.cpSync(root, served, { recursive: true, filter: (f) => !f.includes(`${path.sep}pictures`) });
    let offlineServer = await serve(served);
    const port = offlineServer.address().port;
    const offlineOrigin = `http://127.0.0.1:${port}/`;
    // A profile of its own on disk: the browser installs no app from an incognito window.
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tunnel-profile-'));
    const context = await chromium.launchPersistentContext(profile, {
      executablePath: chromiumPath(), headless: false, args: flags,
      viewport: kPhone, deviceScaleFactor: 1, isMobile: true, hasTouch: true, locale: 'en-US',
    });
    const page = context.pages()[0] || await context.newPage();
    watchErrors(page, 'offline');
    await page.goto(offlineOrigin);
    await untilFirstFrame(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 })
      .catch(() => {});
    const cached = await page.evaluate(async () => {
      const names = await caches.keys();
      const files = names.length ? (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname) : [];
      return { names, files: files.sort() };
    });
    check(cached.names.length === 1 && ['/index.data', '/index.html', '/index.js', '/index.wasm'].every((f) => cached.files.includes(f)),
          `the first visit leaves an offline copy (${JSON.stringify(cached)})`);

    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    const parsed = JSON.parse(manifest.data || '{}');
    const sizes = (parsed.icons || []).map((i) => `${i.sizes} ${i.purpose}`).sort();
    check(manifest.errors.length === 0 && parsed.display === 'fullscreen' && parsed.orientation === 'portrait' &&
          ['192x192 any', '192x192 maskable', '512x512 any', '512x512 maskable'].every((s) => sizes.includes(s)),
          `the manifest: full screen, portrait, icons ${sizes.join(', ')} (${JSON.stringify(manifest.errors)})`);
    const installable = await cdp.send('Page.getInstallabilityErrors');
    check(installable.installabilityErrors.length === 0,
          `the page is installable (${JSON.stringify(installable.installabilityErrors)})`);

    offlineServer.closeAllConnections();
    await new Promise((ok) => offlineServer.close(ok));
    await context.setOffline(true);
    await page.reload();
    await untilFirstFrame(page, 20000).catch(() => {});
    await untilMenu(page, 'with no server and no network the game starts');
    await tap(page, ...kPlay);
    await waitFor(page, 'offline, the play button starts level 1', (x) => x.screen === 'hud' && x.playing && x.level === 1);
    const before = await state(page);
    await page.waitForTimeout(2000);
    const after = await state(page);
    check(after.playing && after.distance > before.distance + 1,
          `offline, the runner runs (${before.distance.toFixed(1)} -> ${after.distance.toFixed(1)})`);

    // A new build: another page and another hash in the worker. The next visit finds it,
    // copies it whole and drops the old copy; the one after shows it.
    const html = path.join(served, 'index.html');
    fs.writeFileSync(html, fs.readFileSync(html, 'utf8').replace('</body>', '<div id="new-build"></div></body>'));
    const worker = path.join(served, 'service-worker.js');
    const oldCache = cached.names[0];
    const newCache = 'tunnel-runner-0000000000000001';
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(oldCache, newCache));
    await context.setOffline(false);
    offlineServer = await serve(served, new Map(), port);
    await page.reload();
    await untilFirstFrame(page);
    // The browser looks for a new worker a while after the visit (about a minute here).
    let names;
    const asked = Date.now();
    for (const end = Date.now() + 100000; Date.now() < end; await page.waitForTimeout(500)) {
      names = await page.evaluate(() => caches.keys());
      if (JSON.stringify(names) === JSON.stringify([newCache])) break;
    }
    check(JSON.stringify(names) === JSON.stringify([newCache]),
          `a new build replaces the offline copy, ${((Date.now() - asked) / 1000).toFixed(0)} s after the visit (${JSON.stringify(names)})`);
    offlineServer.closeAllConnections();
    await new Promise((ok) => offlineServer.close(ok));
    await context.setOffline(true);
    await page.reload();
    await untilFirstFrame(page, 20000).catch(() => {});
    await untilMenu(page, 'offline again, the new build starts');
    check(await page.evaluate(() => document.getElementById('new-build') !== null), 'the new build is the one offline');
    await context.close();
    fs.rmSync(served, { recursive: true, force: true });
    fs.rmSync(profile, { recursive: true, force: true });
  }

  check(errors.length === 0, `no console errors${errors.length ? ': ' + errors.join(' | ') : ''}`);
} finally {
  await browser.close();
}
finish('the page fails clearly, tells what it cannot save, and plays offline');
