// The practice set's package on a learning platform, played in Chromium: the
// platform's side is a real SCORM 1.2 run-time (the npm package scorm-again's
// Scorm12API as window.API) on a wrapper page that opens the package's page
// in a frame, as a platform does. Its data survive a reload the way a
// platform keeps them: the wrapper saves the run-time's data at each commit
// and makes the run-time again from them.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { launch, site } = require('./support');

const cli = process.env.ATAMA_CLI;
const runtime = fs.readFileSync(path.join(__dirname, 'node_modules', 'scorm-again', 'dist', 'scorm12.js'), 'utf8');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'atama-package-'));
const sco = path.join(work, 'sco');
// Two 3 × 3 problems, each worked in a few steps.
execFileSync(cli, ['--exercises=2', '--size=3x3', '--seed=5', '--format=scorm', `--output=${work}/set.zip`,
  `--web-dir=${site}`]);
execFileSync('unzip', ['-q', `${work}/set.zip`, '-d', sco]);
// Twelve problems, the most a platform's suspend data must hold.
const twelve = path.join(work, 'twelve');
execFileSync(cli, ['--exercises=12', '--seed=9', '--format=scorm', `--output=${work}/twelve.zip`, `--web-dir=${site}`]);
execFileSync('unzip', ['-q', `${work}/twelve.zip`, '-d', twelve]);
const english = path.join(work, 'english');
execFileSync(cli, ['--exercises=2', '--lang=en', '--format=scorm', `--output=${work}/english.zip`, `--web-dir=${site}`]);
execFileSync('unzip', ['-q', `${work}/english.zip`, '-d', english]);

// The platform's wrapper: the run-time, made again from the data saved in
// the wrapper's storage, and the package's page in a frame. ?none: no run-time.
const wrapper = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>platform</title>
<script src="/runtime.js"></script>
<script>
  if (!location.search.includes('none')) {
    window.API = new Scorm12API({ autocommit: false, logLevel: 5 });
    const saved = localStorage.getItem('platform.cmi');
    if (saved) window.API.loadFromJSON(JSON.parse(saved).cmi, '');
    const keep = () => localStorage.setItem('platform.cmi', JSON.stringify({ cmi: window.API.cmi }));
    window.API.on('LMSCommit', keep);
    window.API.on('LMSFinish', keep);
    window.platformCalls = [];
    for (const name of ['LMSInitialize', 'LMSCommit', 'LMSFinish']) window.API.on(name, () => window.platformCalls.push(name));
  }
