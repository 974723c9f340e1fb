// The page's content security policy: the whole page works under it, from
// the disk and served, and breaks none of it (the preview frames, which live
// under the same policy, included); and it refuses what the page never does.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openPage, serveSite, runCli, expectedRun } = require('./support');

const sample = '10;14;15;13;\n12;13;16;12;\n8;12;12;11;\n13;16;18;13;\n';

let browser;
let server;
test.before(async () => {
  browser = await launch();
  server = await serveSite();
});
test.after(async () => {
  server?.close();
  await browser?.close();
});

// The page's violations from now on. Those during loading, and those in the
// preview frames (which run no script), reach the console, where openPage
// counts every error.
async function recordViolations(page) {
  await page.evaluate(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.violations.push(`${event.effectiveDirective}: ${event.blockedURI}`);
    });
  });
}

// True when a preview frame's document, once it is the one shown, has its
// own style sheet applied.
async function styled(page, frame) {
  await page.waitForFunction((id) => {
    const shown = document.getElementById(id)?.contentDocument;
    return shown?.URL === 'about:srcdoc' && shown.readyState === 'complete';
  }, frame);
  return page.evaluate(
    (id) => getComputedStyle(document.getElementById(id).contentDocument.body).fontFamily.includes('DejaVu Sans'), frame);
}

for (const where of ['from the disk', 'served']) {
  test(`${where}: every part of the page works under the policy, and none breaks it`, async () => {
    const { page, problems } = await openPage(browser.context, where === 'served' ? `${server.base}/index.html` : undefined);
    await recordViolations(page);
    // A run in the window, every message dismissed.
    const run = expectedRun(runCli(['--min', '--trace'], sample));
    await page.click('#Button1');
    for (let i = 0; i < run.steps.length; i += 1) {
      await page.waitForSelector('#messageDialog[open]');
      await page.click('#messageOk');
    }
    await page.waitForFunction((text) => document.getElementById('Memo5').value === text, run.panes.Memo5);
    // The worksheet view: the solution's preview and a download, exercises
    // with both previews, an answer checked.
    await page.click('#tabWorksheet');
    await page.waitForFunction(() => (document.getElementById('solutionPreview')?.srcdoc ?? '') !== '');
    assert.equal(await styled(page, 'solutionPreview'), true, 'the solution preview has its style');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#solutionMarkdown')]);
    assert.equal(download.suggestedFilename(), 'atama-cozum.md');
    await page.click('#exerciseMake');
    await page.waitForSelector('#exerciseOutput:not([hidden])');
    await page.waitForFunction(() => document.getElementById('exerciseStatus').textContent.includes('hazır'));
    assert.equal(await styled(page, 'exerciseSheetPreview'), true, 'the exercise sheet preview has its style');
    assert.equal(await styled(page, 'exerciseKeyPreview'), true, 'the key preview has its style');
    await page.fill('#checkAnswer', '1-1 2-2 3-3 4-4 = 48');
    await page.click('#checkRun');
    await page.waitForFunction(() => document.getElementById('checkVerdict').textContent === 'Cevap doğru.');
    assert.deepEqual(await page.evaluate(() => window.violations), []);
    assert.deepEqual(problems, []);
    await page.close();
  });
}

test('the policy refuses a script, a style and a request not the page\'s own', async () => {
  const { page } = await openPage(browser.context);
  await recordViolations(page);
  await page.evaluate(() => {
    const script = document.createElement('script');
    script.textContent = 'window.injected = true;';
    document.body.append(script);
    document.getElementById('Memo2').setAttribute('style', 'color: rgb(255, 0, 0)');
    const image = document.createElement('img');
    image.src = 'http://127.0.0.1:9/elsewhere.png';
    document.body.append(image);
  });
  await page.waitForFunction(() => window.violations.length >= 3, null, { timeout: 5000 }).catch(() => {});
  assert.equal(await page.evaluate(() => window.injected), undefined, 'an inline script not the page\'s ran');
  assert.notEqual(await page.evaluate(() => getComputedStyle(document.getElementById('Memo2')).color), 'rgb(255, 0, 0)');
  assert.deepEqual((await page.evaluate(() => window.violations)).map((v) => v.split(':')[0]).sort(),
    ['img-src', 'script-src-elem', 'style-src-attr']);
  await page.close();
});
