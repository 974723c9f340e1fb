// The worksheet view: every download, preview and print is the console
// tool's own output for the same input and options (atama-cli, native).
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { launch, openPage, runCli } = require('./support');

const sample = '10;14;15;13;\n12;13;16;12;\n8;12;12;11;\n13;16;18;13;\n';
const twoAdjustments = '5;3;8;9;\n5;9;1;9;\n5;2;3;5;\n2;2;9;3;\n';
// Five machines, three jobs, two forbidden pairings, decimal costs: only the
// textbook method takes it.
const fiveByThree = '3;2,5;M;\n4;x;1;\n2;6;3,25;\n5;1;2;\n1;2;3;\n';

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
  { name: 'sample, Minimum, Turkish', input: null, mode: 'Minimum', language: 'tr', method: 'textbook' },
  { name: 'sample, Minimum, Turkish, the program\'s run', input: null, mode: 'Minimum', language: 'tr', method: 'program' },
  { name: 'two adjustments, Maximum, English', input: twoAdjustments, mode: 'Maximum', language: 'en', method: 'program' },
  { name: '5 x 3, forbidden cells, decimals, Maximum, English', input: fiveByThree, mode: 'Maximum', language: 'en',
    method: 'textbook' },
  { name: 'conversion error, Turkish', input: '10;14;15;13;\n12;1x;16;12;\n', mode: 'Minimum', language: 'tr',
    method: 'program' },
  { name: 'a text the textbook method cannot read, Turkish', input: '10;14;15;13;\n12;1x;16;12;\n', mode: 'Minimum',
    language: 'tr', method: 'textbook' },
  // Refused for the tool's limits before any reading: the sheet still says why.
  { name: 'a cell longer than the run reads, English', input: `${'7'.repeat(70000)};\n`, mode: 'Minimum',
    language: 'en', method: 'program', says: 'Value 1 of line 1 is longer than 65536 bytes' },
  { name: 'more than the textbook method reads, Turkish', input: `${'1;'.repeat(600000)}\n`, mode: 'Maximum',
    language: 'tr', method: 'textbook', says: 'Girdi 1048576 bayttan uzun' },
];

for (const c of solutionCases) {
  test(`worked solution: ${c.name}`, async () => {
    const { page, problems } = await openPage(browser.context);
    if (c.input !== null) await page.fill('#Memo1', c.input);
    await page.click(`text=${c.mode}`);
    await page.click('#tabWorksheet');
    await page.selectOption('#sheetLanguage', c.language);
    await page.selectOption('#sheetMethod', c.method);
    const input = c.input ?? sample;
    const mode = c.mode === 'Maximum' ? '--max' : '--min';
    const expected = (format) => runCli([mode, '--worksheet', '--method', c.method, '--format', format, '--lang',
      c.language], input).out;
    for (const [button, format, extension] of [['#solutionMarkdown', 'markdown', 'md'],
      ['#solutionLatex', 'latex', 'tex'], ['#solutionHtml', 'html', 'html']]) {
      const file = await downloadOf(page, button);
      assert.equal(file.name, `atama-cozum.${extension}`);
      assert.equal(file.text, expected(format), `${format} download`);
    }
    assert.equal(await printedDocument(page, '#solutionPreview', '#solutionPrint'), expected('html'), 'printed');
    if (c.says) assert.ok(expected('html').includes(c.says), 'the sheet says why');
    assert.deepEqual(problems, []);
    await page.close();
  });
}

