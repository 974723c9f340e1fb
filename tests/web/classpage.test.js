// The generator for a whole class: a version for every student of a list (the
// tool's standard input) or anonymous versions, previewed and downloaded as
// the console tool (atama-cli, native) writes them, the question bank too; a
// list the tool would refuse is said at the list before anything runs.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { launch, openPage, runCli } = require('./support');

const axeSource = fs.readFileSync(path.join(path.dirname(require.resolve('axe-core')), 'axe.min.js'), 'utf8');

let browser;
test.before(async () => { browser = await launch(); });
test.after(async () => { await browser?.close(); });

// Blank lines, blanks around a name and a no-break space, as a list pasted
// from a spreadsheet brings them: the tool drops them, and so must the page's
// own check.
const turkishClass = 'Çağla Şahin\n\n  İsmail Göç \u00a0\nŞule Ağaoğlu\n';
const base = ['--exercises', '2', '--seed', '5', '--min', '--range', '1..20', '--method', 'textbook', '--size', '4x4'];
const withCount = (count) => base.map((arg, i) => (i === 1 ? count : arg));

async function downloadOf(page, selector) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  return { name: download.suggestedFilename(), text: fs.readFileSync(await download.path(), 'utf8') };
}

// The generator's fields as the scenario sets them; the rest keep the page's.
async function fillGenerator(page, { count = '2', seed = '5', classChoice, students, versions }) {
  await page.fill('#exerciseCount', count);
  await page.fill('#exerciseSeed', seed);
  await page.selectOption('#exerciseClass', classChoice);
  if (students !== undefined) await page.fill('#exerciseStudents', students);
  if (versions !== undefined) await page.fill('#exerciseVersions', versions);
}

// Counts the runs handed to the tool's worker from now on.
async function countRuns(page) {
  await page.evaluate(() => {
    window.runsPosted = 0;
    const post = Worker.prototype.postMessage;
    Worker.prototype.postMessage = function counted(...args) {
      window.runsPosted += 1;
      return post.apply(this, args);
    };
  });
}

const srcdoc = (page, id) => page.evaluate((frame) => document.getElementById(frame).srcdoc, id);

const classCases = [
  { name: 'a list of Turkish names', fill: { classChoice: 'students', students: turkishClass }, args: ['--students=-'],
    input: turkishClass, ready: 'Sınıfın kâğıtları (3 × 2 problem) ve cevap anahtarı hazır.', step: 'row' },
  { name: 'anonymous versions', fill: { classChoice: 'versions', versions: '3' }, args: ['--versions=3'], input: '',
    ready: 'Sınıfın kâğıtları (3 × 2 problem) ve cevap anahtarı hazır.', step: '' },
  // 60 characters of two bytes each: the limit is in characters, not bytes.
  { name: 'a name of exactly 60 characters', fill: { count: '1', classChoice: 'students', students: `${'ş'.repeat(60)}\n` },
    args: ['--students=-'], input: `${'ş'.repeat(60)}\n`, ready: 'Sınıfın kâğıtları (1 × 1 problem) ve cevap anahtarı hazır.',
    step: 'column' },
];

