// Cuts a square out of a picture and scales it to the page's icon sizes in the system's
// Chromium (scripts/web-icons).
//
//   node draw_icons.mjs PICTURE X Y SIDE OUT_DIR
import fs from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { chromiumPath, flags } from './browser_kit.mjs';

const [picture, x, y, side, out] = process.argv.slice(2);
const browser = await chromium.launch({ executablePath: chromiumPath(), headless: false, args: flags });
try {
  const page = await browser.newPage();
  fs.mkdirSync(out, { recursive: true });
  for (const size of [192, 512]) {
    const png = await page.evaluate(async ([b64, sx, sy, sside, size]) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + b64;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = c.height = size;
      const g = c.getContext('2d');
      g.imageSmoothingQuality = 'high';
      g.drawImage(img, sx, sy, sside, sside, 0, 0, size, size);
      return c.toDataURL('image/png').split(',')[1];
    }, [fs.readFileSync(picture).toString('base64'), Number(x), Number(y), Number(side), size]);
    const file = path.join(out, `icon-${size}.png`);
    fs.writeFileSync(file, Buffer.from(png, 'base64'));
    console.log(`${file}: ${size} x ${size}`);
  }
} finally {
  await browser.close();
}
