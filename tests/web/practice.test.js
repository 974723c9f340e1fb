// The "Kendin çöz" view, played by a student in Chromium: every verdict,
// mark and hint on the page is the module's, and what the student did
// survives a reload. The right steps come from the module's own worked
// path, asked through the page's module.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openPage, pageUrl, askPractice, axeViolations } = require('./support');

// Needs one round of cover and θ (a line through row 2 and one through
// column 3); nothing in it is symmetric, so that a row taken for a column
// shows.
const oneRound = '20;18;8;\n1;6;9;\n12;11;2;\n';

let browser;
test.before(async () => { browser = await launch(); });
test.after(async () => { await browser?.close(); });

const ask = askPractice;

async function startTyped(page, text, mode = 'min') {
  await page.click('#tabPractice');
  await page.fill('#practiceProblem', text);
  await page.selectOption('#practiceMode', mode);
  await page.click('#practiceStart');
  await page.waitForSelector('#practiceSession:not([hidden]) #practiceStepHeading');
}

// The student enters a step as the module writes one: typing the cells,
// switching boxes and lines with Space on the focused control, choosing and
// typing the fields.
async function enter(page, step) {
  const grid = '#practiceGrid';
  if (step.matrix) {
    for (const [r, row] of step.matrix.entries()) {
      for (const [c, value] of row.entries()) {
        if (value !== null) await page.fill(`${grid} input[data-r="${r + 1}"][data-c="${c + 1}"]`, String(value));
      }
    }
  } else if (step.kind === 'boxing' || step.kind === 'cover') {
    const wanted = new Set(step.kind === 'boxing' ? step.cells.map(([r, c]) => `${r},${c}`)
      : [...step.rows.map((r) => `${r},0`), ...step.columns.map((c) => `0,${c}`)]);
    const toggles = await page.$$(`${grid} button.toggle`);
    for (const button of toggles) {
      const place = await button.evaluate((b) => `${b.dataset.r},${b.dataset.c}`);
      const on = (await button.getAttribute('aria-pressed')) === 'true';
      if (on !== wanted.has(place)) {
        await button.focus();
        await page.keyboard.press('Space');
      }
    }
  } else if (step.kind === 'decision') {
    await page.check(`input[name="practiceOptimal"][value="${step.optimal}"]`);
    await page.fill('#practiceCount', String(step.count));
  } else {
    await page.fill('#practiceValue', String(step.kind === 'assignment' ? step.answer : step.value));
  }
}

// Enter in the step's last control checks it; resolves to the verdict shown.
async function check(page) {
  await page.evaluate(() => document.getElementById('practiceFeedback').replaceChildren());
  const focused = await page.evaluate(() => document.activeElement?.closest('#practiceStep') !== null);
  if (focused) await page.keyboard.press('Enter');
  else await page.click('#practiceCheck');
  await page.waitForSelector('#practiceFeedback .verdict');
  return page.evaluate(() => ({
    right: document.querySelector('#practiceFeedback .verdict').classList.contains('right'),
    faults: [...document.querySelectorAll('#practiceFeedback .faults li')].map((li) => ({ kind: li.dataset.fault, text: li.textContent })),
  }));
}

// The marks on the grid: each marked cell or header by its place.
function marks(page, kind) {
  return page.evaluate((className) => [...document.querySelectorAll(`#practiceGrid .${className}`)].map((element) => {
    const symbol = getComputedStyle(element, '::after').content;
    const outline = getComputedStyle(element).outlineStyle;
    return { r: element.dataset.r ?? '0', c: element.dataset.c ?? '0', symbol, outline };
  }).sort((a, b) => `${a.r},${a.c}`.localeCompare(`${b.r},${b.c}`)), kind);
}
const places = (verdict) => [
  ...verdict.markedCells.map(({ row, column }) => `${row},${column}`),
  ...verdict.markedRows.map((r) => `${r},0`),
  ...verdict.markedColumns.map((c) => `0,${c}`),
].sort();
const heading = (page) => page.textContent('#practiceStepHeading');
const historyLength = (page) => page.$$eval('#practiceHistoryList > li', (items) => items.length);
async function summary(page) {
  return page.$$eval('#practiceSummaryList > dt', (terms) => Object.fromEntries(
    terms.map((dt) => [dt.textContent, dt.nextElementSibling.textContent])));
}

