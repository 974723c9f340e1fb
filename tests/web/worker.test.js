// Long work never freezes the page: the exercise generator runs in a worker
// (from the disk too) with its progress shown and a way to stop it, or, where
// no worker can start, in the page once a frame has shown that it is busy;
// and until the module runs the page says it is busy, a click waiting for it.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openPage, serveSite, runCli, pageUrl } = require('./support');

let browser;
let server;
test.before(async () => {
  browser = await launch();
  server = await serveSite();
});
test.after(async () => {
  server?.close();
  await browser?.close();
});

const places = { 'from the disk': () => pageUrl, served: () => `${server.base}/index.html` };
const exerciseArgs = (count) => ['--exercises', String(count), '--seed', '1', '--min', '--range', '1..20',
  '--method', 'textbook', '--size', '4x4'];
const expected = (args) => runCli([...args, '--format', 'html', '--lang', 'tr'], '').out;

// From now on the page records its frames, its long tasks, and each text the
// exercise status showed together with whether a frame was drawn while it
// stood.
async function watchFrames(page) {
  await page.evaluate(() => {
    const watch = { frames: [], longTasks: [], statuses: [] };
    window.watch = watch;
    new PerformanceObserver((list) => {
      list.getEntries().forEach((entry) => watch.longTasks.push({ start: entry.startTime, duration: entry.duration }));
    }).observe({ type: 'longtask' });
    const frame = (time) => {
      watch.frames.push(time);
      const last = watch.statuses[watch.statuses.length - 1];
      if (last) last.painted = true;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    const status = document.getElementById('exerciseStatus');
    new MutationObserver(() => {
      watch.statuses.push({ text: status.textContent, at: performance.now(), painted: false });
    }).observe(status, { childList: true, characterData: true, subtree: true });
  });
}

// Sets the count (and the full key, the longest run of all), starts a run.
async function startExercises(page, count, fullKey = false) {
  await page.fill('#exerciseCount', String(count));
  await page.setChecked('#exerciseFullKey', fullKey);
  await page.click('#exerciseMake');
}
const statusIs = (page, text) => page.waitForFunction(
  (expected) => document.getElementById('exerciseStatus').textContent === expected, text, { timeout: 60000 });
async function makeExercises(page, count, fullKey = false) {
  await startExercises(page, count, fullKey);
  await page.waitForFunction(() => document.getElementById('exerciseStatus').textContent.endsWith('hazır.'),
    null, { timeout: 60000 });
}

// The documents the previews show, as the page handed them over.
async function previews(page) {
  return page.evaluate(() => ['exerciseSheetPreview', 'exerciseKeyPreview']
    .map((id) => document.getElementById(id).shownDocument));
}
// What each preview frame has drawn of its document: read to the end, its
// style applied, and the same elements and text as the document read whole.
async function drawnPreviews(page) {
  return page.evaluate(() => ['exerciseSheetPreview', 'exerciseKeyPreview'].map((id) => {
    const frame = document.getElementById(id);
    const drawn = frame.contentDocument;
    const whole = new DOMParser().parseFromString(frame.shownDocument, 'text/html');
    return { complete: drawn.readyState === 'complete', styled: getComputedStyle(drawn.body).fontFamily.includes('DejaVu Sans'),
      elements: drawn.body.querySelectorAll('*').length === whole.body.querySelectorAll('*').length,
      text: drawn.body.textContent === whole.body.textContent };
  }));
}

// A run that takes seconds in the tool: in the page itself, a task of
// seconds. Drawing the previews afterwards is the page's own work.
for (const [where, url] of Object.entries(places)) {
  test(`${where}: a thousand exercises are made in a worker; the page keeps drawing, and the output is the tool's`, async () => {
    const { page, problems } = await openPage(browser.context, url());
    await page.click('#tabWorksheet');
    // Small previews first: the large ones then take their frames.
    await makeExercises(page, 2);
    await watchFrames(page);
    await startExercises(page, 1000, true);
    await statusIs(page, 'Gösteriliyor…');
    const args = exerciseArgs(1000);
    assert.deepEqual(await previews(page), [expected(args), expected([...args, '--key', '--worksheet'])]);
    const watch = await page.evaluate(() => window.watch);
    const start = watch.statuses[0].at;
    const end = watch.statuses[2].at;
    assert.deepEqual(watch.statuses.slice(0, 3).map((status, i) => [status.text, i < 2 ? status.painted : '']), [
      ['Oluşturuluyor: alıştırma kâğıdı…', true], ['Oluşturuluyor: cevap anahtarı…', true], ['Gösteriliyor…', '']]);
    // The page draws on all along, if slowly on a shared machine; run in the
    // page, the tool leaves a frame or two between its runs, however fast.
    const frames = watch.frames.filter((time) => time >= start && time <= end).length;
    assert.ok(frames >= (end - start) / 100, `${frames} frames in ${end - start} ms`);
    const longest = Math.max(0, ...watch.longTasks.filter((task) => task.start >= start && task.start < end)
      .map((task) => task.duration));
    assert.ok(longest < 500, `the page was busy for ${longest} ms at once`);
    // Drawing the previews (megabytes of the key) holds the page no longer.
    await page.waitForFunction(() => document.getElementById('exerciseStatus').textContent.endsWith('hazır.'),
      null, { timeout: 60000 });
    const shownAt = await page.evaluate(() => performance.now());
    const drawing = await page.evaluate(() => window.watch.longTasks);
    const longestDrawing = Math.max(0, ...drawing.filter((task) => task.start >= end && task.start < shownAt)
      .map((task) => task.duration));
    assert.ok(longestDrawing < 500, `drawing the previews held the page for ${longestDrawing} ms at once`);
    const drawn = { complete: true, styled: true, elements: true, text: true };
    assert.deepEqual(await drawnPreviews(page), [drawn, drawn]);
    assert.deepEqual(problems, []);
    await page.close();
  });
}

test('"Durdur" ends a run, keeps what was shown, and the next run works', async () => {
  const { page, problems } = await openPage(browser.context);
  await page.click('#tabWorksheet');
  await makeExercises(page, 2);
  const shown = await previews(page);
  await startExercises(page, 1000, true);
  await statusIs(page, 'Oluşturuluyor: cevap anahtarı…');
  assert.equal(await page.isDisabled('#exerciseMake'), true, 'a second run cannot start meanwhile');
  assert.equal(await page.isVisible('#exerciseProgress'), true);
  await page.click('#exerciseStop');
  assert.equal(await page.textContent('#exerciseStatus'), 'Durduruldu.');
  assert.deepEqual(await page.evaluate(() => ['exerciseMake', 'exerciseStop', 'exerciseProgress'].map((id) => {
    const element = document.getElementById(id);
    return [id, element.disabled ?? null, element.hidden];
  })), [['exerciseMake', false, false], ['exerciseStop', false, true], ['exerciseProgress', null, true]]);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'exerciseMake', 'the focus is not lost');
  // The stopped run never lands on the page.
  await page.waitForTimeout(2000);
  assert.equal(await page.textContent('#exerciseStatus'), 'Durduruldu.');
  assert.deepEqual(await previews(page), shown);
  await page.fill('#exerciseSeed', '5');
  await makeExercises(page, 3);
  const args = exerciseArgs(3);
  args[3] = '5';
  assert.deepEqual(await previews(page), [expected(args), expected([...args, '--key'])]);
  assert.deepEqual(problems, []);
  await page.close();
});

