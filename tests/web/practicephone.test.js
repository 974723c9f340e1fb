// The "Kendin çöz" view as a student uses it on a phone (and on a desktop):
// a 5 × 5 problem from a link worked to the end in one grid a step, no
// sideways scrolling, every target large enough for a finger, the focus and
// the live region on the next step, a reload in the middle, the work of two
// links kept apart, and kept work that does not fit set aside, not drawn.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { launch, openPage, pageUrl, askPractice, axeViolations } = require('./support');

const shots = process.env.ATAMA_PHONE_SHOTS; // a folder for screenshots, when set

// Five machines, five jobs, one round of lines and θ.
const link5 = '#coz?amac=min&p=9,11,14,11,7/6,15,13,13,10/12,13,6,8,8/11,9,10,12,9/7,12,14,10,14';
const link3 = '#coz?amac=min&p=20,18,8/1,6,9/12,11,2';

const screens = {
  phone: { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 },
  desktop: { viewport: { width: 1280, height: 800 } },
};

const ask = askPractice;


// What scrolls sideways (the page, the step's grid) and every visible target
// smaller than 44 × 44 CSS pixels: buttons, fields, tabs, summaries, and for
// a radio button or checkbox the label around it.
function layoutFaults(page) {
  return page.evaluate(() => {
    const out = [];
    const root = document.scrollingElement;
    if (root.scrollWidth > innerWidth) out.push(`page ${root.scrollWidth} px wide in ${innerWidth}`);
    const grid = document.getElementById('practiceGrid');
    if (grid.checkVisibility() && grid.scrollWidth > grid.clientWidth) {
      out.push(`grid ${grid.scrollWidth} px wide in ${grid.clientWidth}`);
    }
    const targets = document.querySelectorAll('button, input, select, textarea, summary, [role="tab"]');
    for (const element of targets) {
      const target = element.matches('input[type="radio"], input[type="checkbox"]') ? element.closest('label') : element;
      if (!target || !element.checkVisibility()) continue;
      const box = target.getBoundingClientRect();
      if (box.width < 43.99 || box.height < 43.99) {
        out.push(`${target.tagName.toLowerCase()}#${target.id || target.className || target.textContent.trim()} `
          + `${box.width.toFixed(1)} × ${box.height.toFixed(1)}`);
      }
    }
    return out;
  });
}

// The student enters a step: in a matrix step only the cells whose value
// changes (an empty cell keeps its value), toggles by tapping, fields typed.
async function enter(page, step) {
  if (step.matrix) {
    await page.$$eval('#practiceGrid input.cell-input', (inputs, matrix) => inputs.forEach((input) => {
      const value = matrix[Number(input.dataset.r) - 1][Number(input.dataset.c) - 1];
      input.value = Number(value) === Number(input.dataset.before) ? '' : String(value);
      input.dispatchEvent(new Event('input', { bubbles: true }));
    }), step.matrix);
  } else if (step.kind === 'boxing' || step.kind === 'cover') {
    const wanted = new Set(step.kind === 'boxing' ? step.cells.map(([r, c]) => `${r},${c}`)
      : [...step.rows.map((r) => `${r},0`), ...step.columns.map((c) => `0,${c}`)]);
    for (const button of await page.$$('#practiceGrid button.toggle')) {
      const place = await button.evaluate((b) => `${b.dataset.r},${b.dataset.c}`);
      if (((await button.getAttribute('aria-pressed')) === 'true') !== wanted.has(place)) await button.click();
    }
  } else if (step.kind === 'decision') {
    await page.click(`label:has(input[name="practiceOptimal"][value="${step.optimal}"])`);
    await page.fill('#practiceCount', String(step.count));
  } else {
    await page.fill('#practiceValue', String(step.kind === 'assignment' ? step.answer : step.value));
  }
}

async function checkStep(page) {
  await page.evaluate(() => document.getElementById('practiceFeedback').replaceChildren());
  await page.click('#practiceCheck');
  await page.waitForSelector('#practiceFeedback .verdict');
  return page.textContent('#practiceFeedback .verdict');
}

