// The page on a phone (390 x 844, touch): in every view and state the page is
// no wider than the screen and every visible control lies on it. A preview
// frame's document may scroll inside the frame; the page may not.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openPage, runCli, expectedRun } = require('./support');

const sample = '10;14;15;13;\n12;13;16;12;\n8;12;12;11;\n13;16;18;13;\n';

const width = 390;
const phone = { viewport: { width, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };

let browser;
test.before(async () => { browser = await launch(phone); });
test.after(async () => { await browser?.close(); });

// What sticks out past the screen's edges: the page's width, and each visible
// control or text with its left and right edge on the page.
async function overflow(page) {
  return page.evaluate((screen) => {
    const out = [];
    const pageWidth = document.documentElement.scrollWidth;
    if (pageWidth > screen) out.push(`page ${pageWidth} px wide`);
    const seen = 'button, input, select, textarea, iframe, label, h1, h2, p, pre, dialog';
    for (const element of document.querySelectorAll(seen)) {
      const box = element.getBoundingClientRect();
      if (!element.checkVisibility() || box.width === 0) continue;
      const left = box.left + window.scrollX;
      const right = box.right + window.scrollX;
      if (left < -0.5 || right > screen + 0.5) {
        out.push(`${element.tagName.toLowerCase()}#${element.id || element.className} at ${Math.round(left)}..${Math.round(right)}`);
      }
    }
    return out;
  }, width);
}

// Goes through a run's messages (as many as atama-cli's trace says), checking
// the page at each.
async function throughMessages(page, where, steps) {
  await page.evaluate(() => {
    window.dialogsShown = 0;
    new MutationObserver(() => {
      if (document.getElementById('messageDialog').open) window.dialogsShown += 1;
    }).observe(document.getElementById('messageDialog'), { attributes: true, attributeFilter: ['open'] });
  });
  await page.tap('#Button1');
  for (let shown = 1; shown <= steps; shown += 1) {
    await page.waitForFunction((n) => window.dialogsShown >= n && document.getElementById('messageDialog').open, shown);
    assert.deepEqual(await overflow(page), [], `${where}, message ${shown}`);
    await page.tap('#messageOk');
  }
}

test('the window view fits the screen: at the start, at every message, after a run, closed', async () => {
  const { page, problems } = await openPage(browser.context);
  assert.deepEqual(await overflow(page), [], 'at the start');
  await page.tap('text=Maximum');
  for (const [name, input] of [['the sample', sample], ['a conversion error', '10;14;15;13;\n12;1x;16;12;\n']]) {
    await page.fill('#Memo1', input);
    const { steps } = expectedRun(runCli(['--max', '--trace'], input));
    assert.ok(steps.length > 0 && steps.at(-1).error === (input !== sample), name);
    await throughMessages(page, name, steps.length);
    assert.deepEqual(await overflow(page), [], `after the run of ${name}`);
  }
  await page.tap('#Button2');
  assert.deepEqual(await overflow(page), [], 'closed');
  assert.deepEqual(problems, []);
  await page.close();
});

const previewsLoaded = (ids) => ids.every((id) => {
  // A frame is in the page only once the view's script has run.
  const frame = document.getElementById(id);
  const shown = frame?.contentDocument;
  return frame && frame.srcdoc !== '' && shown?.URL === 'about:srcdoc' && shown.readyState === 'complete';
});

test('the worksheet view fits the screen: empty, with every preview, a wrong field and a checked answer', async () => {
  const { page, problems } = await openPage(browser.context);
  await page.tap('#tabWorksheet');
  assert.deepEqual(await overflow(page), [], 'before its preview');
  await page.waitForFunction(previewsLoaded, ['solutionPreview']);
  assert.deepEqual(await overflow(page), [], 'with the worked solution');

  await page.fill('#exerciseLow', '20');
  await page.fill('#exerciseHigh', '1');
  await page.tap('#exerciseMake');
  await page.waitForSelector('#exerciseHighError:not([hidden])');
  assert.deepEqual(await overflow(page), [], 'with a wrong field');

  await page.fill('#exerciseLow', '1');
  await page.fill('#exerciseHigh', '20');
  await page.check('#exerciseFullKey');
  await page.tap('#exerciseMake');
  await page.waitForSelector('#exerciseOutput:not([hidden])');
  await page.waitForFunction(previewsLoaded, ['exerciseSheetPreview', 'exerciseKeyPreview']);
  assert.deepEqual(await overflow(page), [], 'with the exercises and their key');

  for (const answer of ['1-2, 2-1, 3-4, 4-3', '1-1 2-x']) {
    await page.fill('#checkAnswer', answer);
    await page.evaluate(() => { document.getElementById('checkVerdict').textContent = ''; });
    await page.tap('#checkRun');
    await page.waitForFunction(() => document.getElementById('checkVerdict').textContent !== '');
    assert.deepEqual(await overflow(page), [], `with the answer ${answer} checked`);
  }
  assert.deepEqual(problems, []);
  await page.close();
});

// Between a phone and the desktop (a small tablet, a phone on its side) the
// window view is either the desktop's window, whole, or the phone's column.
test('the window view fits screens narrower than the desktop window', async () => {
  const { page, problems } = await openPage(browser.context);
  for (const screen of [561, 600, 640, 660]) {
    await page.setViewportSize({ width: screen, height: 844 });
    const wide = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(wide <= screen, `${screen} px screen: the page is ${wide} px wide`);
  }
  assert.deepEqual(problems, []);
  await page.close();
});
