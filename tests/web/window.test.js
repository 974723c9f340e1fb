// The window view as a user works it: the input typed or pasted, the mode
// picked, "İşle" clicked, every message read and dismissed. At every message
// and after the run, the dialog and the panes must be what atama-cli --trace
// gives for the same input.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { launch, openPage, serveSite, runCli, expectedSteps, expectedRun, readPanes, site, pageUrl } = require('./support');

const sample = '10;14;15;13;\n12;13;16;12;\n8;12;12;11;\n13;16;18;13;\n';

// how: 'as loaded' keeps the sample the page starts with; 'type' types the
// text key by key (Enter for each line break); 'paste' pastes it from the clipboard.
const cases = [
  { name: 'sample, Minimum', how: 'as loaded', input: sample, mode: 'Minimum' },
  { name: 'sample, Maximum', how: 'as loaded', input: sample, mode: 'Maximum' },
  { name: 'two adjustments', how: 'type', input: '5;3;8;9;\n5;9;1;9;\n5;2;3;5;\n2;2;9;3;\n', mode: 'Minimum' },
  { name: 'switch to the exhaustive search', how: 'type', input: '2;2;2;3;\n0;3;1;3;\n2;0;0;1;\n1;2;2;3;\n', mode: 'Minimum' },
  { name: 'conversion error', how: 'type', input: '10;14;15;13;\n12;1x;16;12;\n8;12;12;11;\n13;16;18;13;\n', mode: 'Minimum' },
  { name: 'no final ";"', how: 'paste', input: '10;14;15;13\n12;13;16;12;\n', mode: 'Maximum' },
  { name: 'beyond four by four', how: 'paste', input: '1;2;3;4;5;\n1;2;3;4;\n', mode: 'Minimum' },
  { name: 'five lines', how: 'paste', input: '1;\n2;\n3;\n4;\n5;\n', mode: 'Maximum' },
  { name: 'CRLF line breaks', how: 'paste', input: sample.replaceAll('\n', '\r\n'), mode: 'Maximum' },
  { name: 'a long row', how: 'paste', input: '10000000;20000000;30000000;40000000;\n12;13;16;12;\n8;12;12;11;\n13;16;18;13;\n', mode: 'Minimum' },
  { name: 'empty lines and blanks', how: 'paste', input: '\n  7;  8;\n\n', mode: 'Minimum' },
  { name: 'a cell too long for any number', how: 'paste', input: `${'7'.repeat(70000)};\n`, mode: 'Minimum' },
];

// Each dialog in turn is dismissed another way: its button, Enter, Esc.
const dismissals = ['click', 'Enter', 'Escape'];

let browser;
test.before(async () => { browser = await launch(); });
test.after(async () => { await browser?.close(); });

async function enterInput(page, how, input) {
  if (how === 'as loaded') return;
  await page.click('#Memo1');
  await page.keyboard.press('Control+A');
  await page.keyboard.press('Delete');
  if (how === 'type') {
    await page.keyboard.type(input);
  } else {
    await page.evaluate((text) => navigator.clipboard.writeText(text), input);
    await page.keyboard.press('Control+V');
  }
}

// Counts the dialogs the page opens, so that two messages with the same text
// in a row are told apart.
async function countDialogs(page) {
  await page.evaluate(() => {
    window.dialogsShown = 0;
    new MutationObserver(() => {
      if (document.getElementById('messageDialog').open) window.dialogsShown += 1;
    }).observe(document.getElementById('messageDialog'), { attributes: true, attributeFilter: ['open'] });
  });
}