test('a perfect solution of a 3 × 3, by keyboard, ends in the summary; axe finds nothing at any step', async () => {
  const { page, problems } = await openPage(browser.context);
  await startTyped(page, oneRound);
  const { worked, problem } = await ask(page, { problem: oneRound, maximum: false, steps: [] });
  assert.equal(problem.rows, 3);
  const kinds = worked.map((step) => step.kind);
  assert.ok(kinds.includes('cover') && kinds.includes('theta') && kinds.includes('adjusted'), kinds.join(' '));
  // The arrow keys move between the cells of a grid.
  await page.focus('#practiceGrid input[data-r="1"][data-c="1"]');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowDown');
  assert.deepEqual(await page.evaluate(() => [document.activeElement.dataset.r, document.activeElement.dataset.c]),
    ['2', '2']);
  const seen = new Set();
  for (const [index, step] of worked.entries()) {
    assert.match(await heading(page), new RegExp(`^${index + 1}\\. adım`));
    if (!seen.has(step.kind)) {
      seen.add(step.kind);
      assert.deepEqual(await axeViolations(page), [], `at the step ${step.kind}`);
    }
    await enter(page, step);
    assert.deepEqual(await check(page), { right: true, faults: [] }, `step ${index + 1}, ${step.kind}`);
    assert.equal(await historyLength(page), index + 1);
  }
  await page.waitForSelector('#practiceSummary:not([hidden])');
  const assignment = worked.find((step) => step.kind === 'assignment').answer;
  const total = worked.find((step) => step.kind === 'total').value;
  const { prices } = (await ask(page, { problem: oneRound, maximum: false, steps: worked })).state;
  assert.deepEqual(await summary(page), {
    'İlk denemede doğru': `${worked.length} / ${worked.length} adım`,
    'Kullanılan ipucu': '0',
    Atama: assignment.trim(),
    Toplam: String(total),
    // The proof: the prices, summing to the total.
    Kanıt: `u = (${prices.rows.join('; ')}), v = (${prices.columns.join('; ')}); Σu + Σv = ${total} = ${total}`,
  });
  assert.deepEqual(await axeViolations(page), [], 'at the summary');
  // Printed: the summary and every accepted step, none of the controls.
  await page.click('#practiceHistory > summary');
  await page.emulateMedia({ media: 'print' });
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  const printed = await page.evaluate(() => Object.fromEntries(['practiceSummary', 'practiceHistoryList', 'practiceSetup',
    'practiceCopy', 'practiceExample', 'tabPractice'].map((id) => [id, document.getElementById(id).checkVisibility()])));
  assert.deepEqual(printed, { practiceSummary: true, practiceHistoryList: true, practiceSetup: false, practiceCopy: false,
    practiceExample: false, tabPractice: false });
  assert.equal(await page.$$eval('#practiceHistoryList > li', (items) => items.length), worked.length);
  assert.deepEqual(problems, []);
  await page.close();
});