const stepState = (page) => page.evaluate(() => ({
  heading: document.getElementById('practiceStepHeading').textContent,
  history: document.querySelectorAll('#practiceHistoryList > li').length,
}));

// Where the focus is and whether the focused element is in the viewport.
const focusPlace = (page) => page.evaluate(() => {
  const element = document.activeElement;
  const box = element.getBoundingClientRect();
  return { id: element.id, inView: box.top >= 0 && box.bottom <= innerHeight };
});

for (const [screen, device] of Object.entries(screens)) {
  test(`${screen}: a 5 × 5 problem from a link worked to the end, reloaded in the middle`, async () => {
    const browser = await launch(device);
    try {
      const { page, problems } = await openPage(browser.context, pageUrl + link5);
      await page.waitForSelector('#practiceSession:not([hidden]) #practiceGrid table');
      const { worked } = await ask(page, { link: link5, steps: [] });
      const short = { conversion: 'Dönüştürme adımı', rowStep: 'Satır adımı', columnStep: 'Sütun adımı',
        boxing: 'Kutulama adımı', decision: 'Karar adımı', cover: 'Örtme adımı', theta: 'θ adımı',
        adjusted: 'Düzenleme adımı', assignment: 'Atama adımı', total: 'Toplam adımı' };
      assert.equal(await page.getAttribute('#practiceSetup', 'open'), null, 'the form is closed for a link');
      const seen = new Set();
      const reloadAt = worked.findIndex((step) => step.kind === 'columnStep');
      for (const [index, step] of worked.entries()) {
        // One grid a matrix step, its caption naming the step; its empty
        // cells show the value before.
        assert.equal(await page.$$eval('#practiceStep table.grid', (tables) => tables.filter((t) => !t.closest('.prices')).length),
          1, `one grid at ${index + 1}`);
        assert.match(await page.textContent('#practiceGrid caption'), new RegExp(`^${short[step.kind]}`));
        if (step.matrix) {
          const cell = await page.$eval('#practiceGrid input.cell-input', (i) => [i.value, i.placeholder, i.inputMode]);
          assert.deepEqual([cell[0], cell[2]], ['', 'decimal']);
          assert.notEqual(cell[1], '');
        }
        assert.deepEqual(await layoutFaults(page), [], `${screen}, step ${index + 1} (${step.kind})`);
        if (step.kind === 'theta') {
          // Under the lines every value stands on a patch that hides them,
          // so that no 0 is struck through.
          const bare = await page.$$eval('#practiceGrid td.line-row > span.value, #practiceGrid td.line-column > span.value',
            (spans) => [spans.length, spans.filter((s) => getComputedStyle(s).backgroundColor === 'rgba(0, 0, 0, 0)')
              .map((s) => `${s.parentElement.dataset.r},${s.parentElement.dataset.c}`)]);
          assert.ok(bare[0] > 0, 'the θ step has lined cells');
          assert.deepEqual(bare[1], [], 'lined values without a patch');
        }
        if (!seen.has(step.kind)) {
          seen.add(step.kind);
          assert.deepEqual(await axeViolations(page), [], `${screen}, at the step ${step.kind}`);
          if (shots) await page.screenshot({ path: path.join(shots, `${screen}-${index + 1}-${step.kind}.png`), fullPage: true });
        }
        if (index === reloadAt) {
          // Half typed, then reloaded: the same step, its input, the form closed.
          await page.fill('#practiceGrid input[data-r="1"][data-c="1"]', '77');
          const before = await stepState(page);
          await page.reload();
          await page.waitForSelector('#practiceSession:not([hidden]) #practiceGrid table');
          assert.equal(await page.getAttribute('#tabPractice', 'aria-selected'), 'true');
          assert.equal(await page.getAttribute('#practiceSetup', 'open'), null, 'the form stays closed');
          assert.deepEqual(await stepState(page), before);
          assert.equal(await page.inputValue('#practiceGrid input[data-r="1"][data-c="1"]'), '77');
          const place = await page.$eval('#practiceStepHeading', (h) => h.getBoundingClientRect().top);
          assert.ok(place >= 0 && place < 844 / 2, `the step at the top half of the screen: ${place}`);
        }
        await enter(page, step);
        const verdict = await checkStep(page);
        const next = worked[index + 1];
        assert.equal(verdict, next ? `✓ Doğru. Sıradaki adım: ${short[next.kind]}` : '✓ Doğru. Problem bitti; özet aşağıda.',
          `${screen}, step ${index + 1}`);
        assert.deepEqual(await focusPlace(page),
          { id: next ? 'practiceStepHeading' : 'practiceSummaryHeading', inView: true }, `${screen}, after step ${index + 1}`);
      }
      assert.deepEqual(await layoutFaults(page), [], `${screen}, the summary`);
      // The assignment's pairs never break at their hyphens.
      const pairs = await page.$$eval('#practiceSummaryList .pair', (spans) => spans.map((s) => [s.textContent, s.getClientRects().length]));
      assert.ok(pairs.length > 0 && pairs.every(([text, boxes]) => /^\d+-\d+$/.test(text) && boxes === 1), JSON.stringify(pairs));
      assert.deepEqual(await axeViolations(page), [], `${screen}, the summary`);
      if (shots) await page.screenshot({ path: path.join(shots, `${screen}-summary.png`), fullPage: true });
      assert.deepEqual(problems, []);
    } finally {
      await browser.close();
    }
  });
}

