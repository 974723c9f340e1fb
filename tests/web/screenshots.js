// Pictures of the page's views for docs/: the window after a run of the
// sample in Maximum mode, with its last message up, and the worksheet view.
//   ATAMA_WEB_SITE=... ATAMA_CLI=... node tests/web/screenshots.js OUTPUT_FOLDER
'use strict';

const path = require('node:path');
const { launch, openPage } = require('./support');

async function main() {
  const folder = process.argv[2];
  if (!folder) throw new Error('usage: screenshots.js OUTPUT_FOLDER');
  const browser = await launch();
  try {
    const { page } = await openPage(browser.context);
    await page.setViewportSize({ width: 1040, height: 700 });
    await page.click('text=Maximum');
    await page.click('#Button1');
    for (let i = 0; i < 2; i += 1) {
      await page.waitForSelector('#messageDialog[open]');
      await page.click('#messageOk');
    }
    await page.waitForSelector('#messageDialog[open]');
    await page.screenshot({ path: path.join(folder, 'web-window.png') });
    await page.click('#messageOk');
    await page.click('#tabWorksheet');
    await page.waitForFunction(() => document.getElementById('solutionPreview').srcdoc !== '');
    await page.setViewportSize({ width: 1040, height: 1300 });
    await page.screenshot({ path: path.join(folder, 'web-worksheet.png') });
  } finally {
    await browser.close();
  }
}

main().catch((error) => { console.error(error); process.exit(1); });