// Each mistake is said in the module's words and marked where the module
// says, with an outline and a symbol; corrected, the step is accepted, and
// the summary counts it as not right the first time.
test('mistakes: a wrong row step and column step, an uncovered zero, too many lines, a wrong θ, each corrected', async () => {
  const { page, problems } = await openPage(browser.context);
  await startTyped(page, oneRound);
  const { worked } = await ask(page, { problem: oneRound, maximum: false, steps: [] });
  const wrongs = {
    rowStep: (step) => [{ ...step, matrix: step.matrix.map((row, r) => (r === 1 ? row.map((v) => String(Number(v) + 1)) : row)) }],
    columnStep: (step) => [{ ...step, matrix: step.matrix.map((row) => row.map((v, c) => (c === 0 ? String(Number(v) + 1) : v))) }],
    cover: (step) => [{ ...step, rows: [], columns: step.columns.length > 0 ? step.columns : [1] },
      { ...step, rows: [1, 2, 3], columns: [] }],
    theta: (step) => [{ ...step, value: String(Number(step.value) + 1) }],
  };
  const expectedFaults = { rowStep: 'lineNotByMinimum', columnStep: 'lineNotByMinimum', cover: ['zeroUncovered', 'tooManyLines'], theta: 'thetaRule' };
  let wrongChecks = 0;
  for (const [index, step] of worked.entries()) {
    for (const [n, wrong] of (wrongs[step.kind]?.(step) ?? []).entries()) {
      await enter(page, wrong);
      const shown = await check(page);
      wrongChecks += 1;
      const fault = [expectedFaults[step.kind]].flat()[n];
      assert.equal(shown.right, false, `${step.kind}: wrong`);
      assert.ok(shown.faults.some((f) => f.kind === fault && f.text !== ''), `${step.kind}: ${JSON.stringify(shown.faults)}`);
      const { verdict } = await ask(page, { problem: oneRound, maximum: false, steps: worked.slice(0, index), check: wrong });
      assert.deepEqual(shown.faults.map((f) => f.text), verdict.faults.map((f) => f.text), `${step.kind}: the module's words`);
      const marked = await marks(page, 'fault');
      assert.deepEqual(marked.map((m) => `${m.r},${m.c}`), places(verdict), `${step.kind}: the module's marks`);
      // Too many lines is said of the cover as a whole: nothing to mark.
      assert.ok(marked.length > 0 || fault === 'tooManyLines', `${step.kind}: marked`);
      assert.ok(marked.every((m) => m.symbol === '"!"' && m.outline === 'solid'), `${step.kind}: visible marks`);
      // Nothing is filled in unasked: the wrong input stays to be corrected.
      if (step.kind === 'theta') assert.equal(await page.inputValue('#practiceValue'), wrong.value);
      assert.equal(await historyLength(page), index);
    }
    await enter(page, step);
    assert.equal((await check(page)).right, true, `step ${index + 1}, ${step.kind}`);
    assert.deepEqual(await marks(page, 'fault'), [], 'no marks on the next step');
  }
  assert.equal(wrongChecks, 5);
  await page.waitForSelector('#practiceSummary:not([hidden])');
  assert.equal((await summary(page))['İlk denemede doğru'], `${worked.length - 4} / ${worked.length} adım`);
  assert.deepEqual(problems, []);
  await page.close();
});