// Clicks "İşle" and goes through the run's dialogs; compares each with the
// expected step, then the panes after the run.
async function runAndCheck(page, mode, expected) {
  await page.click(`text=${mode}`);
  await page.click('#Button1');
  for (const [index, step] of expected.steps.entries()) {
    await page.waitForFunction((n) => window.dialogsShown >= n && document.getElementById('messageDialog').open,
      index + 1, { timeout: 5000 });
    const seen = await page.evaluate(() => ({
      caption: document.getElementById('messageCaption').textContent,
      text: document.getElementById('messageText').textContent,
      error: !document.getElementById('messageIcon').hidden,
      focus: document.activeElement.id,
    }));
    assert.deepEqual(seen, { caption: 'Atama', text: step.text, error: step.error, focus: 'messageOk' },
      `dialog ${index + 1}`);
    assert.deepEqual(await readPanes(page), step.panes, `panes while dialog ${index + 1} ("${step.text}") is up`);
    if (index === 0) {
      // The window takes no input while a message is up: clicks on both
      // buttons do nothing (no second run, no end).
      for (const button of ['#Button1', '#Button2']) {
        const box = await page.locator(button).boundingBox();
        await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
      }
      assert.equal(await page.evaluate(() => window.dialogsShown), 1, 'a click behind the message started a run');
    }
    const how = dismissals[index % dismissals.length];
    if (how === 'click') await page.click('#messageOk');
    else await page.keyboard.press(how);
  }
  await page.waitForFunction(
    (want) => Object.entries(want).every(([id, text]) => document.getElementById(id).value === text),
    expected.panes, { timeout: 5000 }).catch(() => {});
  assert.deepEqual(await readPanes(page), expected.panes, 'panes after the run');
  assert.equal(await page.evaluate(() => window.dialogsShown), expected.steps.length, 'number of dialogs');
  assert.equal(await page.evaluate(() => document.getElementById('messageDialog').open), false);
  assert.equal(await page.isVisible('#Form1'), true, 'the window is still open');
}

for (const c of cases) {
  test(c.name, async () => {
    const { page, problems } = await openPage(browser.context);
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await countDialogs(page);
    await enterInput(page, c.how, c.input);
    const typed = await page.inputValue('#Memo1');
    assert.equal(typed, c.input.replaceAll('\r\n', '\n'), 'the input pane holds the input');
    const mode = c.mode === 'Maximum' ? '--max' : '--min';
    const expected = expectedRun(runCli([mode, '--trace'], c.input));
    await runAndCheck(page, c.mode, expected);
    assert.deepEqual(problems, []);
    await page.close();
  });
}

test('served over HTTP, the page loads atama.js and atama.wasm, not the one-file module', async () => {
  const server = await serveSite();
  try {
    const { page, problems } = await openPage(browser.context, `${server.base}/index.html`);
    // Scripts and WebAssembly only: the browser also reads the manifest and
    // its icons, whenever it likes.
    const files = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname)
      .filter((file) => /\.(js|wasm)$/.test(file)));
    assert.deepEqual(files.sort(), ['/atama.js', '/atama.wasm']);
    await countDialogs(page);
    await runAndCheck(page, 'Maximum', expectedRun(runCli(['--max', '--trace'], sample)));
    assert.deepEqual(problems, []);
    await page.close();
  } finally {
    server.close();
  }
});

// What the window view shows comes from the module's run as data: for every
// input above it must be atama-cli --json's document, byte for byte, and
// that document must say what the trace says (its events and error box,
// replayed, give the trace's dialogs and panes).
test('the module gives the document of atama-cli --json, and it says what the trace says', async () => {
  const { page, problems } = await openPage(browser.context);
  for (const c of cases) {
    const mode = c.mode === 'Maximum' ? '--max' : '--min';
    const native = runCli([mode, '--json'], c.input);
    assert.equal(native.err, '', `${c.name}: standard error`);
    const fromModule = await page.evaluate(async ([input, maximum]) => {
      const module = await createAtamaModule();
      const bytes = new TextEncoder().encode(input);
      const at = module._malloc(Math.max(bytes.length, 1));
      module.HEAPU8.set(bytes, at);
      module._AtamaSolveJson(at, bytes.length, maximum ? 1 : 0);
      module._free(at);
      const output = module._AtamaOutput();
      return new TextDecoder().decode(module.HEAPU8.subarray(output, output + module._AtamaOutputSize()));
    }, [c.input, mode === '--max']);
    assert.equal(fromModule, native.out, `${c.name}: the module's document`);

    const run = JSON.parse(native.out);
    assert.equal(run.schema, 1);
    assert.equal(native.status, run.outcome === 'solved' ? 0 : 1, `${c.name}: exit status`);
    const trace = run.events.map((event) => [event.kind, event.pane, event.text].filter((f) => f !== undefined).join('\t'));
    const replayed = expectedSteps(trace.join('\n'));
    if (run.errorBox !== null) replayed.steps.push({ text: run.errorBox, error: true, panes: { ...replayed.panes } });
    assert.deepEqual(replayed, expectedRun(runCli([mode, '--trace'], c.input)), `${c.name}: events and error box`);
  }
  assert.deepEqual(problems, []);
  await page.close();
});