// Stand-ins for a browser's Worker: none at all, one that cannot start (a
// policy refuses its script), one whose module cannot run.
const brokenWorkers = {
  'no worker at all': () => { delete window.Worker; },
  'a worker that cannot start': () => {
    window.Worker = class extends EventTarget {
      constructor() {
        super();
        setTimeout(() => this.dispatchEvent(new Event('error', { cancelable: true })), 50);
      }
      postMessage() {}
      terminate() {}
    };
  },
  'a worker whose module fails': () => {
    window.Worker = class extends EventTarget {
      postMessage({ id }) {
        setTimeout(() => this.dispatchEvent(new MessageEvent('message', { data: { id, failure: 'no module' } })), 50);
      }
      terminate() {}
    };
  },
};
for (const [name, breakWorker] of Object.entries(brokenWorkers)) {
  test(`${name}: the page makes the exercises itself, once a frame has shown it busy`, async () => {
    const page = await browser.context.newPage();
    await page.addInitScript(breakWorker);
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    await page.goto(pageUrl);
    await page.waitForSelector('html[data-state="ready"]');
    await page.click('#tabWorksheet');
    await watchFrames(page);
    await makeExercises(page, 50);
    assert.deepEqual(await previews(page), [expected(exerciseArgs(50)), expected([...exerciseArgs(50), '--key'])]);
    const statuses = await page.evaluate(() => window.watch.statuses);
    assert.deepEqual(statuses.slice(0, 2).map((status) => [status.text, status.painted]),
      [['Oluşturuluyor: alıştırma kâğıdı…', true], ['Oluşturuluyor: cevap anahtarı…', true]]);
    assert.deepEqual(problems, []);
    await page.close();
  });
}