// A first wrong θ is answered with the rule and the cells; θ itself only
// from the second wrong try of the same step on. What was told (or kept
// back) is told so again after a reload, and the next θ step starts again.
test('a wrong θ twice: the first verdict keeps the value back, the second tells it; a reload says the same', async () => {
  const twoRounds = '#coz?amac=min&p=90,75,75,80/35,85,55,65/125,95,90,105/45,110,95,115';
  const { page, problems } = await openPage(browser.context, pageUrl + twoRounds);
  await page.waitForSelector('#practiceSession:not([hidden]) #practiceGrid table');
  const { worked } = await ask(page, { link: twoRounds, steps: [] });
  const thetas = worked.flatMap((step, index) => (step.kind === 'theta' ? [index] : []));
  assert.equal(thetas.length, 2, worked.map((step) => step.kind).join(' '));
  // The value as a number of its own in a sentence (not a digit of a cell's place).
  const tells = (text, value) => new RegExp(`(^|[^0-9.,])${value}([^0-9]|[.,]?$|[.,][^0-9])`).test(text);
  const verdictText = () => page.textContent('#practiceFeedback');
  const afterReload = async () => {
    await page.reload();
    await page.waitForSelector('#practiceFeedback .verdict');
    return verdictText();
  };
  let at = 0;
  for (const index of thetas) {
    for (const step of worked.slice(at, index)) {
      await enter(page, step);
      assert.equal((await check(page)).right, true, `step ${at + 1}, ${step.kind}`);
      at += 1;
    }
    const theta = worked[index].value;
    const wrong = { kind: 'theta', value: '999' };
    await enter(page, wrong);
    const first = await check(page);
    assert.deepEqual(first.faults.map((f) => f.kind), ['thetaRule'], `θ ${theta}, first try`);
    assert.ok(!tells(await verdictText(), theta), `θ ${theta} kept back: ${await verdictText()}`);
    assert.ok(!tells(await afterReload(), theta), `θ ${theta} kept back after a reload: ${await verdictText()}`);
    await enter(page, wrong);
    const second = await check(page);
    assert.deepEqual(second.faults.map((f) => f.kind), ['thetaNotSmallest'], `θ ${theta}, second try`);
    assert.ok(tells(await verdictText(), theta), `θ ${theta} told: ${await verdictText()}`);
    assert.ok(tells(await afterReload(), theta), `θ ${theta} told after a reload: ${await verdictText()}`);
    await enter(page, worked[index]);
    assert.equal((await check(page)).right, true, `θ ${theta} right`);
    at += 1;
  }
  assert.deepEqual(problems, []);
  await page.close();
});

test('the hint ladder: three levels for one step, marks, "Bunu uygula" fills the grid; counted in the summary', async () => {
  const { page, problems } = await openPage(browser.context);
  await startTyped(page, oneRound);
  const { worked } = await ask(page, { problem: oneRound, maximum: false, steps: [] });
  const at = worked.findIndex((step) => step.kind === 'boxing');
  for (const step of worked.slice(0, at)) {
    await enter(page, step);
    await check(page);
  }
  for (const level of [1, 2, 3]) {
    assert.equal(await page.isHidden('#practiceApply'), true, `no "Bunu uygula" before level ${level}`);
    await page.click('#practiceHint');
    await page.waitForFunction((n) => document.getElementById('practiceHintText').textContent.startsWith(`${n}. ipucu`), level);
    const { hint } = await ask(page, { problem: oneRound, maximum: false, steps: worked.slice(0, at), hint: level });
    assert.equal(await page.textContent('#practiceHintText'), `${level}. ipucu: ${hint.text}`);
    const hinted = await marks(page, 'hinted');
    assert.deepEqual(hinted.map((m) => `${m.r},${m.c}`), places({ markedCells: hint.cells, markedRows: hint.rows,
      markedColumns: hint.columns }), `level ${level}`);
    assert.ok(hinted.every((m) => m.symbol === '"?"' && m.outline === 'dashed'));
    // The hint marks nothing as pressed: the grid is the student's.
    assert.equal(await page.$$eval('#practiceGrid [aria-pressed="true"]', (b) => b.length), 0);
  }
  assert.equal(await page.isDisabled('#practiceHint'), true, 'three levels, no more');
  assert.deepEqual(await axeViolations(page), [], 'with a hint shown');
  // In English the hint is asked again, in the module's English words.
  await page.selectOption('#practiceLanguage', 'en');
  await page.waitForFunction(() => document.getElementById('practiceHintText').textContent.startsWith('Hint 3: '));
  const { hint: english } = await ask(page, { language: 'en', problem: oneRound, maximum: false, steps: worked.slice(0, at), hint: 3 });
  assert.equal(await page.textContent('#practiceHintText'), `Hint 3: ${english.text}`);
  assert.equal(await page.textContent('#practiceCheck'), 'Check');
  await page.selectOption('#practiceLanguage', 'tr');
  await page.waitForFunction(() => document.getElementById('practiceHintText').textContent.startsWith('3. ipucu: '));
  await page.click('#practiceApply');
  assert.equal((await check(page)).right, true);
  for (const step of worked.slice(at + 1)) {
    await enter(page, step);
    await check(page);
  }
  await page.waitForSelector('#practiceSummary:not([hidden])');
  assert.deepEqual((({ 'Kullanılan ipucu': hints, 'İlk denemede doğru': first }) => ({ hints, first }))(await summary(page)),
    { hints: '3', first: `${worked.length} / ${worked.length} adım` });
  assert.deepEqual(problems, []);
  await page.close();
});

