// axe-core over each view of the page, and over a message dialog and the
// error box: no violation of any rule axe runs by default.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { launch, openPage } = require('./support');

// Evaluated, not added as a script element: the page's content security
// policy refuses any script but its own.
const axeSource = fs.readFileSync(path.join(path.dirname(require.resolve('axe-core')), 'axe.min.js'), 'utf8');

let browser;
test.before(async () => { browser = await launch(); });
test.after(async () => { await browser?.close(); });

async function violations(page) {
  await page.evaluate(axeSource);
  const result = await page.evaluate(async () => {
    const found = await window.axe.run(document, { resultTypes: ['violations'] });
    return found.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
  });
  return result;
}

test('window view', async () => {
  const { page } = await openPage(browser.context);
  assert.deepEqual(await violations(page), []);
  await page.close();
});

test('window view with a message up', async () => {
  const { page } = await openPage(browser.context);
  await page.click('#Button1');
  await page.waitForSelector('#messageDialog[open]');
  assert.deepEqual(await violations(page), []);
  await page.close();
});

test('window view with the error box up', async () => {
  const { page } = await openPage(browser.context);
  await page.fill('#Memo1', '1x;\n');
  await page.click('#Button1');
  await page.waitForSelector('#messageDialog[open]');
  await page.click('#messageOk');
  await page.waitForFunction(() => document.getElementById('messageText').textContent.includes('1x'));
  assert.deepEqual(await violations(page), []);
  await page.close();
});

test('window closed by "Sonlandır"', async () => {
  const { page } = await openPage(browser.context);
  await page.click('#Button2');
  assert.deepEqual(await violations(page), []);
  await page.close();
});

test('worksheet view, with its previews, exercises and a checked answer', async () => {
  const { page } = await openPage(browser.context);
  await page.click('#tabWorksheet');
  await page.waitForFunction(() => (document.getElementById('solutionPreview')?.srcdoc ?? '') !== '');
  await page.click('#exerciseMake');
  await page.waitForSelector('#exerciseOutput:not([hidden])');
  await page.fill('#checkAnswer', '1-2 2-1 3-4 4-3');
  await page.click('#checkRun');
  await page.waitForFunction(() => document.getElementById('checkText').textContent !== '');
  assert.deepEqual(await violations(page), []);
  await page.close();
});

test('worksheet view with a generator field said to be wrong', async () => {
  const { page } = await openPage(browser.context);
  await page.click('#tabWorksheet');
  await page.fill('#exerciseLow', '20');
  await page.fill('#exerciseHigh', '1');
  await page.click('#exerciseMake');
  await page.waitForSelector('#exerciseHigh[aria-invalid="true"]');
  assert.deepEqual(await violations(page), []);
  await page.close();
});