test('runs one after another: Memo6 keeps every adjustment, the other panes the latest run', async () => {
  const { page, problems } = await openPage(browser.context);
  await countDialogs(page);
  let before = {};
  let shown = 0;
  for (const mode of ['Maximum', 'Maximum', 'Minimum']) {
    const expected = expectedSteps(runCli([mode === 'Maximum' ? '--max' : '--min', '--trace'], sample).out, before);
    await page.evaluate((n) => { window.dialogsShown = n; }, 0);
    await runAndCheck(page, mode, expected);
    before = expected.panes;
    shown += expected.steps.length;
  }
  assert.equal(shown, 7);
  assert.equal((await page.inputValue('#Memo6')).split('\n').length - 1, 8);
  assert.deepEqual(problems, []);
  await page.close();
});

test('typed text in a pane stays, and the next line starts below it', async () => {
  const { page } = await openPage(browser.context);
  await countDialogs(page);
  await page.fill('#Memo6', 'not');
  const expected = expectedSteps(runCli(['--max', '--trace'], sample).out, { Memo6: 'not' });
  assert.equal(expected.panes.Memo6, 'not\n1;0;0;0;\n0;2;0;2;\n1;0;1;0;\n1;1;0;3;');
  await runAndCheck(page, 'Maximum', expected);
  await page.close();
});

test('start: the sample, "Minimum", focus in the input pane; Tab goes in the window\'s order', async () => {
  const { page } = await openPage(browser.context);
  assert.equal(await page.inputValue('#Memo1'), sample);
  assert.equal(await page.isChecked('#RadioButton2'), true);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Memo1');
  const order = [];
  for (let i = 0; i < 8; i += 1) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(order, ['Button1', 'Memo2', 'Memo3', 'Memo4', 'Memo5', 'Button2', 'RadioButton2', 'Memo6']);
  // The arrow keys move the choice within the group; Enter and Esc press no button.
  await page.focus('#RadioButton2');
  await page.keyboard.press('ArrowUp');
  assert.equal(await page.isChecked('#RadioButton1'), true);
  await page.focus('#Memo2');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Escape');
  assert.equal(await page.evaluate(() => document.getElementById('messageDialog').open), false);
  // The two views are tabs: the arrow keys move between them.
  await page.focus('#tabWindow');
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'tabWorksheet');
  assert.deepEqual([await page.isVisible('#windowView'), await page.isVisible('#worksheetView')], [false, true]);
  await page.keyboard.press('ArrowLeft');
  assert.deepEqual([await page.isVisible('#windowView'), await page.isVisible('#worksheetView')], [true, false]);
  await page.close();
});

// The matrix and the mode the student chose come back (the page keeps them
// on the device); the panes start empty, as at the start.
test('"Sonlandır" closes the window; "Yeniden başlat" opens it with the typed matrix', async () => {
  const { page } = await openPage(browser.context);
  await page.fill('#Memo1', '1;2;3;4;\n');
  await page.fill('#Memo6', 'x');
  await page.fill('#Memo2', 'y');
  await page.click('text=Maximum');
  await page.click('#Button2');
  assert.equal(await page.isVisible('#Form1'), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'restartButton');
  await page.keyboard.press('Enter');
  assert.equal(await page.isVisible('#Form1'), true);
  assert.equal(await page.inputValue('#Memo1'), '1;2;3;4;\n');
  assert.equal(await page.inputValue('#Memo6'), '');
  assert.equal(await page.inputValue('#Memo2'), '');
  assert.equal(await page.isChecked('#RadioButton1'), true);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Memo1');
  // Back to "Minimum", and closed and opened again: "Minimum" it is.
  await page.click('text=Minimum');
  await page.click('#Button2');
  await page.click('#restartButton');
  assert.equal(await page.isChecked('#RadioButton2'), true);
  await page.close();
});

// The page with files of its own missing: from a folder on the disk that
// holds only `copied`, and served by a server for each of `missing` that
// answers 404 for it (and for `alsoMissing`). Gives their addresses, in that
// order, and a way to end them.
async function pagesWithout(copied, missing, alsoMissing = []) {
  const alone = fs.mkdtempSync(path.join(os.tmpdir(), 'atama-alone-'));
  for (const file of copied) fs.copyFileSync(path.join(site, file), path.join(alone, file));
  const servers = await Promise.all(missing.map((file) => serveSite({}, [`/${file}`, ...alsoMissing])));
  return {
    urls: [pathToFileURL(path.join(alone, 'index.html')).href, ...servers.map((server) => `${server.base}/`)],
    close() {
      servers.forEach((server) => server.close());
      fs.rmSync(alone, { recursive: true, force: true });
    },
  };
}