// A wrong step with every cell wrong: the verdict lists them all, longer
// than the room left under a phone's grid; it is brought on screen, the
// button that asked for it still in view.
const link4 = '#coz?amac=min&p=90,75,75,80/35,85,55,65/125,95,90,105/45,110,95,115';
for (const [screen, device] of Object.entries(screens)) {
  test(`${screen}: a long verdict under the grid is scrolled on screen, the button kept in view`, async () => {
    const browser = await launch(device);
    try {
      const { page, problems } = await openPage(browser.context, pageUrl + link4);
      await page.waitForSelector('#practiceSession:not([hidden]) #practiceGrid table');
      for (const cell of await page.$$('#practiceGrid input.cell-input')) {
        if (device.hasTouch) await cell.tap();
        else await cell.click();
        await page.keyboard.type('7');
      }
      if (device.hasTouch) await page.tap('#practiceCheck');
      else await page.click('#practiceCheck');
      await page.waitForSelector('#practiceFeedback .verdict.wrong');
      const seen = await page.evaluate(() => ({
        verdict: document.getElementById('practiceFeedback').getBoundingClientRect().bottom,
        button: document.getElementById('practiceCheck').getBoundingClientRect().top,
        height: innerHeight,
      }));
      assert.ok(seen.verdict <= seen.height, `${screen}: the verdict ends at ${seen.verdict} in ${seen.height}`);
      assert.ok(seen.button >= 0, `${screen}: the button at ${seen.button}`);
      assert.equal(await page.$$eval('#practiceGrid .fault', (cells) => cells.length), 16);
      assert.deepEqual(problems, []);
    } finally {
      await browser.close();
    }
  });
}