test('a reload in the middle of a step gives back the accepted steps, the input, the hints and the tries', async () => {
  const { page, problems } = await openPage(browser.context);
  await startTyped(page, oneRound, 'max');
  const { worked } = await ask(page, { problem: oneRound, maximum: true, steps: [] });
  assert.equal(worked[0].kind, 'conversion');
  for (const step of worked.slice(0, 2)) {
    await enter(page, step);
    await check(page);
  }
  // The column step: one wrong try, one hint, half typed.
  const due = worked[2];
  assert.equal(due.kind, 'columnStep');
  await enter(page, { ...due, matrix: due.matrix.map((row) => row.map((v) => (v === null ? null : '99'))) });
  assert.equal((await check(page)).right, false);
  await page.click('#practiceHint');
  await page.waitForSelector('#practiceHintText p');
  await page.fill('#practiceGrid input[data-r="1"][data-c="1"]', String(due.matrix[0][0]));
  await page.fill('#practiceGrid input[data-r="1"][data-c="2"]', '');
  const before = {
    heading: await heading(page),
    history: await historyLength(page),
    cells: await page.$$eval('#practiceGrid input', (inputs) => inputs.map((i) => i.value)),
    hint: await page.textContent('#practiceHintText'),
  };
  await page.reload();
  await page.waitForSelector('html[data-state="ready"]');
  // Back at the step: this view, its problem's form closed.
  await page.waitForSelector('#practiceSession:not([hidden])');
  assert.equal(await page.getAttribute('#tabPractice', 'aria-selected'), 'true');
  assert.equal(await page.getAttribute('#practiceSetup', 'open'), null);
  await page.waitForSelector('#practiceHintText p');
  assert.deepEqual({
    heading: await heading(page),
    history: await historyLength(page),
    cells: await page.$$eval('#practiceGrid input', (inputs) => inputs.map((i) => i.value)),
    hint: await page.textContent('#practiceHintText'),
  }, before);
  assert.equal(await page.inputValue('#practiceMode'), 'max');
  for (const step of worked.slice(2)) {
    await enter(page, step);
    await check(page);
  }
  await page.waitForSelector('#practiceSummary:not([hidden])');
  assert.deepEqual((({ 'Kullanılan ipucu': hints, 'İlk denemede doğru': first }) => ({ hints, first }))(await summary(page)),
    { hints: '1', first: `${worked.length - 1} / ${worked.length} adım` });
  assert.deepEqual(problems, []);
  await page.close();
});

// Four machines, five jobs: a dummy machine balances it. adim=2 leaves the
// last two steps to the student, the rest filled from the worked example.
const link = '#coz?amac=min&p=4,7,3,9,5/6,2,8,4,7/3,5,6,2,8/7,4,2,6,3&adim=2';