// A page with a file of its own missing (only index.html copied, or a server
// without atama.wasm) names that file, and "İşle" stays off.
test('a missing file of the page is named, not blamed on the browser', async () => {
  const pages = await pagesWithout(['index.html'], ['atama.wasm', 'atama.js']);
  try {
    const files = ['atama-wasm.js dosyası yüklenemedi.', 'atama.wasm dosyası yüklenemedi (HTTP 404).',
      'atama.js dosyası yüklenemedi.'];
    for (const [url, file] of pages.urls.map((url, i) => [url, files[i]])) {
      const page = await browser.context.newPage();
      await page.goto(url);
      await page.waitForSelector('html[data-state="failed"]');
      const text = await page.textContent('#messageText');
      assert.ok(text.includes(file), `${url}: ${text}`);
      assert.ok(!text.includes('WebAssembly çalıştıramıyor'), `${url}: ${text}`);
      assert.equal(await page.isDisabled('#Button1'), true);
      await page.close();
    }
  } finally {
    pages.close();
  }
});

// The worksheet view's files come when the view is first opened: one that
// is missing is named then, the window goes on working, the view is not
// left busy, and opening it again asks for the file again.
test('a missing file of the worksheet view is named when the view is opened; the window goes on', async () => {
  const pages = await pagesWithout(['index.html', 'atama-wasm.js', 'sheets.js'], ['atama-sheets.wasm', 'sheets.js'],
    ['/sw.js']);
  try {
    const files = ['atama-sheets-wasm.js dosyası yüklenemedi.', 'atama-sheets.wasm dosyası yüklenemedi (HTTP 404).',
      'sheets.js dosyası yüklenemedi.'];
    for (const [url, file] of pages.urls.map((url, i) => [url, files[i]])) {
      // The 404s are the browser's to report here.
      const { page } = await openPage(browser.context, url);
      const requests = [];
      page.on('request', (request) => requests.push(new URL(request.url()).pathname.split('/').pop()));
      const asked = [];
      for (let opened = 1; opened <= 2; opened += 1) {
        await page.click('#tabWorksheet');
        await page.waitForSelector('#messageDialog[open]');
        const text = await page.textContent('#messageText');
        assert.ok(text.startsWith('Çalışma kâğıdı açılamadı: ') && text.includes(file), `${url}: ${text}`);
        await page.click('#messageOk');
        assert.equal(await page.getAttribute('#worksheetView', 'aria-busy'), null, `${url}: not left busy`);
        asked.push(requests.filter((name) => file.startsWith(`${name} `)).length);
        await page.click('#tabWindow');
      }
      assert.ok(asked[0] > 0 && asked[1] > asked[0], `${url}: asked for again (${asked})`);
      await countDialogs(page);
      await runAndCheck(page, 'Minimum', expectedRun(runCli(['--min', '--trace'], sample)));
      await page.close();
    }
  } finally {
    pages.close();
  }
});

// A browser without WebAssembly hears that, and "İşle" stays off; one that
// cannot compile while it loads (no WebAssembly.compileStreaming) runs the
// page all the same.
test('without WebAssembly the page says so; without compiling while loading it works', async () => {
  const server = await serveSite({}, ['/sw.js']);
  try {
    for (const url of [undefined, `${server.base}/index.html`]) {
      const page = await browser.context.newPage();
      await page.addInitScript(() => { delete window.WebAssembly; });
      await page.goto(url ?? pageUrl);
      await page.waitForSelector('html[data-state="failed"]');
      assert.equal(await page.textContent('#messageText'), 'Bu tarayıcı WebAssembly çalıştıramıyor; Atama açılamadı.');
      assert.equal(await page.isDisabled('#Button1'), true);
      await page.close();
    }
    const older = await browser.context.newPage();
    await older.addInitScript(() => { delete WebAssembly.compileStreaming; delete WebAssembly.instantiateStreaming; });
    await older.goto(`${server.base}/index.html`);
    await older.waitForSelector('html[data-state="ready"]');
    await countDialogs(older);
    await runAndCheck(older, 'Maximum', expectedRun(runCli(['--max', '--trace'], sample)));
    await older.close();
  } finally {
    server.close();
  }
});
