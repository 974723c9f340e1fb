// Beside the window: after a run that the window refuses, a panel says what
// is wrong with the input (from the run's diagnosis), shows the line with the
// spot marked, and offers the textbook method's worked solution exactly when
// that method takes the same text. The window's own dialogs and error box
// stay what atama-cli --trace says. On a phone the panes fill the screen's
// height and the text fields ask for no corrections.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { launch, openPage, runCli, expectedRun, runThroughDialogs } = require('./support');

const sample = '10;14;15;13;\n12;13;16;12;\n8;12;12;11;\n13;16;18;13;\n';
const tabPaste = '10\t14\t15\t13\n12\t13\t16\t12\n';

// drawn: the faulty line as the panel draws it (invisible characters named
// in ⟨ ⟩), or null when there is no line to draw; caret: where the "^" below
// it stands; textbook: whether the textbook method reads the text (atama-cli
// decides; the column says which side of the offer each case tries).
const cases = [
  { name: 'a paste from a spreadsheet (tabs)', input: tabPaste, fault: /1\. satırda hiç ';' yok: değerler sekmeyle ayrılmış/,
    named: /sekme \(TAB\)/, drawn: '10⟨TAB⟩14⟨TAB⟩15⟨TAB⟩13', caret: 0, textbook: true },
  { name: 'rows without the final ";"', input: '10;14;15;13\n12;13;16;12\n',
    fault: /1\. satır ';' ile bitmiyor: son değer "13" kapatılmamış/, drawn: '10;14;15;13', caret: 11, textbook: true },
  { name: 'commas between values', input: '10,14,15,13\n12,13,16,12\n', fault: /1\. satırda hiç ';' yok: değerler virgülle ayrılmış/,
    drawn: '10,14,15,13', caret: 0, textbook: false },
  { name: 'spaces between values', input: '10 14 15 13\n', fault: /1\. satırda hiç ';' yok: değerler boşlukla ayrılmış/,
    drawn: '10 14 15 13', caret: 0, textbook: true },
  { name: 'a blank line between rows', input: '10;14;15;13;\n\n12;13;16;12;\n', fault: /2\. satır boş/, drawn: '', caret: 0,
    textbook: false },
  { name: 'a space after the last ";"', input: '10;14;15;13; \n', fault: /son ';' işaretinden sonra .*boşluk \(U\+0020\)/,
    drawn: '10;14;15;13; ', caret: 12, textbook: true },
  { name: 'a non-breaking space before a value', input: '10;\u00a014;15;13;\n',
    fault: /1\. satırın 2\. değerinde görünmeyen bir karakter var: bölünemez boşluk \(NBSP, U\+00A0\)/,
    drawn: '10;⟨NBSP⟩14;15;13;', caret: 3, textbook: false },
  { name: 'a decimal comma', input: '10;14,5;15;13;\n', fault: /1\. satırın 2\. değeri "14,5" ondalık bir sayı/,
    drawn: '10;14,5;15;13;', caret: 5, textbook: true },
  { name: 'an empty pane', input: '', fault: /Girdi boş/, drawn: null, textbook: false },
  { name: 'a 5 x 3 textbook problem', input: '1;2;3;\n4;5;6;\n7;8;9;\n1;2;3;\n5;5;5;\n',
    fault: /5\. satırda da bir değer var: pencerenin matrisi en çok 4 satırdır/, drawn: '5;', caret: 0, textbook: true },
];

const textbookTakes = (input) => JSON.parse(runCli(['--min', '--json', '--method=textbook'], input).out).outcome !== 'refused';

async function panel(page) {
  return page.evaluate(() => {
    const help = document.getElementById('inputHelp');
    const line = help.querySelector('pre');
    return {
      text: help.textContent,
      line: line === null ? null : line.textContent.split('\n'),
      marked: line === null ? null : line.querySelector('mark').textContent,
      offer: help.querySelector('#inputHelpTextbook') !== null,
    };
  });
}

async function runRefused(page, input) {
  await page.fill('#Memo1', input);
  await runThroughDialogs(page, expectedRun(runCli(['--min', '--trace'], input)));
  await page.waitForSelector('#inputHelp h2');
}

let browser;
test.before(async () => { browser = await launch(); });
test.after(async () => { await browser?.close(); });

test('the panel names the fault and the spot; the textbook offer is there exactly when that method reads the text',
  async () => {
    const { page, problems } = await openPage(browser.context);
    for (const c of cases) {
      await runRefused(page, c.input);
      const seen = await panel(page);
      assert.match(seen.text, c.fault, c.name);
      if (c.named) assert.match(seen.text, c.named, `${c.name}: the invisible character named`);
      assert.match(seen.text, /Her satır bir sıra; her değer ';' ile biter: 10;14;15;13;/, `${c.name}: the shape`);
      if (c.drawn === null) {
        assert.equal(seen.line, null, `${c.name}: no line`);
      } else {
        assert.equal(seen.line[0], c.drawn, `${c.name}: the line as typed`);
        assert.equal(seen.line[1], `${' '.repeat(c.caret)}^`, `${c.name}: the spot`);
        const rest = c.drawn.slice(c.caret);
        assert.equal(seen.marked, rest.startsWith('⟨') ? rest.slice(0, rest.indexOf('⟩') + 1) : rest.slice(0, 1),
          `${c.name}: the character marked`);
      }
      assert.equal(textbookTakes(c.input), c.textbook, `${c.name}: atama-cli's textbook method`);
      assert.equal(seen.offer, c.textbook, `${c.name}: the textbook offer`);
    }
    assert.deepEqual(problems, []);
    await page.close();
  });