test('a link opens its 4 × 5 problem in this view, the steps before the last two filled in', async () => {
  const { page, problems } = await openPage(browser.context, pageUrl + link);
  await page.waitForSelector('#practiceSession:not([hidden]) #practiceGrid table');
  assert.equal(await page.getAttribute('#tabPractice', 'aria-selected'), 'true');
  const { worked, problem } = await ask(page, { link, steps: [] });
  assert.deepEqual([problem.rows, problem.columns, problem.studentSteps], [4, 5, 2]);
  assert.equal(await historyLength(page), worked.length - 2);
  assert.match(await heading(page), new RegExp(`^${worked.length - 1}\\. adım`));
  // The balanced grid: five rows, the fifth a dummy.
  assert.deepEqual(await page.$$eval('#practiceGrid tbody th', (ths) => ths.map((th) => th.textContent.trim())),
    ['1', '2', '3', '4', '5 kukla']);
  assert.equal(await page.textContent('#practiceAbout'), '4 × 5 problem, en küçük toplam aranıyor.');
  for (const step of worked.slice(-2)) {
    await enter(page, step);
    assert.equal((await check(page)).right, true);
  }
  await page.waitForSelector('#practiceSummary:not([hidden])');
  assert.equal((await summary(page))['İlk denemede doğru'], '2 / 2 adım');
  assert.deepEqual(await axeViolations(page), [], 'the summary after a link');
  // A link the module refuses is said at the problem's field.
  await page.evaluate(() => { location.hash = '#coz?amac=min&p=1,2/3'; });
  await page.waitForSelector('#practiceProblemError:not([hidden])');
  const { refusal } = await ask(page, { link: '#coz?amac=min&p=1,2/3' });
  assert.equal(await page.textContent('#practiceProblemError'), refusal.message);
  assert.equal(await page.getAttribute('#practiceProblem', 'aria-invalid'), 'true');
  assert.deepEqual(await axeViolations(page), [], 'with the refusal');
  assert.deepEqual(problems, []);
  await page.close();
});

test('a typed value that looks like a thousand is read as a decimal, and the view says so in the module\'s words', async () => {
  const { page, problems } = await openPage(browser.context, pageUrl);
  await startTyped(page, '1.200;2;\n3;4;\n');
  const { notice } = await ask(page, { problem: '1.200;2;\n3;4;\n', steps: [] });
  assert.match(notice.message, /^\(İş 1, Makina 1\) hücresindeki 1\.200, ondalık sayı olarak 1,2 diye okundu/);
  assert.equal(await page.isVisible('#practiceNotice'), true);
  assert.equal(await page.textContent('#practiceNotice'), notice.message);
  assert.deepEqual(await axeViolations(page), [], 'with the notice');
  // A problem without one says nothing.
  await page.click('#practiceSetup summary');
  await startTyped(page, oneRound);
  assert.equal(await page.isVisible('#practiceNotice'), false);
  assert.deepEqual(problems, []);
  await page.close();
});

test('the worked example plays every step, forward and back', async () => {
  const { page, problems } = await openPage(browser.context);
  await startTyped(page, oneRound);
  const { worked } = await ask(page, { problem: oneRound, maximum: false, steps: [] });
  await page.click('#practiceExample');
  for (const [index, step] of worked.entries()) {
    await page.waitForFunction((n) => document.getElementById('practiceStepHeading').textContent.includes(`${n}. adım /`), index + 1);
    if (step.kind === 'cover') {
      const lit = await page.$$eval('#practiceGrid button[aria-pressed="true"]', (b) => b.map((x) => `${x.dataset.r},${x.dataset.c}`));
      assert.deepEqual(lit.sort(), [...step.rows.map((r) => `${r},0`), ...step.columns.map((c) => `0,${c}`)].sort());
      assert.deepEqual(await axeViolations(page), [], 'the example at the cover');
    }
    if (index < worked.length - 1) await page.click('#practiceNext');
  }
  assert.equal(await page.isDisabled('#practiceNext'), true);
  await page.click('#practicePrevious');
  await page.waitForFunction((n) => document.getElementById('practiceStepHeading').textContent.includes(`${n}. adım /`), worked.length - 1);
  await page.click('#practiceExampleEnd');
  await page.waitForFunction(() => document.getElementById('practiceStepHeading').textContent.startsWith('1. adım:'));
  assert.equal(await historyLength(page), 0, 'the example accepted nothing');
  assert.deepEqual(problems, []);
  await page.close();
});