test('exercises: sheet and key as previewed, downloaded and printed', async () => {
  const { page, problems } = await openPage(browser.context);
  await page.click('#tabWorksheet');
  await page.fill('#exerciseRows', '3');
  await page.fill('#exerciseColumns', '5');
  await page.fill('#exerciseBlocked', '2');
  await page.fill('#exerciseCount', '4');
  await page.fill('#exerciseSeed', '7');
  await page.selectOption('#exerciseMode', '--max');
  await page.fill('#exerciseLow', '0');
  await page.fill('#exerciseHigh', '9');
  await page.selectOption('#exerciseRounds', '1');
  await page.selectOption('#exerciseOptimum', '--unique');
  await page.check('#exerciseSameRounds');
  await page.check('#exerciseFullKey');
  await page.click('#exerciseMake');
  await page.waitForSelector('#exerciseOutput:not([hidden])');
  const sheetArgs = ['--exercises', '4', '--seed', '7', '--max', '--range', '0..9', '--rounds', '1', '--unique',
    '--method', 'textbook', '--size', '3x5', '--blocked', '2', '--same-rounds'];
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

// The generator's fields are checked in the page as the tool checks its
// options: a field is said to be wrong, at the field and in the sheet's
// language, exactly when the tool would refuse it, and nothing runs then.
const defaults = { count: '6', seed: '1', rows: '4', columns: '4', blocked: '0', low: '1', high: '20' };
const fieldIds = { count: 'exerciseCount', seed: 'exerciseSeed', rows: 'exerciseRows', columns: 'exerciseColumns',
  blocked: 'exerciseBlocked', low: 'exerciseLow', high: 'exerciseHigh' };
const trRange = 'En büyük değer -1000000 ile 1000000 arasında bir tamsayı olmalı.';
const fieldCases = [
  { set: { low: '20', high: '1' }, lang: 'tr', wrong: { high: 'En büyük değer, en küçük değerden (20) büyük olmalı.' } },
  { set: { low: '20', high: '1' }, lang: 'en', wrong: { high: 'The largest value must be greater than the smallest (20).' } },
  { set: { low: '5', high: '5' }, lang: 'tr', wrong: { high: 'En büyük değer, en küçük değerden (5) büyük olmalı.' } },
  { set: { count: '0', seed: '-1' }, lang: 'en', wrong: {
    count: 'The number of problems must be a whole number from 1 to 1000.',
    seed: 'The seed must be a whole number from 0 to 18446744073709551615.' } },
  { set: { count: '1001', seed: '18446744073709551616' }, lang: 'tr', wrong: {
    count: 'Problem sayısı 1 ile 1000 arasında bir tamsayı olmalı.',
    seed: 'Tohum 0 ile 18446744073709551615 arasında bir tamsayı olmalı.' } },
  { set: { count: '2.5', seed: '1e3' }, lang: 'tr', wrong: { count: true, seed: true } },
  { set: { count: '', low: '-1000001', high: '1000001' }, lang: 'en', wrong: {
    count: true, low: 'The smallest value must be a whole number from -1000000 to 1000000.', high: true } },
  { set: { low: '3', high: '1000001' }, lang: 'tr', wrong: { high: trRange } },
  { set: { count: '1', seed: '18446744073709551615', low: '-1000000', high: '1000000' }, lang: 'en', wrong: {},
    ready: 'The sheet of 1 problem and its answer key are ready.' },
  { set: { count: '1000', seed: '-0' }, lang: 'tr', wrong: { seed: true } },
  { set: { count: '007', seed: '0', low: '-1', high: '0' }, lang: 'tr', wrong: {},
    ready: '7 problemlik kâğıt ve cevap anahtarı hazır.' },
  { set: { rows: '13', columns: '0' }, lang: 'tr', wrong: {
    rows: 'Satır sayısı 1 ile 12 arasında bir tamsayı olmalı.',
    columns: 'Sütun sayısı 1 ile 12 arasında bir tamsayı olmalı.' } },
  { set: { rows: '3', columns: '5', blocked: '13' }, lang: 'en', wrong: {
    blocked: 'The number of forbidden cells must be a whole number from 0 to 12: every machine or job must keep a partner.' } },
  { set: { count: '2', rows: '3', columns: '5', blocked: '12' }, lang: 'tr', wrong: {},
    ready: '2 problemlik kâğıt ve cevap anahtarı hazır.' },
  { set: { count: '1', rows: '12', columns: '1', blocked: '-1' }, lang: 'tr', wrong: { blocked: true } },
];
test('exercises: a wrong field is said at the field, as the tool would refuse it', async () => {
  const { page, problems } = await openPage(browser.context);
  await page.click('#tabWorksheet');
  for (const c of fieldCases) {
    const values = { ...defaults, ...c.set };
    const name = `${JSON.stringify(c.set)} (${c.lang})`;
    await page.selectOption('#sheetLanguage', c.lang);
    for (const [field, id] of Object.entries(fieldIds)) await page.fill(`#${id}`, values[field]);
    await page.evaluate(() => { document.getElementById('exerciseStatus').textContent = 'before'; });
    await page.click('#exerciseMake');
    await page.waitForFunction(() => document.getElementById('exerciseStatus').textContent !== 'before'
      && !document.getElementById('exerciseStatus').textContent.endsWith('…'));
    const native = runCli(['--exercises', values.count, '--seed', values.seed, '--min', '--range',
      `${values.low}..${values.high}`, '--method', 'textbook', '--size', `${values.rows}x${values.columns}`,
      ...(values.blocked === '0' ? [] : ['--blocked', values.blocked]), '--format', 'html', '--lang', c.lang], '');
    assert.equal(native.status !== 0, Object.keys(c.wrong).length > 0, `${name}: the tool agrees`);
    const seen = await page.evaluate((ids) => Object.fromEntries(Object.entries(ids).map(([field, id]) => {
      const input = document.getElementById(id);
      const message = document.getElementById(input.getAttribute('aria-describedby') ?? `${id}Error`);
      return [field, { invalid: input.getAttribute('aria-invalid'), message: message.hidden ? null : message.textContent,
        lang: message.lang }];
    })), fieldIds);
    for (const field of Object.keys(fieldIds)) {
      const want = c.wrong[field];
      assert.equal(seen[field].invalid, want ? 'true' : null, `${name}: ${field} marked`);
      if (want === true) assert.notEqual(seen[field].message, null, `${name}: ${field} message`);
      else assert.equal(seen[field].message, want ?? null, `${name}: ${field} message`);
      if (want) assert.equal(seen[field].lang, c.lang === 'en' ? 'en' : '', `${name}: ${field} message's language`);
    }
    const wrong = Object.keys(c.wrong);
    if (wrong.length > 0) {
      assert.equal(await page.evaluate(() => document.activeElement.id), fieldIds[wrong[0]], `${name}: focus`);
      assert.equal(await page.isVisible('#exerciseOutput'), false, name);
    } else {
      assert.equal(await page.evaluate(() => document.getElementById('exerciseSheetPreview').srcdoc), native.out, name);
      assert.equal(await page.textContent('#exerciseStatus'), c.ready, name);
    }
    const section = await page.textContent('#exercisesHeading + form');
    assert.doesNotMatch(section + await page.textContent('#exerciseStatus'), /--help|atama-cli/, name);
  }
  // A field said to be wrong is cleared once it is put right.
  await page.fill('#exerciseHigh', '1');
  await page.fill('#exerciseLow', '20');
  await page.click('#exerciseMake');
  await page.waitForSelector('#exerciseHigh[aria-invalid="true"]');
  await page.fill('#exerciseHigh', '30');
  assert.equal(await page.getAttribute('#exerciseHigh', 'aria-invalid'), null);
  assert.equal(await page.isVisible('#exerciseHighError'), false);
  assert.deepEqual(problems, []);
  await page.close();
});

// Should the tool still refuse a choice, the page says so in its own words,
// never with the console's hint at --help.
test('exercises: a usage error of the tool is said in the page\'s words', async () => {
  const { page } = await openPage(browser.context);
  await page.click('#tabWorksheet');
  await page.evaluate(() => document.getElementById('exerciseRounds').add(new Option('21', '21', true, true)));
  const refused = runCli(['--exercises', '6', '--seed', '1', '--min', '--range', '1..20', '--rounds', '21', '--method',
    'textbook', '--size', '4x4'], '');
  assert.match(refused.err, /--help/);
  for (const [lang, said] of [['tr', 'Alıştırmalar bu seçimlerle oluşturulamadı.'],
    ['en', 'No exercises could be made with these choices.']]) {
    await page.selectOption('#sheetLanguage', lang);
    await page.click('#exerciseMake');
    await page.waitForFunction((text) => document.getElementById('exerciseStatus').textContent === text, said);
    assert.equal(await page.getAttribute('#exerciseStatus', 'class'), 'status failed');
    assert.equal(await page.isVisible('#exerciseOutput'), false);
  }
  await page.close();
});

const answers = [
  { answer: '1-4 2-3 3-5 = 14', verdict: 'Cevap doğru.', status: 0, problem: fiveByThree, mode: '--max' },
  { answer: '1-4 2-3 3-1', verdict: 'Cevap yanlış.', status: 3, problem: fiveByThree, mode: '--max' },
  { answer: '1-1 2-2 3-3 4-4 = 48', verdict: 'Cevap doğru.', status: 0 },
  { answer: '1-2, 2-1, 3-4, 4-3', verdict: 'Cevap yanlış.', status: 3 },
  { answer: '1-1 2-2 3-3 4-4 = 47', verdict: 'Cevap yanlış.', status: 3 },
  { answer: '1-1 2-2 3-3', verdict: 'Cevap yanlış.', status: 3 },
  { answer: '1-1 2-x', verdict: 'Cevap okunamadı.', status: 4 },
  { answer: '1-1 2-2 3-3 4-4', verdict: 'The answer is right.', status: 0, lang: 'en' },
  { answer: '1-1 2-2 3-3 4-4 = 47', verdict: 'The answer is wrong.', status: 3, lang: 'en' },
  { answer: '1-1 2-x', verdict: 'The answer cannot be read.', status: 4, lang: 'en' },
];
test('answer check: right, wrong and unreadable answers', async () => {
  const { page } = await openPage(browser.context);
  await page.click('#tabWorksheet');
  for (const a of answers) {
    await page.selectOption('#sheetLanguage', a.lang ?? 'tr');
    await page.fill('#checkProblem', a.problem ?? sample);
    await page.selectOption('#checkMode', a.mode ?? '--min');
    await page.fill('#checkAnswer', a.answer);
    await page.keyboard.press('Enter');
    const native = runCli(['--check', a.answer, a.mode ?? '--min', '--method', 'textbook', '--format', 'text', '--lang',
      a.lang ?? 'tr'], a.problem ?? sample);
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

// What the tool itself says there comes in the sheet's language too, without
// the console's program name.
test('answer check: a problem the tool refuses, said in the sheet\'s language', async () => {
  const { page, problems } = await openPage(browser.context);
  await page.click('#tabWorksheet');
  await page.selectOption('#sheetLanguage', 'en');
  await page.selectOption('#sheetMethod', 'program');
  await page.fill('#checkProblem', `${'7'.repeat(70000)};\n`);
  await page.fill('#checkAnswer', '1-1 2-2 3-3 4-4');
  await page.click('#checkRun');
  await page.waitForFunction(() => document.getElementById('checkVerdict').textContent !== '');
  assert.equal(await page.textContent('#checkVerdict'), 'The problem\'s matrix cannot be read.');
  assert.equal(await page.textContent('#checkText'), runCli(['--min', '--check', '1-1 2-2 3-3 4-4', '--method',
    'program', '--format', 'text', '--lang', 'en'], `${'7'.repeat(70000)};\n`).out);
  assert.match(await page.textContent('#checkText'), /Value 1 of line 1 is longer than 65536 bytes/);
  assert.deepEqual(problems, []);
  await page.close();
});