// The module's script held back on its way, as on a slow line or phone. A
// host of its own: no service worker of an earlier test answers there.
test('served, until the module runs the page says it is busy, a click on "İşle" waits for it, and atama.wasm comes at once', async () => {
  const host = await serveSite();
  try {
    const page = await browser.context.newPage();
    const problems = [];
    const wasmRequests = [];
    page.on('pageerror', (error) => problems.push(error.message));
    page.on('console', (message) => problems.push(`${message.type()}: ${message.text()}`));
    page.on('request', (request) => {
      if (request.url().endsWith('/atama.wasm')) wasmRequests.push(request.url());
    });
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await page.route('**/atama.js', async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(`${host.base}/index.html`, { waitUntil: 'domcontentloaded' });
    const busy = () => page.evaluate(() => ({
      views: ['windowView'].map((id) => document.getElementById(id).getAttribute('aria-busy')),
      cursor: getComputedStyle(document.getElementById('Button1')).cursor,
      caption: getComputedStyle(document.getElementById('Form1Caption'), '::after').content,
    }));
    assert.deepEqual(await busy(), { views: ['true'], cursor: 'progress', caption: '" — Hazırlanıyor…"' });
    await page.click('#Button1');
    // The WebAssembly is on its way before the script that compiles it.
    await page.waitForFunction(() => performance.getEntriesByName(new URL('atama.wasm', location.href).href).length > 0,
      null, { timeout: 10000 });
    assert.equal(await page.isVisible('#messageDialog'), false);
    release();
    await page.waitForSelector('#messageDialog[open]');
    assert.deepEqual(await busy(), { views: [null], cursor: 'pointer', caption: 'none' });
    // The early request is the one the module compiled, as it came in.
    assert.deepEqual(wasmRequests, [`${host.base}/atama.wasm`]);
    assert.deepEqual(problems, []);
    await page.close();
  } finally {
    host.close();
  }
});

// The worksheet view's script and module come only when the view is first
// opened; while they are on their way the view says it is busy, and what is
// asked of it then (an answer sent to the check, a worksheet's download)
// waits for them instead of being lost.
test('served, the worksheet view loads its module when opened, busy until then; what is asked meanwhile waits', async () => {
  // Without the service worker, which would fetch every file at once, and
  // whose answers the held route would not see.
  const host = await serveSite({}, ['/sw.js']);
  try {
    const page = await browser.context.newPage();
    const problems = [];
    const requested = [];
    page.on('pageerror', (error) => problems.push(error.message));
    page.on('console', (message) => problems.push(`${message.type()}: ${message.text()}`));
    page.on('request', (request) => requested.push(new URL(request.url()).pathname));
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await page.route(/sheets\.js$/, async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(`${host.base}/index.html`);
    await page.waitForSelector('html[data-state="ready"]');
    const sheetFiles = () => requested.filter((file) => /sheets/.test(file));
    assert.deepEqual(sheetFiles(), [], 'nothing of the worksheet before its view is opened');
    assert.equal(await page.$('#solutionPreview'), null, 'no preview frame before the view is opened');
    await page.click('#tabWorksheet');
    assert.equal(await page.getAttribute('#worksheetView', 'aria-busy'), 'true');
    await page.fill('#checkAnswer', '1-1 2-2 3-3 4-4 = 48');
    await page.click('#checkRun');
    const downloaded = page.waitForEvent('download');
    await page.click('#solutionMarkdown');
    assert.equal(await page.textContent('#checkVerdict'), '');
    release();
    await page.waitForFunction(() => document.getElementById('checkVerdict').textContent === 'Cevap doğru.');
    assert.equal((await downloaded).suggestedFilename(), 'atama-cozum.md');
    assert.equal(await page.getAttribute('#worksheetView', 'aria-busy'), null);
    assert.deepEqual(sheetFiles().sort(), ['/atama-sheets.js', '/atama-sheets.wasm', '/sheets.js']);
    // The browser's own word on the missing sw.js is not the page's.
    assert.deepEqual(problems.filter((problem) => !/404.*fetching the script/.test(problem)), []);
    await page.close();
  } finally {
    host.close();
  }
});
