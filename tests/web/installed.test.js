// The page as the Debian package installs it, opened from the disk as its
// menu entry opens it: the window's run, a worked solution from the
// worksheet view and a practice session all work from the packaged files
// alone (ATAMA_WEB_SITE is the unpacked package's page folder).
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { launch, openPage, runCli, expectedRun, readPanes, runThroughDialogs, pageUrl } = require('./support');

const sample = '10;14;15;13;\n12;13;16;12;\n8;12;12;11;\n13;16;18;13;\n';

let browser;
test.before(async () => { browser = await launch(); });
test.after(async () => { await browser?.close(); });

test('the installed page works from the disk: window, worksheet and practice views', async () => {
  assert.match(pageUrl, /^file:\/\/.*\/atama\/web\/index\.html$/);
  const { page, problems } = await openPage(browser.context);
  await page.fill('#Memo1', sample);
  const expected = expectedRun(runCli(['--min', '--trace'], sample));
  await runThroughDialogs(page, expected);
  // The panes are written once the last message is dismissed.
  await page.waitForFunction(
    (want) => Object.entries(want).every(([id, text]) => document.getElementById(id).value === text),
    expected.panes, { timeout: 5000 }).catch(() => {});
  assert.deepEqual(await readPanes(page), expected.panes);

  await page.click('#tabWorksheet');
  await page.selectOption('#sheetLanguage', 'en');
  await page.selectOption('#sheetMethod', 'textbook');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#solutionMarkdown')]);
  assert.equal(fs.readFileSync(await download.path(), 'utf8'),
    runCli(['--min', '--worksheet', '--method', 'textbook', '--format', 'markdown', '--lang', 'en'], sample).out);

  await page.click('#tabPractice');
  await page.fill('#practiceProblem', '20;18;8;\n1;6;9;\n12;11;2;\n');
  await page.click('#practiceStart');
  await page.waitForSelector('#practiceSession:not([hidden]) #practiceStepHeading');
  assert.deepEqual(problems, []);
  await page.close();
});