for (const c of classCases) {
  test(`class: ${c.name}: previews, downloads and the question bank are the tool's`, async () => {
    const { page, problems } = await openPage(browser.context);
    await page.click('#tabWorksheet');
    await fillGenerator(page, c.fill);
    await page.click('#exerciseMake');
    await page.waitForSelector('#exerciseOutput:not([hidden])');
    const sheetArgs = [...withCount(c.fill.count ?? '2'), ...c.args];
    const keyArgs = [...sheetArgs, '--key'];
    const expected = (args, format) => {
      const run = runCli([...args, '--format', format, '--lang', 'tr'], c.input);
      assert.equal(run.status, 0, `${c.name}: ${run.err}`);
      return run.out;
    };
    assert.equal(await srcdoc(page, 'exerciseSheetPreview'), expected(sheetArgs, 'html'), 'sheet preview');
    assert.equal(await srcdoc(page, 'exerciseKeyPreview'), expected(keyArgs, 'html'), 'key preview');
    // "fark etmez" is one round for a class, as the page says next to the choice.
    assert.equal(await page.isVisible('#exerciseClassRounds'), true, 'the class\'s rounds said');
    assert.equal(await srcdoc(page, 'exerciseSheetPreview'), expected([...sheetArgs, '--rounds', '1'], 'html'),
      'one round');
    await page.waitForFunction((text) => document.getElementById('exerciseStatus').textContent === text, c.ready);
    // The list changed afterwards changes nothing until the next "oluştur".
    await page.selectOption('#exerciseClass', 'students');
    await page.fill('#exerciseStudents', 'Başka Biri\n');
    await page.selectOption('#exerciseFormat', 'markdown');
    const sheet = await downloadOf(page, '#exerciseSheetDownload');
    assert.equal(sheet.text, expected(sheetArgs, 'markdown'), 'sheet download');
    await page.selectOption('#exerciseMoodleStep', c.step);
    const bank = await downloadOf(page, '#exerciseMoodleDownload');
    assert.equal(bank.name, 'atama-soru-bankasi.xml');
    assert.equal(bank.text, expected([...sheetArgs, ...(c.step ? [`--moodle-step=${c.step}`] : [])], 'moodle'),
      'question bank');
    assert.deepEqual(problems, []);
    await page.close();
  });
}

test('class: a question bank of a sheet without a class, and none by the program\'s method', async () => {
  const { page, problems } = await openPage(browser.context);
  await page.click('#tabWorksheet');
  await page.selectOption('#sheetLanguage', 'en');
  await fillGenerator(page, { classChoice: '' });
  await page.click('#exerciseMake');
  await page.waitForSelector('#exerciseOutput:not([hidden])');
  const bank = await downloadOf(page, '#exerciseMoodleDownload');
  assert.equal(bank.text, runCli([...base, '--format', 'moodle', '--lang', 'en'], '').out);
  assert.equal(await page.isVisible('#exerciseClassRounds'), false, 'no class, no class\'s rounds');
  // The class is the textbook method's: with the program's, its choice is
  // closed and no class goes to the tool.
  await page.selectOption('#exerciseClass', 'versions');
  await page.selectOption('#sheetMethod', 'program');
  assert.equal(await page.isDisabled('#exerciseClass'), true);
  assert.equal(await page.isVisible('#exerciseVersions'), false);
  assert.equal(await page.isVisible('#exerciseClassRounds'), false);
  await page.click('#exerciseMake');
  await page.waitForFunction(() => document.getElementById('exerciseStatus').textContent.startsWith('The sheet of 2'));
  assert.equal(await page.isVisible('#exerciseMoodle'), false);
  assert.deepEqual(problems, []);
  await page.close();
});

