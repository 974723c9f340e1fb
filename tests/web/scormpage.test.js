// The generator's package for a learning platform, made in the browser: the
// served page's zip must pass `unzip -t` and hold the same files, with the
// same bytes and times, as the console tool's zip (native atama-cli with
// the built page) of the same set; a page that cannot read its own files
// says so; a class or the program's method gets no package.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launch, openPage, serveSite, runCli, site } = require('./support');

let browser;
let server;
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'atama-scormpage-'));
test.before(async () => {
  browser = await launch();
  server = await serveSite();
});
test.after(async () => {
  await browser?.close();
  server?.close();
  fs.rmSync(work, { recursive: true, force: true });
});

const unzip = (...args) => execFileSync('unzip', args, { encoding: 'utf8' });
// Name, mode, system, size and time of each file, in the zip's order
// (zipinfo's listing without its method column, which differs: the tool
// compresses).
const listing = (zip) => unzip('-Z', '-T', zip).split('\n').filter((line) => /^[-d]/.test(line))
  .map((line) => {
    const fields = line.trim().split(/\s+/);
    return [fields.at(-1), fields[0], fields[2], fields[3], fields.at(-2)].join(' ');
  });
const contents = (zip) => Object.fromEntries(unzip('-Z1', zip).trim().split('\n')
  .map((name) => [name, execFileSync('unzip', ['-p', zip, name])]));

async function generate(page, { language, count, seed, rows, columns }) {
  await page.click('#tabWorksheet');
  await page.selectOption('#sheetLanguage', language);
  await page.selectOption('#sheetMethod', 'textbook');
  await page.fill('#exerciseCount', count);
  await page.fill('#exerciseSeed', seed);
  await page.fill('#exerciseRows', rows);
  await page.fill('#exerciseColumns', columns);
  await page.click('#exerciseMake');
  await page.waitForSelector('#exerciseOutput:not([hidden])');
}

const cases = [
  { name: 'Turkish, 3 × 3', language: 'tr', count: '2', seed: '5', rows: '3', columns: '3' },
  { name: 'English, 2 × 5', language: 'en', count: '3', seed: '11', rows: '2', columns: '5' },
];
for (const c of cases) {
  test(`scorm page: the served page's package is the tool's (${c.name})`, async () => {
    const { page, problems } = await openPage(browser.context, `${server.base}/index.html`);
    await generate(page, c);
    assert.equal(await page.isVisible('#exerciseScormDownload'), true);
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#exerciseScormDownload')]);
    assert.equal(download.suggestedFilename(), 'atama-alistirma-paketi.zip');
    const made = path.join(work, `page-${c.language}.zip`);
    await download.saveAs(made);
    unzip('-tq', made);

    const tool = path.join(work, `tool-${c.language}.zip`);
    const run = runCli(['--exercises', c.count, '--seed', c.seed, '--min', '--range', '1..20', '--method', 'textbook',
      '--size', `${c.rows}x${c.columns}`, '--format', 'scorm', '--lang', c.language, `--output=${tool}`,
      `--web-dir=${site}`], '');
    assert.equal(run.status, 0, run.err);
    assert.deepEqual(listing(made), listing(tool));
    const [ours, theirs] = [contents(made), contents(tool)];
    for (const name of Object.keys(theirs)) assert.ok(ours[name].equals(theirs[name]), `${name} differs`);
    // The set itself, not only the same frame: the page's generator options
    // reached the package.
    const set = ours['practice-set.js'].toString('utf8');
    assert.match(set, new RegExp(`"language": "${c.language}"`));
    assert.equal((set.match(/#coz\?/g) || []).length, Number(c.count));
    assert.deepEqual(problems, []);
    await page.close();
  });
}

// From the disk the page cannot read its own files; a page file the server
// has lost is no package either, not a zip with an error page inside.
const refusals = [
  { name: 'from the disk', missing: null },
  { name: 'when the server has lost package.js', missing: ['/package.js'] },
];
for (const r of refusals) {
  test(`scorm page: no package ${r.name}`, async () => {
    const served = r.missing ? await serveSite({}, r.missing) : null;
    const { page } = await openPage(browser.context, served ? `${served.base}/index.html` : undefined);
    let downloads = 0;
    page.on('download', () => { downloads += 1; });
    await generate(page, cases[0]);
    await page.click('#exerciseScormDownload');
    await page.waitForFunction(() => document.getElementById('exerciseStatus').textContent
      .startsWith('Paket oluşturulamadı: sayfanın dosyaları okunamadı.'));
    assert.equal(await page.getAttribute('#exerciseStatus', 'class'), 'status failed');
    assert.equal(downloads, 0);
    await page.close();
    served?.close();
  });
}

test('scorm page: no package for a class or by the program\'s method', async () => {
  const { page } = await openPage(browser.context);
  await generate(page, cases[0]);
  assert.equal(await page.isVisible('#exerciseScormDownload'), true, 'one set by the textbook method');
  await page.selectOption('#exerciseClass', 'versions');
  await page.fill('#exerciseVersions', '2');
  await page.click('#exerciseMake');
  await page.waitForFunction(() => /Sınıfın kâğıtları/.test(document.getElementById('exerciseStatus').textContent));
  assert.equal(await page.isVisible('#exerciseScormDownload'), false, 'a class');
  await page.selectOption('#exerciseClass', '');
  await page.selectOption('#sheetMethod', 'program');
  await page.click('#exerciseMake');
  await page.waitForFunction(() => /hazır/.test(document.getElementById('exerciseStatus').textContent));
  assert.equal(await page.isVisible('#exerciseScormDownload'), false, 'the program\'s method');
  await page.close();
});
