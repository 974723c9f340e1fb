// Shared by the page's tests and benchmarks: Debian's Chromium started the
// way this machine needs it, the built page, and atama-cli's trace as the
// oracle of what the page shows.
'use strict';

const { chromium } = (() => {
  try {
    return require('playwright-core');
  } catch (error) {
    throw new Error('playwright-core is missing: scripts/install-deps.sh webtest installs the packages of tests/web');
  }
})();
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const site = process.env.ATAMA_WEB_SITE;
const cli = process.env.ATAMA_CLI;
if (!site || !cli) throw new Error('ATAMA_WEB_SITE and ATAMA_CLI must be set (CTest sets them)');

const pageUrl = pathToFileURL(path.join(site, 'index.html')).href;

// A fresh, empty profile each time, and none of Chromium's own network
// traffic; `device` overrides the desktop's viewport (a phone's size, touch).
async function launch(device = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'atama-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.ATAMA_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    acceptDownloads: true,
    viewport: { width: 1100, height: 760 },
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    ...device,
  });
  const close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { context, close };
}

// Opens the page and waits until "İşle" works; fails on any error the page
// reports and on any request that leaves the page's folder. The page starts
// as on a new device: what an earlier page of the profile kept is cleared
// before the page's first load (a reload keeps it, as for a user).
async function openPage(context, url = pageUrl) {
  const page = await context.newPage();
  // Cleared through the browser's own storage service before the page loads
  // (a page of the origin would have to load first; the browser commits a
  // page's storage late enough that a quick reload may not see it yet).
  const origin = url.startsWith('file:') ? 'file://' : new URL(url).origin;
  const browser = await context.newCDPSession(page);
  await browser.send('Storage.clearDataForOrigin', { origin, storageTypes: 'local_storage' });
  await browser.detach();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('request', (request) => {
    const address = request.url();
    if (!address.startsWith('file:') && !address.startsWith('data:') && !address.startsWith('blob:')
        && !address.startsWith(new URL('.', url).href)) {
      problems.push(`request outside the page: ${address}`);
    }
  });
  await page.goto(url);
  await page.waitForSelector('html[data-state="ready"]');
  return { page, problems };
}

// The page's folder served over HTTP on 127.0.0.1, as a static host serves
// it; `extra` maps further paths to HTML texts, or to { type, body } for
// another kind of file (read at each request: a test may change it while the
// server runs, as a new build would), and the paths in `missing` answer 404
// as if the file had not been copied. Resolves to the server, whose `base` is
// its address.
const contentTypes = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png' };
function serveSite(extra = {}, missing = []) {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname;
    const file = path.join(site, name === '/' ? 'index.html' : path.normalize(name));
    if (missing.includes(name)) {
      response.writeHead(404);
      response.end();
    } else if (extra[name] !== undefined) {
      const { type = contentTypes['.html'], body } = typeof extra[name] === 'string' ? { body: extra[name] } : extra[name];
      response.writeHead(200, { 'content-type': type });
      response.end(body);
    } else if (file.startsWith(site) && fs.existsSync(file) && fs.statSync(file).isFile()) {
      response.writeHead(200, { 'content-type': contentTypes[path.extname(file)] || 'application/octet-stream' });
      response.end(fs.readFileSync(file));
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    server.base = `http://127.0.0.1:${server.address().port}`;
    resolve(server);
  }));
}

// atama-cli's standard output, exit status and standard error for the input.
function runCli(args, input) {
  try {
    return { status: 0, out: execFileSync(cli, args, { input, encoding: 'utf8', stdio: 'pipe', maxBuffer: 1 << 30 }), err: '' };
  } catch (error) {
    if (typeof error.status !== 'number') throw error;
    return { status: error.status, out: error.stdout, err: error.stderr };
  }
}

const paneIds = ['Memo2', 'Memo3', 'Memo4', 'Memo5', 'Memo6'];