// Each refusal, said at its field in the sheet's language before anything
// runs; and the tool refuses the same choices.
const longName = `Ali ${'ş'.repeat(57)}`;
const manyNames = Array.from({ length: 201 }, (_, i) => `Öğrenci ${i + 1}`).join('\n');
const refusals = [
  { fill: { classChoice: 'students', students: `Ayşe\n${longName}\n` }, args: ['--students=-'],
    input: `Ayşe\n${longName}\n`, field: 'exerciseStudents', said: '2. satır: bir ad en çok 60 karakter olabilir.' },
  { fill: { classChoice: 'students', students: `Ayşe\n\n\n${longName}\n` }, args: ['--students=-'], lang: 'en',
    input: `Ayşe\n\n\n${longName}\n`, field: 'exerciseStudents', said: 'Line 4: a name may have at most 60 characters.' },
  { fill: { classChoice: 'students', students: ' \n\u00a0\n' }, args: ['--students=-'], input: ' \n\u00a0\n',
    field: 'exerciseStudents', said: 'Öğrenci listesinde en az bir ad olmalı.' },
  { fill: { count: '1', classChoice: 'students', students: manyNames }, args: ['--students=-'], input: manyNames,
    field: 'exerciseStudents', said: 'Bir sınıfta en çok 200 öğrenci olabilir; listede 201 ad var.' },
  { fill: { count: '400', classChoice: 'students', students: turkishClass }, args: ['--students=-'], input: turkishClass,
    field: 'exerciseStudents', said: 'Bir sınıfın tümünde en çok 1000 problem olabilir (3 × 400 = 1200).' },
  { fill: { classChoice: 'versions', versions: '0' }, args: ['--versions=0'], field: 'exerciseVersions',
    said: 'Sürüm sayısı 1 ile 200 arasında bir tamsayı olmalı.' },
  { fill: { classChoice: 'versions', versions: '201' }, args: ['--versions=201'], field: 'exerciseVersions',
    said: 'Sürüm sayısı 1 ile 200 arasında bir tamsayı olmalı.' },
  { fill: { count: '201', classChoice: 'versions', versions: '5' }, args: ['--versions=5'], field: 'exerciseVersions',
    lang: 'en', said: 'A class may have at most 1000 problems in all (5 × 201 = 1005).' },
];
test('class: a list or a number the tool would refuse is said at its field, and nothing runs', async () => {
  const { page, problems } = await openPage(browser.context);
  await page.click('#tabWorksheet');
  await countRuns(page);
  for (const c of refusals) {
    const name = `${JSON.stringify(c.fill).slice(0, 80)} (${c.lang ?? 'tr'})`;
    await page.selectOption('#sheetLanguage', c.lang ?? 'tr');
    await fillGenerator(page, c.fill);
    const native = runCli([...withCount(c.fill.count ?? '2'), ...c.args, '--format', 'html'], c.input ?? '');
    assert.equal(native.status, 2, `${name}: the tool refuses it too`);
    await page.click('#exerciseMake');
    await page.waitForSelector(`#${c.field}[aria-invalid="true"]`);
    const seen = await page.evaluate((id) => {
      const field = document.getElementById(id);
      return { message: document.getElementById(`${id}Error`).textContent, focus: document.activeElement.id,
        describedby: field.getAttribute('aria-describedby') };
    }, c.field);
    assert.equal(seen.message, c.said, name);
    assert.equal(seen.focus, c.field, `${name}: focus`);
    assert.match(seen.describedby, new RegExp(`\\b${c.field}Error\\b`), `${name}: the message is read with the field`);
    assert.equal(await page.evaluate(() => window.runsPosted), 0, `${name}: nothing ran`);
    assert.equal(await page.isVisible('#exerciseOutput'), false, name);
  }
  // Put right, the list is checked again as it is typed, its help kept.
  await fillGenerator(page, { classChoice: 'students', students: `${longName}\n` });
  await page.click('#exerciseMake');
  await page.waitForSelector('#exerciseStudents[aria-invalid="true"]');
  await page.fill('#exerciseStudents', 'Ayşe\n');
  assert.equal(await page.getAttribute('#exerciseStudents', 'aria-invalid'), null);
  assert.equal(await page.getAttribute('#exerciseStudents', 'aria-describedby'), 'exerciseStudentsHelp');
  assert.deepEqual(problems, []);
  await page.close();
});

