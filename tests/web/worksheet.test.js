// The worksheet view: every download, preview and print is the console
// tool's own output for the same input and options (atama-cli, native).
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { launch, openPage, runCli } = require('./support');

const sample = '10;14;15;13;\n12;13;16;12;\n8;12;12;11;\n13;16;18;13;\n';
const twoAdjustments = '5;3;8;9;\n5;9;1;9;\n5;2;3;5;\n2;2;9;3;\n';

let browser;
test.before(async () => { browser = await launch(); });
test.after(async () => { await browser?.close(); });

async function downloadOf(page, selector) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  return { name: download.suggestedFilename(), text: fs.readFileSync(await download.path(), 'utf8') };
}

// The print dialog cannot be driven headless: the frame's print() is
// replaced, and the test reads what it was called on.
async function printedDocument(page, frameSelector, buttonSelector) {
  await page.evaluate((selector) => {
    const frame = document.querySelector(selector);
    window.printed = null;
    const hook = () => { frame.contentWindow.print = () => { window.printed = frame.srcdoc; }; };
    hook();
    frame.addEventListener('load', hook);
  }, frameSelector);
  await page.click(buttonSelector);
  await page.waitForFunction(() => window.printed !== null);
  return page.evaluate(() => window.printed);
}

const solutionCases = [
  { name: 'sample, Minimum, Turkish', input: null, mode: 'Minimum', language: 'tr' },
  { name: 'two adjustments, Maximum, English', input: twoAdjustments, mode: 'Maximum', language: 'en' },
  { name: 'conversion error, Turkish', input: '10;14;15;13;\n12;1x;16;12;\n', mode: 'Minimum', language: 'tr' },
];

for (const c of solutionCases) {
  test(`worked solution: ${c.name}`, async () => {
    const { page, problems } = await openPage(browser.context);
    if (c.input !== null) await page.fill('#Memo1', c.input);
    await page.click(`text=${c.mode}`);
    await page.click('#tabWorksheet');
    await page.selectOption('#sheetLanguage', c.language);
    const input = c.input ?? sample;
    const mode = c.mode === 'Maximum' ? '--max' : '--min';
    const expected = (format) => runCli([mode, '--worksheet', '--format', format, '--lang', c.language], input).out;
    for (const [button, format, extension] of [['#solutionMarkdown', 'markdown', 'md'],
      ['#solutionLatex', 'latex', 'tex'], ['#solutionHtml', 'html', 'html']]) {
      const file = await downloadOf(page, button);
      assert.equal(file.name, `atama-cozum.${extension}`);
      assert.equal(file.text, expected(format), `${format} download`);
    }
    assert.equal(await printedDocument(page, '#solutionPreview', '#solutionPrint'), expected('html'), 'printed');
    assert.deepEqual(problems, []);
    await page.close();
  });
}

test('exercises: sheet and key as previewed, downloaded and printed', async () => {
  const { page, problems } = await openPage(browser.context);
  await page.click('#tabWorksheet');
  await page.fill('#exerciseCount', '4');
  await page.fill('#exerciseSeed', '7');
  await page.selectOption('#exerciseMode', '--max');
  await page.fill('#exerciseLow', '0');
  await page.fill('#exerciseHigh', '9');
  await page.selectOption('#exerciseRounds', '1');
  await page.selectOption('#exerciseOptimum', '--unique');
  await page.check('#exerciseFullKey');
  await page.click('#exerciseMake');
  await page.waitForSelector('#exerciseOutput:not([hidden])');
  const sheetArgs = ['--exercises', '4', '--seed', '7', '--max', '--range', '0..9', '--rounds', '1', '--unique'];
  const keyArgs = [...sheetArgs, '--key', '--worksheet'];
  const expected = (args, format) => runCli([...args, '--format', format, '--lang', 'tr'], '').out;
  assert.equal(await page.evaluate(() => document.getElementById('exerciseSheetPreview').srcdoc), expected(sheetArgs, 'html'));
  assert.equal(await page.evaluate(() => document.getElementById('exerciseKeyPreview').srcdoc), expected(keyArgs, 'html'));
  // Changing a choice afterwards changes nothing until the next "oluştur".
  await page.fill('#exerciseSeed', '8');
  await page.selectOption('#exerciseFormat', 'markdown');
  let file = await downloadOf(page, '#exerciseSheetDownload');
  assert.equal(file.name, 'atama-alistirmalar.md');
  assert.equal(file.text, expected(sheetArgs, 'markdown'));
  await page.selectOption('#exerciseFormat', 'latex');
  file = await downloadOf(page, '#exerciseKeyDownload');
  assert.equal(file.name, 'atama-cevap-anahtari.tex');
  assert.equal(file.text, expected(keyArgs, 'latex'));
  assert.equal(await printedDocument(page, '#exerciseKeyPreview', '#exerciseKeyPrint'), expected(keyArgs, 'html'));
  assert.deepEqual(problems, []);
  await page.close();
});

