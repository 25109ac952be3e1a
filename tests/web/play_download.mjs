// What a first visit downloads, and how soon the first frame comes on a phone's link: the
// bytes each file took on the wire up to the first frame (gzipped where the server has a
// twin), which must stay within kBudget, and the first frame's time with the browser's
// network held to 9 Mbit/s and 85 ms, as a figure (the median of kRounds fresh visits).
//
//   node play_download.mjs BUILD_DIR
import path from 'node:path';
import { chromium } from 'playwright-core';
import { check, chromiumPath, finish, flags, serve, untilFirstFrame } from './browser_kit.mjs';

const root = path.resolve(process.argv[2] || '../../build-web');
const kBudget = 600 * 1000;  // bytes on the wire for the whole page
const kRounds = 3;
const kLink = { offline: false, latency: 85, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 };

const server = await serve(root);
const origin = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: chromiumPath(), headless: false, args: flags });

// One fresh visit: the first frame's time and the bytes of each file until then.
async function visit(throttled) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (throttled) await cdp.send('Network.emulateNetworkConditions', kLink);
  const files = new Map();
  const names = new Map();
  cdp.on('Network.responseReceived', (e) => names.set(e.requestId, {
    name: new URL(e.response.url).pathname.slice(1) || 'index.html',
    gzip: /gzip/.test(e.response.headers['Content-Encoding'] || e.response.headers['content-encoding'] || ''),
  }));
  let counting = true;
  const twice = [];
  cdp.on('Network.loadingFinished', (e) => {
    const file = names.get(e.requestId);
    if (!counting || !file) return;
    if (files.has(file.name)) twice.push(file.name);
    files.set(file.name, { bytes: e.encodedDataLength, gzip: file.gzip });
  });
  const asked = Date.now();
  await page.goto(origin);
  await untilFirstFrame(page);
  const ms = Date.now() - asked;
  counting = false;
  await context.close();
  return { ms, files, twice };
}

try {
  const quick = await visit(false);
  let total = 0;
  for (const [name, f] of [...quick.files].sort()) {
    console.log(`  ${name}: ${f.bytes} bytes on the wire${f.gzip ? ' (gzip)' : ''}`);
    total += f.bytes;
  }
  check(total <= kBudget, `the page takes ${total} bytes on the wire up to the first frame (at most ${kBudget})`);
  // The page asks for the big files early (preload): the game's own request takes that answer.
  check(quick.twice.length === 0, `each file comes once${quick.twice.length ? ': twice ' + quick.twice.join(' ') : ''}`);
  for (const big of ['index.wasm', 'index.js', 'index.data'])
    check(quick.files.get(big)?.gzip === true, `${big} comes gzipped`);
  const times = [];
  for (let i = 0; i < kRounds; ++i) times.push((await visit(true)).ms);
  times.sort((a, b) => a - b);
  console.log(`first frame at 9 Mbit/s and 85 ms: ${times[kRounds >> 1]} ms (median of ${times.join(', ')}); ` +
              `without throttling ${quick.ms} ms`);
} finally {
  await browser.close();
  server.close();
}
finish('the page is small enough for a phone link');