// On a phone the page is never wider than the screen; a grid too wide for
// it scrolls inside its own box.
test('on a phone (390 × 844) a 12 × 12 grid scrolls in its box, the page does not', async () => {
  const phone = await launch({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
  try {
    const { page, problems } = await openPage(phone.context);
    const overflow = () => page.evaluate(() => {
      const out = [];
      if (document.documentElement.scrollWidth > 390) out.push(`page ${document.documentElement.scrollWidth} px wide`);
      for (const element of document.querySelectorAll('button, input, select, textarea, label, h2, h3, p, summary, .grid-box')) {
        if (!element.checkVisibility() || element.closest('.grid-box') && element.closest('.grid-box') !== element) continue;
        const box = element.getBoundingClientRect();
        if (box.width > 0 && (box.left < -0.5 || box.right > 390.5)) out.push(`${element.tagName} ${element.id} ${box.left}..${box.right}`);
      }
      return out;
    });
    await page.tap('#tabPractice');
    assert.deepEqual(await overflow(), [], 'the problem form');
    await page.fill('#practiceRows', '12');
    await page.fill('#practiceColumns', '12');
    await page.tap('#practiceGenerate');
    await page.waitForSelector('#practiceSession:not([hidden]) #practiceGrid input');
    const grid = await page.$eval('#practiceGrid', (box) => ({ scroll: box.scrollWidth, width: box.clientWidth }));
    assert.ok(grid.scroll > grid.width, `the grid scrolls: ${JSON.stringify(grid)}`);
    assert.equal(await page.getAttribute('#practiceGrid input', 'inputmode'), 'decimal');
    assert.deepEqual(await overflow(), [], 'a 12 × 12 matrix step');
    // The matrix as it was (every cell left empty keeps its value), handed
    // in as the row step: wrong.
    await page.tap('#practiceCheck');
    await page.waitForSelector('#practiceFeedback .faults li');
    assert.ok((await marks(page, 'fault')).length > 0);
    assert.deepEqual(await overflow(), [], 'a checked wrong step');
    assert.deepEqual(await axeViolations(page), [], 'the phone at a checked wrong step');
    assert.deepEqual(problems, []);
  } finally {
    await phone.close();
  }
});

// The view's script is a file of its own, loaded when the view is first
// wanted: the window never waits for it, and a server without it is named.
test('practice.js loads only when the view is opened; a server without it is named', async () => {
  const { serveSite } = require('./support');
  const whole = await serveSite();
  const without = await serveSite({}, ['/practice.js']);
  try {
    const loaded = (page) => page.evaluate(() => [...document.scripts].some((script) => /practice\.js$/.test(script.src)));
    const page = await browser.context.newPage();
    await page.goto(`${whole.base}/index.html`);
    await page.waitForSelector('html[data-state="ready"]');
    assert.equal(await loaded(page), false, 'not loaded with the window');
    await page.click('#tabPractice');
    await page.waitForFunction(() => document.getElementById('practiceView').getAttribute('aria-busy') === null);
    assert.equal(await loaded(page), true);
    await page.close();

    for (const open of [(p) => p.click('#tabPractice'), (p) => p.evaluate(() => { location.hash = '#coz?p=1,2/3,4'; })]) {
      const missing = await browser.context.newPage();
      await missing.goto(`${without.base}/index.html`);
      await missing.waitForSelector('html[data-state="ready"]');
      await open(missing);
      await missing.waitForFunction(() => document.getElementById('messageText').textContent.includes('practice.js'));
      assert.equal(await missing.getAttribute('#practiceView', 'aria-busy'), null, 'not left busy');
      await missing.close();
    }
  } finally {
    whole.close();
    without.close();
  }
});
