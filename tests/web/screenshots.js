// Pictures of the page's views for docs/: the window after a run of the
// sample in Maximum mode, with its last message up, the worksheet view, and
// the practice view at a cover that leaves a zero uncovered, checked.
//   ATAMA_WEB_SITE=... ATAMA_CLI=... node tests/web/screenshots.js OUTPUT_FOLDER
'use strict';

const path = require('node:path');
const { launch, openPage } = require('./support');

// The practice view: the steps up to the cover entered as the module's worked
// path has them, then a cover with one line too few.
async function practiceAtWrongCover(page, folder) {
  const problem = '20;18;8;\n1;6;9;\n12;11;2;\n';
  await page.setViewportSize({ width: 1040, height: 780 });
  await page.click('#tabPractice');
  await page.fill('#practiceProblem', problem);
  await page.click('#practiceStart');
  const worked = await page.evaluate(async (text) => {
    const module = await window.atamaPage.sheetsModule();
    const bytes = new TextEncoder().encode(JSON.stringify({ problem: text, maximum: false, steps: [] }));
    const at = module._malloc(bytes.length);
    module.HEAPU8.set(bytes, at);
    module._AtamaPractice(at, bytes.length);
    module._free(at);
    const output = module._AtamaOutput();
    return JSON.parse(new TextDecoder().decode(module.HEAPU8.subarray(output, output + module._AtamaOutputSize()))).worked;
  }, problem);
  const checked = async () => {
    await page.evaluate(() => document.getElementById('practiceFeedback').replaceChildren());
    await page.click('#practiceCheck');
    await page.waitForSelector('#practiceFeedback .verdict');
  };
  for (const step of worked.slice(0, worked.findIndex((s) => s.kind === 'cover'))) {
    if (step.matrix) {
      for (const [r, row] of step.matrix.entries()) {
        for (const [c, value] of row.entries()) await page.fill(`#practiceGrid input[data-r="${r + 1}"][data-c="${c + 1}"]`, value);
      }
    } else if (step.kind === 'boxing') {
      for (const [r, c] of step.cells) await page.click(`#practiceGrid button[data-r="${r}"][data-c="${c}"]`);
    } else if (step.kind === 'decision') {
      await page.check(`input[name="practiceOptimal"][value="${step.optimal}"]`);
      await page.fill('#practiceCount', String(step.count));
    }
    await checked();
  }
  await page.click('#practiceGrid button[data-r="0"][data-c="3"]');
  await checked();
  await page.click('#practiceHistory > summary');
  // Tall enough for the whole session card, the verdict under the grid included.
  const bottom = await page.evaluate(() => window.scrollY + document.getElementById('practiceSession').getBoundingClientRect().bottom);
  await page.setViewportSize({ width: 1040, height: Math.max(780, Math.ceil(bottom) + 24) });
  await page.evaluate(() => window.scrollTo(0, 0));
  await page.screenshot({ path: path.join(folder, 'web-practice.png') });
}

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
    await page.waitForFunction(() => (document.getElementById('solutionPreview')?.srcdoc ?? '') !== '');
    await page.setViewportSize({ width: 1040, height: 1300 });
    await page.screenshot({ path: path.join(folder, 'web-worksheet.png') });
    await practiceAtWrongCover(page, folder);
  } finally {
    await browser.close();
  }
}

main().catch((error) => { console.error(error); process.exit(1); });