// What a user sees at each message of a run, and after it, as the trace
// says: the text of each dialog and of each pane at that moment. Panes start
// from `before` (Memo6 keeps what earlier runs left).
function expectedSteps(trace, before = {}) {
  const panes = Object.fromEntries(paneIds.map((id) => [id, before[id] ?? '']));
  const steps = [];
  for (const line of trace.split('\n').filter((l) => l !== '')) {
    const [kind, ...fields] = line.split('\t');
    if (kind === 'clear') panes[fields[0]] = '';
    else if (kind === 'add') panes[fields[0]] = appendLine(panes[fields[0]], fields.slice(1).join('\t'));
    else if (kind === 'message') steps.push({ text: fields.join('\t'), error: false, panes: { ...panes } });
    else if (kind === 'error') steps.push({ text: errorDisplayText(fields.join('\t')), error: true, panes: { ...panes } });
    else throw new Error(`unknown trace line: ${line}`);
  }
  return { steps, panes };
}

// The line atama-cli adds after a run that refused what the textbook method
// takes: the console's pointer to its worksheet, which the window never shows.
const textbookHint = /^atama-cli: ders kitabı yöntemi bu problemi çözer .*\n/m;

// The steps of a run of atama-cli --trace: the trace's, then what the tool
// said on standard error (input it refuses before a run), as the error box.
function expectedRun(result, before) {
  const expected = expectedSteps(result.out, before);
  const said = result.err.replace(textbookHint, '');
  if (said !== '') {
    expected.steps.push({ text: said.trimEnd().replace(/^atama-cli: /, ''), error: true, panes: { ...expected.panes } });
  }
  return expected;
}

// The window's rule: a line added to a pane that is empty or ends with a line
// break is followed by one; otherwise a line break goes before it.
function appendLine(text, line) {
  return text === '' || text.endsWith('\n') ? `${text}${line}\n` : `${text}\n${line}`;
}

function errorDisplayText(message) {
  return message !== '' && message.charCodeAt(message.length - 1) > 46 ? `${message}.` : message;
}

async function readPanes(page) {
  return page.evaluate((ids) => Object.fromEntries(ids.map((id) => [id, document.getElementById(id).value])), paneIds);
}

// Clicks "İşle" and dismisses each dialog of the run in turn, checking that
// it says what the expected step says (its text, and whether it is the error
// box); then waits until no dialog is up.
async function runThroughDialogs(page, expected) {
  await page.evaluate(() => {
    window.dialogsShown = 0;
    new MutationObserver(() => {
      if (document.getElementById('messageDialog').open) window.dialogsShown += 1;
    }).observe(document.getElementById('messageDialog'), { attributes: true, attributeFilter: ['open'] });
  });
  await page.click('#Button1');
  for (const [index, step] of expected.steps.entries()) {
    await page.waitForFunction((n) => window.dialogsShown >= n && document.getElementById('messageDialog').open,
      index + 1, { timeout: 5000 });
    const seen = await page.evaluate(() => ({
      text: document.getElementById('messageText').textContent,
      error: !document.getElementById('messageIcon').hidden,
    }));
    assert.deepEqual(seen, { text: step.text, error: step.error }, `dialog ${index + 1}`);
    await page.click('#messageOk');
  }
  await page.waitForFunction(() => !document.getElementById('messageDialog').open);
}

// A request straight to the page's practice module, as the page makes them.
function askPractice(page, request) {
  return page.evaluate(async (body) => {
    const module = await window.atamaPage.sheetsModule();
    const bytes = new TextEncoder().encode(JSON.stringify(body));
    const at = module._malloc(Math.max(bytes.length, 1));
    module.HEAPU8.set(bytes, at);
    module._AtamaPractice(at, bytes.length);
    module._free(at);
    const output = module._AtamaOutput();
    return JSON.parse(new TextDecoder().decode(module.HEAPU8.subarray(output, output + module._AtamaOutputSize())));
  }, { language: 'tr', ...request });
}

// What axe-core finds wrong on the page as it stands, one line a rule.
async function axeViolations(page) {
  await page.evaluate(fs.readFileSync(path.join(path.dirname(require.resolve('axe-core')), 'axe.min.js'), 'utf8'));
  return page.evaluate(async () => {
    const found = await window.axe.run(document, { resultTypes: ['violations'] });
    return found.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
  });
}

module.exports = { launch, openPage, serveSite, runCli, expectedSteps, expectedRun, readPanes, runThroughDialogs, paneIds,
  pageUrl, site, askPractice, axeViolations };