test('the offer opens the worksheet by the textbook method; a solved run clears the panel', async () => {
  const { page, problems } = await openPage(browser.context);
  // The worksheet's method set to the program's: the offer sets it back.
  await page.click('#tabWorksheet');
  await page.selectOption('#sheetMethod', 'program');
  await page.click('#tabWindow');
  await runRefused(page, tabPaste);

  const axeSource = fs.readFileSync(path.join(path.dirname(require.resolve('axe-core')), 'axe.min.js'), 'utf8');
  await page.evaluate(axeSource);
  assert.deepEqual(await page.evaluate(async () => (await window.axe.run(document, { resultTypes: ['violations'] }))
    .violations.map((v) => `${v.id}: ${v.help}`)), [], 'the panel shown');

  await page.click('#inputHelpTextbook');
  assert.equal(await page.getAttribute('#tabWorksheet', 'aria-selected'), 'true');
  assert.equal(await page.isVisible('#worksheetView'), true);
  assert.equal(await page.inputValue('#sheetMethod'), 'textbook');
  const worked = runCli(['--min', '--worksheet', '--method', 'textbook', '--format', 'html', '--lang', 'tr'], tabPaste).out;
  await page.waitForFunction((html) => document.getElementById('solutionPreview')?.srcdoc === html, worked);

  await page.click('#tabWindow');
  await page.fill('#Memo1', sample);
  await runThroughDialogs(page, expectedRun(runCli(['--min', '--trace'], sample)));
  assert.equal(await page.textContent('#inputHelp'), '');
  assert.deepEqual(problems, []);
  await page.close();
});

const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const panes = ['Memo1', 'Memo2', 'Memo3', 'Memo4', 'Memo5', 'Memo6'];

// How many lines of text each pane shows, from its inner height and its line height.
async function paneLines(page) {
  return page.evaluate((ids) => Object.fromEntries(ids.map((id) => {
    const pane = document.getElementById(id);
    const style = getComputedStyle(pane);
    const inner = pane.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    return [id, Math.floor(inner / parseFloat(style.lineHeight))];
  })), panes);
}

test('on a phone the panes fill the screen\'s height, nothing is wider than it, the text fields correct nothing', async () => {
  const device = await launch(phone);
  try {
    const { page, problems } = await openPage(device.context);
    const lines = await paneLines(page);
    for (const id of panes) assert.ok(lines[id] >= 7, `${id}: ${lines[id]} lines`);
    // The window's bottom edge lies near the screen's: no third of it left empty.
    const bottom = await page.evaluate(() => document.getElementById('Form1').getBoundingClientRect().bottom);
    assert.ok(bottom >= 844 - 48 && bottom <= 844, `the window ends at ${bottom}`);

    // The panel below the window, with a long line, stays on the screen.
    await page.fill('#Memo1', `${'1234567890;'.repeat(12)}1\n`);
    await page.tap('#Button1');
    for (;;) {
      await page.waitForSelector('#messageDialog[open], #inputHelp h2');
      if (await page.$('#inputHelp h2')) break;
      await page.tap('#messageOk');
    }
    const wide = await page.evaluate(() => [document.documentElement.scrollWidth,
      document.getElementById('inputHelp').getBoundingClientRect().right]);
    assert.ok(wide.every((x) => x <= 390), `page and panel: ${wide}`);

    for (const id of ['Memo1', 'checkProblem']) {
      const attributes = await page.evaluate((field) => Object.fromEntries(['autocapitalize', 'autocorrect', 'spellcheck',
        'enterkeyhint', 'inputmode'].map((name) => [name, document.getElementById(field).getAttribute(name)])), id);
      assert.deepEqual(attributes, { autocapitalize: 'off', autocorrect: 'off', spellcheck: 'false', enterkeyhint: 'enter',
        inputmode: null }, id);
    }

    // The desktop's window keeps its sizes: each pane as the desktop window's, in its pixels.
    await page.setViewportSize({ width: 1100, height: 760 });
    const heights = await page.evaluate((ids) => ids.map((id) => {
      const pane = document.getElementById(id);
      const style = getComputedStyle(pane);
      return [pane.getBoundingClientRect().height, parseFloat(style.getPropertyValue('--h')) * 1.6];
    }), panes);
    for (const [index, [height, desktop]] of heights.entries()) {
      assert.ok(Math.abs(height - desktop) < 0.5, `${panes[index]} on the desktop: ${height} px, not ${desktop}`);
    }
    // ... and the window is its caption and its client area of 304 pixels, no taller.
    const [form, caption, client] = await page.evaluate(() => ['#Form1', '#Form1Caption', '#Form1 .client']
      .map((selector) => document.querySelector(selector).getBoundingClientRect().height));
    assert.ok(Math.abs(client - 304 * 1.6) < 0.5 && Math.abs(form - caption - client - 2) < 0.5,
      `the desktop window: ${form} px high, its caption ${caption}, its client area ${client}`);
    assert.deepEqual(problems, []);
    await page.close();
  } finally {
    await device.close();
  }
});
