// What the student typed stays on the device: the window's matrix and mode,
// and the answer check's problem and answer, come back after a reload. Where
// the browser keeps nothing (storage off or full) the page works as without.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openPage } = require('./support');

const sample = '10;14;15;13;\n12;13;16;12;\n8;12;12;11;\n13;16;18;13;\n';
const typed = { matrix: '5;3;8;9;\n5;9;1;9;\n', problem: '1;2;\n3;4;\n', answer: '1-2 2-1' };

async function typeEverything(page) {
  await page.fill('#Memo1', typed.matrix);
  await page.click('text=Maximum');
  await page.click('#tabWorksheet');
  await page.fill('#checkProblem', typed.problem);
  await page.fill('#checkAnswer', typed.answer);
  await page.click('#tabWindow');
}

async function seen(page) {
  return {
    matrix: await page.inputValue('#Memo1'),
    maximum: await page.isChecked('#RadioButton1'),
    problem: await page.inputValue('#checkProblem'),
    answer: await page.inputValue('#checkAnswer'),
  };
}

const asTyped = { matrix: typed.matrix, maximum: true, problem: typed.problem, answer: typed.answer };
const asLoaded = { matrix: sample, maximum: false, problem: sample, answer: '' };

test('a reload gives back what was typed, and a new profile the sample', async () => {
  const browser = await launch();
  try {
    const { page, problems } = await openPage(browser.context);
    assert.deepEqual(await seen(page), asLoaded, 'first load');
    await typeEverything(page);
    await page.reload();
    await page.waitForSelector('html[data-state="ready"]');
    assert.deepEqual(await seen(page), asTyped, 'after the reload');
    // The worked solution is of the matrix given back.
    await page.click('#tabWorksheet');
    await page.waitForFunction((text) => document.getElementById('solutionPreview')?.srcdoc.includes(text), '5');
    assert.equal(await page.textContent('#solutionMode'), 'maximum');
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
  const fresh = await launch();
  try {
    const { page } = await openPage(fresh.context);
    assert.deepEqual(await seen(page), asLoaded, 'a new profile');
  } finally {
    await fresh.close();
  }
});

// Storage a page may not use (some browsers for a page from the disk, or a
// private window) and storage that is full.
const storageCases = [
  { name: 'off', breaks: () => Object.defineProperty(window, 'localStorage', {
    get() { throw new DOMException('The storage is off.', 'SecurityError'); } }) },
  { name: 'full', breaks: () => {
    Storage.prototype.setItem = () => { throw new DOMException('The storage is full.', 'QuotaExceededError'); };
  } },
];
for (const c of storageCases) {
  test(`storage ${c.name}: the page works as it would without, and keeps nothing`, async () => {
    const browser = await launch();
    try {
      await browser.context.addInitScript(c.breaks);
      const { page, problems } = await openPage(browser.context);
      assert.deepEqual(await seen(page), asLoaded, 'first load');
      await typeEverything(page);
      assert.deepEqual(await seen(page), asTyped, 'as typed');
      await page.click('#Button2');
      await page.click('#restartButton');
      assert.equal(await page.inputValue('#Memo1'), sample, 'after "Yeniden başlat"');
      await page.click('#Button1');
      await page.waitForSelector('#messageDialog[open]');
      await page.reload();
      await page.waitForSelector('html[data-state="ready"]');
      assert.deepEqual(await seen(page), asLoaded, 'after the reload');
      assert.deepEqual(problems, []);
    } finally {
      await browser.close();
    }
  });
}