test('exercises: a choice the tool refuses is said in its words', async () => {
  const { page } = await openPage(browser.context);
  await page.click('#tabWorksheet');
  await page.fill('#exerciseLow', '5');
  await page.fill('#exerciseHigh', '5');
  await page.click('#exerciseMake');
  const refused = runCli(['--exercises', '6', '--seed', '1', '--min', '--range', '5..5', '--format', 'html', '--lang', 'tr'], '');
  assert.notEqual(refused.status, 0);
  await page.waitForFunction(() => document.getElementById('exerciseStatus').classList.contains('failed'));
  assert.equal(await page.textContent('#exerciseStatus'), refused.err.trim());
  assert.equal(await page.isVisible('#exerciseOutput'), false);
  await page.close();
});

const answers = [
  { answer: '1-1 2-2 3-3 4-4 = 48', verdict: 'Cevap doğru.', status: 0 },
  { answer: '1-2, 2-1, 3-4, 4-3', verdict: 'Cevap yanlış.', status: 3 },
  { answer: '1-1 2-2 3-3 4-4 = 47', verdict: 'Cevap yanlış.', status: 3 },
  { answer: '1-1 2-2 3-3', verdict: 'Cevap yanlış.', status: 3 },
  { answer: '1-1 2-x', verdict: 'Cevap okunamadı.', status: 4 },
];
test('answer check: right, wrong and unreadable answers', async () => {
  const { page } = await openPage(browser.context);
  await page.click('#tabWorksheet');
  for (const a of answers) {
    await page.fill('#checkAnswer', a.answer);
    await page.keyboard.press('Enter');
    const native = runCli(['--check', a.answer, '--min', '--format', 'text', '--lang', 'tr'], sample);
    assert.equal(native.status, a.status, a.answer);
    await page.waitForFunction((text) => document.getElementById('checkVerdict').textContent === text
      && document.getElementById('checkText').textContent !== '', a.verdict);
    assert.equal(await page.textContent('#checkText'), [native.out, native.err].filter((p) => p !== '').join('\n'), a.answer);
    await page.evaluate(() => { document.getElementById('checkText').textContent = ''; });
  }
  await page.close();
});

// The answer goes to the module as typed: a NUL in it is part of the answer
// (the console tool reads such an answer as unreadable), not its end.
test('answer check: a NUL does not cut the answer short', async () => {
  const { page, problems } = await openPage(browser.context);
  await page.click('#tabWorksheet');
  await page.evaluate(() => { document.getElementById('checkAnswer').value = '1-1 2-2 3-3 4-4\u0000 = 999'; });
  await page.click('#checkRun');
  await page.waitForFunction(() => document.getElementById('checkVerdict').textContent !== '');
  assert.equal(await page.textContent('#checkVerdict'), 'Cevap okunamadı.');
  assert.deepEqual(problems, []);
  await page.close();
});