test('the work on two links is kept apart: going back to one finds its steps, hints and tries', async () => {
  const browser = await launch(screens.phone);
  try {
    const { page, problems } = await openPage(browser.context, pageUrl + link5);
    await page.waitForSelector('#practiceSession:not([hidden]) #practiceGrid table');
    const first = (await ask(page, { link: link5, steps: [] })).worked;
    assert.deepEqual(first.slice(0, 2).map((step) => step.kind), ['rowStep', 'columnStep']);
    await enter(page, first[0]);
    await checkStep(page);
    // A wrong try and a hint on the column step.
    await page.fill('#practiceGrid input[data-r="1"][data-c="1"]', '99');
    assert.match(await checkStep(page), /^✗/);
    await page.click('#practiceHint');
    await page.waitForSelector('#practiceHintText p');
    const kept5 = { ...(await stepState(page)), hint: await page.textContent('#practiceHintText p') };

    await page.evaluate((hash) => { location.hash = hash; }, link3);
    await page.waitForFunction(() => document.getElementById('practiceAbout').textContent.startsWith('3 × 3'));
    const other = (await ask(page, { link: link3, steps: [] })).worked;
    assert.equal((await stepState(page)).history, 0, 'the second link starts at its first step');
    await enter(page, other[0]);
    await checkStep(page);

    await page.goBack();
    await page.waitForFunction(() => document.getElementById('practiceAbout').textContent.startsWith('5 × 5'));
    await page.waitForSelector('#practiceHintText p');
    assert.deepEqual({ ...(await stepState(page)), hint: await page.textContent('#practiceHintText p') }, kept5);
    // The wrong try is still counted, and the verdict said again.
    assert.match(await page.textContent('#practiceFeedback'), /^✗/);
    await page.goForward();
    await page.waitForFunction(() => document.getElementById('practiceAbout').textContent.startsWith('3 × 3'));
    assert.equal((await stepState(page)).history, 1);
    // Both are listed to go back to.
    await page.click('#practiceNew');
    assert.equal(await page.$$eval('#practiceKeptList button', (b) => b.length), 1);
    await page.click('#practiceKeptList button');
    await page.waitForFunction(() => document.getElementById('practiceAbout').textContent.startsWith('5 × 5'));
    assert.equal((await stepState(page)).history, 1);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});

test('kept work that does not fit is set aside under another key, with a message, never half drawn', async () => {
  const browser = await launch(screens.phone);
  try {
    const { page, problems } = await openPage(browser.context);
    await page.click('#tabPractice');
    await page.fill('#practiceProblem', '9;2;7;\n6;4;3;\n5;8;1;\n');
    await page.click('#practiceStart');
    await page.waitForSelector('#practiceSession:not([hidden]) #practiceGrid table');
    const stored = await page.evaluate(() => {
      const list = JSON.parse(localStorage.getItem('atama.practice.list'));
      const name = Object.keys(localStorage).find((key) => /^atama\.practice\.[0-9a-f]{8}$/.test(key));
      return { list, name, session: JSON.parse(localStorage.getItem(name)) };
    });
    assert.equal(stored.list.current, stored.session.key);
    const damaged = {
      'not JSON': '{"schema": 2, "steps": [',
      'a newer schema': JSON.stringify({ ...stored.session, schema: 3 }),
      'steps of another shape': JSON.stringify({ ...stored.session, steps: 'none' }),
      'steps the module cannot read': JSON.stringify({ ...stored.session, steps: [{ kind: 'dance' }], record: [
        { auto: false, firstTry: true, hints: 0 }] }),
    };
    for (const [what, text] of Object.entries(damaged)) {
      await page.evaluate(([name, value]) => localStorage.setItem(name, value), [stored.name, text]);
      await page.reload();
      await page.waitForSelector('#practiceSetAside:not([hidden])');
      // Drawn from nothing of it: the form open, no session.
      await page.waitForFunction(() => document.getElementById('practiceSetup').open);
      assert.equal(await page.isHidden('#practiceSession'), true, what);
      const aside = await page.evaluate((name) => ({
        gone: localStorage.getItem(name) === null,
        kept: Object.keys(localStorage).filter((key) => key.startsWith('atama.practice.setAside.'))
          .map((key) => localStorage.getItem(key)),
        message: document.getElementById('practiceSetAside').textContent,
      }), stored.name);
      assert.ok(aside.gone, what);
      assert.ok(aside.kept.includes(text), `${what}: kept apart`);
      assert.match(aside.message, /uymadığı için açılmadı.*atama\.practice\.setAside\./, what);
      assert.deepEqual(await axeViolations(page), [], `${what}: with the message`);
    }
    // The page before kept one session under "practice": taken over when
    // it has that page's shape.
    await page.evaluate((session) => {
      const { schema, key, fade, faded, ...older } = session;
      localStorage.clear();
      localStorage.setItem('atama.practice', JSON.stringify({ ...older, current: { tries: 0, hints: 0, level: 0 } }));
    }, stored.session);
    await page.reload();
    await page.waitForSelector('#practiceSession:not([hidden]) #practiceGrid table');
    assert.equal(await page.isHidden('#practiceSetAside'), true);
    assert.deepEqual(problems.filter((p) => !/JSON/.test(p)), []);
  } finally {
    await browser.close();
  }
});

test('the view follows its language, tabs and the verdict included; numbers as the language writes them', async () => {
  const browser = await launch(screens.phone);
  try {
    const { page, problems } = await openPage(browser.context, `${pageUrl}#coz?amac=min&p=1.5,2/3,4.25`);
    await page.waitForSelector('#practiceSession:not([hidden]) #practiceGrid table');
    const { worked } = await ask(page, { link: '#coz?amac=min&p=1.5,2/3,4.25', steps: [] });
    assert.equal(await page.getAttribute('#practiceGrid input[data-r="1"][data-c="1"]', 'placeholder'), '1,5');
    // A typed point, shown in the history with the language's separator.
    await enter(page, worked[0]);
    await page.fill('#practiceGrid input[data-r="2"][data-c="2"]', worked[0].matrix[1][1].replace(',', '.'));
    await checkStep(page);
    const wrong = { ...worked[1], matrix: worked[1].matrix.map((row) => row.map(() => '9')) };
    await enter(page, wrong);
    const turkish = await checkStep(page);
    assert.match(turkish, /^✗/);
    const history = () => page.$$eval('#practiceHistoryList td', (cells) => cells.map((td) => td.textContent));
    assert.ok((await history()).every((text) => !text.includes('.')), (await history()).join(' '));
    await page.selectOption('#practiceLanguage', 'en');
    await page.waitForFunction((before) => {
      const verdict = document.querySelector('#practiceFeedback .verdict');
      return verdict && verdict.textContent !== before;
    }, turkish);
    const { verdict } = await ask(page, { language: 'en', link: '#coz?amac=min&p=1.5,2/3,4.25', steps: worked.slice(0, 1),
      check: wrong });
    assert.equal(await page.textContent('#practiceFeedback .verdict'), `✗ ${verdict.text}`);
    assert.deepEqual(await page.$$eval('[role="tab"]', (tabs) => tabs.map((t) => t.textContent)),
      ['Window', 'Worksheet', 'Solve it yourself']);
    assert.ok((await history()).every((text) => !text.includes(',')), (await history()).join(' '));
    assert.equal(await page.getAttribute('#practiceGrid input[data-r="1"][data-c="1"]', 'aria-invalid'), null);
    assert.deepEqual(await axeViolations(page), [], 'in English');
    // The window view stays as it is.
    await page.click('#tabWindow');
    assert.deepEqual(await page.$$eval('[role="tab"]', (tabs) => tabs.map((t) => t.textContent)),
      ['Pencere', 'Çalışma kâğıdı', 'Kendin çöz']);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});

test('from 661 pixels a refused problem\'s message wraps and the form stays on the screen', async () => {
  const browser = await launch({ viewport: { width: 700, height: 800 } });
  try {
    const { page, problems } = await openPage(browser.context);
    await page.click('#tabPractice');
    await page.fill('#practiceProblem', `${'1234567890;'.repeat(20)}x\n1;2;\n`);
    await page.click('#practiceStart');
    await page.waitForSelector('#practiceProblemError:not([hidden])');
    const fits = await page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect();
      return { page: document.scrollingElement.scrollWidth <= innerWidth, goal: box('practiceMode').right <= innerWidth,
        message: box('practiceProblemError').right <= innerWidth };
    });
    assert.deepEqual(fits, { page: true, goal: true, message: true });
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});

test('the worked example says why; a faded link says what was done; mastered steps are done in the next problem', async () => {
  const browser = await launch(screens.phone);
  try {
    const { page, problems } = await openPage(browser.context, `${pageUrl}${link3}&adim=2`);
    await page.waitForSelector('#practiceSession:not([hidden]) #practiceGrid table');
    const { worked } = await ask(page, { link: link3, steps: [] });
    const done = worked.length - 2;
    const names = { rowStep: 'Satır adımı', columnStep: 'Sütun adımı', boxing: 'Kutulama adımı', decision: 'Karar adımı',
      cover: 'Örtme adımı', theta: 'θ adımı', adjusted: 'Düzenleme adımı', assignment: 'Atama adımı' };
    assert.equal(await page.textContent('#practiceFaded'), `İlk ${done} adım senin için yapıldı: `
      + `${worked.slice(0, done).map((step, i) => `${i + 1}. ${names[step.kind]}`).join(', ')}.`);
    // The example: each step's own explanation, the third hint's words not.
    await page.click('#practiceExample');
    for (const [index, step] of worked.entries()) {
      await page.waitForFunction((n) => document.getElementById('practiceStepHeading').textContent.includes(`${n}. adım /`), index + 1);
      assert.equal(await page.textContent('#practiceExplanation'), step.explanation, `example step ${index + 1}`);
      assert.equal(await page.isVisible('#practiceFaded'), false);
      if (index < worked.length - 1) await page.click('#practiceNext');
    }
    assert.deepEqual(await axeViolations(page), [], 'the example');
    await page.click('#practiceExampleEnd');

    // Mastery: with the choice on, two problems whose row and column steps
    // were right the first time; in the third they are done for the student.
    await page.evaluate(() => { location.hash = ''; });
    await page.click('#practiceNew');
    await page.check('#practiceAdaptive');
    const typed = ['5;1;3;\n2;6;5;\n3;2;7;\n', '4;8;3;\n9;2;6;\n5;7;1;\n', '7;3;9;\n2;8;4;\n6;5;1;\n'];
    for (const [n, text] of typed.entries()) {
      await page.click('#practiceSetup > summary').catch(() => {});
      await page.evaluate(() => { document.getElementById('practiceSetup').open = true; });
      await page.fill('#practiceProblem', text);
      await page.click('#practiceStart');
      await page.waitForFunction((t) => document.getElementById('practiceProblem').value === t
        && !document.getElementById('practiceSession').hidden, text);
      const own = (await ask(page, { problem: text, maximum: false, steps: [] })).worked;
      if (n < 2) {
        assert.match(await page.textContent('#practiceStepHeading'), /^1\. adım/, `problem ${n + 1}`);
        for (const step of own.slice(0, 2)) {
          await enter(page, step);
          await checkStep(page);
        }
      } else {
        await page.waitForFunction(() => document.getElementById('practiceStepHeading').textContent.startsWith('3. adım'));
        assert.equal(await page.textContent('#practiceFaded'), 'İlk 2 adım senin için yapıldı: 1. Satır adımı, 2. Sütun adımı.');
        // A mistake brings them back for the next problem.
        await page.click(`#practiceGrid button.toggle`);
        await page.click('#practiceGrid button.toggle[aria-pressed="false"]').catch(() => {});
        assert.match(await checkStep(page), /^✗/);
        const streaks = await page.evaluate(() => localStorage.getItem('atama.practice.streaks'));
        assert.equal(streaks, '{}');
      }
    }
    // Starting this problem again asks first; declined, nothing is lost.
    const history = (await stepState(page)).history;
    page.once('dialog', (dialog) => dialog.dismiss());
    await page.click('#practiceRestart');
    assert.equal((await stepState(page)).history, history);
    page.once('dialog', (dialog) => dialog.accept());
    await page.click('#practiceRestart');
    await page.waitForFunction(() => document.getElementById('practiceStepHeading').textContent.startsWith('1. adım'));
    assert.equal((await stepState(page)).history, 0);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});

test('the third hint of a matrix step shows the matrix it speaks of, before "Bunu uygula" fills it in', async () => {
  const browser = await launch(screens.phone);
  try {
    const { page, problems } = await openPage(browser.context, pageUrl + link3);
    await page.waitForSelector('#practiceSession:not([hidden]) #practiceGrid table');
    const { worked } = await ask(page, { link: link3, steps: [] });
    for (let level = 1; level <= 3; level += 1) {
      await page.click('#practiceHint');
      await page.waitForFunction((n) => document.getElementById('practiceHintText').textContent.startsWith(`${n}. ipucu`), level);
    }
    const shown = await page.$$eval('#practiceHintText table.grid tbody tr',
      (rows) => rows.map((tr) => [...tr.querySelectorAll('td')].map((td) => td.textContent)));
    assert.deepEqual(shown, worked[0].matrix.map((row) => row.map(String)));
    assert.deepEqual(await page.$$eval('#practiceGrid input', (inputs) => inputs.filter((i) => i.value !== '').length), 0);
    assert.deepEqual(await layoutFaults(page), []);
    assert.deepEqual(await axeViolations(page), [], 'with the third hint');
    await page.click('#practiceApply');
    assert.match(await checkStep(page), /^✓/);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});

test('on a phone a 12 × 12 grid scrolls as a whole, its row and column numbers staying in sight', async () => {
  const browser = await launch(screens.phone);
  try {
    const { page, problems } = await openPage(browser.context);
    await page.tap('#tabPractice');
    await page.fill('#practiceRows', '12');
    await page.fill('#practiceColumns', '12');
    await page.tap('#practiceGenerate');
    await page.waitForSelector('#practiceSession:not([hidden]) #practiceGrid input');
    const places = await page.evaluate(() => {
      const box = document.getElementById('practiceGrid');
      box.scrollTo(box.scrollWidth, box.scrollHeight);
      const inside = box.getBoundingClientRect();
      const rowNumber = box.querySelector('tbody tr:last-child th').getBoundingClientRect();
      const columnNumber = box.querySelector('thead th:last-child').getBoundingClientRect();
      return {
        scrolled: box.scrollLeft > 0 && box.scrollTop > 0,
        rowNumberAtLeft: Math.abs(rowNumber.left - inside.left) < 2,
        columnNumberAtTop: Math.abs(columnNumber.top - inside.top) < 2,
        page: document.scrollingElement.scrollWidth <= innerWidth,
      };
    });
    assert.deepEqual(places, { scrolled: true, rowNumberAtLeft: true, columnNumberAtTop: true, page: true });
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});

test('the prices and the bound open beside the grid at any step; the summary gives the proof', async () => {
  const browser = await launch(screens.phone);
  try {
    const { page, problems } = await openPage(browser.context, pageUrl + link3);
    await page.waitForSelector('#practiceSession:not([hidden]) #practiceGrid table');
    const { worked } = await ask(page, { link: link3, steps: [] });
    for (const [index, step] of worked.entries()) {
      const { state } = await ask(page, { link: link3, steps: worked.slice(0, index) });
      assert.equal(await page.getAttribute('#practicePrices', 'open'), null, 'closed, out of the way');
      assert.equal(await page.isVisible('#practicePrices > summary'), true, `step ${index + 1}: to open`);
      const shown = await page.evaluate(() => ({
        rows: [...document.querySelectorAll('#practicePricesTable tbody tr')].map((tr) =>
          [...tr.querySelectorAll('td')].map((td) => td.textContent)),
        bound: document.getElementById('practicePricesBound').textContent,
      }));
      const comma = (values) => values.map((v) => v.replace('.', ','));
      assert.deepEqual(shown.rows, [comma(state.prices.rows), comma(state.prices.columns)], `step ${index + 1}`);
      assert.ok(shown.bound.startsWith(`Alt sınır: Σu + Σv = ${state.prices.bound.replace('.', ',')};`), shown.bound);
      if (index === 1) {
        await page.click('#practicePrices > summary');
        assert.deepEqual(await layoutFaults(page), [], 'with the prices open');
        assert.deepEqual(await axeViolations(page), [], 'with the prices open');
        await page.click('#practicePrices > summary');
      }
      await enter(page, step);
      await checkStep(page);
    }
    const { state } = await ask(page, { link: link3, steps: worked });
    const total = worked.at(-1).value;
    assert.equal(state.prices.bound, total);
    const proof = await page.$eval('#practiceSummaryList', (list) => [...list.querySelectorAll('dt')]
      .find((dt) => dt.textContent === 'Kanıt')?.nextElementSibling.textContent);
    assert.equal(proof, `u = (${state.prices.rows.join('; ')}), v = (${state.prices.columns.join('; ')}); `
      + `Σu + Σv = ${total} = ${total}`);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});