// What only the tool checks (a control character in a name) comes back from
// it, with its line, at the list.
test('class: the tool\'s refusal of a list is said at the list', async () => {
  const { page, problems } = await openPage(browser.context);
  await page.click('#tabWorksheet');
  for (const [lang, list, listName, start] of [
    ['tr', 'Ayşe\nİpek\nMert \u202eÇelik\n', 'Öğrenci listesi', 'Öğrenci listesi, 3. satır: '],
    ['en', 'Ayşe\u0007\n', 'The list of students', 'The list of students, line 1: ']]) {
    await page.selectOption('#sheetLanguage', lang);
    await fillGenerator(page, { classChoice: 'students', students: list });
    await page.click('#exerciseMake');
    await page.waitForSelector('#exerciseStudents[aria-invalid="true"]');
    // The console says its own messages in the locale's language.
    const locale = process.env.LC_ALL;
    process.env.LC_ALL = lang === 'en' ? 'en_US.UTF-8' : 'C.UTF-8';
    const native = runCli([...base, '--students=-', '--format', 'html', '--lang', lang], list);
    if (locale === undefined) delete process.env.LC_ALL;
    else process.env.LC_ALL = locale;
    assert.equal(native.status, 2);
    const said = native.err.trimEnd().replace(/^atama-cli: (standart girdi|standard input)/, '');
    assert.equal(await page.textContent('#exerciseStudentsError'), `${listName}${said}`, lang);
    assert.ok((await page.textContent('#exerciseStudentsError')).startsWith(start), lang);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'exerciseStudents');
    assert.equal(await page.isVisible('#exerciseOutput'), false);
  }
  assert.deepEqual(problems, []);
  await page.close();
});

async function violations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => (await window.axe.run(document, { resultTypes: ['violations'] }))
    .violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`));
}
test('class: no axe violation with the list and the question bank\'s choices, nor with the list\'s message', async () => {
  const { page } = await openPage(browser.context);
  await page.click('#tabWorksheet');
  await fillGenerator(page, { classChoice: 'students', students: turkishClass });
  await page.click('#exerciseMake');
  await page.waitForSelector('#exerciseOutput:not([hidden])');
  assert.deepEqual(await violations(page), [], 'made');
  await page.fill('#exerciseStudents', `${longName}\n`);
  await page.click('#exerciseMake');
  await page.waitForSelector('#exerciseStudents[aria-invalid="true"]');
  assert.deepEqual(await violations(page), [], 'refused');
  await page.close();
});

// Each visible control or text of the worksheet view that sticks out past a
// phone's screen, and the page if it is wider than the screen.
function outside(page, width) {
  return page.evaluate((screen) => {
    const out = [];
    if (document.documentElement.scrollWidth > screen) out.push(`page ${document.documentElement.scrollWidth} px wide`);
    for (const element of document.querySelectorAll('#worksheetView :is(button, input, select, textarea, label, p)')) {
      const box = element.getBoundingClientRect();
      if (!element.checkVisibility() || box.width === 0) continue;
      if (box.left + window.scrollX < -0.5 || box.right + window.scrollX > screen + 0.5) out.push(element.id || element.className);
    }
    return out;
  }, width);
}
test('class: on a 390 px phone nothing sticks out past the screen', async () => {
  const width = 390;
  const phone = await launch({ viewport: { width, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
  try {
    const { page, problems } = await openPage(phone.context);
    await page.tap('#tabWorksheet');
    await fillGenerator(page, { classChoice: 'students', students: `${'Ş'.repeat(60)}\n${turkishClass}` });
    await page.tap('#exerciseMake');
    await page.waitForSelector('#exerciseOutput:not([hidden])');
    for (const id of ['exerciseStudents', 'exerciseStudentsHelp', 'exerciseMoodleStep', 'exerciseMoodleDownload']) {
      assert.equal(await page.isVisible(`#${id}`), true, id);
    }
    assert.deepEqual(await outside(page, width), [], 'made');
    await page.fill('#exerciseStudents', `${longName}\n`);
    await page.tap('#exerciseMake');
    await page.waitForSelector('#exerciseStudents[aria-invalid="true"]');
    assert.deepEqual(await outside(page, width), [], 'refused');
    assert.deepEqual(problems, []);
    await page.close();
  } finally {
    await phone.close();
  }
});