</script></head>
<body><iframe id="sco" style="width:1000px;height:700px"></iframe>
<script>document.getElementById('sco').src = \`/\${/twelve|english/.exec(location.search)?.[0] ?? 'sco'}/index.html\`;</script>
</body></html>`;

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm' };
let server;
let base;
let browser;
test.before(async () => {
  server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname;
    if (name === '/platform.html') {
      response.writeHead(200, { 'content-type': types['.html'] });
      response.end(wrapper);
      return;
    }
    if (name === '/runtime.js') {
      response.writeHead(200, { 'content-type': types['.js'] });
      response.end(runtime);
      return;
    }
    const folder = { twelve, english }[name.split('/')[1]] ?? sco;
    const file = path.join(folder, path.normalize(name.replace(/^\/(sco|twelve|english)\//, '/')));
    if (/^\/(sco|twelve|english)\//.test(name) && file.startsWith(folder) && fs.existsSync(file) && fs.statSync(file).isFile()) {
      response.writeHead(200, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream' });
      response.end(fs.readFileSync(file));
      return;
    }
    response.writeHead(404);
    response.end();
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${server.address().port}`;
  browser = await launch();
});
test.after(async () => {
  await browser?.close();
  server?.close();
  fs.rmSync(work, { recursive: true, force: true });
});

// The platform's page on a device that has kept nothing, the platform
// holding `suspend` from an earlier attempt when given.
async function openPlatform(query = '', suspend = null) {
  const page = await browser.context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  await page.goto(`${base}/runtime.js`);
  await page.evaluate((data) => {
    localStorage.clear();
    if (data !== null) {
      localStorage.setItem('platform.cmi', JSON.stringify({ cmi: { suspend_data: data, core: { lesson_status: 'incomplete' } } }));
    }
  }, suspend);
  await page.goto(`${base}/platform.html${query}`);
  const frame = await scoFrame(page);
  return { page, frame, problems };
}
async function scoFrame(page) {
  const handle = await page.waitForSelector('#sco');
  const frame = await handle.contentFrame();
  await frame.waitForSelector('#practiceSession:not([hidden]) #practiceStepHeading');
  return frame;
}
const platformData = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('platform.cmi') ?? 'null')?.cmi ?? null);

// The module's right steps for the problem on show.
function worked(frame) {
  return frame.evaluate(async () => {
    const module = await window.atamaPage.sheetsModule();
    const link = location.hash;
    const bytes = new TextEncoder().encode(JSON.stringify({ language: 'tr', link, steps: [] }));
    const at = module._malloc(bytes.length);
    module.HEAPU8.set(bytes, at);
    module._AtamaPractice(at, bytes.length);
    module._free(at);
    const output = module._AtamaOutput();
    return JSON.parse(new TextDecoder().decode(module.HEAPU8.subarray(output, output + module._AtamaOutputSize()))).worked;
  });
}
// A step entered as the module writes it, and checked.
async function play(frame, step) {
  const grid = '#practiceGrid';
  if (step.matrix) {
    for (const [r, row] of step.matrix.entries()) {
      for (const [c, value] of row.entries()) {
        if (value !== null) await frame.fill(`${grid} input[data-r="${r + 1}"][data-c="${c + 1}"]`, String(value));
      }
    }
  } else if (step.kind === 'boxing' || step.kind === 'cover') {
    const wanted = new Set(step.kind === 'boxing' ? step.cells.map(([r, c]) => `${r},${c}`)
      : [...step.rows.map((r) => `${r},0`), ...step.columns.map((c) => `0,${c}`)]);
    for (const button of await frame.$$(`${grid} button.toggle`)) {
      const place = await button.evaluate((b) => `${b.dataset.r},${b.dataset.c}`);
      const on = (await button.getAttribute('aria-pressed')) === 'true';
      if (on !== wanted.has(place)) await button.click();
    }
  } else if (step.kind === 'decision') {
    await frame.check(`input[name="practiceOptimal"][value="${step.optimal}"]`);
    await frame.fill('#practiceCount', String(step.count));
  } else {
    await frame.fill('#practiceValue', String(step.kind === 'assignment' ? step.answer : step.value));
  }
  await frame.evaluate(() => document.getElementById('practiceFeedback').replaceChildren());
  await frame.click('#practiceCheck');
  await frame.waitForSelector('#practiceFeedback .verdict');
}
const listed = (frame) => frame.$$eval('#packageProblems li button', (buttons) => buttons.map((b) => b.textContent));

test('a student works both problems with a reload between; the platform holds completion, score and progress', async () => {
  const { page, frame: first, problems } = await openPlatform();
  assert.deepEqual(await listed(first), ['1. problem: başlanmadı', '2. problem: başlanmadı']);
  // Only the practice view: no tabs, no form for another problem.
  assert.equal(await first.isVisible('#tabWindow'), false);
  assert.equal(await first.isVisible('#practiceSetup'), false);
  assert.equal(await page.evaluate(() => window.API.LMSGetValue('cmi.core.lesson_status')), 'incomplete');

  const steps = await worked(first);
  // The first step wrong once, then right; the rest right at the first try.
  await first.fill('#practiceGrid input[data-r="1"][data-c="1"]', '999');
  await first.click('#practiceCheck');
  await first.waitForSelector('#practiceFeedback .verdict.wrong');
  await first.fill('#practiceGrid input[data-r="1"][data-c="1"]', '');
  const half = Math.ceil(steps.length / 2);
  for (const step of steps.slice(0, half)) await play(first, step);
  let data = await platformData(page);
  assert.match(data.suspend_data, new RegExp(`^1\\|0\\|${half}\\.${half - 1}\\.0;0\\.0\\.0\\|\\{`));
  assert.ok(data.suspend_data.length <= 4096, `${data.suspend_data.length}`);
  assert.equal(data.core.lesson_status, 'incomplete');

  // A reload in the middle: the run-time made again from the platform's data.
  await page.reload();
  const frame = await scoFrame(page);
  // The attempt was left unfinished, to be resumed.
  assert.equal((await platformData(page)).core.exit, 'suspend');
  assert.equal(await frame.textContent('#practiceStepHeading').then((t) => t.startsWith(`${half + 1}.`)), true);
  assert.deepEqual(await listed(frame), [`1. problem: ${half} adım yapıldı`, '2. problem: başlanmadı']);
  // On another device (a browser that has kept nothing) the platform's data
  // bring the student back to the same step.
  const other = await launch();
  try {
    const there = await other.context.newPage();
    await there.goto(`${base}/runtime.js`);
    await there.evaluate((cmi) => localStorage.setItem('platform.cmi', JSON.stringify({ cmi })), await platformData(page));
    await there.goto(`${base}/platform.html`);
    const away = await scoFrame(there);
    assert.match(await away.textContent('#practiceStepHeading'), new RegExp(`^${half + 1}\\.`));
    assert.deepEqual(await listed(away), [`1. problem: ${half} adım yapıldı`, '2. problem: başlanmadı']);
  } finally {
    await other.close();
  }
  for (const step of steps.slice(half)) await play(frame, step);
  data = await platformData(page);
  assert.match(data.suspend_data, new RegExp(`^1\\|0\\|${steps.length}\\.${steps.length - 1}\\.1;0\\.0\\.0(\\||$)`));
  assert.equal(data.core.lesson_status, 'incomplete');

  // The second problem, from the list, every step right.
  await frame.click('#packageProblems li:nth-child(2) button');
  await frame.waitForFunction(() => document.querySelector('#practiceStepHeading')?.textContent.startsWith('1.'));
  await frame.waitForFunction(() => location.hash === window.atamaPracticeSet.links[1]);
  const second = await worked(frame);
  // Its first step after a hint, which a first try no longer counts.
  await frame.click('#practiceHint');
  await frame.waitForFunction(() => document.getElementById('practiceHintText').textContent !== '');
  await play(frame, second[0]);
  // Another reload: the page opens on the problem the student was on.
  await page.reload();
  const last = await scoFrame(page);
  assert.equal(await last.evaluate(() => location.hash === window.atamaPracticeSet.links[1]), true);
  assert.match(await last.textContent('#practiceStepHeading'), /^2\./);
  for (const step of second.slice(1)) await play(last, step);
  data = await platformData(page);
  const all = steps.length + second.length;
  assert.equal(data.suspend_data.split('|').slice(0, 3).join('|'),
    `1|1|${steps.length}.${steps.length - 1}.1;${second.length}.${second.length - 1}.1`);
  assert.equal(data.core.lesson_status, 'completed');
  assert.equal(Number(data.core.score.raw), Math.round((100 * (all - 2)) / all));
  assert.equal(data.core.score.min, '0');
  assert.equal(data.core.score.max, '100');
  assert.equal(await last.isVisible('#packageProblems .package-note'), false);
  // Leaving the page ends the attempt: finished, so not suspended.
  await page.goto(`${base}/runtime.js`);
  data = await platformData(page);
  assert.equal(data.core.exit, '');
  assert.equal(data.core.lesson_status, 'completed');
  assert.deepEqual(problems, []);
  await page.close();
});

test('with no platform the package works as the page does, its progress kept on the device', async () => {
  const { page, frame, problems } = await openPlatform('?none');
  assert.deepEqual(await listed(frame), ['1. problem: başlanmadı', '2. problem: başlanmadı']);
  const steps = await worked(frame);
  await play(frame, steps[0]);
  await page.reload();
  const again = await scoFrame(page);
  assert.deepEqual(await listed(again), ['1. problem: 1 adım yapıldı', '2. problem: başlanmadı']);
  assert.match(await again.textContent('#practiceStepHeading'), /^2\./);
  assert.deepEqual(problems, []);
  await page.close();
});

test('a suspend data that cannot be read starts the set over with a message', async () => {
  for (const bad of ['garbage', '1|5|0.0.0;0.0.0', '1|0|3.4.0;0.0.0', '1|0|0.0.0', '1|0|1.1.0;0.0.0|{"link"',
    '1|1|1.1.0;0.0.0|{"link":"#coz?elsewhere","steps":[]}']) {
    const { page, frame, problems } = await openPlatform('', bad);
    assert.deepEqual(await listed(frame), ['1. problem: başlanmadı', '2. problem: başlanmadı'], bad);
    assert.match(await frame.textContent('#packageProblems .package-note'), /okunamadı; alıştırma baştan başlıyor/);
    assert.equal(await frame.isVisible('#practiceStepHeading'), true);
    assert.equal((await platformData(page)).suspend_data, '1|0|0.0.0;0.0.0', bad);
    assert.deepEqual(problems, []);
    await page.close();
  }
});

test('the progress of twelve long problems fits the 4096 characters of a platform\'s suspend data', async () => {
  // More steps than a 12 × 12 problem's worked solution has.
  const most = `1|11|${Array(12).fill('999.999.1').join(';')}`;
  assert.ok(most.length <= 4096, `${most.length}`);
  const { page, frame, problems } = await openPlatform('?twelve', most);
  assert.deepEqual(await listed(frame), Array.from({ length: 12 }, (_, i) => `${i + 1}. problem: bitti`));
  assert.equal(await frame.isVisible('#packageProblems .package-note'), false);
  assert.equal(await frame.evaluate(() => location.hash === window.atamaPracticeSet.links[11]), true);
  assert.deepEqual(problems, []);
  await page.close();
});

test('a package made in English speaks English, in its list and in the practice view', async () => {
  const { page, frame, problems } = await openPlatform('?english&none');
  assert.deepEqual(await listed(frame), ['Problem 1: not started', 'Problem 2: not started']);
  assert.equal(await frame.inputValue('#practiceLanguage'), 'en');
  assert.match(await frame.textContent('#practiceStepHeading'), /^Step 1/);
  assert.deepEqual(problems, []);
  await page.close();
});
