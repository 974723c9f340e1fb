// Practice links from the page's generator: under each problem of a sheet a
// link to the practice view and its QR code, as the console tool (atama-cli,
// native, whose codes come from another encoder) prints them. Every code of
// the sheet, printed from the page (HTML to PDF to PNG) and from its LaTeX
// download (pdflatex), is read back with zbarimg and must give exactly the
// links printed beside them.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launch, openPage, serveSite, runCli } = require('./support');

let browser;
let server;
test.before(async () => {
  browser = await launch();
  server = await serveSite();
});
test.after(async () => {
  await browser?.close();
  server?.close();
});

const base = ['--exercises', '2', '--seed', '5', '--min', '--range', '1..20', '--method', 'textbook', '--size', '4x4'];

async function downloadOf(page, selector) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  return fs.readFileSync(await download.path(), 'utf8');
}

const srcdoc = (page, id) => page.evaluate((frame) => document.getElementById(frame).srcdoc, id);

// The links a sheet prints, in their order: HTML's anchors, LaTeX's lines
// of typewriter type, their breaks and escapes undone.
const htmlLinks = (html) => [...html.matchAll(/<a href="([^"]*)"/g)].map((m) => m[1].replaceAll('&amp;', '&'));
const latexLinks = (latex) => [...latex.replaceAll('\\allowbreak{}', '').matchAll(/\\ttfamily (https?:[^}]*)\}\\par/g)]
  .map((m) => m[1].replace(/\\([#%&_])/g, '$1'));
// The sheet without its QR drawings, which differ between the two encoders
// (both at level M; the bits may not match).
const withoutQr = (html) => html.replace(/<svg [^>]*aria-label="QR">.*?<\/svg>/gs, '<svg QR/>');

// What zbarimg reads from every page of a PDF, sorted.
function decodedCodes(folder, pdf) {
  execFileSync('pdftoppm', ['-r', '150', '-png', pdf, path.join(folder, 'page')]);
  const pages = fs.readdirSync(folder).filter((name) => /^page.*\.png$/.test(name)).map((name) => path.join(folder, name));
  const out = execFileSync('zbarimg', ['--quiet', '--raw', '-Sdisable', '-Sqrcode.enable', ...pages], { encoding: 'utf8' });
  return out.split('\n').filter((line) => line !== '').sort();
}

async function makeSheet(page, { practice, url, classChoice = 'versions', language = 'tr' }) {
  await page.click('#tabWorksheet');
  await page.selectOption('#sheetLanguage', language);
  await page.fill('#exerciseCount', '2');
  await page.fill('#exerciseSeed', '5');
  await page.selectOption('#exerciseClass', classChoice);
  if (classChoice === 'versions') await page.fill('#exerciseVersions', '2');
  await page.selectOption('#exercisePractice', practice);
  if (url !== undefined) await page.fill('#exercisePracticeUrl', url);
  await page.click('#exerciseMake');
}

const linkCases = [
  { name: 'to the page itself, served', practice: 'page', address: (s) => `${s.base}/index.html`,
    args: ['--versions=2'] },
  // A typed address with a query and a port; its fragment gives way to the
  // problem's own, as the tool does it.
  { name: 'to an address typed, in English, no class', practice: 'url', classChoice: '', language: 'en',
    address: () => 'https://okul.example:8443/atama/index.html?sinif=9b#eski', args: [] },
];

for (const c of linkCases) {
  test(`practice links ${c.name}: the tool's sheet, and every QR code reads as its printed link`, async () => {
    const address = c.address(server);
    const { page, problems } = await openPage(browser.context, `${server.base}/index.html`);
    // The runs go to the tool's worker, which makes the codes with its own
    // copy of the encoder: a worker that failed would be ended, and its runs
    // made in the page instead.
    await page.evaluate(() => {
      window.workersEnded = 0;
      const terminate = Worker.prototype.terminate;
      Worker.prototype.terminate = function counted() {
        window.workersEnded += 1;
        return terminate.call(this);
      };
    });
    await makeSheet(page, { practice: c.practice, url: c.practice === 'url' ? `  ${address} ` : undefined,
      classChoice: c.classChoice, language: c.language });
    await page.waitForSelector('#exerciseOutput:not([hidden])');
    const lang = c.language ?? 'tr';
    const sheetArgs = [...base, ...c.args, '--practice-url', address];
    const expected = (args, format) => {
      const run = runCli([...args, '--format', format, '--lang', lang], '');
      assert.equal(run.status, 0, run.err);
      return run.out;
    };
    const html = await srcdoc(page, 'exerciseSheetPreview');
    const native = expected(sheetArgs, 'html');
    const links = htmlLinks(native);
    assert.equal(links.length, 2 * (c.args.length > 0 ? 2 : 1), 'a link a problem');
    assert.ok(links.every((link) => link.startsWith(address.replace(/#.*/, '#coz?'))), links.join('\n'));
    assert.deepEqual(htmlLinks(html), links, 'the links');
    assert.equal(withoutQr(html), withoutQr(native), 'the sheet but its codes');
    assert.equal(withoutQr(html).split('<svg QR/>').length, links.length + 1, 'a code a link');
    // The key and the question bank carry no links: the tool refuses them there.
    assert.equal(await srcdoc(page, 'exerciseKeyPreview'), expected([...base, ...c.args, '--key'], 'html'), 'key');
    assert.equal(await page.isVisible('#exerciseMoodle'), true);
    const bank = await downloadOf(page, '#exerciseMoodleDownload');
    assert.equal(bank, expected([...base, ...c.args], 'moodle'), 'question bank');

    assert.equal(await page.evaluate(() => window.workersEnded), 0, 'the worker made the sheet');
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'atama-links-'));
    try {
      // The preview as printed.
      const printed = await browser.context.newPage();
      await printed.setContent(html);
      await printed.pdf({ path: path.join(folder, 'sheet.pdf'), format: 'A4' });
      await printed.close();
      fs.mkdirSync(path.join(folder, 'html'));
      assert.deepEqual(decodedCodes(path.join(folder, 'html'), path.join(folder, 'sheet.pdf')), [...links].sort(),
        'printed from the page');
      // The LaTeX download, set by pdflatex.
      await page.selectOption('#exerciseFormat', 'latex');
      const latex = await downloadOf(page, '#exerciseSheetDownload');
      assert.deepEqual(latexLinks(latex), links, 'LaTeX links');
      fs.writeFileSync(path.join(folder, 'sheet.tex'), latex);
      execFileSync('pdflatex', ['-interaction=nonstopmode', '-halt-on-error', '-no-shell-escape', 'sheet.tex'],
        { cwd: folder, stdio: 'pipe' });
      fs.mkdirSync(path.join(folder, 'latex'));
      assert.deepEqual(decodedCodes(path.join(folder, 'latex'), path.join(folder, 'sheet.pdf')), [...links].sort(),
        'set from LaTeX');
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
    assert.deepEqual(problems, []);
    await page.close();
  });
}

// Addresses the tool refuses as --practice-url are said at their field, in
// the sheet's language, and nothing runs; the page's own address opened from
// the disk is no address a phone can open.
const refusals = [
  { url: 'ftp://okul.example/atama/' },
  { url: 'https://' },
  { url: 'https://:8080/atama/' },
  { url: 'https://user@/atama/' },
  { url: 'https://[]/' },
  { url: 'https://okul.example/çalışma' },
  { url: 'https://okul.example/a b' },
  { url: `https://okul.example/${'a'.repeat(300 - 'https://okul.example/'.length + 1)}` },
  { url: 'okul.example/atama/' },
];
test('practice links: an address the tool refuses is said at its field, and nothing runs', async () => {
  const { page, problems } = await openPage(browser.context, `${server.base}/index.html`);
  await page.click('#tabWorksheet');
  for (const { url } of refusals) {
    const run = runCli([...base, '--practice-url', url, '--format', 'html'], '');
    assert.notEqual(run.status, 0, `the tool takes ${url}`);
    await page.evaluate(() => { document.getElementById('exerciseStatus').textContent = 'before'; });
    await makeSheet(page, { practice: 'url', url, classChoice: '' });
    assert.equal(await page.getAttribute('#exercisePracticeUrl', 'aria-invalid'), 'true', url);
    assert.match(await page.textContent('#exercisePracticeUrlError'), /^Adres http:\/\/ ya da https:\/\/ ile başlamalı/, url);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'exercisePracticeUrl', url);
    assert.equal(await page.isVisible('#exerciseOutput'), false, url);
  }
  // The longest address the tool takes, and the smallest hosts, are taken.
  for (const url of [`https://okul.example/${'a'.repeat(300 - 'https://okul.example/'.length)}`, 'http://a', 'https://[::1]/',
    'https://u:p@h:1/']) {
    assert.equal(runCli([...base, '--practice-url', url, '--format', 'html'], '').status, 0, url);
    await page.fill('#exercisePracticeUrl', url);
    assert.equal(await page.getAttribute('#exercisePracticeUrl', 'aria-invalid'), null, url);
  }
  // No links by the program's method: the choice is closed, its field hidden.
  await page.selectOption('#sheetMethod', 'program');
  assert.equal(await page.isDisabled('#exercisePractice'), true);
  assert.equal(await page.isVisible('#exercisePracticeUrl'), false);
  assert.deepEqual(problems, []);
  await page.close();
});

test('practice links to the page itself, opened from the disk: refused at the choice, in English too', async () => {
  const { page, problems } = await openPage(browser.context);
  await makeSheet(page, { practice: 'page', classChoice: '', language: 'en' });
  assert.equal(await page.getAttribute('#exercisePractice', 'aria-invalid'), 'true');
  assert.match(await page.textContent('#exercisePracticeError'), /^This page's address cannot go into a link/);
  assert.equal(await page.isVisible('#exerciseOutput'), false);
  // Another address typed: the sheet is made from the disk too, codes and all.
  await page.selectOption('#exercisePractice', 'url');
  await page.fill('#exercisePracticeUrl', 'https://okul.example/atama/');
  await page.click('#exerciseMake');
  await page.waitForSelector('#exerciseOutput:not([hidden])');
  const html = await srcdoc(page, 'exerciseSheetPreview');
  const native = runCli([...base, '--practice-url', 'https://okul.example/atama/', '--format', 'html', '--lang', 'en'], '');
  assert.equal(withoutQr(html), withoutQr(native.out));
  assert.equal(html.split('aria-label="QR"').length, 3);
  assert.deepEqual(problems, []);
  await page.close();
});

// The encoder is one of the files the service worker keeps: a served page
// opened once makes the sheet's codes without network too.
test('practice links offline: the kept page makes the sheet with its codes', async () => {
  const own = await serveSite();
  const { page, problems } = await openPage(browser.context, `${own.base}/index.html`);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  try {
    own.closeAllConnections();
    await new Promise((resolve) => own.close(resolve));
    await browser.context.setOffline(true);
    await page.reload();
    await page.waitForSelector('html[data-state="ready"]');
    await makeSheet(page, { practice: 'page', classChoice: '' });
    await page.waitForSelector('#exerciseOutput:not([hidden])');
    const html = await srcdoc(page, 'exerciseSheetPreview');
    const native = runCli([...base, '--practice-url', `${own.base}/index.html`, '--format', 'html', '--lang', 'tr'], '');
    assert.deepEqual(htmlLinks(html), htmlLinks(native.out));
    assert.equal(html.split('aria-label="QR"').length, 3);
    assert.deepEqual(problems, []);
  } finally {
    await browser.context.setOffline(false);
    await page.close();
  }
});
